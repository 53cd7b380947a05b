/*
 * Builds a bubble that runs its own script: it fades in while rising, shows its text, and removes
 * itself, so the caller only has to place it.
 */
#include "table/views/table/chat_bubble.h"

#include "app/util/text.h"
#include "widgets/view.h"

namespace quorvel {

NodePtr chatBubble(std::string_view text, bool growsLeft, float rise) {
  constexpr float kFontSize = 30, kTail = 7, kAppear = 0.4f;
  // The width of this sample line, not a character count, decides where the text is broken.
  const float lineWidth = util::GetZyLabel(kFontSize, "每行只能显示十二个汉字")->width();
  const std::vector<std::string> lines = getCertainWidthTexts(text, lineWidth, kFontSize);
  const auto words = util::GetZyLabel(kFontSize, lines.empty() ? "" : lines.front(), {41, 27, 2});

  const NodePtr bubble = Node::create({words->width() + 40, 45});
  bubble->setAnchor(growsLeft ? anchor::kRight : anchor::kLeft);
  bubble->add(util::GetScale9Sprite("bg/bg_chat_bubble.png", bubble->size(), {25, 1, 40, 40}), {.at = bubble->centre()})
      ->setScaleX(growsLeft ? -1 : 1);
  bubble->add(words, {.at = bubble->centre() + Point{growsLeft ? -kTail : kTail, 0}});
  bubble->setCascading(true);
  bubble->setOpacity(0);

  // One line stays for 2 seconds. Two lines get 1.5 seconds each, in a bubble that keeps the first
  // one's width; further lines are dropped.
  const Action stay =
      lines.size() < 2 ? delay(2)
                       : sequence(delay(1.5f), call([words, next = lines[1]] { words->setText(next); }), delay(1.5f));
  bubble->run(sequence(together(fadeIn(kAppear), moveBy(kAppear, {0, rise})), stay, removeSelf()));
  return bubble;
}

}  // namespace quorvel
