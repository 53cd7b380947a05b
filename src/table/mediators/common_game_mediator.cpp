/*
 * Builds the table's views, connects events to handlers, and brings the table back in order after
 * a change of orientation, a rejoin or the end of a hand. onRegister creates the views and
 * placeFurniture gives the fixed ones their positions, so the latter can run again whenever the
 * orientation changes. Handlers share views_ and the two cards in play, which is why rejoining,
 * clearing and removal all go through onClearCard and onClearBrightCard. Results are shown by
 * delayed calls, so they look at the game status again when they run.
 */
#include "table/mediators/common_game_mediator.h"

#include <fmt/core.h>

#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/util/window_util.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "engine/text/digit_strip.h"
#include "features/results/vertical_xue_liu_result_dialog.h"
#include "features/results/xue_liu_result_dialog.h"
#include "table/mediators/table_layout.h"
#include "table/mediators/table_models.h"
#include "table/views/effects/action_layer.h"
#include "table/views/table/option_layer.h"
#include "table/views/table/uptools_bar.h"
#include "widgets/label_button.h"

namespace quorvel {
namespace {

using namespace table;

// The positions for one orientation. Keeping them in one value lets placeFurniture switch all of
// them together; a new piece of furniture needs an entry in both constants below.
struct Layout {
  Point statusBar, tingButton, sortTip, playLine, countdownBar;
  float countdownWidth;
  Point readyMark;  // From the head of the left seat; mirrored for the right one.
};
constexpr Layout kLandscape{{130, 695}, {1143, 129}, {1182, 129}, {640, 330}, {640, 405}, 880, {143, 0}};
constexpr Layout kPortrait{{125, 1260}, {558, 454}, {596, 455}, {360, 433}, {360, 639}, 628, {61, -92}};
constexpr float kCountdownHeight = 91;
constexpr std::string_view kCountdownText = "TXT_CONTINUOUS";

Point scorePosition(SEAT seat, float width) {
  const Size screen = stage().size();
  // Seat 1 sits at the right, so its number is moved left by its own width and ends at nine tenths
  // of the screen. On a screen 1280 wide, a number 100 wide runs from 1052 to 1152.
  const Point bySeat[] = {screen.at(0.1f, 0.16f), screen.at(0.9f, 0.7f) - Point{width, 0}, screen.at(0.1f, 0.7f)};
  // The range is tested before the lookup, so a seat outside 0 to 2 gets the fixed point and does
  // not read past the array.
  return seat >= 0 && seat < std::ssize(bySeat) ? bySeat[seat] : Point{100, 100};
}

// These lie over the table until they are taken away; the other announcements pass.
bool isOverlay(ACTIONTYPE type) {
  using enum ACTIONTYPE;
  return type == kFindingPlayers || type == kSlideToPlay || type == kReadying || type == kWaitingForDaTuo;
}

}  // namespace

void LMVCommonGameMediator::listEventNames() {
  listenToCards();
  listenToActions();
  listenToResults();
  listenToOptions();
  listenToTing();
  listenToCountdown();
  listenToTips();
  listenToDialogs();
  listenToChangeThree();
  on(NTF_RECCONE, &LMVCommonGameMediator::onRejoin);
  on(NTF_OFFLINE_GAME_SCREENCHANGE, &LMVCommonGameMediator::onOfflineScreen);
  // The flag falls without onDealEnd, so a bright card that lands after the change is sorted at
  // once.
  on(NTF_AFTER_SCREEN_CHANGE, [this] { dealRunning_ = false; });
}

void LMVCommonGameMediator::listenToActions() {
  on(NTF_ADD_ACTION, &LMVCommonGameMediator::onAddAction);
  on(NTF_DO_ARMATURE, &LMVCommonGameMediator::onDoArmature);
  on(NTF_CLEAR_ACTION, [this] { views_.actions->clearAction(); });
  on(NTF_ON_REMOVE_ACTION, [this] { views_.actions->onRemoveAction(); });
  on(NTF_PLAYCARD_ACTION, &LMVCommonGameMediator::onPlayCardAction);
  on(NTF_BRIGHT_TI_ACTION, [this](const KKGAMEACTIONINFO& ti) { views_.actions->playBrightTiAction(ti); });
  on(NTF_EAT_ACTION, [this](const KKEATACTIONINFO& eat) {
    views_.actions->playEatAction(eat);
    dispatchEvent(NTF_CLOSE_HU_GAMETIPS);
  });
  on(NTF_ABANDON_ACTION, [this](UserId user) { views_.actions->playAbandonAction(user); });
  on(NTF_COMMON_CARDEFFECT, [this](SeatCard card) { views_.actions->cardEffectAction(card.seat, card.cardId); });
  on(NTF_PLAY_EXP, [this](SeatExpression face) { views_.actions->playExpAction(face.seat, face.expId); });
  on(NTF_PLAY_TIPS_HIDE, [this] {
    setPlayCardTip(false);
    dispatchEvent(NTF_ON_REMOVE_ACTION);
  });
}

void LMVCommonGameMediator::listenToResults() {
  on(NTF_PLAY_MONEY_CHANGE, [this](const KKMONEYCHANGE& change) { views_.actions->ShowMoneyChange(change); });
  on(NTF_RESULT_SCORE_ACTION, &LMVCommonGameMediator::addResultScoreAction);
  on(NTF_GAME_RESULT, &LMVCommonGameMediator::onGameResult);
  on(NTF_XUELIU_RESULT, &LMVCommonGameMediator::onXueLiuResult);
  on(NTF_COMMON_ADDRESULT, &LMVCommonGameMediator::dropTing);
  on(NTF_COMMON_CLEAR_TABLE, &LMVCommonGameMediator::onClearTable);
}

void LMVCommonGameMediator::onRegister() {
  game().clearTingCardVec();
  game().setIsTing(false);
  views_.actions.show(LAYER::kEffects, LMVActionLayer::create());
  // The notice is for matched rooms with `changebase` set, and is left out when the player comes
  // back to a table by reconnecting.
  if (!remote().getReconnectJoinTable() && rooms().getCurrentRoomInfo().changebase && isIn(ROOMTYPE::kMatched)) {
    playFloatBase("本房间采用浮动底配置");
  }
  views_.statusBar.show(LAYER::kPage, LMVUptoolsBar::create(), {.anchor = anchor::kTopLeft});
  const auto tingButton =
      button("button/btn_ting.png", {"游戏中-点击听牌提示", whileAlive(&LMVCommonGameMediator::clickHeapCard)}, 30);
  views_.tingButton.show(LAYER::kCards, tingButton, {.visible = false});
  views_.sortTip.show(LAYER::kCards, sprite("icon/icon_tip_sort.png"), {.visible = false});
  stock_.emplace();
  views_.playLine.show(LAYER::kPage, sprite("bg/bg_dotted_line.png"), {.visible = false});
  views_.options.show(LAYER::kMenu, LMVOptionLayer::create(), {.z = 10});
  buildCountdownBar();
  views_.readyLeft.show(LAYER::kCards, sprite("txt/txt_ready.png"), {.visible = false});
  views_.readyRight.show(LAYER::kCards, sprite("txt/txt_ready.png"), {.visible = false});
  // Comes last because it dereferences the views made above, including the countdown bar and its
  // label.
  placeFurniture();
}

void LMVCommonGameMediator::onRemove() {
  for (TingWorker* worker : {&checkWorker_, &selectCardWorker_, &allHandWorker_}) worker->stop();
  // Tested because views_ may hold nothing, which is how this method itself leaves it.
  if (views_.actions) views_.actions->clearArmature();
  onClearCard();
  onClearBrightCard();
  eatPanel_.reset();
  sleekPanel_.reset();
  stock_.reset();
  // Lets go of all remaining views in one assignment, so whatever still needs one of them, such as
  // clearArmature, has to come before it.
  views_ = {};
  game().setCanShowTingTag(false);
}

void LMVCommonGameMediator::buildCountdownBar() {
  const auto bar = NineSlice::create("bg/bg_continuous.png", {}, {100, 0, 2, kCountdownHeight});
  // The name is how placeFurniture finds this text again; the digits are kept in views_ instead.
  // Neither has its final position until then.
  bar->add(sprite("txt/txt_continuous.png"), {.name = kCountdownText});
  views_.countdownLabel = bar->add(DigitStrip::create("0", "num/num_daojishi.png", {48, 65}, '0'),
                                   {.anchor = anchor::kLeft, .scale = 0.7f});
  views_.countdownBar.show(LAYER::kNotice, bar, {.visible = false});
}

void LMVCommonGameMediator::placeFurniture() {
  const Layout layout = oriented(kLandscape, kPortrait);
  views_.statusBar->setPosition(layout.statusBar);
  views_.tingButton->setPosition(layout.tingButton);
  views_.sortTip->setPosition(layout.sortTip);
  views_.playLine->setPosition(layout.playLine);

  const Point offset = layout.readyMark;
  views_.readyLeft->setPosition(seatPosition(2) + offset);
  // The right mark mirrors only the x offset: in portrait {61, -92} becomes {-61, -92}, and the
  // height stays the same.
  views_.readyRight->setPosition(seatPosition(1) + Point{-offset.x, offset.y});

  Node& bar = *views_.countdownBar;
  // The size is set before the children are placed, since their positions are measured from the
  // bar's centre, which moves with the width.
  bar.setSize({layout.countdownWidth, kCountdownHeight});
  bar.setPosition(layout.countdownBar);
  bar.childByName(kCountdownText)->setPosition(bar.centre() + Point{-28, 0});
  views_.countdownLabel->setPosition(bar.centre() + Point{165, 0});
}

void LMVCommonGameMediator::onOfflineScreen() {
  placeFurniture();
  // An empty own hand in the model is taken to mean that the cards are not dealt yet.
  stock_->place(game().getCardIds().empty() ? Stock::Phase::kDeal : Stock::Phase::kPlay);
  views_.options->screenChangeUpdate();
  // An open choice was laid out for the other orientation; its button opens it again.
  eatPanel_.reset();
  sleekPanel_.reset();
  placeCardsInPlay();
  // The row is built anew from the game result, since its places depend on the orientation. This
  // plays the turning up again, but leaves the result timer of fanxingAction alone.
  if (!views_.fanXing.empty()) turnUpFanXing(game().getGameResult().fanxing.turnedCards);
  if (views_.weiTip) showWeiTip();
  views_.actions->sceneChangeUpdate();
}

// The state that follows says what is on the table now, but not what has left it while the player was away.
void LMVCommonGameMediator::onRejoin() {
  onOptionClear();
  onClearCard();
  onClearBrightCard();
  // If this stayed set and the last card was the player's own, the next onDealCard would put that
  // old card into a hand the server has already sent afresh.
  cardGoesToHand_ = false;
  dispatchEvent(NTF_PLAY_TIPS_HIDE);
  dispatchEvent(NTF_CLEAR_WAITING_PLAYER_OPT);
}

void LMVCommonGameMediator::onAddAction(const __KKACTIONINFO__& action) {
  game().setActionType(action.type);
  views_.actions->onRemoveAction();
  views_.actions->clearAction();
  // An action without a seat only clears: the type is stored and the old announcement is gone, but
  // nothing new is shown.
  if (action.seat == kNoSeat) return;
  if (isOverlay(action.type)) {
    views_.actions->addActionByType(action.type);
  } else {
    views_.actions->addAction(action.seat, action.type);
  }
}

void LMVCommonGameMediator::onDoArmature(const __KKACTIONINFO__& action) {
  using enum ACTIONTYPE;
  views_.actions->clearAction();
  // In blood flow a win does not end the hand, so turning the screen stays allowed there, as it
  // does at an offline table.
  const bool endsHand = (action.type == kHu || action.type == kFangPao) && !plays(PLAYTYPE::kBloodFlow);
  if (endsHand && !isIn(ROOMTYPE::kOffline)) game().setCanScreenChange(false);

  if (action.type == kHu) views_.actions->playHuAction(action.seat);
  if (action.type == kXueLiuHu) views_.actions->playXueLiuHuActionList(action.seat, action.cards, action.number);
  if (action.type == kFangPao) views_.actions->playFangpaoAction(action.seat);
}

void LMVCommonGameMediator::onPlayCardAction(const KKGAMEACTIONINFO& meld) {
  using enum ACTIONTYPE;
  const ACTIONTYPE type = meld.type;
  if (type == kPeng || type == kWei || type == kChouWei || type == kCrook) views_.actions->playDoAction(meld);
  if (type == kTi || type == kPao || type == kSleek) views_.actions->playPaoAction(meld);
  // Runs for every type, also one that is in neither group above and so plays no animation.
  dispatchEvent(NTF_CLOSE_HU_GAMETIPS);
}

void LMVCommonGameMediator::addResultScoreAction(const SeatScore& change) {
  const bool gain = change.score > 0;
  const char sign = gain ? '+' : '-';
  // The sign is written apart from the digits, so -250 becomes '-' and 250. Widening before `abs`
  // gives even the lowest 32-bit value a positive counterpart.
  const auto score = DigitStrip::create(fmt::format("{}{}", sign, std::abs(std::int64_t{change.score})),
                                        gain ? "num/num_score_add.png" : "num/num_score_sum.png", {25, 36}, sign);
  // Placed after it is built, because the position for seat 1 depends on the finished width.
  score->setPosition(scorePosition(change.seat, score->width()));
  openView(LAYER::kEffects, score);

  std::vector<Action> steps;
  // The moves are relative and add up to 40, so the number ends 40 away from its start after five
  // steps of 0.3 seconds, and is then removed.
  for (const int bounce : {40, -30, 30, -20, 20}) steps.push_back(moveBy(0.3f, {0, bounce}));
  steps.push_back(removeSelf());
  score->run(sequence(std::move(steps)));
}

void LMVCommonGameMediator::onGameResult() {
  views_.screenChangePanel.reset();
  // If play is already on again, the cards on the table belong to the new hand and must stay.
  if (statusIs(GameStatus::kPlaying)) return;
  // The card in play may be kept on show beside the result; the bright card is cleared in either
  // case.
  if (!game().getCurCardShow()) onClearCard();
  onClearBrightCard();
}

void LMVCommonGameMediator::onXueLiuResult() {
  views_.screenChangePanel.reset();
  // A win on the last card is still being celebrated.
  const int celebration = game().getIsHaiDiHu() ? std::max(game().getHuActionTime(), 2) : 0;
  tickOnce(&LMVCommonGameMediator::showXueLiuResult, static_cast<float>(celebration + 2));
}

void LMVCommonGameMediator::showXueLiuResult() {
  // The call comes seconds after the result, and the next hand may have begun by then. The dialog
  // is skipped in that case, but the clean-up below still runs.
  if (!statusIs(GameStatus::kReady) && !statusIs(GameStatus::kPlaying) && !statusIs(GameStatus::kSwitchCards)) {
    if (isPortraitLayout()) {
      views_.xueLiuResult.show(LAYER::kDialog, makeView<LMVVerticalXueLiuResultDialog>());
    } else {
      views_.xueLiuResult.show(LAYER::kDialog, makeView<LMVXueLiuResultDialog>());
    }
  }
  deleteWaterList();
  dispatchEvent(NTF_CLOSE_WEEKCARD);
  tickOnce(
      "allow turning", [] { game().setCanScreenChange(true); }, 1);
}

void LMVCommonGameMediator::onClearTable() {
  // Cancelled rather than stopped as in onRemove, since the mediator stays in use for the next
  // hand.
  for (TingWorker* worker : {&checkWorker_, &selectCardWorker_, &allHandWorker_}) worker->cancel();
  stock_->refill();
  onClearCard();
  onClearBrightCard();
  // Both flags belong to the hand that is over. Left set, the first could hand an old card to the
  // new hand, and the second would make the next onDealEnd sort for a bright card that never came.
  cardGoesToHand_ = sortPending_ = false;
  views_.actions->onRemoveAction();
  views_.actions->clearArmature();
  views_.actions->clearAction();
  dropTing();
  views_.weiTip.reset();
  game().setCanShowTingTag(false);
}

}  // namespace quorvel
