/*
 * Builds the sign-in page for the current orientation: a background picture with its close button,
 * and an LMVSignNode on it that holds all the changing content. The layer itself only frames,
 * animates and closes; a refresh is handed to the content node. Both ways of closing, the button
 * and the back key, start the next automatic pop-up before the page leaves its parent.
 */
#include "features/activities/sign_in/sign_layer.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/hall.h"
#include "app/platform/platform_function.h"
#include "app/util/props.h"

#include "features/activities/sign_in/sign_node.h"
#include "model/auto_pop_model.h"
#include "model/sign_model.h"
#include "net/web/online_params.h"
#include "widgets/waiting_layer.h"

namespace quorvel {

namespace {

void nextPopUp() { getModel<LMVAutoPopModel>().doNextAutoPopPanel(); }

}  // namespace

LMVSignLayer::LMVSignLayer(SIGN_TYPE type) : type_(type) {
  setSize(stage().size());
  initView();
  // The back key does the same as onClose() but without the click sound, so a step added to one
  // closing path belongs in the other too.
  onBackKey(*this, [this] {
    nextPopUp();
    removeFromParent();
  });
}

void LMVSignLayer::initView() {
  const Size device = stage().size();
  if (isPortraitLayout()) {
    // Placed from the middle of the stage: on a 720 x 1280 stage the picture's position is (360,
    // 575).
    background_ = add(sprite("vertical/bg/bg_sign_vertical.png"), {.at = {device.width / 2, device.height / 2 - 65}});
    background_->add(util::GetScale9Sprite("vertical/bg/bg_sign_second.png", {556, 449}, {18, 18, 19, 19}),
                     {.at = {302, 1110}, .anchor = anchor::kTop});
    background_->add(util::GetScale9Sprite("vertical/bg/bg_sign_second.png", {556, 390}, {16, 16, 23, 23}),
                     {.at = {302, 657}, .anchor = anchor::kTop});
    background_->add(sprite("vertical/bg/bg_sign_head.png"), {.at = {302, 1247}, .anchor = anchor::kTop});
    const auto tip = background_->add(util::GetScale9Sprite("vertical/bg/bg_sign_tip.png", {465, 38}, {19, 16, 1, 1}),
                                      {.at = {302, 716}, .anchor = anchor::kTop});
    tip->add(util::GetZyLabel(22, "连续签到可领取礼包，每月1号清零", kDialogBrown), {.at = tip->centre()});
    background_->add(button("button/btn_sign_close_vertical.png", Click::silent([this] { onClose(); }), 30),
                     {.at = {585, 1150}, .anchor = anchor::kTop, .z = 20, .name = "close"});
  } else {
    background_ = add(sprite("bg/bg_sign.png"), {.at = {device.width / 2, device.height / 2 + 5}});
    background_->add(button("button/btn_sign_close.png", Click::silent([this] { onClose(); }), 30),
                     {.at = {1140, 615}, .anchor = anchor::kTop, .z = 20, .name = "close"});
  }
  content_ = background_->add(std::make_shared<LMVSignNode>(), {.anchor = anchor::kBottomLeft});
  content_->setVisible(type_ == kSignMonth);
}

// Rebuilds the content in place, so the page stays open and the opening animation, which belongs
// to onEnter(), does not run again.
void LMVSignLayer::resetSign() { content_->resetBySignInfo(); }

void LMVSignLayer::onClose() {
  playClickSound();
  nextPopUp();
  removeFromParent();
}

void LMVSignLayer::onEnter() {
  Listening::onEnter();
  playOpening(*this, *background_);
}

bool LMVSignLayer::onTouchBegan(const Touch& touch) {
  // The touch is turned into the picture's own coordinates first. A touch on the picture closes an
  // open gift bubble; one outside it leaves the bubble as it is.
  if (Rect({}, background_->size()).contains(background_->toLocal(touch.position))) content_->clearRwardInfo();
  return true;
}

}  // namespace quorvel
