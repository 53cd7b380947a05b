/*
 * Runs a result dialog that can slide up off the screen to uncover the table and come back down
 * again. init() has the subclass fill in the outcome, and initView() then builds either the
 * picture of a draw or the subclass's background and content, with the buttons added between those
 * two. outcome_, restored_ and protection_ decide what is built, while slide_ decides which moves
 * are accepted at the moment. Events from the rest of the game hide the buttons, close the dialog
 * during a series, or refresh it once a streak has been restored.
 */
#include "features/results/sliding_result.h"

#include <fmt/format.h>

#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/social.h"
#include "app/events/table.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "app/util/settings.h"
#include "model/attached_game_model.h"
#include "model/continue_win_model.h"
#include "model/share_model.h"
#include "table/mediators/table_models.h"
#include "table/views/effects/voice.h"
#include "widgets/share_request.h"

namespace quorvel {

using namespace table;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr const char* kCloseReport = "结算界面-点击关闭";

// What a share pays in an earn-bean room, if it still does.
std::optional<KKSHAREINFO> shareReward(bool won) {
  const int type = won ? kShareResultFirst : kShareResultSecond;
  KKSHAREINFO reward = getModel<LMVShareModel>().getShareCfgByType(type);
  if (!isIn(ROOMTYPE::kEarnBean) || !stillPays(reward)) return std::nullopt;
  // onShare() passes this type on to shareForReward(), so it is set to the one the configuration
  // was looked up by.
  reward.type = type;
  return reward;
}

}  // namespace

void SlidingResult::init() {
  // This has to come first: the view and the voice line below both read outcome_, which stays
  // kDraw until a subclass sets it.
  initData();
  initView();
  // The back key acts and reports as the close button does. It also works in a series, where that
  // button is hidden.
  onBackKey(*this, press(kCloseReport, [this] { leave(ResultExit::kClose); }));
  if (outcome_ == Outcome::kDraw) {
    speak(users().getMyUserInfo().gender, fmt::format("{}/sfx_lmv_huangzhuang.mp3", storage().getGameVoiceName()));
  }
}

void SlidingResult::onEnter() {
  ResultLayer::onEnter();
  addEventListener(NTF_NOSHOWBUTTON, &SlidingResult::noShowBtn);
  addEventListener(NTF_CLOSE_RESULT, &SlidingResult::closeResult);
  addEventListener(NTF_GET_EARNORSHARE_SUCCESS, &SlidingResult::closeShareTips);
  addEventListener(NTF_CONTINUEWIN_REFRESH_RESULT_DIALOG, &SlidingResult::onRefreshDialog);
}

void SlidingResult::reportEvent(std::string_view room, bool portrait) const {
  // Indexed by Outcome, so the order must stay that of the enum: kWin, kLoss, kDraw.
  constexpr const char* kOutcomes[] = {"胜利", "失败", "黄庄"};
  PlatformFunction::doReportPageEvent("结算界面", fmt::format("{}{}", PlayTypeName[appModel->getPlayType()], room),
                                      portrait ? "竖屏" : "横屏", kOutcomes[static_cast<int>(outcome_)]);
}

bool SlidingResult::isSeries() { return plays(PLAYTYPE::kXiangxiang); }

// Once restored_ is set this is false, so the rebuild in onRefreshDialog() does not offer the
// recovery a second time.
bool SlidingResult::showsBrokenStreak() const {
  return !restored_ && !isSeries() && getModel<LMVContinueWinModel>().showContinueWinBreakTitle();
}

// A streak of 3 bought back after a loss shows here too, although outcome_ is still kLoss.
bool SlidingResult::showsStreak() const { return looksWon() && !isSeries() && currentStreak() > 0; }

// Building

void SlidingResult::initView() {
  const bool draw = outcome_ == Outcome::kDraw;
  initContainer(controls_.design);
  if (showsBrokenStreak()) offerStreakRecovery();
  draw ? addDrawPicture() : initBg();
  initMenu();
  if (!draw) initContent();
  addContiuneWin();
}

void SlidingResult::addDrawPicture() {
  container_->add(util::GetSpriteFromFile("bg/bg_huangzhuang.png"), {.at = controls_.drawPicture, .scale = 0.01f})
      ->run(scaleTo(0.5f, 1));
  // In a series addContiuneWin() adds no block, so this note can take the height that the cost
  // line has in other draws.
  if (isSeries() && LMVContinueWinModel::isHaveContinueWin()) {
    container_->add(sprite("txt/txt_continuewin_disregard_tip.png"),
                    {.at = {controls_.drawPicture.x, controls_.drawNoteY}});
  }
}

