#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quorvel::standin {

// A PNG of two colours, of the paper and of the ink, that says its design size as the app's pictures do. `inked`
// tells for each pixel whether it is ink; the default palette is the app's cream and brown.
std::string twoColourPng(int width, int height, const std::function<bool(int x, int y)>& inked,
                         std::string_view palette = "\xfd\xf6\xe3\x8c\x55\x26");

}  // namespace quorvel::standin
