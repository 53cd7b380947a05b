#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Makes a file that only its owner may read, and its folder. The file appears whole or not at all, and one that is
// there already is left alone. True if the file exists afterwards.
bool createPrivateFile(const std::string& path, std::string_view content);

// Moves a damaged file out of the way, to a name that no earlier one has, and returns that name.
std::optional<std::string> setAside(const std::string& path);

}  // namespace quorvel
