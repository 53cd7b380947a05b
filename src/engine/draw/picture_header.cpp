/*
 * Finds a picture's size in pixels from its file header, and the design size marked near its
 * start, without decoding anything. The first bytes choose the PNG or the JPEG path, and any other
 * kind gives an empty size, which ends the read with nothing. The bytes may be cut short anywhere.
 */
#include "engine/draw/picture_header.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace quorvel {
namespace {

constexpr float kLongestSide = 8192;

// Stops at the end of the bytes, so a number that lies wholly past it reads as 0.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + length && i < bytes.size(); ++i) {
    value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
  }
  return value;
}

Size jpegPixels(std::string_view bytes) {
  // Hops from segment to segment: a length of 16 in the one at offset 2 leads to 2 + 2 + 16 = 20.
  // The frame header has the height before the width.
  for (std::size_t at = 2; at + 9 < bytes.size() && bytes[at] == '\xff'; at += 2 + bigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
    if (marker >= 0xc0 && marker <= 0xc2) return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
  }
  return {};
}

Size pixelsOf(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
  return bytes.starts_with("\xff\xd8") ? jpegPixels(bytes) : Size{};
}

std::optional<Size> markedSize(std::string_view bytes) {
  const std::size_t at = bytes.substr(0, 256).find("quorvel-size=");
  if (at == std::string_view::npos) return std::nullopt;
  // In a PNG the mark is followed by its chunk's checksum, which may begin with a digit.
  if (const std::size_t chunk = bytes.rfind("tEXt", at); chunk != std::string_view::npos && chunk >= 4) {
    // Never cut before the mark, as substr throws for a start past the end.
    bytes = bytes.substr(0, std::max(at, chunk + 4 + bigEndian(bytes, chunk - 4, 4)));
  }
  int width = 0, height = 0;
  std::sscanf(std::string(bytes.substr(at, 32)).c_str(), "quorvel-size=%4dx%4d", &width, &height);
  return width > 0 && height > 0 ? std::optional(Size{width, height}) : std::nullopt;
}

}  // namespace

std::optional<PictureHeader> PictureHeader::read(std::string_view bytes) {
  const Size pixels = pixelsOf(bytes);
  if (pixels.empty() || pixels.width > kLongestSide || pixels.height > kLongestSide) return std::nullopt;
  return PictureHeader{pixels, markedSize(bytes)};
}

}  // namespace quorvel
