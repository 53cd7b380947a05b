#include "features/account/real_name/gapped_text.h"

#include "widgets/view.h"

namespace quorvel {
namespace {

constexpr std::string_view kGap = "\u3000";

}  // namespace

std::shared_ptr<RichText> gappedParagraph(std::string_view text, const std::vector<std::string_view>& words, float size,
                                          float width, float lineGap) {
  const auto paragraph = RichText::create(width);
  paragraph->setLineGap(lineGap);
  const TextStyle plain{.face = util::kAppFace, .size = size, .fill = kDialogBrown};
  TextStyle emphasis = plain;
  emphasis.fill = kDialogOrange;

  std::size_t at = 0;
  std::size_t word = 0;
  while (at < text.size()) {
    const std::size_t gap = text.find(kGap, at);
    paragraph->append(text.substr(at, gap == std::string_view::npos ? gap : gap - at), plain);
    if (gap == std::string_view::npos) break;
    at = gap;
    while (text.substr(at).starts_with(kGap)) at += kGap.size();
    // An indent, at the start of a line, is no gap.
    const bool indent = gap == 0 || text[gap - 1] == '\n';
    const bool filled = !indent && word < words.size();
    paragraph->append(filled ? words[word] : text.substr(gap, at - gap), filled ? emphasis : plain);
    if (!indent) ++word;
  }
  return paragraph;
}

}  // namespace quorvel
