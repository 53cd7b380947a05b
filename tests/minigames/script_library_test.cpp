// The script host's own string functions, its table.sort and its guarded cjson give scripts what the stock libraries
// give: results, captures and errors, compared with the libraries' in a plain state.

#include <gtest/gtest.h>

#include <lua.hpp>
extern "C" {
#include <lua-cjson.h>
}

#include <random>
#include <string>

#include "minigames/script/cjson_module.h"
#include "minigames/script/script_guard.h"
#include "minigames/script/script_library.h"

namespace quorvel {
namespace {

// The results of a chunk as one text: "ok" or "error", then each value with its type.
std::string outcome(lua_State* state, const std::string& chunk) {
  // Emptying the stack first means that lua_gettop() below counts just this chunk's results. It
  // also drops what an earlier call left behind, such as the message of a failed compile.
  lua_settop(state, 0);
  std::string text;
  // A syntax error gives a fixed text without Lua's message, so two states that both reject a
  // chunk compare as equal.
  if (luaL_loadstring(state, chunk.c_str()) != 0) return "does not compile";
  if (lua_pcall(state, 0, LUA_MULTRET, 0) != 0) {
    text = "error ";
    // An error value that is neither a string nor a number, such as a table, yields null here and
    // leaves the bare "error ".
    if (const char* message = lua_tostring(state, -1)) text += message;
    lua_settop(state, 0);
    return text;
  }
  text = "ok";
  for (int i = 1; i <= lua_gettop(state); ++i) {
    text += std::string(" ") + luaL_typename(state, i) + ":";
    size_t length = 0;
    // Strings keep their full length, zero bytes included, while nil, booleans and tables yield
    // null and show just their type. string.find('hello world', 'o w') thus reads "ok number:5
    // number:7".
    if (const char* value = lua_tolstring(state, i, &length)) text.append(value, length);
  }
  lua_settop(state, 0);
  return text;
}

// Holds a plain Lua state and a guarded one and runs the same chunk in both. Each test gets a new
// pair, but the chunks within one test share it, so globals and library settings changed by one
// chunk are still in force for the next.
class StockLibraries : public testing::Test {
 protected:
  StockLibraries() : stock(luaL_newstate()), ours(guardedState()) {
    luaL_openlibs(stock);
    luaopen_cjson(stock);
    lua_setglobal(stock, "cjson");
    for (lua_State* state : {stock, ours}) {
      // Turns the matches of string.gmatch into one string that outcome() can show, with the first
      // two captures of each match: 'k1=v1, k2=v2' gives "k1/v1,k2/v2". A pattern without captures
      // gives the whole match and "nil", as in "one/nil".
      luaL_dostring(state,
                    "function all(s, p) local t = {} for a, b in string.gmatch(s, p) do t[#t + 1] = tostring(a) .. '/' "
                    ".. tostring(b) end return table.concat(t, ',') end");
    }
  }
  ~StockLibraries() override {
    lua_close(stock);
    lua_close(ours);
  }

  // The order matters: luaL_openlibs() registers the stock functions under their usual names, so
  // calling it after guardLibraries() would overwrite replacements that stand there.
  lua_State* guardedState() {
    lua_State* state = luahelper::newGuardedState(budget);
    luaL_openlibs(state);
    luahelper::guardLibraries(state);
    luahelper::openCjson(state);
    lua_setglobal(state, "cjson");
    return state;
  }

  // Error messages are part of the compared text, so the wording must agree too. A chunk must not
  // return text with an address in it, such as tostring(print), because that differs between the
  // states.
  void expectAlike(const std::string& chunk) { EXPECT_EQ(outcome(ours, chunk), outcome(stock, chunk)) << chunk; }

