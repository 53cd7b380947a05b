#pragma once

#include <string>
#include <vector>

namespace quorvel::util {

// The game's own words and the common words of its texts, which a wrapped line keeps whole.
const std::vector<std::string>& gameWords();

}  // namespace quorvel::util
