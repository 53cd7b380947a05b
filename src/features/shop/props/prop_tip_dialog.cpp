#include "features/shop/props/prop_tip_dialog.h"

#include "app/util/props.h"
#include "engine/text/label.h"

namespace quorvel {
namespace {

constexpr float kTextSize = 35;
constexpr float kLineOffset = 50;
constexpr Colour kTextColour{140, 85, 38};

struct Lines {
  const char* upper;
  const char* lower;  // none: the upper line stands in the middle
};

Lines linesOf(int propId) {
  switch (propId) {
    case kPropKiss:
    case kPropArrow:
      return {"增加自己的魅力值+1", "增加对方的魅力值+1"};
    case kPropBrick:
    case kPropEgg:
      return {"增加自己的魅力值+1", "减少对方的魅力值-1"};
    case kPropResignCard:
      return {"清除签到漏签记录", nullptr};
    default:
      return {nullptr, nullptr};
  }
}

}  // namespace

// Upright a frame of its own: the landscape one, shrunk to the screen's width, ran from edge to edge.
void LMVPropTipDialog::initSize() {
  style_ = {.size = oriented(Size{855, 530}, Size{640, 440}), .frame = DialogFrame::kLeaf, .title = "提 示"};
}

void LMVPropTipDialog::initContent() {
  const auto [upper, lower] = linesOf(propId_);
  const Point middle = container_->centre();
  if (upper && !lower) container_->add(label(upper, kTextSize, kTextColour), {.at = middle});
  if (upper && lower) {
    container_->add(label(upper, kTextSize, kTextColour), {.at = middle + Point{0, kLineOffset}});
    container_->add(label(lower, kTextSize, kTextColour), {.at = middle - Point{0, kLineOffset}});
  }
}

}  // namespace quorvel