  // Must stay declared above the states: members are initialised in this order, and guardedState()
  // hands the budget to the new state. The destructor's body closes that state while the budget
  // still exists.
  luahelper::Budget budget;
  lua_State* stock;
  lua_State* ours;
};

// A Lua string literal of any bytes.
std::string literal(const std::string& bytes) {
  // Writes each byte as a decimal escape, so "a1" becomes "\97\49" and no quote, zero byte or
  // digit can be misread. The cast keeps bytes above 127 from turning into negative numbers where
  // char is signed.
  std::string text = "\"";
  for (const char c : bytes) text += "\\" + std::to_string(static_cast<unsigned char>(c));
  return text + "\"";
}

TEST_F(StockLibraries, ChosenPatternsGiveWhatLua51Gives) {
  // Besides ordinary matches these cover the edges: a start past the end (find('hello', '', 10)
  // gives 6 and 5), broken patterns, 33 captures where the stock limit is 32, and a count of 2^32
  // + 1 that does not fit a 32-bit int. In Lua 5.1 an empty match right after a full one counts,
  // so gsub('abc', 'b*', '-') gives "-a--c-" and 4.
  const char* const cases[] = {
      "return string.find('hello world', 'o w')",
      "return string.find('hello world', 'o', 6)",
      "return string.find('hello', 'l', -2)",
      "return string.find('hello', '', 10)",
      "return string.find('hello', '', -10)",
      "return string.find('a.b', '.', 1, true)",
      "return string.find('a+b', '+', 1, 1)",
      "return string.find('abc', 'b\\0c')",
      "return string.find('ab\\0c', 'b\\0c')",
      "return string.find('ab\\0c', '%z')",
      "return string.find('  x = 12 ', '^%s*(%w+)%s*=%s*(%d+)')",
      "return string.find('key=val', '()=()')",
      "return string.match('2024-01-05', '(%d+)-(%d+)-(%d+)')",
      "return string.match('hello', '^(h)(e)')",
      "return string.match('hello', 'l+')",
      "return string.match('hello', 'l-o')",
      "return string.match('hello', 'x?h')",
      "return string.match('f(a(b)c)d', '%b()')",
      "return string.match('THE (quick) fox', '%f[%a]%a+', 5)",
      "return string.match('hello', '.-$')",
      "return string.match('a$b', 'a$b')",
      "return string.match('abab', '(ab)%1')",
      "return string.match('abc', '()b()')",
      "return string.match('[]]', '[]]')",
      "return string.match('a-z', '[a%-z]+')",
      "return string.match('a-z', '[%a-]+')",
      "return string.match('xyz', '[^%l]')",
      "return string.match('\\200\\255', '[\\128-\\255]+')",
      "return string.match('hello', '(h)(e)(l)(l)(o)')",
      "return string.match('x', '%')",
      "return string.match('x', '[a')",
      "return string.match('x', '[a%')",
      "return string.match('x', 'x%f')",
      "return string.match('x', '%b')",
      "return string.match('x', '(x')",
      "return string.match('x', 'x)')",
      "return string.match('x', '%1')",
      "return string.match('xx', '(x)%2')",
      "return string.match('xx', '()%1')",
      "return string.match('a', 'b[')",
      "return string.match(123, 2)",
      "return string.match('x', ('(x?)'):rep(33))",
      "return all('one two  three', '%a+')",
      "return all('k1=v1, k2=v2', '(%w+)=(%w+)')",
      "return all('abc', '')",
      "return all('abc', '%a*')",
      "return all('^a^', '^a')",
      "return all('abc', '()')",
      "return string.gsub('hello world', 'o', '0')",
      "return string.gsub('hello world', 'o', '0', 1)",
      "return string.gsub('hello', '', '-')",
      "return string.gsub('hello world', '(%w+)', '<%1>')",
      "return string.gsub('hello', 'l', '%0%0')",
      "return string.gsub('hello', 'l', '%%')",
      "return string.gsub('hello', 'l', '%')",
      "return string.gsub('hello', '(l)', '%2')",
      "return string.gsub('hello', 'l', 7)",
      "return string.gsub('abc', '%w', {a = 1, b = true})",
      "return string.gsub('abc', '%w', {a = {}})",
      "return string.gsub('abc', '(%w)()', function(c, p) return p .. c end)",
      "return string.gsub('abc', '%w', function(c) if c == 'b' then return false end return c:upper() end)",
      "return string.gsub('abc', '^a', 'x')",
      "return string.gsub('aaa', '^a', 'x')",
      "return string.gsub('abc', 'b*', '-')",
      "return string.gsub('abc', '.', 'x', -1)",
      "return string.gsub('abc', '.', 'x', 2^32 + 1)",
      "return string.gsub('abc', '.', true)",
      "return string.gsub('abc', '(', 'x')",
      "return ('x'):rep(3), ('ab'):rep(0), ('ab'):rep(-1), (''):rep(5), ('ab'):rep(2.9)",
      "return string.rep('x')",
      "return string.rep()",
  };
  for (const char* chunk : cases) expectAlike(chunk);
}

// Patterns made at random from pieces of the syntax, over subjects made from the characters the pieces name.
TEST_F(StockLibraries, RandomPatternsGiveWhatLua51Gives) {
  // Lone brackets and a trailing "%" make many patterns malformed, which tests the error paths as
  // well. The pieces go unescaped into a quoted Lua string, so a new one must not contain a double
  // quote; "\\0" is there for Lua to read as an escape.
  const char* const pieces[] = {"a",      "b",    "(",     ")", "()", ".", "%a", "%d", "%s", "%W",
                                "[ab]",   "[^a]", "[a-c]", "*", "+",  "-", "?",  "%1", "%2", "%b()",
                                "%f[%w]", "^",    "$",     "%", "[",  "]", "%%", " ",  "1",  "\\0"};
  const std::string letters = "aab(b)a1 c";
  // The fixed seed repeats the same sequence on each run, so a failing round can be reproduced.
  std::mt19937 random(44);
  for (int round = 0; round < 3000; ++round) {
    std::string pattern;
    for (int n = std::uniform_int_distribution(0, 6)(random); n > 0; --n) {
      pattern += pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)];
    }
    std::string subject;
    for (int n = std::uniform_int_distribution(0, 10)(random); n > 0; --n) {
      subject += letters[std::uniform_int_distribution<size_t>(0, letters.size() - 1)(random)];
    }
    const std::string s = literal(subject);
    const std::string p = "\"" + pattern + "\"";
    // Reaches from before the start to past the end, as a subject has at most 10 characters.
    const int init = std::uniform_int_distribution(-4, 12)(random);
    expectAlike("return string.find(" + s + ", " + p + ", " + std::to_string(init) + ")");
    expectAlike("return string.match(" + s + ", " + p + ")");
    expectAlike("return all(" + s + ", " + p + ")");
    // Without captures "%1" stands for the whole match, so 'a' replaced through the pattern 'a'
    // becomes "[aa]".
    expectAlike("return string.gsub(" + s + ", " + p + ", '[%0%1]')");
    // Shows how many values the function receives as well as the first of them: '(a)(b)' on 'ab'
    // gives "2a".
    expectAlike("return string.gsub(" + s + ", " + p + ", function(...) return select('#', ...) .. (...) end, 3)");
  }
}

