#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quorvel {

// What precedes every message on the game connection: three little-endian words.
struct tagMSGHEADER {
  std::uint32_t id = 0;
  std::int32_t length = 0;  // of the body
  std::uint32_t sequence = 0;
};

inline constexpr std::size_t kFrameHeaderSize = 12;
inline constexpr std::size_t kMaxFrameSize = 65536;

std::string encodeFrame(std::uint32_t id, std::uint32_t sequence, std::string_view body);

// Cuts a byte stream into frames. Between chunks it holds less than one frame.
class FrameReader {
 public:
  using FrameHandler = std::function<void(const tagMSGHEADER&, std::string_view body)>;

  // An impossible length drops everything held; the next chunk is then taken for the start of a frame.
  void feed(std::string_view chunk, const FrameHandler& onFrame);

 private:
  std::string held_;
};

}  // namespace quorvel
