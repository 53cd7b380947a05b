#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvel::artgen {

using Path = std::filesystem::path;

std::string readFile(const Path& path);

// Creates the folders on the way. A reader sees the old file or the whole new one, never a part.
void writeFile(const Path& path, std::string_view bytes);

// A hash of the bytes, as hexadecimal text.
std::string digest(std::string_view bytes);

}  // namespace quorvel::artgen