// Short arrays and long ones, which are sorted through an order function of the host's.
TEST_F(StockLibraries, SortingGivesWhatLua51Gives) {
  // The opening of a chunk that fills 20000 elements; a case adds the value, closes the loop and
  // sorts. (i * 7919) % 10007 runs through 10007 different values before it repeats, so the long
  // arrays hold shuffled numbers with duplicates.
  const std::string fill = "local t = {} for i = 1, 20000 do t[i] = ";
  // NaN and an order function that is true for everything give no consistent order, so the
  // expected result is simply whatever the stock sort does, be it an error or an arrangement.
  // Mixed types and plain tables must fail with the same message.
  const std::string cases[] = {
      "local t = {5, 2, 9, 1} table.sort(t) return table.concat(t, ',')",
      "local t = {'b', 'a', 'c'} table.sort(t, function(a, b) return a > b end) return table.concat(t, ',')",
      fill + "(i * 7919) % 10007 end table.sort(t) return table.concat(t, ',')",
      fill + "tostring((i * 7919) % 10007) end table.sort(t) return table.concat(t, ',')",
      fill +
          "i % 3 == 0 and 0/0 or (i * 7919) % 10007 end local ok, e = pcall(table.sort, t) "
          "return ok, e, tostring(t[1]), tostring(t[20000])",
      fill + "1 end table.sort(t, function(a, b) return true end)",
      "local t = {3, 2, 1} table.sort(t, function(a, b) return true end) return table.concat(t, ',')",
      fill + "i % 2 == 0 and i or 'x' end table.sort(t)",
      fill + "{} end table.sort(t)",
      fill +
          "setmetatable({v = (i * 31) % 101}, {__lt = function(a, b) return a.v < b.v end}) end table.sort(t) "
          "return t[1].v, t[20000].v",
      "table.sort()",
      "table.sort({}, 1)",
      "local t = {3, 1, 2} table.sort(t, nil) return table.concat(t, ',')",
  };
  for (const std::string& chunk : cases) expectAlike(chunk);
}

TEST_F(StockLibraries, CjsonEncodesAndDecodesAsItsOwnFunctionsDo) {
  // The order of these cases matters, since settings carry over. By default {[3] = 'x'} is padded
  // with nulls while {[20] = 1} is refused as too sparse, until encode_sparse_array() changes
  // that. The depth limit of 2 likewise still holds for the table that contains itself, and for
  // the last case, where cjson.new() has its own limit of 1 and rejects {{1}} while cjson still
  // encodes it.
  const char* const cases[] = {
      "return cjson.encode({1, 2, 3}), cjson.encode({a = 1}), cjson.encode({}), cjson.encode(cjson.null)",
      "return cjson.encode('a\"b\\\\c/d\\n\\1\\127\\200 ok')",
      "return cjson.encode({1e300, -0, 123456789012345, 0.1, -7, true, false})",
      "return cjson.encode({[3] = 'x'})",
      "return cjson.encode({[20] = 1})",
      "cjson.encode_sparse_array(true) return cjson.encode({[20] = 1, [2] = 2})",
      "cjson.encode_sparse_array(false, 0) return cjson.encode({[20] = 1})",
      "return cjson.encode({f = print})",
      "return cjson.encode({[{}] = 1})",
      "return cjson.encode({1}, 2)",
      "return cjson.encode()",
      "cjson.encode_max_depth(2) return pcall(cjson.encode, {{1}}), pcall(cjson.encode, {{{1}}})",
      "local a = {} a[1] = a return cjson.encode(a)",
      "return cjson.encode(1/0)",
      "cjson.encode_invalid_numbers(true) return cjson.encode({1/0, -1/0})",
      "cjson.encode_number_precision(3) return cjson.encode({math.pi, 12345})",
      "local t = cjson.decode('[1, 2, {\"a\": null, \"b\": \"\\\\u00e9\"}]') return #t, t[3].b, t[3].a == cjson.null",
      "return cjson.decode('[1, 2')",
      "return cjson.decode(7)",
      "local json = cjson.new() json.encode_max_depth(1) return json.encode({1}), pcall(json.encode, {{1}}), "
      "cjson.encode({{1}})",
  };
  for (const char* chunk : cases) expectAlike(chunk);
}

}  // namespace
}  // namespace quorvel
