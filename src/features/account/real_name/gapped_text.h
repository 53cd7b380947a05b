#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/rich_text.h"

namespace quorvel {

// A brown paragraph whose gaps of ideographic spaces (past its indent) hold the emphasised words in orange, in order.
// A gap without a word stays blank.
std::shared_ptr<RichText> gappedParagraph(std::string_view text, const std::vector<std::string_view>& words, float size,
                                          float width, float lineGap = 4);

}  // namespace quorvel
