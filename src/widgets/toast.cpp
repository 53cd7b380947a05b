/*
 * Shows short messages on bars that are made once per node and then used again. The four public
 * functions differ in the tag and the place they hand to promptOnBar(), which finds or adds the
 * bar and calls prompt() on it. The tag keeps the two kinds of bar apart, so a message replaces an
 * earlier one of its own kind in the same node and leaves the other kind alone.
 */
#include "widgets/toast.h"

#include <algorithm>
#include <limits>

#include "app/events/app.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

constexpr int kPromptTag = 3003;
constexpr int kBlackPromptTag = 3004;
constexpr float kPadding = 32;
constexpr float kFadeSeconds = 0.5f;

struct Layout {
  Size leastSize;
  float scale;
  float middleY;  // where a toast that is asked for at mid-height goes
};
constexpr Layout kLandscape{{830, 84}, 1, 360};
constexpr Layout kPortrait{{830, 110}, 0.7f, 620};

// A line of text on a bar. It stays in its node, invisible between toasts.
class LMVPromptTextBar : public Listening<Node> {
 public:
  LMVPromptTextBar() {
    setAnchor(anchor::kCentre);
    setCascadeOpacity(true);
    background_ = add(util::GetScale9Sprite("bg/bg_tip.png", {}, {}));
    background_->setOpacity(200);
    label_ = add(util::GetZyLabel(38, ""));
  }

  void prompt(std::string_view text, float seconds, Point at) {
    // The fade of the message before must stop first, or it would go on to dim and hide the new
    // one. The opacity is reset for the same reason: that fade may have been cut off halfway.
    stopAllActions();
    setVisible(!text.empty());
    setOpacity(255);
    label_->setText(text);
    layOut(at);
    run(sequence(delay(seconds), fadeOut(kFadeSeconds), hide()));
  }

 private:
  void onEnter() override {
    addEventListener(NTF_PROMPT_SCREEN_CHANGE, [this] { layOut(stage().centre()); });
  }

  // Leaving the stage ends the fade, so the toast would stay for good if its node came back.
  void onExit() override {
    setVisible(false);
    Listening::onExit();
  }

  void layOut(Point at) {
    const Layout layout = oriented(kLandscape, kPortrait);
    // The limit is in the bar's own units, before scaling. On a portrait stage 720 wide it is 720
    // / 0.7 - 64, about 964, and the bar of about 996 then covers some 698 on screen.
    label_->setMaxLineWidth(stage().size().width / layout.scale - 2 * kPadding);
    setSize({std::max(layout.leastSize.width, label_->width() + kPadding),
             std::max(layout.leastSize.height, label_->height() + kPadding)});
    // The bar's size is set before this, as centre() is taken from it for the background and the
    // label.
    background_->setSize(size());
    background_->setPosition(centre());
    label_->setPosition(centre());
    setScale(layout.scale);
    // Only a height equal to the middle of the stage is exchanged for middleY; other heights are
    // kept as given.
    setPosition({at.x, at.y == stage().centre().y ? layout.middleY : at.y});
  }

  NodePtr background_;
  std::shared_ptr<Label> label_;
};

void promptOnBar(int tag, Node* node, Point at, std::string_view text, float seconds) {
  if (!node) return;
  auto bar = node->childByTag<LMVPromptTextBar>(tag);
  if (!bar) bar = node->add(makeView<LMVPromptTextBar>(), {.z = std::numeric_limits<int>::max(), .tag = tag});
  bar->prompt(text, seconds, at);
}

}  // namespace

void toast(std::string_view text, float seconds) {
  promptOnBar(kPromptTag, stage().scene().get(), stage().centre(), text, seconds);
}

void blackToast(std::string_view text, float seconds) {
  promptOnBar(kBlackPromptTag, stage().scene().get(), stage().centre(), text, seconds);
}

void promptText(Node* node, float y, std::string_view text, float seconds, float x) {
  promptOnBar(kPromptTag, node, {x, y}, text, seconds);
}

void blackPromptText(Node* node, float y, std::string_view text, float seconds, float x) {
  promptOnBar(kBlackPromptTag, node, {x, y}, text, seconds);
}

}  // namespace quorvel
