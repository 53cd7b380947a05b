#include "features/account/settings/desk_show_dialog.h"

#include <algorithm>

#include "app/core/app_model.h"
#include "engine/scene/sprite.h"
#include "features/account/settings/sample_cards.h"
#include "model/local_storage_model.h"

namespace quorvel {
namespace {

constexpr Size kLandscapeTableFrame{956, 608};
constexpr Size kLandscapeFrame{1006, 633};
constexpr Size kPortraitFrame{612, 438};
constexpr Size kLandscapePanel{858, 467};
constexpr Size kLandscapeBox{757, 434};
constexpr Size kPortraitBox{556, 312};
constexpr Rect kFrameInsets{{11, 11}, {1, 1}};

// The sample cards on the cloth take a share of the stage's length along the layout; lying down the cloth is wide and
// low, so they are drawn larger than that share, and sit nearer to its middle.
struct CardsLayout {
  float share;
  bool alongWidth;
  float enlarge;
  float pictureOffset;
};
constexpr CardsLayout kLandscapeCards{454, true, 1.65f, 262};
constexpr CardsLayout kPortraitCards{451, false, 1, 492};

}  // namespace

void LMVDeskShowDialog::initSize() {
  const bool atTable = currentScene() == SCENE::kGame;
  style_ = {.size = oriented(atTable ? kLandscapeTableFrame : kLandscapeFrame, kPortraitFrame),
            .frame = atTable ? DialogFrame::kLeaf : oriented(DialogFrame::kCommon, DialogFrame::kLeaf),
            .title = "牌桌预览",
            .name = "LMVDeskShowDialog"};
}

void LMVDeskShowDialog::initContent() {
  // Upright the cloth's box stands in the dialog itself; lying down it sits at the bottom of a panel of its own.
  NodePtr box;
  if (isPortraitLayout()) {
    box = container_->add(util::GetScale9Sprite("bg/bg_seting_bottom.png", kPortraitBox, kFrameInsets),
                          {.at = Point{dialogWidth() / 2 - 4, 195}});
  } else {
    const auto panel = container_->add(util::GetScale9Sprite("bg/bg_dialog_bottom.png", kLandscapePanel),
                                       {.at = container_->centre()});
    box = panel->add(util::GetScale9Sprite("bg/bg_seting_bottom.png", kLandscapeBox, kFrameInsets),
                     {.at = Point{panel->width() / 2, 16}, .anchor = anchor::kBottom});
  }

  const std::string stored = getModel<LMVLocalStorageModel>().getGameBackSpriteName();
  const auto cloth = box->add(sprite(landscapeCloth(stored)), {.at = box->centre()});
  const Size picture{std::max(cloth->width(), 1.f), std::max(cloth->height(), 1.f)};
  const Point fit{box->width() / picture.width - 0.01f, box->height() / picture.height - 0.01f};
  const bool builtIn = isBuiltInCloth(stored);
  if (builtIn) {
    cloth->setScale(fit.x, fit.y);
  } else {
    cloth->setScale(std::min(fit.x, fit.y));
  }

  const CardsLayout cards = oriented(kLandscapeCards, kPortraitCards);
  const Size stageSize = stage().size();
  const float measure = cards.share / (cards.alongWidth ? stageSize.width : stageSize.height) * cards.enlarge;
  addSampleCards(*cloth,
                 {.landscapeLook = false, .builtInScale = {measure, measure}, .pictureOffset = cards.pictureOffset});
}

}  // namespace quorvel