// The tip goes before the action runs, because an action such as leave() takes the dialog down.
// The click holds a bare this, so it must not be kept longer than the dialog.
Click SlidingResult::press(std::string report, std::function<void()> action) {
  return {std::move(report), [this, action = std::move(action)] {
            dismissTip();
            action();
          }};
}

// The order matters. The main button has to stand before addKeepStreakButton() moves it, the share
// button before its bubble is hung on it, and the attached games before addPartnerGameButton(),
// which gives way to them.
void SlidingResult::initMenu() {
  const bool draw = outcome_ == Outcome::kDraw;
  addMainButton(areTotalsNext() ? "查看战绩" : "继续游戏",
                press("结算界面-点击继续游戏", [this] { leave(ResultExit::kContinue); }),
                draw ? controls_.drawRowY : controls_.rowY);
  closeButton_ =
      container_->add(button("button/btn_close.png", press(kCloseReport, [this] { leave(ResultExit::kClose); })),
                      {.at = controls_.close, .scale = 1.2f, .name = "close", .visible = !isSeries()});
  if (draw) {
    addKeepStreakButton();
  } else {
    addSlideButtons();
    addShareButton(press({}, [this] { onShareClick(); }), controls_.shareSpread);
    addShareRewardBubble();
  }
  if (isSeries()) return;
  addAttachedGamesEntrance(controls_.attachedGames);
  addPartnerGameButton();
}

// The way back is a child of the dialog, not of container_, so its place is scaled by hand to
// match. At a scale of 1, a wayBack.y of 65 puts it at -65, and when the dialog has moved up by
// height() it stands 65 below the top edge.
void SlidingResult::addSlideButtons() {
  constexpr const char* kPicture = "button/btn_result_desk.png";
  viewTableButton_ = container_->add(button(kPicture, press("结算界面-点击桌面", [this] { slideAway(); })),
                                     {.at = controls_.viewTable, .name = "view table"});
  // It hangs below the dialog, and comes into view at the top of the screen as the dialog leaves.
  backButton_ = add(button(kPicture, [this] { slideBack(); }),
                    {.at = Point{controls_.wayBack.x, -controls_.wayBack.y} * container_->scale(),
                     .name = "back to result",
                     .visible = false});
}

void SlidingResult::addShareRewardBubble() {
  const auto reward = shareReward(outcome_ == Outcome::kWin);
  // shareRewarded_ survives a rebuild, so a bubble that closeShareTips() has hidden does not
  // return with initView().
  if (!shareButton_ || !reward || shareRewarded_) return;
  shareRewardBubble_ =
      shareButton_->add(util::GetScale9Sprite("icon/icon_result_share_bean.png", {190, 52}, {44, 25, 3, 3}),
                        {.at = shareButton_->centre() + Point{-112, 50}});
  const int beans = reward->award.empty() ? 0 : reward->award.front().count;
  shareRewardBubble_->add(styledLabel("fonts/fnt_lmv_30.fnt", fmt::format("分享送{}豆", beans)),
                          {.at = shareRewardBubble_->centre() + Point{0, 7}});
}

void SlidingResult::addKeepStreakButton() {
  if (isSeries() || !canRecoverStreak()) return;
  const Point spread{controls_.keepStreakSpread, 0};
  // Placed before the main button moves, since both places are reckoned from where that button
  // stands now. With a spread of 172, a main button at 640 goes to 468 and this one stands at 812.
  keepStreakButton_ =
      container_->add(button(kBlueButton, "保持连胜", &onContinueWinClick), {.at = mainButton_->position() + spread});
  mainButton_->setPosition(mainButton_->position() - spread);
}

void SlidingResult::addPartnerGameButton() {
  const std::string banner = getModel<LMVAttachedGameModel>().getAttachedH5Info(VANTOR_ID).bannerimg;
  if (!profile::isH5GameEnabled() || banner.empty() || attachedGames_ || isIn(ROOMTYPE::kFriend)) return;
  partnerGameButton_ = container_->add(
      LMVLabelButton::createButtonMenuByLoadImage(util::GetSpriteFromFile("bg/bg_result_partner.png"), banner,
                                                  {"结算界面-点击Vantor", &goVantorH5}),
      {.at = outcome_ == Outcome::kDraw ? controls_.drawPartnerGame : controls_.partnerGame, .scale = 0.75f});
}

