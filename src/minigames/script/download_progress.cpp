#include "minigames/script/download_progress.h"

#include <fmt/format.h>

#include "app/util/node_factories.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

namespace quorvel {
namespace {

constexpr Colour kLabelColour{163, 255, 233};
constexpr float kLabelSize = 20;

}  // namespace

LMVDownloadProgress::LMVDownloadProgress() {
  const auto background = add(Sprite::create("bg/bg_progress_black.png"), {.at = {0, 0}, .anchor = {0, 0}});
  if (background) setSize(background->size());
  timer_ =
      add(Progress::create("bg/bg_progress_green.png", Progress::Kind::kClockwise), {.at = {0, 0}, .anchor = {0, 0}});
  label_ = add(util::GetZyLabel(kLabelSize, "检查更新", kLabelColour), {.at = centre(), .anchor = {0.5f, 0.5f}});
}

void LMVDownloadProgress::setPercent(int percent, std::string_view text) {
  if (timer_) timer_->setPercent(static_cast<float>(percent));
  label_->setText(fmt::format("{}{}%", text, percent));
}

void LMVDownloadProgress::setWaiting(std::string_view text) {
  if (timer_) timer_->setPercent(0);
  label_->setText(text);
}

}  // namespace quorvel
