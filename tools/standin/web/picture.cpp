#include "standin/web/picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace quorvel::standin {

namespace {

std::string bigEndian(std::uint32_t value) {
  return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                     static_cast<char>(value)};
}

std::string chunk(std::string_view kind, const std::string& data) {
  static const std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  const std::string body = std::string(kind) + data;
  std::uint32_t crc = 0xffffffffu;
  for (const char c : body) crc = kCrcTable[(crc ^ static_cast<std::uint8_t>(c)) & 0xff] ^ (crc >> 8);
  return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(crc ^ 0xffffffffu);
}

// Stored deflate blocks: no compression is needed on loopback.
std::string stored(const std::string& raw) {
  std::string deflated = "\x78\x01";
  for (std::size_t at = 0; at < raw.size(); at += 65535) {
    const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
    deflated += static_cast<char>(at + length == raw.size() ? 1 : 0);
    deflated += {static_cast<char>(length), static_cast<char>(length >> 8), static_cast<char>(~length),
                 static_cast<char>(~length >> 8)};
    deflated += raw.substr(at, length);
  }
  std::uint32_t a = 1, b = 0;
  for (const char c : raw) {
    a = (a + static_cast<std::uint8_t>(c)) % 65521;
    b = (b + a) % 65521;
  }
  return deflated + bigEndian(b << 16 | a);
}

}  // namespace

std::string twoColourPng(int width, int height, const std::function<bool(int x, int y)>& inked,
                         std::string_view palette) {
  const int row = (width + 7) / 8;
  std::string raw;
  for (int y = 0; y < height; ++y) {
    raw += '\0';
    for (int byte = 0; byte < row; ++byte) {
      int bits = 0;
      for (int bit = 0; bit < 8; ++bit) bits = bits << 1 | (inked(byte * 8 + bit, y) ? 1 : 0);
      raw += static_cast<char>(bits);
    }
  }
  const std::string header = bigEndian(width) + bigEndian(height) + std::string{1, 3, 0, 0, 0};
  const std::string size = fmt::format("quorvel-size={}x{}", width, height);
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
         chunk("tEXt", std::string("Comment\0", 8) + size) + chunk("PLTE", std::string(palette)) +
         chunk("IDAT", stored(raw)) + chunk("IEND", "");
}

}  // namespace quorvel::standin
