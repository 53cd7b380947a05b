/*
 * Handles the buttons that depend on rewards and offers: the reward panel, the winning streak, the
 * play time left and the discount. Each has a function that builds it if the models call for it,
 * and others that refresh it on a notification or a timer; a null member means that the button is
 * not there. Both countdowns write to labels of their buttons, so their timers are stopped when
 * those buttons go. The landscape places depend on canTurnScreen_ and moreAward_, and the portrait
 * ones come from onUpdateVerticalBottomBtn.
 */
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/bingo.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "app/util/profile.h"
#include "app/util/time_util.h"
#include "engine/animation/armature.h"
#include "model/chest_model.h"
#include "model/continue_win_model.h"
#include "model/experience_model.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/shop_model.h"
#include "model/task_model.h"
#include "model/week_card_model.h"
#include "table/views/table/game_menu.h"

namespace quorvel {
namespace {

constexpr int kAbovePanels = 10;
constexpr const char* kPlayTimeTimer = "playTime";
constexpr const char* kDiscountTimer = "discount";

// The landscape row along the top, by how many of its usual buttons are absent.
constexpr float kPlayTimeSlots[]{937, 1043, 1138};
// The index is emptyTopSlots, from 0 to 2. With a screen button but no reward button it is 1,
// which puts the discount at 1010.
constexpr float kDiscountSlots[]{937, 1010, 1138};
constexpr float kPlayTimeAtFourSeats = 250;

Point inTopRow(float x) { return {x, stage().size().height - 52}; }

bool chestIsReady() { return getModel<LMVChestModel>().judgeChestCanGet(); }

// The panel opens by itself only for a chest that the server has said is ready: before its answer the model's zeros
// read as ready.
bool chestIsSaidReady() { return getModel<LMVChestModel>().isProgressKnown() && chestIsReady(); }

NodePtr addCountDot(Node& button, Point at) {
  const NodePtr dot = button.add(util::GetSpriteFromFile("icon/icon_red_dot.png"), {.at = at});
  dot->add(util::GetLabel(20, "0"), {.at = dot->centre(), .name = "count"});
  return dot;
}

// Needs a dot made by addCountDot, since it looks the label up by the name given there.
void showCount(Node& dot, int count) {
  dot.setVisible(count > 0);
  dot.childByName<Label>("count")->setText(std::to_string(count));
}

// Returns the label, whose parent is the backing; showExperienceBtn relies on that to scale both
// together.
std::shared_ptr<Label> addCountdown(Node& button, float y, float fontSize) {
  const NodePtr backing = button.add(util::GetScale9Sprite("bg/bg_alms.png", {80, 21}, {12, 0, 2, 21}),
                                     {.at = {button.width() / 2, y}, .name = "timeBg"});
  return backing->add(util::GetZyLabel(fontSize, ""), {.at = backing->centre(), .name = "time"});
}

bool offersOneYuan() {
  const auto& shop = getModel<LMVShopModel>();
  const KKONEPAYINFO offer = shop.getOnePayInfoVec();
  // An offer whose time has run out is no longer offered.
  return offer.hasoneyuangou && shop.isHaveOnePayment(offer.productId) && profile::isLimitPayEnabled() &&
         shop.getLeftTime() > util::LMVTimeUtil::SecondToNow();
}

const char* streakPicture(bool portrait) {
  if (getModel<LMVContinueWinModel>().getUseContinueWinProtect()) {
    return portrait ? "vertical/button/btn_continuewin_task_vertical.png" : "button/btn_continuewin_task.png";
  }
  return portrait ? "vertical/button/btn_continuewin_task_gray_vertical.png" : "button/btn_continuewin_task_gray.png";
}

}  // namespace

void LMVGameMenu::onAddMoreAwardBtn() {
  // In other rooms moreAward_ stays null, which the layout of both orientations reads as a free
  // place.
  if (appModel->getRoomType() != ROOMTYPE::kMatched && appModel->getRoomType() != ROOMTYPE::kEarnBean) return;
  const NodePtr look = Node::create({90, 90});
  moreAwardAnimation_ = look->add(Armature::create("lmv_gdfl_icon"), {.at = look->centre(), .anchor = anchor::kCentre});
  moreAward_ = add(menuButton(MENU::kMoreAward, look),
                   {.at = portrait_ ? Point{660, 55} : inTopRow(canTurnScreen_ ? 1047 : 1122),
                    .scale = portrait_ ? 0.9f : 1,
                    .name = "moreAward"});
  updateChestProgress();
  // If the server has not answered yet, the flag stays false and checkShowMoreAward can still open
  // the panel later.
  awardsOpenedThemselves_ = chestIsSaidReady();
  if (awardsOpenedThemselves_) showMoreAward();
}

void LMVGameMenu::updateChestProgress() {
  if (!moreAwardAnimation_) return;
  moreAwardAnimation_->play();
  // This asks chestIsReady and not chestIsSaidReady, so the icon may already be moving before the
  // server's answer, while the panel stays shut.
  if (!chestIsReady()) moreAwardAnimation_->stop();
}

void LMVGameMenu::checkShowMoreAward() {
  if (!moreAward_ || appModel->getRoomType() != ROOMTYPE::kMatched || !chestIsSaidReady()) return;
  // The exchange lets the panel open by itself at most once in the life of a menu. Opening it by
  // hand does not use up that one time.
  if (!std::exchange(awardsOpenedThemselves_, true)) showMoreAward();
}

void LMVGameMenu::showMoreAward() {
  // The panel is kept between openings and built again only when the task model reports an award
  // taken, as its entries may then have changed.
  if (!awardPanel_ || getModel<LMVTaskModel>().getGetAward()) {
    dispatchEvent(EVT_FORGET_CLAIMED_AWARD);
    buildAwardPanel();
  }
  awardsShown_ = true;
  // A closing sequence that is still running would end by hiding the panel that is now being
  // opened.
  awardPanel_->stopAllActions();
  awardPanel_->setVisible(true);
  awardPanel_->setScale(0.1f);
  awardPanel_->run(scaleTo(0.2f, portrait_ ? 0.81f : 0.9f));
}

void LMVGameMenu::hideMoreAward() {
  // Repeated calls do nothing. awardsShown_ is set only after the panel exists, so awardPanel_
  // needs no test here.
  if (!std::exchange(awardsShown_, false)) return;
  awardPanel_->stopAllActions();
  // The qualified name is needed: a plain hide() would find the member that closes the fold.
  awardPanel_->run(sequence(scaleTo(0.2f, 0), quorvel::hide()));
}

void LMVGameMenu::buildAwardPanel() {
  constexpr int kPitch = 120, kPerRow = 4;
  const std::vector<NodePtr> entries = awardEntries();
  const int count = static_cast<int>(entries.size());
  // Three entries give 360 by 120, four give 490 by 120, and five to eight give 490 by 240. The
  // task entry is always there, so the panel is never empty.
  const Size size{count < kPerRow ? count * kPitch : 490, (count / (kPerRow + 1) + 1) * kPitch};
  // The panel is anchored at this corner, so it also grows out of it. The corner lies 31 right of
  // the reward button, and the triangle 29 inside it, or 26 at scale 0.9: 1078 - 26 = 1052, close
  // to the button at 1047.
  const Point corner = portrait_ ? Point{685, 98} : inTopRow(canTurnScreen_ ? 1078 : 1153) - Point{0, 46};

  if (awardPanel_) awardPanel_->removeFromParent();
  awardPanel_ = add(util::GetScale9Sprite("bg/bg_more_award.png", size, {15, 20, 10, 10}),
                    {.at = corner, .anchor = portrait_ ? anchor::kBottomRight : anchor::kTopRight, .z = kAbovePanels});
  for (int i = 0; i < count; ++i) {
    // Cell centres, counted from the top left: entry 5 in a panel 240 high gets x = 1.5 * 120 =
    // 180 and y = 240 - 180 = 60.
    awardPanel_->add(entries[i], {.at = {(i % kPerRow + 0.5) * kPitch, size.height - (i / kPerRow + 0.5) * kPitch}});
  }
  awardPanel_
      ->add(
          util::GetSpriteFromFile("bg/bg_more_award_triangle.png"),
          {.at = {size.width - 29, portrait_ ? 0 : size.height}, .anchor = portrait_ ? anchor::kTop : anchor::kBottom})
      ->setFlippedY(!portrait_);
  // The dot of a new panel starts with a bare "0", so the count is filled in at once.
  updateTaskRed();
}

// The order of the list is the order of the cells. taskDot_ is replaced on each build, so it
// belongs to the newest panel.
std::vector<NodePtr> LMVGameMenu::awardEntries() {
  std::vector<NodePtr> entries;
  if (profile::isBetEnabled()) {
    const bool shifted =
        appModel->getPlayType() == PLAYTYPE::kQidong && getModel<LMVLocalStorageModel>().getShowVerticalButton();
    dispatchEvent(EVT_PLACE_DIZIR_BUTTON, portrait_ ? Point{500, 56} : inTopRow(shifted ? 1110 : 1030) - Point{0, 8});
    dispatchEvent(EVT_ADD_DIZIR_ENTRY, {entries});
  }

  dispatchEvent(EVT_ADD_CHEST_ENTRY, {entries});
  const auto offer = [&](MENU id, const char* picture) { return entries.emplace_back(menuButton({id, picture})); };
  taskDot_ = addCountDot(*offer(MENU::kTask, "button/btn_task_ingame.png"), {78, 82});
  // The one-yuan offer comes before the first charge; the two are never listed together.
  if (offersOneYuan()) {
    offer(MENU::kOneYuan, "icon/icon_limit_time_pay.png");
  } else if (getModel<LMVTaskModel>().hasFirstCharge()) {
    offer(MENU::kFirstCharge, "icon/icon_first_recharge.png");
  }
  if (getModel<LMVShopModel>().isDailyCardCanBuy()) offer(MENU::kDailyCard, "icon/icon_game_dailycard.png");
  if (getModel<LMVWeekCardModel>().getWeekCardOpen()) offer(MENU::kWeekCard, "icon/icon_game_weekcard.png");
  return entries;
}

void LMVGameMenu::updateTaskRed() {
  const auto unclaimed = getModel<LMVTaskModel>().getCanRewardTaskIdVecByType(kAllTasks);
  // Before the panel is first built there is no dot; buildAwardPanel then calls this itself.
  if (taskDot_) showCount(*taskDot_, static_cast<int>(unclaimed.size()));
}

void LMVGameMenu::onAddContinueWinBtn() {
  if (!LMVContinueWinModel::isHaveContinueWin()) return;
  // Kept as a member so that onUpdateContinueWinBtn can swap the picture without building the
  // button again.
  streakPicture_ = util::GetSpriteFromFile(streakPicture(portrait_));
  streakButton_ = add(menuButton(MENU::kContinueWinTask, streakPicture_),
                      {.at = portrait_ ? Point{0, 46} : Point{1230, 298}, .z = kAbovePanels});
  streakDot_ = addCountDot(*streakButton_, {15, 58});

  const auto bubble = util::GetSpriteFromFile("bg/bg_continuewin_tip_bubble.png");
  bubble->setFlippedX(portrait_);
  bubble->setFlippedY(!portrait_);
  bubble->add(util::GetZyLabel(22, "连胜保护中", {192, 14, 20}),
              {.at = bubble->centre() + Point{0, portrait_ ? 5 : -5}});
  // At scale 0 the bubble cannot be seen until onContinueWinProtectTip lets it grow.
  streakBubble_ = streakButton_->add(bubble, {.at = portrait_ ? Point{35, 67} : Point{-17, 23},
                                              .anchor = portrait_ ? Point{0.25, 0} : Point{0.75, 1},
                                              .scale = 0});
  onUpdateContinueWinBtn();
}

void LMVGameMenu::onUpdateContinueWinBtn() {
  if (!streakButton_) return;
  showCount(*streakDot_, getModel<LMVContinueWinModel>().getContinueWinTaskCompleteNum());
  streakPicture_->setPicture(streakPicture(portrait_));
}

void LMVGameMenu::onContinueWinProtectTip() {
  if (!streakBubble_) return;
  // A second tip during the first starts afresh from nothing, and takes 0.3 + 3 + 0.3 seconds.
  streakBubble_->stopAllActions();
  streakBubble_->setScale(0);
  streakBubble_->run(sequence(scaleTo(0.3f, 1), delay(3), scaleTo(0.3f, 0)));
}

void LMVGameMenu::showExperienceBtn() {
  // Builds the button anew on each call, so it can run after any change of status. The timer goes
  // first because its callback writes to the label of the button about to be removed.
  stopTimer(kPlayTimeTimer);
  if (playTimeButton_) std::exchange(playTimeButton_, nullptr)->removeFromParent();
  if (getModel<LMVExperienceModel>().isInExperience()) {
    const auto askForRealName = [] {
      constexpr int kFormForPlayTime = 3;
      dispatchEvent(EVT_REALNAME_REGISTER, kFormForPlayTime);
      dispatchEvent(NTF_MENUSHRINDHIDE);
    };
    // Tables for four have a fixed place on the left; the others take a slot that depends on which
    // buttons are absent.
    const bool fourSeats = CardsUtil::getPlayerCount(appModel->getPlayType()) == 4;
    const Point at =
        portrait_ ? Point{0, 50} : inTopRow(fourSeats ? kPlayTimeAtFourSeats : kPlayTimeSlots[emptyTopSlots()]);
    playTimeButton_ = add(button("icon/icon_experience.png", askForRealName), {.at = at});
    playTime_ = addCountdown(*playTimeButton_, portrait_ ? 37 : 30, 16);
    playTime_->parent()->setScale(1.1f);
    every(kPlayTimeTimer, 1, [this](float) {
      // The allowance does not run while the connection is down.
      const bool cutOff = getModel<LMVLocalStorageModel>().isLoggedIn && !getModel<LMVRemoteModel>().getIsOnline();
      if (!cutOff) updateExperienceTime();
    });
    updateExperienceTime();
  }
  // Runs even if no button was built, so that the portrait row closes the gap left by the old one.
  onUpdateVerticalBottomBtn();
}

void LMVGameMenu::updateExperienceTime() {
  // A negative rest is shown as zero; 754 seconds read as 12分34秒. At zero the timer stops but the
  // button stays.
  const int seconds = std::max(0, getModel<LMVExperienceModel>().getCurLeftTime());
  playTime_->setText(fmt::format("{}分{}秒", seconds / 60 % 60, seconds % 60));
  if (seconds == 0) stopTimer(kPlayTimeTimer);
}

void LMVGameMenu::onShowBuyGiftBtn(bool flyIn) {
  if (getModel<LMVShopModel>().getBuyGiftTime() < 1) return onRemoveBuyGiftBtn();
  // A button that is already there keeps its place and its timer, so a repeated notification does
  // not make it fly in again.
  if (discountButton_) return;
  const auto openOffer = [] {
    reportClick(fmt::format("血流特惠充值按钮-roomId={}", getModel<LMVRoomModel>().getCurrentRoomId()));
    dispatchEvent(EVT_SHOW_BUY_GIFT_DIALOG);
  };
  discountButton_ =
      add(button("icon/icon_buy_gift.png", openOffer),
          {.at = portrait_ ? Point{0, 50} : inTopRow(kDiscountSlots[emptyTopSlots()]), .scale = portrait_ ? 0.9f : 1});
  // Upright at 22: at 20 under the button's 0.9 its digits were 13 px tall.
  discountTime_ = addCountdown(*discountButton_, portrait_ ? discountButton_->height() + 10 : -10, portrait_ ? 22 : 20);
  // Has to come before the flight: in portrait the button's x is 0 until this call, and the flight
  // takes its target from the position.
  onUpdateVerticalBottomBtn();
  if (flyIn) {
    // The target is read before the button is moved to the centre; the other way round it would
    // fly to where it already is.
    discountButton_->run(moveTo(1, discountButton_->position()));
    discountButton_->setPosition(stage().centre());
  }
  every(kDiscountTimer, 1, [this](float) { updateBuyGiftTime(); });
  // Fills the label, which is still empty, without waiting for the first tick. It may also remove
  // the button, so nothing after it may use discountButton_.
  updateBuyGiftTime();
}

void LMVGameMenu::updateBuyGiftTime() {
  const int seconds = getModel<LMVShopModel>().getBuyGiftTime();
  if (seconds <= 0) return onRemoveBuyGiftBtn();
  // Minutes are not cut at an hour: 90 seconds give 01:30 and 4000 give 66:40.
  discountTime_->setText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

// May be called with no button there. The portrait row needs no new layout, since the discount is
// its last item and leaves no gap.
void LMVGameMenu::onRemoveBuyGiftBtn() {
  stopTimer(kDiscountTimer);
  if (discountButton_) std::exchange(discountButton_, nullptr)->removeFromParent();
}

}  // namespace quorvel
