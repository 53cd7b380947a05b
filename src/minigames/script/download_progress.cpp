/*
 * Draws a download badge in layers: a black backdrop that gives the node its size, a green
 * clockwise ring and a centred label on top. Both setters write ring and text together, then fit
 * the label again, because a new text has a new width.
 */
#include "minigames/script/download_progress.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/util/node_factories.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

namespace quorvel {
namespace {

constexpr Colour kLabelColour{163, 255, 233};
constexpr float kLabelSize = 20;
// Inside the green ring, less a margin: "下载中40%" at its size ran over the ring.
constexpr float kLabelWidth = 84;

// The cap of 1 keeps short texts at their own size; a label 105 wide is squeezed to 84 / 105 =
// 0.8.
void fitInside(Label& label) { label.setScaleX(std::min(1.f, kLabelWidth / label.width())); }

}  // namespace

LMVDownloadProgress::LMVDownloadProgress() {
  const auto background = add(Sprite::create("bg/bg_progress_black.png"), {.at = {0, 0}, .anchor = {0, 0}});
  if (background) setSize(background->size());
  timer_ =
      add(Progress::create("bg/bg_progress_green.png", Progress::Kind::kClockwise), {.at = {0, 0}, .anchor = {0, 0}});
  label_ = add(util::GetZyLabel(kLabelSize, "检查更新", kLabelColour), {.at = centre(), .anchor = {0.5f, 0.5f}});
  fitInside(*label_);
}

void LMVDownloadProgress::setPercent(int percent, std::string_view text) {
  if (timer_) timer_->setPercent(static_cast<float>(percent));
  label_->setText(fmt::format("{}{}%", text, percent));
  fitInside(*label_);
}

void LMVDownloadProgress::setWaiting(std::string_view text) {
  if (timer_) timer_->setPercent(0);
  label_->setText(text);
  fitInside(*label_);
}

}  // namespace quorvel
