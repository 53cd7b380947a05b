#pragma once

#include <string>
#include <string_view>

namespace quorvel::standin {

// The server's side of the scrambling. It shares no code with the client's, so that a fault there cannot cancel out.

std::string rot47(std::string text);
std::string xorWith(std::string_view key, std::string bytes);
std::string toBase64(std::string_view bytes);
// The URL-safe alphabet, without padding.
std::string fromBase64Url(std::string text);

}  // namespace quorvel::standin
