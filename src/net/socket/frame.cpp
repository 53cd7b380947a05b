/*
 * Writes messages as length-prefixed frames and cuts them out of a byte stream again. Words are
 * built by shifting, so the layout does not depend on the machine's byte order.
 */
#include "net/socket/frame.h"

namespace quorvel {
namespace {

void appendWord(std::string& bytes, std::uint32_t word) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(word >> shift));
}

std::uint32_t wordAt(std::string_view bytes, std::size_t offset) {
  std::uint32_t word = 0;
  // Without the unsigned char, a byte above 0x7F could be sign-extended into the higher bits.
  for (std::size_t i = 0; i < 4; ++i) word |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
  return word;
}

tagMSGHEADER headerOf(std::string_view bytes) {
  return {wordAt(bytes, 0), static_cast<std::int32_t>(wordAt(bytes, 4)), wordAt(bytes, 8)};
}

// Tests the length itself: adding the header's size first would overflow near 2^31.
bool isPossible(const tagMSGHEADER& header) {
  return header.length >= 0 && static_cast<std::size_t>(header.length) <= kMaxFrameSize - kFrameHeaderSize;
}

}  // namespace

std::string encodeFrame(std::uint32_t id, std::uint32_t sequence, std::string_view body) {
  std::string frame;
  frame.reserve(kFrameHeaderSize + body.size());
  appendWord(frame, id);
  appendWord(frame, static_cast<std::uint32_t>(body.size()));
  appendWord(frame, sequence);
  return frame.append(body);
}

void FrameReader::feed(std::string_view chunk, const FrameHandler& onFrame) {
  // The bodies handed out are views into held_, so it is not shortened until the cutting ends, and
  // a body is valid only during its onFrame call.
  std::string_view rest = held_.append(chunk);
  while (rest.size() >= kFrameHeaderSize) {
    const tagMSGHEADER header = headerOf(rest);
    if (!isPossible(header)) return held_.clear();
    const auto length = static_cast<std::size_t>(header.length);
    if (rest.size() < kFrameHeaderSize + length) break;
    onFrame(header, rest.substr(kFrameHeaderSize, length));
    rest.remove_prefix(kFrameHeaderSize + length);
  }
  // With 30 bytes held and a first body of 5, that frame takes 17 and the other 13 stay for the
  // next chunk if their body is incomplete.
  held_.erase(0, held_.size() - rest.size());
}

}  // namespace quorvel
