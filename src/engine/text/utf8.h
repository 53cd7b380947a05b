#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Bytes that form no character, such as the rest of one that was cut, are passed over.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace quorvel
