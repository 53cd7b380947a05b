#pragma once

#include <optional>
#include <string>
#include <string_view>

// Signed scripts: the signature, then XXTEA blocks that hold the text padded with zeros to whole words (two at the
// least), and last the text's length as a little-endian word. The key is zero-padded to 16 bytes.
namespace quorvel::luahelper {

std::string signScript(std::string_view text, std::string_view key, std::string_view signature);
// The text of a signed file, or the file as it is when it is not signed; nothing when it is signed but damaged.
std::optional<std::string> openScript(std::string_view bytes, std::string_view key, std::string_view signature);
// With the build's key and signature.
std::optional<std::string> openScript(std::string_view bytes);

}  // namespace quorvel::luahelper
