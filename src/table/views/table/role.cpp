/*
 * Keeps a seated player's display in step with the game: profile, money, hu-xi counts, marks,
 * give-up state and chat. Updates arrive for the whole table, and several methods compare the seat
 * or user id with their own and ignore the rest. userId_ is set from the seat record, and 0 stands
 * for an empty seat. The banker and da-tuo marks live on another layer and can be released early,
 * so the code that uses them checks that they still exist.
 */
#include "table/views/table/role.h"

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "app/util/number_text.h"
#include "engine/base/clock.h"
#include "engine/text/digit_strip.h"
#include "model/continue_win_model.h"
#include "model/game_model.h"
#include "model/records/chat.h"
#include "model/records/seat.h"
#include "model/records/table.h"
#include "model/user_model.h"
#include "table/views/effects/voice.h"
#include "table/views/social/quick_phrases.h"
#include "table/views/table/chat_bubble.h"
#include "widgets/head.h"

namespace quorvel {
namespace {

constexpr const char* kCountdown = "countdown";
constexpr const char* kBubble = "chatBubble";

LMVUserModel& users() { return getModel<LMVUserModel>(); }

// Each hop lasts a second, rises by 10 and ends where it began, so the mark keeps its place.
Action hops(int count) { return repeat(easeInOut(jumpBy(1, {}, 10, 1), 4), count); }

}  // namespace

void LMVRole::updateSeat(const KKSEAT& seat) {
  if (seat.seat != seat_) return;
  userId_ = seat.userId;
  updateInfo();
}

void LMVRole::updateInfo() { updateView(users().getUserInfo(userId_)); }

void LMVRole::updateView(const KKUSERINFO& profile) {
  if (panel_) panel_->setVisible(true);
  // For an empty seat the panel appears but name, head and streak are left as they were.
  if (profile.userId == 0) return;
  placeNickname(profile.nickname);
  onUpdateHead(profile.faceId, profile.avatarUrl);
  updateContinueWinNum(users().getDisplayedInfo(profile.userId).winStreak);
}

void LMVRole::onUpdateHead(int faceId, const std::string& url) { head_->updateFaceId(faceId, url); }

void LMVRole::resetHeadAndScore() {
  userId_ = 0;
  // Without this, a later setBankVisibleNoAction(true) would bring the last player's marks back
  // for the next one.
  isBanker_ = hasChosenTuo_ = false;
  onUpdateHead(LMVHead::kNoFace, "");
  nickname_->update("");
  setBeanVisible(false);
  setAccrualVisible(false);
  setBankVisibleNoAction(false);
  setGiveup(kGiveUpNone, 0);
  for (const NodePtr& mark : {ready_, offline_, streakBox_, panel_}) {
    // panel_ is null in the landscape layout, hence the check.
    if (mark) mark->setVisible(false);
  }
}

void LMVRole::playChangeRoleAction() {
  constexpr int kFrames = 11;
  textures::loadSheet("action/yanwu/lmv_yanwu.plist");
  add(util::GetSpriteFromFile("yanwu001.png"), {.z = 3})
      ->run(sequence(util::GetAnimationFromPlist("yanwu00", kFrames, 1.5f / kFrames), removeSelf()));
}

void LMVRole::onHeadClick() {
  if (userId_ != 0) return dispatchEvent(NTF_HEAD_CLICK, userId_);
  // An empty bottom seat still answers a click, with the id from the player's own game record.
  if (side_ == Side::kBottom) dispatchEvent(NTF_HEAD_CLICK, users().getMygameInfo().userId);
}

void LMVRole::updateMoney(const KKMONEYCHANGE& change) {
  const ROOMTYPE room = appModel->getRoomType();
  if (room == ROOMTYPE::kOffline) return;
  money_->setText(room == ROOMTYPE::kFriend ? std::to_string(change.money) : config::getCalculateMoney(change.money));
  // The text must be set first, since this call places the money by its width.
  setBeanVisible(true);
}

void LMVRole::updateAccrual(const KKACCRUALCHANGE& change) {
  if (change.userId != userId_) return;
  accrual_ = change.value;
  score_->setText(std::to_string(accrual_));
  // For the player's own seat this overwrites the text just set. With accrual_ at 6 and 9 more in
  // the hand, the counter shows 15, while accrual_ stays 6.
  onUpdateActiveAccurl();
}

// The player's own count includes the melds that are still in the hand.
void LMVRole::onUpdateActiveAccurl() {
  if (userId_ != users().getMyUserId()) return;
  score_->setText(std::to_string(accrual_ + CardsUtil::getActiveAccrual(getModel<LMVGameModel>().getMyHandCards())));
}

void LMVRole::updateTotalAccrual(const KKACCRUALCHANGE& change) {
  if (change.userId != userId_) return;
  totalBox_->setVisible(true);
  total_->setText(std::to_string(change.value));
  // A total of 99 or -99 keeps the width of 140; 100 or -100 takes 170.
  const bool wide = change.value > kLargestNarrowTotal || change.value < -kLargestNarrowTotal;
  setCounterWidth(wide ? kWideCounterWidth : kCounterWidth);
}

void LMVRole::clearAccrual() {
  accrual_ = 0;
  score_->setText("0");
}

void LMVRole::clearTotalAccrual() {
  total_->setText("0");
  setCounterWidth(kCounterWidth);
}

void LMVRole::setBankVisible(bool visible) {
  isBanker_ = visible;
  if (!bankerMark_) return;
  // The flag is stored even when the role is hidden, so that setBankVisibleNoAction can show the
  // mark later.
  bankerMark_->setVisible(visible && isVisible());
  if (bankerMark_->isVisible()) playBankAction();
}

void LMVRole::playBankAction() {
  // This stops a flight under way and puts the mark at its resting place. Without it, home would
  // be read in mid-flight and the mark would settle there.
  updateBankerPos();
  const Point home = bankerMark_->position();
  bankerMark_->setPosition(stage().size().at(0.5, 1) - Point{0, 90});
  // Moving takes 0.6 seconds, and the shrinking and growing take 0.3 each, so the mark has its
  // full size again on arrival, before it hops.
  bankerMark_->run(sequence(together(moveTo(0.6f, home), sequence(scaleTo(0.3f, 0.5f), scaleTo(0.3f, 1))), hops(3)));
}

void LMVRole::setBankVisibleNoAction(bool visible) {
  if (bankerMark_) bankerMark_->setVisible(visible && isBanker_);
  if (tuoMark_) tuoMark_->setVisible(visible && hasChosenTuo_);
}

void LMVRole::setPlayTuoVisible(bool show, bool tuo) {
  hasChosenTuo_ = show;
  if (!tuoMark_) return;
  tuoMark_->setPicture(tuo ? "txt/txt_datuo.png" : "txt/txt_no_datuo.png.png");
  tuoMark_->setVisible(show && isVisible());
  if (tuoMark_->isVisible()) playPlayTuoAction();
}

void LMVRole::playPlayTuoAction() {
  // A second call during the hops is ignored, so that they don't add up.
  if (tuoMark_->actionCount() == 0) tuoMark_->run(hops(2));
}

void LMVRole::removeLayerNodes() {
  bankerMark_.reset();
  tuoMark_.reset();
}

void LMVRole::setGiveup(int state, int seconds) {
  giveUpState_ = state;
  status_->setVisible(false);
  // An earlier countdown must end here, as the new state may not start one of its own.
  stopTimer(kCountdown);
  const bool deciding = state == kGiveUpThinking || state == kGiveUpRecharging;
  // Giving up shows on the head at every seat. While a player is still deciding, the bottom seat
  // shows the icon there and the others show the status text with the seconds.
  giveUp_->setVisible(state == kGivenUp || (deciding && side_ == Side::kBottom));
  giveUp_->setPicture(state == kGiveUpThinking     ? "icon/icon_thinking.png"
                      : state == kGiveUpRecharging ? "icon/icon_recharge.png"
                                                   : "icon/icon_giveup.png");
  if (deciding && side_ != Side::kBottom) showXueLiuCountDown(state, seconds);
}

void LMVRole::showXueLiuCountDown(int state, int seconds) {
  status_->setVisible(true);
  statusText_->setPicture(state == kGiveUpThinking ? "txt/txt_xueliu_thinking.png" : "txt/txt_xueliu_recharging.png");
  secondsLeft_->setText("");
  if (seconds <= 0) return;
  // The end is kept as a clock time and the rest is worked out at each tick, so late ticks don't
  // stretch the countdown.
  deadline_ = theClock().wallSeconds() + seconds;
  updateXueLiuCountDownTime();
  every(kCountdown, 0.2f, [this](float) { updateXueLiuCountDownTime(); });
}

// The strip's '.' and '/' are brackets.
void LMVRole::updateXueLiuCountDownTime() {
  secondsLeft_->setText(fmt::format(".{}/", std::max<std::int64_t>(0, deadline_ - theClock().wallSeconds())));
}

void LMVRole::setAlmsStatusShow(bool show) {
  // Scale is used here because setGiveup controls the visibility; the two can change
  // independently.
  if (side_ != Side::kBottom) status_->setScale(show ? 1 : 0);
}

void LMVRole::setOptWaitAnimat(bool waiting) {
  const auto& face = head_->getHeadFace();
  if (!face) return;
  face->stopAllActions();
  // A fade stopped halfway would leave the face dim.
  face->setOpacity(255);
  if (waiting) face->run(forever(sequence(fadeTo(1, 90), fadeTo(1, 255))));
}

void LMVRole::updateContinueWinNum(int wins) {
  if (!LMVContinueWinModel::isHaveContinueWin() || userId_ == 0) return;
  streakBox_->setVisible(wins >= 1);
  streak_->setText(fmt::format("{}连胜", wins));
  // A text 120 wide in a box 90 wide is scaled to 0.75; a shorter one is never enlarged.
  streak_->setScale(std::min(1.f, streakBox_->width() / streak_->width()));
}

KKCHATINFO LMVRole::popChatInfo(const KKCHATINFO& chat) {
  KKCHATINFO said = chat;
  if (chat.type == kChatPhrase) {
    said.content = quickPhrase(chat.id);
    speak(users().getUserInfo(chat.fromUser).gender, fmt::format("sfx_chat_word_{}.mp3", chat.id));
  }
  const bool growsLeft = side_ == Side::kRight;
  // The old bubble goes first, so a seat shows one at a time.
  removeChildByName(kBubble);
  add(chatBubble(said.content, growsLeft, upright_ ? 30 : 10),
      {.at = {growsLeft ? -50 : 50, side_ == Side::kTop ? 15 : 30}, .z = 4, .name = kBubble});
  return said;
}

}  // namespace quorvel
