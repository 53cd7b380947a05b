#include "minigames/script/script_library.h"

#include <lua.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "minigames/script/script_guard.h"

// Errors are raised where they arise, as Lua 5.1 raises them: the matcher holds nothing that needs a destructor.
namespace quorvel::luahelper {
namespace {

constexpr char kEscape = '%';
constexpr const char* kSpecials = "^$*+?.([%-";
constexpr int kMostCaptures = 32;
// How deep the matcher nests: every optional, repeated or captured item takes a level while the rest of the pattern
// is tried after it. Lua lets C calls nest as deep.
constexpr int kDeepest = 200;
// The work between two looks at the clock.
constexpr long kStepsPerCheck = 1 << 14;
constexpr std::ptrdiff_t kOpen = -1;      // the length of a capture not yet closed
constexpr std::ptrdiff_t kPosition = -2;  // the length of a position capture "()"
constexpr const char* kBadOrder = "invalid order function for sorting";

int byte(char c) { return static_cast<unsigned char>(c); }

// The classes of the C locale.
bool isLower(int c) { return c >= 'a' && c <= 'z'; }
bool isUpper(int c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }
bool isAlpha(int c) { return isLower(c) || isUpper(c); }
bool isAlnum(int c) { return isAlpha(c) || isDigit(c); }
bool isSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isControl(int c) { return c < ' ' || c == 127; }
bool isPunct(int c) { return c > ' ' && c < 127 && !isAlnum(c); }
bool isHex(int c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Whether `c` is in the class "%" `letter`: a capital letter is the complement, and any other character stands for
// itself.
bool inClass(int c, int letter) {
  bool in = false;
  switch (isUpper(letter) ? letter - 'A' + 'a' : letter) {
    case 'a':
      in = isAlpha(c);
      break;
    case 'c':
      in = isControl(c);
      break;
    case 'd':
      in = isDigit(c);
      break;
    case 'l':
      in = isLower(c);
      break;
    case 'p':
      in = isPunct(c);
      break;
    case 's':
      in = isSpace(c);
      break;
    case 'u':
      in = isUpper(c);
      break;
    case 'w':
      in = isAlnum(c);
      break;
    case 'x':
      in = isHex(c);
      break;
    case 'z':
      in = c == 0;
      break;
    default:
      return letter == c;
  }
  return isUpper(letter) ? !in : in;
}

// Whether `c` is in the set that begins with the "[" at `open` and ends with the "]" at `close`.
bool inSet(int c, const char* open, const char* close) {
  bool wanted = true;
  const char* p = open;
  if (p[1] == '^') {
    wanted = false;
    ++p;
  }
  while (++p < close) {
    if (*p == kEscape) {
      ++p;
      if (inClass(c, byte(*p))) return wanted;
    } else if (p[1] == '-' && p + 2 < close) {
      p += 2;
      if (byte(p[-2]) <= c && c <= byte(*p)) return wanted;
    } else if (byte(*p) == c) {
      return wanted;
    }
  }
  return !wanted;
}

struct Capture {
  const char* start;
  std::ptrdiff_t length;
};

// Matches a pattern against a subject. Both are Lua strings, so a zero byte follows each: the pattern ends at its
// first zero byte, as in Lua 5.1, and the byte after the subject reads as zero.
class Matcher {
 public:
  Matcher(lua_State* state, const char* subject, std::size_t length)
      : state_(state), begin_(subject), end_(subject + length) {}

  const char* end() const { return end_; }

  // Where a match of `pattern` that begins at `at` ends, or null.
  const char* matchAt(const char* at, const char* pattern) {
    level_ = 0;
    return match(at, pattern);
  }

  // Pushes the captures of the last match, or the whole match from `start` to `finish` when the pattern has none and
  // `start` is given; returns how many values that is.
  int pushCaptures(const char* start, const char* finish) {
    const int count = level_ == 0 && start ? 1 : level_;
    luaL_checkstack(state_, count, "too many captures");
    for (int index = 0; index < count; ++index) pushCapture(index, start, finish);
    return count;
  }

  void pushCapture(int index, const char* start, const char* finish) {
    if (index >= level_) {
      if (index != 0) luaL_error(state_, "invalid capture index");
      lua_pushlstring(state_, start, static_cast<std::size_t>(finish - start));
      return;
    }
    const Capture& capture = captures_[index];
    if (capture.length == kOpen) luaL_error(state_, "unfinished capture");
    if (capture.length == kPosition) {
      lua_pushinteger(state_, capture.start - begin_ + 1);
    } else {
      lua_pushlstring(state_, capture.start, static_cast<std::size_t>(capture.length));
    }
  }

  // Counts work, and looks at the clock now and then.
  void step(long work = 1) {
    steps_ += work;
    if (steps_ < kStepsPerCheck) return;
    steps_ = 0;
    checkLimits(state_);
  }

 private:
  const char* match(const char* s, const char* p) {
    if (++depth_ > kDeepest) luaL_error(state_, "pattern too complex");
    const char* finish = matchItems(s, p);
    --depth_;
    return finish;
  }

  // Goes through the items of the pattern in place as long as each matches once; the others call `match` for what
  // follows them.
  const char* matchItems(const char* s, const char* p) {
    for (;;) {
      step();
      switch (*p) {
        case '\0':
          return s;
        case '(':
          return p[1] == ')' ? openCapture(s, p + 2, kPosition) : openCapture(s, p + 1, kOpen);
        case ')':
          return closeCapture(s, p + 1);
        case '$':
          if (p[1] == '\0') return s == end_ ? s : nullptr;
          break;
        case kEscape:
          if (p[1] == 'b') {
            s = balanced(s, p + 2);
            if (!s) return nullptr;
            p += 4;
            continue;
          }
          if (p[1] == 'f') {
            p += 2;
            if (*p != '[') luaL_error(state_, "missing '[' after '%%f' in pattern");
            const char* next = itemEnd(p);
            const int before = s == begin_ ? 0 : byte(s[-1]);
            if (inSet(before, p, next - 1) || !inSet(byte(*s), p, next - 1)) return nullptr;
            p = next;
            continue;
          }
          if (isDigit(byte(p[1]))) {
            s = sameAsCapture(s, p[1]);
            if (!s) return nullptr;
            p += 2;
            continue;
          }
          break;
        default:
          break;
      }
      const char* next = itemEnd(p);
      const bool once = s < end_ && single(byte(*s), p, next);
      switch (*next) {
        case '?':
          if (once) {
            if (const char* finish = match(s + 1, next + 1)) return finish;
          }
          p = next + 1;
          continue;
        case '*':
          return longest(s, p, next);
        case '+':
          return once ? longest(s + 1, p, next) : nullptr;
        case '-':
          return shortest(s, p, next);
        default:
          if (!once) return nullptr;
          ++s;
          p = next;
          continue;
      }
    }
  }

  // Where the single item at `p` ends: after a character, a class "%x" or a set "[...]".
  const char* itemEnd(const char* p) const {
    const char first = *p++;
    if (first == kEscape) {
      if (*p == '\0') luaL_error(state_, "malformed pattern (ends with '%%')");
      return p + 1;
    }
    if (first == '[') {
      if (*p == '^') ++p;
      do {
        if (*p == '\0') luaL_error(state_, "malformed pattern (missing ']')");
        if (*p++ == kEscape && *p != '\0') ++p;
      } while (*p != ']');
      return p + 1;
    }
    return p;
  }

  static bool single(int c, const char* p, const char* next) {
    switch (*p) {
      case '.':
        return true;
      case kEscape:
        return inClass(c, byte(p[1]));
      case '[':
        return inSet(c, p, next - 1);
      default:
        return byte(*p) == c;
    }
  }

  // The item at `p` as often as it matches, then one fewer each time until the rest of the pattern matches.
  const char* longest(const char* s, const char* p, const char* next) {
    std::ptrdiff_t count = 0;
    while (s + count < end_ && single(byte(s[count]), p, next)) {
      ++count;
      step();
    }
    for (; count >= 0; --count) {
      if (const char* finish = match(s + count, next + 1)) return finish;
    }
    return nullptr;
  }

  // The item at `p` as seldom as the rest of the pattern allows.
  const char* shortest(const char* s, const char* p, const char* next) {
    for (;;) {
      if (const char* finish = match(s, next + 1)) return finish;
      if (s >= end_ || !single(byte(*s), p, next)) return nullptr;
      ++s;
    }
  }

  // "%bxy": from an x to the y that balances it.
  const char* balanced(const char* s, const char* p) {
    if (p[0] == '\0' || p[1] == '\0') luaL_error(state_, "unbalanced pattern");
    if (*s != p[0]) return nullptr;
    int open = 1;
    while (++s < end_) {
      step();
      if (*s == p[1]) {
        if (--open == 0) return s + 1;
      } else if (*s == p[0]) {
        ++open;
      }
    }
    return nullptr;
  }

  const char* openCapture(const char* s, const char* p, std::ptrdiff_t kind) {
    if (level_ >= kMostCaptures) luaL_error(state_, "too many captures");
    captures_[level_] = {s, kind};
    ++level_;
    const char* finish = match(s, p);
    if (!finish) --level_;
    return finish;
  }

  const char* closeCapture(const char* s, const char* p) {
    int index = level_ - 1;
    while (index >= 0 && captures_[index].length != kOpen) --index;
    if (index < 0) luaL_error(state_, "invalid pattern capture");
    captures_[index].length = s - captures_[index].start;
    const char* finish = match(s, p);
    if (!finish) captures_[index].length = kOpen;
    return finish;
  }

  // "%1" to "%9": the text of that capture again. A position capture matches nothing.
  const char* sameAsCapture(const char* s, char digit) {
    const int index = digit - '1';
    if (index < 0 || index >= level_ || captures_[index].length == kOpen) luaL_error(state_, "invalid capture index");
    if (captures_[index].length == kPosition) return nullptr;
    const auto length = static_cast<std::size_t>(captures_[index].length);
    step(static_cast<long>(std::min<std::size_t>(length, 1024) / 8));
    if (static_cast<std::size_t>(end_ - s) < length || std::memcmp(captures_[index].start, s, length) != 0) {
      return nullptr;
    }
    return s + length;
  }

  lua_State* state_;
  const char* begin_;
  const char* end_;
  int level_ = 0;
  int depth_ = 0;
  long steps_ = 0;
  Capture captures_[kMostCaptures]{};
};

// A Lua 5.1 string index: a negative one counts from the end, and one before the start is 0.
std::ptrdiff_t position(lua_Integer given, std::size_t length) {
  if (given < 0) given += static_cast<lua_Integer>(length) + 1;
  return given >= 0 ? given : 0;
}

// Where `needle` first lies in `hay`, or null.
const char* plainFind(lua_State* state, const char* hay, std::size_t hayLength, const char* needle,
                      std::size_t needleLength) {
  if (needleLength == 0) return hay;
  if (needleLength > hayLength) return nullptr;
  const char* last = hay + (hayLength - needleLength);
  const long work = 1 + static_cast<long>(std::min<std::size_t>(needleLength, 1024) / 8);
  long steps = 0;
  for (const char* at = hay; at <= last; ++at) {
    at = static_cast<const char*>(std::memchr(at, needle[0], static_cast<std::size_t>(last - at) + 1));
    if (!at) return nullptr;
    if (std::memcmp(at + 1, needle + 1, needleLength - 1) == 0) return at;
    steps += work;
    if (steps >= kStepsPerCheck) {
      steps = 0;
      checkLimits(state);
    }
  }
  return nullptr;
}

// string.find(s, pattern [, init [, plain]]) and string.match(s, pattern [, init]).
int findOrMatch(lua_State* state, bool find) {
  std::size_t length = 0;
  std::size_t patternLength = 0;
  const char* s = luaL_checklstring(state, 1, &length);
  const char* p = luaL_checklstring(state, 2, &patternLength);
  std::ptrdiff_t start = position(luaL_optinteger(state, 3, 1), length) - 1;
  if (start < 0) {
    start = 0;
  } else if (static_cast<std::size_t>(start) > length) {
    start = static_cast<std::ptrdiff_t>(length);
  }
  if (find && (lua_toboolean(state, 4) || std::strpbrk(p, kSpecials) == nullptr)) {
    const char* at = plainFind(state, s + start, length - static_cast<std::size_t>(start), p, patternLength);
    if (!at) {
      lua_pushnil(state);
      return 1;
    }
    lua_pushinteger(state, at - s + 1);
    lua_pushinteger(state, at - s + static_cast<std::ptrdiff_t>(patternLength));
    return 2;
  }
  const bool anchored = *p == '^';
  if (anchored) ++p;
  Matcher matcher(state, s, length);
  const char* at = s + start;
  do {
    if (const char* finish = matcher.matchAt(at, p)) {
      if (!find) return matcher.pushCaptures(at, finish);
      lua_pushinteger(state, at - s + 1);
      lua_pushinteger(state, finish - s);
      return matcher.pushCaptures(nullptr, nullptr) + 2;
    }
  } while (at++ < matcher.end() && !anchored);
  lua_pushnil(state);
  return 1;
}

int find(lua_State* state) { return findOrMatch(state, true); }
int match(lua_State* state) { return findOrMatch(state, false); }

// The iterator of gmatch; its upvalues are the subject, the pattern and where to go on from.
int nextMatch(lua_State* state) {
  std::size_t length = 0;
  const char* s = lua_tolstring(state, lua_upvalueindex(1), &length);
  const char* p = lua_tostring(state, lua_upvalueindex(2));
  Matcher matcher(state, s, length);
  for (const char* at = s + lua_tointeger(state, lua_upvalueindex(3)); at <= matcher.end(); ++at) {
    const char* finish = matcher.matchAt(at, p);
    if (!finish) continue;
    // After an empty match the next one starts a character later.
    lua_pushinteger(state, finish - s + (finish == at ? 1 : 0));
    lua_replace(state, lua_upvalueindex(3));
    return matcher.pushCaptures(at, finish);
  }
  return 0;
}

// string.gmatch(s, pattern): as in Lua 5.1, a "^" matches itself here.
int gmatch(lua_State* state) {
  luaL_checkstring(state, 1);
  luaL_checkstring(state, 2);
  lua_settop(state, 2);
  lua_pushinteger(state, 0);
  lua_pushcclosure(state, nextMatch, 3);
  return 1;
}

// A replacement text, with "%0" to "%9" for the whole match and the captures, and "%" before any other character for
// that character.
void addReplacementText(lua_State* state, Matcher& matcher, luaL_Buffer* out, const char* start, const char* finish) {
  std::size_t length = 0;
  const char* text = lua_tolstring(state, 3, &length);
  matcher.step(static_cast<long>(length / 8));
  for (std::size_t i = 0; i < length; ++i) {
    if (text[i] != kEscape) {
      luaL_addchar(out, text[i]);
      continue;
    }
    const char escaped = text[++i];  // the zero after the text when the "%" is last
    if (!isDigit(byte(escaped))) {
      luaL_addchar(out, escaped);
    } else if (escaped == '0') {
      luaL_addlstring(out, start, static_cast<std::size_t>(finish - start));
    } else {
      matcher.pushCapture(escaped - '1', start, finish);
      luaL_addvalue(out);
    }
  }
}

// What takes the place of one match: from the text, the function or the table that is argument 3. False or nil
// keeps the match.
void addReplacement(lua_State* state, Matcher& matcher, luaL_Buffer* out, const char* start, const char* finish) {
  switch (lua_type(state, 3)) {
    case LUA_TFUNCTION: {
      lua_pushvalue(state, 3);
      const int count = matcher.pushCaptures(start, finish);
      lua_call(state, count, 1);
      break;
    }
    case LUA_TTABLE:
      matcher.pushCapture(0, start, finish);
      lua_gettable(state, 3);
      break;
    default:
      return addReplacementText(state, matcher, out, start, finish);
  }
  if (!lua_toboolean(state, -1)) {
    lua_pop(state, 1);
    lua_pushlstring(state, start, static_cast<std::size_t>(finish - start));
  } else if (!lua_isstring(state, -1)) {
    luaL_error(state, "invalid replacement value (a %s)", luaL_typename(state, -1));
  }
  luaL_addvalue(out);
}

// string.gsub(s, pattern, replacement [, n]).
int gsub(lua_State* state) {
  std::size_t length = 0;
  const char* s = luaL_checklstring(state, 1, &length);
  const char* p = luaL_checkstring(state, 2);
  const int kind = lua_type(state, 3);
  // Lua 5.1 takes the count as a C int.
  const auto most = static_cast<int>(luaL_optinteger(state, 4, static_cast<lua_Integer>(length) + 1));
  const bool anchored = *p == '^';
  if (anchored) ++p;
  luaL_argcheck(state, kind == LUA_TNUMBER || kind == LUA_TSTRING || kind == LUA_TFUNCTION || kind == LUA_TTABLE, 3,
                "string/function/table expected");
  luaL_Buffer out;
  luaL_buffinit(state, &out);
  Matcher matcher(state, s, length);
  const char* at = s;
  int count = 0;
  while (count < most) {
    const char* finish = matcher.matchAt(at, p);
    if (finish) {
      ++count;
      addReplacement(state, matcher, &out, at, finish);
    }
    if (finish && finish > at) {
      at = finish;
    } else if (at < matcher.end()) {
      luaL_addchar(&out, *at++);
    } else {
      break;
    }
    if (anchored) break;
  }
  luaL_addlstring(&out, at, static_cast<std::size_t>(matcher.end() - at));
  luaL_pushresult(&out);
  lua_pushinteger(state, count);
  return 2;
}

// string.rep(s, n): a string that would not fit under the memory cap is refused before it is made.
int rep(lua_State* state) {
  std::size_t length = 0;
  const char* s = luaL_checklstring(state, 1, &length);
  const lua_Integer times = luaL_checkinteger(state, 2);
  if (times <= 0 || length == 0) {
    lua_pushliteral(state, "");
    return 1;
  }
  const auto count = static_cast<std::size_t>(times);
  checkRoomFor(state, count > SIZE_MAX / length ? SIZE_MAX : count * length);
  const std::size_t total = count * length;
  auto* bytes = static_cast<char*>(lua_newuserdata(state, total));
  std::memcpy(bytes, s, length);
  for (std::size_t made = length; made < total;) {
    const std::size_t more = std::min(made, total - made);
    std::memcpy(bytes + made, bytes, more);
    made += more;
  }
  lua_pushlstring(state, bytes, total);
  return 1;
}

// Up to this length the library's sort compares by itself, without a look at the clock, for a few milliseconds at
// most.
constexpr std::size_t kLongestUnwatchedSort = 1 << 14;

// The order that table.sort takes without an order function: called as a function, it returns, and the time is looked
// at as it does.
int lessThan(lua_State* state) {
  lua_pushboolean(state, lua_lessthan(state, 1, 2));
  return 1;
}

// table.sort(t [, order]); upvalue: the library's sort, which does the sorting and raises its errors as its own.
int sort(lua_State* state) {
  luaL_checktype(state, 1, LUA_TTABLE);
  if (!lua_isnoneornil(state, 2)) luaL_checktype(state, 2, LUA_TFUNCTION);
  lua_settop(state, 2);
  if (lua_isnil(state, 2) && lua_objlen(state, 1) > kLongestUnwatchedSort) {
    lua_pushcfunction(state, lessThan);
    lua_replace(state, 2);
  }
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  if (lua_pcall(state, 2, 0, 0) == 0) return 0;
  // The library raises this one where its caller is, which is now here.
  if (lua_type(state, -1) == LUA_TSTRING && std::strcmp(lua_tostring(state, -1), kBadOrder) == 0) {
    luaL_where(state, 1);
    lua_insert(state, -2);
    lua_concat(state, 2);
  }
  return lua_error(state);
}

constexpr luaL_Reg kGuarded[] = {
    {"find", find}, {"match", match}, {"gmatch", gmatch}, {"gsub", gsub}, {"rep", rep}, {nullptr, nullptr},
};

}  // namespace

void guardLibraries(lua_State* state) {
  lua_getglobal(state, LUA_STRLIBNAME);
  luaL_register(state, nullptr, kGuarded);
  lua_pop(state, 1);
  lua_getglobal(state, LUA_TABLIBNAME);
  lua_getfield(state, -1, "sort");
  lua_pushcclosure(state, sort, 1);
  lua_setfield(state, -2, "sort");
  lua_pop(state, 1);
}

}  // namespace quorvel::luahelper
