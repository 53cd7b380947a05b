/*
 * Lays a translucent dark layer over the stage and fades it as the night mode events arrive. The
 * saved setting decides only the opacity at the start.
 */
#include "widgets/night_mode_layer.h"

#include "app/events/app.h"
#include "app/util/reader_writer.h"

namespace quorvel {
namespace {

constexpr Colour kNight{32, 32, 32, 127};
constexpr float kFadeSeconds = 0.8f;

}  // namespace

std::shared_ptr<LMVNightModeLayer> LMVNightModeLayer::create() { return std::make_shared<LMVNightModeLayer>(); }

LMVNightModeLayer::LMVNightModeLayer() {
  setName(kName);
  overlay_ = add(ColourLayer::create(kNight));
  // A missing setting counts as off. The overlay is created regardless, so that fade() has
  // something to work on.
  if (!util::LMVReaderWriter::LoadBooleanFromXML(kSettingKey, false)) overlay_->setOpacity(0);
}

void LMVNightModeLayer::onEnter() {
  addEventListener(NTF_OPEN_NIGHTMODE, [this] { fade(true); });
  addEventListener(NTF_CLOSE_NIGHTMODE, [this] { fade(false); });
  addEventListener(NTF_UPDATA_NIGHTMODE, [this] { overlay_->setSize(stage().size()); });
}

void LMVNightModeLayer::fade(bool night) {
  // Drops a fade still under way, so that after quick switching the latest request decides the
  // final opacity.
  overlay_->stopAllActions();
  overlay_->run(fadeTo(kFadeSeconds, night ? kNight.a : 0));
}

}  // namespace quorvel
