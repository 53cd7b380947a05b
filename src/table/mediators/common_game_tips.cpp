/*
 * Runs the countdown to the next hand, the passing tips and the dialogs laid over the table. The
 * listening methods tie events to handlers, some of which just pass the request on as another
 * event or to the action layer. What is on screen is held in views_, and several handlers test a
 * holder there to learn whether their view is already open. The countdown and the double tap each
 * keep a counter that timers change, so stopping or restarting them has to deal with the timer as
 * well.
 */
#include <fmt/core.h>

#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/offline.h"
#include "app/events/shop.h"
#include "app/util/node_factories.h"
#include "app/util/reader_writer.h"
#include "app/util/window_util.h"
#include "engine/scene/sprite.h"
#include "engine/text/digit_strip.h"
#include "features/results/continuous_result_dialog.h"
#include "table/mediators/common_game_mediator.h"
#include "table/mediators/table_layout.h"
#include "table/mediators/table_models.h"
#include "table/views/dialogs/water_list_detail_dialog.h"
#include "table/views/dialogs/water_list_dialog.h"
#include "table/views/effects/action_layer.h"
#include "table/views/social/screen_change_panel.h"
#include "widgets/prompts/table_dialogs.h"
#include "widgets/toast.h"

namespace quorvel {
namespace {

using namespace table;

constexpr const char* kSortArrowShownKey = "key_show_click_sortcard";
constexpr Point kSortArrow{1230, 56};
constexpr Size kBanner{392, 95};

}  // namespace

void LMVCommonGameMediator::listenToCountdown() {
  on(NTF_COUNT_DOWN, &LMVCommonGameMediator::startCountDown);
  on(NTF_CLEAR_COUNT_DOWN, &LMVCommonGameMediator::clearCountDown);
  on(NTF_CLEAR_ONE_CLOCK, &LMVCommonGameMediator::clearOneClock);
  on(NTF_CHECK_DATUO_ACTION, [] {
    // Brings up the waiting notice at the own seat as long as somebody has still to choose.
    if (!series().getAllPlayerSelectDatuo()) dispatchEvent(NTF_ADD_ACTION, {kOwnSeat, ACTIONTYPE::kWaitingForDaTuo});
  });
}

void LMVCommonGameMediator::listenToTips() {
  on(NTF_SHOW_WAITING_PLAYER_OPT, [] { toast("等待其他玩家操作", 15); });
  on(NTF_CLEAR_WAITING_PLAYER_OPT, [] { toast(""); });
  on(NTF_SHOW_WEI_CANNT_ENTER, &LMVCommonGameMediator::showWeiTip);
  on(NTF_HIDE_WEI_CANNT_ENTER, [this] { views_.weiTip.reset(); });
  on(NTF_HIDE_TIP_SORT, [this] { views_.sortTip->setVisible(false); });
  on(NTF_CHECK_DOUBLE_SORTCARD, &LMVCommonGameMediator::onTableTap);
  on(NTF_SHOW_CLICK_SORTCCARD, &LMVCommonGameMediator::onSortButtonShown);
  on(NTF_SHOW_SCREEN_CHANGE_TIP, &LMVCommonGameMediator::showScreenChangeTip);
  on(NTF_CLEAR_SCREEN_CHANGE_TIP, [this] { views_.screenChangePanel.reset(); });
  on(NTF_ROOM_BASE_SCORE_CHANGE, [this](int base) { playFloatBase(fmt::format("本局底分：{}", base)); });
}

void LMVCommonGameMediator::listenToDialogs() {
  on(NTF_CONTINUE_RESULT, &LMVCommonGameMediator::showContinuousResult);
  on(NTF_GAME_OVER_TIP, &LMVCommonGameMediator::showGameOverTip);
  on(NTF_GAME_QUICK_PAY, [](int shopType) { dispatchEvent(EVT_OPEN_QUICK_PAY, shopType); });
  on(NTF_QUICK_EXCHANGE, [](QuickExchange asked) { dispatchEvent(EVT_OPEN_QUICK_EXCHANGE, asked); });
  on(NTF_SWITCH_LOGIN, [this] { dispatchEvent(EVT_OPEN_SWITCH_ACCOUNT, {views_.loginBar}); });
  on(NTF_SWITCH_LOGIN_FINISH, [this] { views_.loginBar.reset(); });
  on(NTF_SHOW_WATER_LIST_DIALOG, &LMVCommonGameMediator::toggleWaterList);
  on(NTF_HIDE_WATER_LIST_DIALOG, &LMVCommonGameMediator::hideWaterList);
  on(NTF_SHOW_WATER_DETAIL_DIALOG, &LMVCommonGameMediator::showWaterDetail);
}

void LMVCommonGameMediator::listenToChangeThree() {
  // The action layer does all the work for these events; the mediator keeps no state about the
  // exchange.
  on(NTF_SHOW_CHANGE_THREE_TURN, [this](int direction) { views_.actions->showChangeThreeTurnAction(direction); });
  on(NTF_CHANGE_THREE_CARD_ACTION, [this](int direction) { views_.actions->startChangeThreeCardAction(direction); });
  on(NTF_SHOW_CHANGE_THREE_THINK, [this](SEAT seat) { views_.actions->playChangeThreeThink(seat); });
  on(NTF_CHANGE_THREE_THINK_OVER, [this](SEAT seat) { views_.actions->playChangeThreeOver(seat); });
  on(NTF_CLEAR_CHANGE_THREE_ACTION, [this] { views_.actions->clearChangeThreeAction(); });
}

void LMVCommonGameMediator::startCountDown(int seconds) {
  // Other play types have no countdown here, and so announce no next hand from it either.
  if (!plays(PLAYTYPE::kXiangxiang)) return;
  countdown_ = seconds;
  views_.countdownLabel->setText(std::to_string(countdown_));
  views_.countdownBar->setVisible(true);
  tick(&LMVCommonGameMediator::onCount, 1);
}

void LMVCommonGameMediator::onCount() {
  // The starting number is already on show, so each tick lowers it before drawing. A start of 2
  // shows 2, then 1 and 0 a second apart, and ends at 0.
  views_.countdownLabel->setText(std::to_string(--countdown_));
  if (countdown_ > 0) return;
  // Stops the repeating tick, which would otherwise go on below zero and announce the hand again.
  clearCountDown();
  // The result dialog's own countdown ends in this frame and clears the table, which must come before the next deal.
  tickOnce(&LMVCommonGameMediator::announceNextHand, 0);
}

void LMVCommonGameMediator::announceNextHand() { dispatchEvent(NTF_CONTINUOUS_GAME, series().getLastBanker()); }

// Also hides both ready marks. When an event calls this during the count, no next hand is
// announced, because onCount alone schedules that.
void LMVCommonGameMediator::clearCountDown() {
  unTick(&LMVCommonGameMediator::onCount);
  for (const Held<>* node : {&views_.countdownBar, &views_.readyLeft, &views_.readyRight}) (*node)->setVisible(false);
}

// Shows a ready mark, whatever the name suggests: the right one for seat 1, the left one for seat
// 2. Other seats have none.
void LMVCommonGameMediator::clearOneClock(SEAT seat) {
  if (seat == 1) views_.readyRight->setVisible(true);
  if (seat == 2) views_.readyLeft->setVisible(true);
}

// Two taps on the cloth within a second sort the hand.
void LMVCommonGameMediator::onTableTap() {
  // Taps during the deal are not even counted, so none of them can become the first half of a
  // double tap.
  if (dealRunning_) return;
  // The first tap opens a window of one second, after which the count returns to 0. Taps at 0.0
  // and 0.4 sort the hand; taps at 0.0 and 1.2 are two first taps.
  if (++tapCount_ == 1) return tickOnce(&LMVCommonGameMediator::resetClickNumDelay, 1);
  // Left running, this timer could wipe out the first tap of the next pair.
  unTick(&LMVCommonGameMediator::resetClickNumDelay);
  tapCount_ = 0;
  reportClick("游戏中-双击理牌");
  dispatchEvent(NTF_MENU_CLICK, MENU::kSortCard);
}

void LMVCommonGameMediator::onSortButtonShown(bool shown) {
  // The arrow points to a fixed spot of the landscape layout, so portrait takes it away just as
  // hiding the button does.
  if (!shown || isPortraitLayout()) return views_.sortArrow.reset();
  if (util::LMVReaderWriter::LoadBooleanFromXML(kSortArrowShownKey, false)) return;
  // Saved before the arrow appears, so the hint comes once for as long as the setting is kept.
  util::LMVReaderWriter::SaveBooleanToXML(kSortArrowShownKey, true);
  showClickSortTip();
}

void LMVCommonGameMediator::showClickSortTip() {
  // An empty node carries both arrow and text, so that they can be removed together.
  Node* tip = views_.sortArrow.show(LAYER::kCards, Node::create(), {.at = kSortArrow});
  const auto arrow = tip->add(sprite("bg/bg_sort_arrow.png"), {.at = Point{0, -2}, .anchor = anchor::kBottom});
  tip->add(sprite("txt/txt_sort.png"), {.at = Point{-2, 8}, .anchor = anchor::kTop});
  // One bounce takes 0.5 + 0.5 + 0.5 = 1.5 seconds, so the five below last 7.5.
  const Action bounce = sequence(moveTo(0.5f, {0, 8}), moveTo(0.5f, {0, -2}), delay(0.5f));
  // The sequence runs on the parent and moves the arrow through onNode; removeSelf therefore takes
  // away the whole tip and not just the arrow.
  tip->run(sequence(onNode(arrow, quorvel::repeat(bounce, 5)), removeSelf()));
}

void LMVCommonGameMediator::showWeiTip() {
  views_.weiTip.show(LAYER::kAboveCards, sprite("txt/txt_play_wei.png"), {.at = onCentreLine(50, 143)});
}

// Once per installation, and not to somebody who has found the portrait layout already.
void LMVCommonGameMediator::showScreenChangeTip() {
  // Without the guide nothing is marked either, so the tip can still come once the guide is
  // switched on.
  if (!remote().getShowVerticalGuide()) return;
  if (!isPortraitLayout()) {
    // Leaving here for this play type skips the mark below, so the tip remains due at another kind
    // of table.
    if (storage().getHasSceenChangeTip() || plays(PLAYTYPE::kQidong)) return;
    views_.screenChangePanel.show(LAYER::kOverlay, makeView<LMVSceenChangePanel>());
  }
  // Reached in portrait too, without a panel: that player needs no tip later.
  storage().setHasSceenChangeTip(true);
}

void LMVCommonGameMediator::playFloatBase(const std::string& text) {
  // One banner at a time: a text that comes while another is on show is dropped, not queued.
  if (views_.baseBanner) return;
  const Point shown = stage().size().at(0.5f, 1);
  // One banner height above its resting place. On a stage 720 high the top edge moves from 815 to
  // 720 and back, so the banner starts and ends just out of sight.
  const Point hidden = shown + Point{0, kBanner.height};
  const auto banner = util::GetScale9Sprite("bg/bg_drop_down.png", kBanner, {100, 20, 100, 50});
  banner->add(dialogText(text, 28), {.at = Point{kBanner.width / 2, 54}});
  banner->run(sequence(moveTo(0.5f, shown), delay(5), moveTo(0.5f, hidden),
                       call(whileAlive(&LMVCommonGameMediator::floatBaseActionCallFunc))));
  views_.baseBanner.show(LAYER::kOverlay, banner, {.at = hidden, .anchor = anchor::kTop});
}

void LMVCommonGameMediator::showContinuousResult() {
  // The layout tip must not stay open beside the result.
  views_.screenChangePanel.reset();
  dispatchEvent(NTF_CLEAR_TOTALACCRUAL);
  dispatchEvent(NTF_SHOW_PLAYTUO_FLAG, {.seat = kNoSeat});
  views_.continuousResult.show(LAYER::kDialog, makeView<LMVContinuousResultDialog>());
}

void LMVCommonGameMediator::showGameOverTip(const GameOverTip& tip) {
  const auto dialog = makeView<LMVOverGameDialog>();
  // Reason and hand are set before the dialog goes on screen, so it never appears without them.
  dialog->setType(tip.reson, tip.hand);
  views_.gameOverDialog.show(LAYER::kOverlay, dialog);
}

void LMVCommonGameMediator::toggleWaterList() {
  // A second request closes the list, so one event serves for both opening and closing.
  if (views_.waterList) return views_.waterList.reset();
  views_.waterList.show(LAYER::kControllerDialog, LMVWaterListDialog::create(false));
}

void LMVCommonGameMediator::hideWaterList() {
  // Called by hand, before forget() lets go of the list. With no list open just forget() runs.
  if (views_.waterList) views_.waterList->onRemove();
  views_.waterList.forget();
}

void LMVCommonGameMediator::showWaterDetail(const KKWATERITTEM& item) {
  const auto dialog = makeView<LMVWaterListDetailDialog>();
  dialog->setContent(item);
  views_.waterDetail.show(LAYER::kDialog, dialog);
}

// The detail dialog has a holder of its own, so closing the list elsewhere leaves it open; here
// both go.
void LMVCommonGameMediator::deleteWaterList() {
  views_.waterList.reset();
  views_.waterDetail.reset();
}

}  // namespace quorvel
