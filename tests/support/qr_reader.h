#pragma once

#include <string>
#include <vector>

#include "engine/draw/texture.h"

namespace quorvel {

// What the QR codes in a picture say, as a phone's camera would read them; empty when there is none.
std::vector<std::string> readQrCodes(const Image& picture);

}  // namespace quorvel
