/*
 * Gives scripts the building blocks of the protobuf wire format: varints, zigzag numbers,
 * fixed-width little-endian values and a growing byte buffer. Varint and fixed-width encoders turn
 * a Lua number into bytes in a plain array and hand them to `write`, which feeds a buffer or calls
 * a Lua function. The matching decoders read the Lua string in place and return the value with the
 * next position, so a script can chain reads through a message. Bad input leaves by a Lua error,
 * so helpers pass views and plain arrays rather than owning strings.
 */
#include "minigames/script/pb_module.h"

#include <lua.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "minigames/script/script_guard.h"
#include "minigames/script/userdata_type.h"

// Lua numbers are doubles, so 64-bit values are exact up to 2^53. Positions are Lua string indexes: the first byte
// is 1, and every decoder also returns the index after what it read.
namespace quorvel::luahelper {
namespace {

constexpr const char* kIoString = "protobuf.IOString";
// A varint byte carries 7 bits: nine bytes hold 63, so a full 64-bit value needs a tenth.
constexpr int kMaxVarintBytes = 10;
constexpr double kTwo63 = 9223372036854775808.0;

// A buffer's bytes live outside the state, so what they may take is counted against the memory cap: the buffer grows
// by doubling, and only into room that has been counted.
struct IoString {
  std::string bytes;
  std::size_t counted = 0;
};

IoString& ioString(lua_State* state, int index) {
  return *static_cast<IoString*>(luaL_checkudata(state, index, kIoString));
}

void append(lua_State* state, IoString& buffer, std::string_view bytes) {
  // Example: 10 bytes into an empty buffer count 10. Another 5 need 15, so max(15, 20) - 10 = 10
  // more are counted and the room becomes 20. Counting comes before reserving, so if the charge
  // raises an error the buffer and its count are unchanged.
  const std::size_t needed = buffer.bytes.size() + bytes.size();
  if (needed > buffer.counted) {
    const std::size_t more = std::max(needed, 2 * buffer.counted) - buffer.counted;
    chargeMemory(state, more);
    buffer.counted += more;
    buffer.bytes.reserve(buffer.counted);
  }
  buffer.bytes.append(bytes);
}

// The view points into Lua's own string, so it holds only while that value stays on the stack. A
// number at this index is turned into a string in place.
std::string_view textAt(lua_State* state, int index) {
  size_t length = 0;
  const char* text = luaL_checklstring(state, index, &length);
  return {text, length};
}

// Any whole number from -2^63 to 2^64, as its 64 bits.
uint64_t bitsOf(lua_State* state, int index) {
  const double value = luaL_checknumber(state, index);
  if (!std::isfinite(value) || value < -kTwo63 || value >= 2 * kTwo63) luaL_error(state, "number out of range");
  // A negative number goes through int64_t first, because converting a negative double straight to
  // an unsigned type is undefined. So -1 becomes 64 one bits. Fractions are cut toward zero.
  return value < 0 ? static_cast<uint64_t>(static_cast<int64_t>(value)) : static_cast<uint64_t>(value);
}

// The first argument takes the bytes: a buffer, or a function that is called with them.
void write(lua_State* state, std::string_view bytes) {
  if (lua_isuserdata(state, 1)) return append(state, ioString(state, 1), bytes);
  luaL_checktype(state, 1, LUA_TFUNCTION);
  lua_pushvalue(state, 1);
  lua_pushlstring(state, bytes.data(), bytes.size());
  lua_call(state, 1, 0);
}

// Encoded values are kept in plain arrays, which an error raised by the writer may unwind without leaking.
struct Encoded {
  std::array<char, kMaxVarintBytes> bytes{};
  std::size_t size = 0;
  operator std::string_view() const { return {bytes.data(), size}; }
};

// Takes 7 bits at a time, lowest first, and sets the top bit while more follow: 300 gives 0xAC,
// 0x02. The loop body runs once even for 0, which needs one zero byte.
Encoded varint(uint64_t value) {
  Encoded encoded;
  do {
    encoded.bytes[encoded.size++] = static_cast<char>((value & 0x7f) | (value > 0x7f ? 0x80 : 0));
    value >>= 7;
  } while (value != 0);
  return encoded;
}

// The bytes from the 1-based position `index` on, checked.
std::string_view from(lua_State* state, std::string_view bytes, int index) {
  const lua_Integer position = luaL_optinteger(state, index, 1);
  // One past the end is allowed and gives an empty rest, since that is the position a decoder
  // returns after the last byte.
  if (position < 1 || static_cast<size_t>(position) > bytes.size() + 1) luaL_error(state, "position out of range");
  return bytes.substr(static_cast<size_t>(position) - 1);
}

// Reverses `varint` and sets `used` to the bytes taken: 0xAC, 0x02 gives 44 + (2 << 7) = 300 with
// `used` 2. Input that ends early, or still continues after ten bytes, falls out of the loop into
// the error. Of the tenth byte, shifted by 63, just the lowest bit remains.
uint64_t readVarint(lua_State* state, std::string_view bytes, size_t& used) {
  uint64_t value = 0;
  for (used = 0; used < bytes.size() && used < kMaxVarintBytes; ++used) {
    const auto byte = static_cast<unsigned char>(bytes[used]);
    value |= static_cast<uint64_t>(byte & 0x7f) << (7 * used);
    if ((byte & 0x80) == 0) {
      ++used;
      return value;
    }
  }
  luaL_error(state, "truncated or overlong varint");
  return 0;
}

int decodeVarint(lua_State* state, bool isSigned) {
  const std::string_view bytes = textAt(state, 1);
  const std::string_view rest = from(state, bytes, 2);
  size_t used = 0;
  const uint64_t value = readVarint(state, rest, used);
  lua_pushnumber(state, isSigned ? static_cast<double>(static_cast<int64_t>(value)) : static_cast<double>(value));
  // The bytes skipped, plus those read, plus 1: in a 5-byte string read from position 3, a 2-byte
  // varint gives 5 - 3 + 2 + 1 = 5.
  lua_pushinteger(state, static_cast<lua_Integer>(bytes.size() - rest.size() + used + 1));
  return 2;
}

// Serves signed and unsigned values alike, as bitsOf has already made negatives two's complement;
// a negative number therefore takes all ten bytes.
int varintEncoder(lua_State* state) {
  write(state, varint(bitsOf(state, 2)));
  return 0;
}

int varintDecoder(lua_State* state) { return decodeVarint(state, false); }
int signedVarintDecoder(lua_State* state) { return decodeVarint(state, true); }

int zigZagEncode32(lua_State* state) {
  const auto value = static_cast<int32_t>(static_cast<uint32_t>(bitsOf(state, 1)));
  // Shifting a negative value right by 31 gives all ones, which flips the doubled value: -3
  // becomes 0xFFFFFFFA ^ 0xFFFFFFFF = 5, while 3 becomes 6. Small magnitudes thus stay short as
  // varints.
  lua_pushnumber(state, (static_cast<uint32_t>(value) << 1) ^ static_cast<uint32_t>(value >> 31));
  return 1;
}

int zigZagDecode32(lua_State* state) {
  const auto value = static_cast<uint32_t>(bitsOf(state, 1));
  // The lowest bit is the sign, and ~bit + 1 spreads it into all ones or zero: for 5 this is 2 ^
  // 0xFFFFFFFF, which is -3.
  lua_pushnumber(state, static_cast<int32_t>((value >> 1) ^ (~(value & 1) + 1)));
  return 1;
}

int zigZagEncode64(lua_State* state) {
  const auto value = static_cast<int64_t>(bitsOf(state, 1));
  lua_pushnumber(state, static_cast<double>((static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63)));
  return 1;
}

int zigZagDecode64(lua_State* state) {
  const uint64_t value = bitsOf(state, 1);
  lua_pushnumber(state, static_cast<double>(static_cast<int64_t>((value >> 1) ^ (~(value & 1) + 1))));
  return 1;
}

template <class T>
Encoded littleEndian(T value) {
  Encoded encoded{.size = sizeof value};
  auto bits = std::bit_cast<std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>(value);
  for (std::size_t i = 0; i < encoded.size; ++i) {
    encoded.bytes[i] = static_cast<char>(bits & 0xff);
    bits >>= 8;
  }
  return encoded;
}

template <class T>
T fromLittleEndian(std::string_view bytes) {
  std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t> bits = 0;
  for (size_t i = sizeof(T); i-- > 0;) bits = (bits << 8) | static_cast<unsigned char>(bytes[i]);
  return std::bit_cast<T>(bits);
}

char formatOf(lua_State* state, int index) {
  const std::string_view format = textAt(state, index);
  if (format.size() != 1 || std::string_view("IiQqfd").find(format[0]) == std::string_view::npos) {
    luaL_error(state, "unknown format, expecting one of I i Q q f d");
  }
  return format[0];
}

// struct_pack(write, format, value): fixed 32 and 64 bits, unsigned (I, Q) or signed (i, q), float (f), double (d).
int structPack(lua_State* state) {
  switch (formatOf(state, 2)) {
    case 'I':
    case 'i':
      // Signed and unsigned share this path, as their low 32 bits are the same. Higher bits are
      // dropped, so 2^32 + 5 is packed as 5.
      write(state, littleEndian(static_cast<uint32_t>(bitsOf(state, 3))));
      break;
    case 'Q':
    case 'q':
      write(state, littleEndian(bitsOf(state, 3)));
      break;
    case 'f':
      write(state, littleEndian(static_cast<float>(luaL_checknumber(state, 3))));
      break;
    default:
      write(state, littleEndian(static_cast<double>(luaL_checknumber(state, 3))));
      break;
  }
  return 0;
}

// struct_unpack(format, bytes, position).
int structUnpack(lua_State* state) {
  const char format = formatOf(state, 1);
  const std::string_view bytes = textAt(state, 2);
  const std::string_view rest = from(state, bytes, 3);
  const size_t width = format == 'I' || format == 'i' || format == 'f' ? 4 : 8;
  // fromLittleEndian does not check its length, so a short rest has to be refused here.
  if (rest.size() < width) return luaL_error(state, "truncated fixed-width value");
  double value = 0;
  switch (format) {
    case 'I':
      value = fromLittleEndian<uint32_t>(rest);
      break;
    case 'i':
      value = fromLittleEndian<int32_t>(rest);
      break;
    case 'Q':
      value = static_cast<double>(fromLittleEndian<uint64_t>(rest));
      break;
    case 'q':
      value = static_cast<double>(fromLittleEndian<int64_t>(rest));
      break;
    case 'f':
      value = fromLittleEndian<float>(rest);
      break;
    default:
      value = fromLittleEndian<double>(rest);
      break;
  }
  lua_pushnumber(state, value);
  lua_pushinteger(state, static_cast<lua_Integer>(bytes.size() - rest.size() + width + 1));
  return 2;
}

int newIoString(lua_State* state) {
  // The object is built inside memory that Lua owns, and gets its metatable afterwards, so __gc
  // cannot meet an unbuilt buffer.
  new (lua_newuserdata(state, sizeof(IoString))) IoString();
  luaL_getmetatable(state, kIoString);
  lua_setmetatable(state, -2);
  return 1;
}

int ioWrite(lua_State* state) {
  IoString& buffer = ioString(state, 1);
  append(state, buffer, textAt(state, 2));
  return 0;
}

int ioValue(lua_State* state) {
  const std::string& bytes = ioString(state, 1).bytes;
  lua_pushlstring(state, bytes.data(), bytes.size());
  return 1;
}

int ioLength(lua_State* state) {
  lua_pushinteger(state, static_cast<lua_Integer>(ioString(state, 1).bytes.size()));
  return 1;
}

// Gives the bytes back and leaves an empty buffer, which has nothing to free: a second call does nothing.
int ioCollect(lua_State* state) {
  IoString& buffer = ioString(state, 1);
  // Swapping with a temporary frees the storage, which clear() would keep. The count is given back
  // after that and set to zero in the same step.
  std::string().swap(buffer.bytes);
  releaseMemory(state, std::exchange(buffer.counted, 0));
  return 0;
}

constexpr luaL_Reg kIoMethods[] = {{"write", ioWrite}, {"value", ioValue}, {"length", ioLength}, {nullptr, nullptr}};
constexpr luaL_Reg kIoMetamethods[] = {{"__len", ioLength}, {"__gc", ioCollect}, {nullptr, nullptr}};

constexpr luaL_Reg kFunctions[] = {
    {"new_iostring", newIoString},
    {"varint_encoder", varintEncoder},
    {"signed_varint_encoder", varintEncoder},
    {"varint_decoder", varintDecoder},
    {"signed_varint_decoder", signedVarintDecoder},
    {"read_tag", varintDecoder},
    {"zig_zag_encode32", zigZagEncode32},
    {"zig_zag_decode32", zigZagDecode32},
    {"zig_zag_encode64", zigZagEncode64},
    {"zig_zag_decode64", zigZagDecode64},
    {"struct_pack", structPack},
    {"struct_unpack", structUnpack},
    {nullptr, nullptr},
};

}  // namespace

int openPb(lua_State* state) {
  // The type has to exist before new_iostring can attach its metatable. With a null name,
  // luaL_register fills the table on top of the stack and makes no global.
  defineUserdataType(state, kIoString, kIoMethods, kIoMetamethods);
  lua_newtable(state);
  luaL_register(state, nullptr, kFunctions);
  return 1;
}

}  // namespace quorvel::luahelper