void SlidingResult::addContiuneWin() {
  if (isSeries()) return;
  // A copy, as controls_ is const and a draw needs its cost line elsewhere and larger.
  StreakLayout layout = controls_.streak;
  if (outcome_ == Outcome::kDraw) {
    layout.costLine.y = controls_.drawNoteY;
    layout.costSize = 30;
  }
  // onRefreshDialog() comes here again after a draw, so the earlier block is taken off first and
  // not covered by a second one.
  if (streakBlock_) streakBlock_->removeFromParent();
  streakBlock_ = container_->add(winStreakBlock(layout, protection_));
}

// Leaving

void SlidingResult::leave(ResultExit exit) {
  // Going on has to wait until the slide has ended; closing goes through at any time.
  if (exit == ResultExit::kContinue && slide_ == Slide::kMoving) return;
  // onClose() takes the dialog out of its parent, which may drop the last reference to it. This
  // one keeps heavyLoss_ readable on the next line.
  const NodePtr self = shared_from_this();
  onClose();
  goOnFromHand(exit, heavyLoss_);
}

// Acts only between the hands of a series. After the last hand, and outside a series, the dialog
// stays until the player leaves it.
void SlidingResult::closeResult() {
  if (isSeries() && !series().getGameOver()) closeInSeries();
}

void SlidingResult::closeInSeries() {
  const NodePtr self = shared_from_this();
  onClose();
  clearTableInSeries();
}

void SlidingResult::onClose() {
  if (!isSeries()) dispatchEvent(NTF_CHECK_SHOW_AWARD);
  playClickSound();
  dispatchEvent(EVT_LEAVE_RESULT);
  removeFromParent();
}

// Showing the table

void SlidingResult::slideAway() {
  // slide_ goes from kInPlace through kMoving to kAway, and slideBack() takes it the same way
  // back. A tap during a move fails this test, so two moves never run against each other.
  if (slide_ != Slide::kInPlace) return;
  slide_ = Slide::kMoving;
  viewTableButton_->setVisible(false);
  run(sequence(moveTo(kSlideSeconds, {0, height()}), call([this] {
                 slide_ = Slide::kAway;
                 backButton_->setVisible(true);
               })));
}

void SlidingResult::slideBack() {
  // onTouchBegan() calls this on every touch, so it must do nothing while the dialog is in place
  // or moving.
  if (slide_ != Slide::kAway) return;
  slide_ = Slide::kMoving;
  backButton_->setVisible(false);
  run(sequence(moveTo(kSlideSeconds, {0, 0}), call([this] {
                 slide_ = Slide::kInPlace;
                 viewTableButton_->setVisible(true);
               })));
}

bool SlidingResult::onTouchBegan(const Touch&) {
  dismissTip();
  slideBack();
  return true;
}

// Sharing

void SlidingResult::onShare(std::string_view title) {
  if (slide_ == Slide::kMoving) return;
  const auto reward = shareReward(outcome_ == Outcome::kWin);
  if (!reward) return sharePicture();
  // The beans have been earned by now, so the link goes out without asking for a reward.
  if (shareRewarded_) return shareAppLink({}, title);
  shareForReward({.type = reward->type}, title);
}

void SlidingResult::closeShareTips() {
  if (!isIn(ROOMTYPE::kEarnBean)) return;
  // Besides keeping the bubble away, this turns later shares into plain links in onShare().
  shareRewarded_ = true;
  setShown({shareRewardBubble_}, false);
}

// A true flag brings the buttons back, but only those that fit the moment: the close button stays
// hidden in a series, and the way back appears only while the dialog is away.
void SlidingResult::noShowBtn(bool shown) {
  setShown({mainButton_, shareButton_, viewTableButton_, attachedGames_, partnerGameButton_}, shown);
  setShown({closeButton_}, shown && !isSeries());
  setShown({backButton_}, shown && slide_ == Slide::kAway);
}

void SlidingResult::poseForPicture(bool posing) {
  // Reckoned from the centre and not from the present place, so repeated calls do not add up.
  container_->setY(centre().y + (posing ? controls_.riseInPicture : 0));
}

void SlidingResult::onRefreshDialog() {
  if (outcome_ == Outcome::kDraw) {
    // A draw keeps its layout. Only the pair of buttons is undone, with the main one back in the
    // middle, and the streak block is made anew.
    mainButton_->setX(container_->width() / 2);
    if (keepStreakButton_) keepStreakButton_->removeFromParent();
    addContiuneWin();
  } else {
    // A slide still under way would go on to set slide_ to kAway after the rebuild, so it is
    // stopped and the dialog put back in place.
    stopAllActions();
    setPosition({});
    slide_ = Slide::kInPlace;
    // Set before initView(), which reads it through looksWon() and showsBrokenStreak() to dress
    // the loss as a win.
    restored_ = true;
    initView();
  }
  celebrateRestoredStreak();
}

}  // namespace quorvel
