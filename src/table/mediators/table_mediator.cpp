/*
 * Runs what tables of different kinds share, mostly by turning events into changes of the views
 * and models. listEventNames and listenToTips connect the events; buildTable puts the table up,
 * and takeDown removes it and resets the game, seat and series models. A menu click passes through
 * onMenuClick to the overridable onMenuAction. Sorting sends the new card order out with
 * EVT_CARD_SORT instead of touching the card views. clearHand empties the table but leaves it
 * standing. Several handlers test menu_ or gameNumber_ first, because an event may come while that
 * view is absent.
 */
#include "table/mediators/table_mediator.h"

#include <fmt/core.h>

#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/fetch_mode.h"
#include "app/events/minigames.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "app/platform/platform_function.h"
#include "app/util/settings.h"
#include "boot/mediator_list.h"
#include "features/results/vertical_result_dialog.h"
#include "model/attached_game_model.h"
#include "table/mediators/common_game_mediator.h"
#include "table/mediators/deck_mediator.h"
#include "table/mediators/role_mediator.h"
#include "table/mediators/table_layout.h"
#include "table/mediators/table_models.h"
#include "table/views/dialogs/introduce_dialogs.h"
#include "table/views/table/game_layer.h"
#include "table/views/table/game_menu.h"
#include "table/views/table/game_tips.h"
#include "table/views/table_positions.h"
#include "widgets/toast.h"
#include "widgets/view.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

using namespace table;

constexpr Colour kOnDefaultCloth{255, 232, 170};
constexpr int kFaint = 195;  // 165 left the white base score at 2.9:1 on the cloth

// Regroups a waiting hand around its first waiting card. When arrangeAround finds no arrangement,
// the hand stays as it is and no event goes out.
void arrangeAroundWaitingCard() {
  const auto columns =
      ting::arrangeAround(game().getTingFirstCardId(), game().getMyHandCards(), ownMelds(), appModel->getPlayType());
  if (!columns) return;
  game().setCardIds(*columns);
  dispatchEvent(EVT_CARD_SORT, *columns);
  dispatchEvent(NTF_HIDE_TIP_SORT);
}

}  // namespace

void LMVTableMediator::listEventNames() {
  on(NTF_SCENE_EXIT, &LMVTableMediator::onSceneExit);
  on(NTF_CLEAR_TABLE, &LMVTableMediator::onClearTable);
  on(EVT_GAME_CONTINUE, &LMVTableMediator::onGameContinue);
  on(NTF_GAME_RESULT_REMOVE, &LMVTableMediator::onRemoveResult);
  on(NTF_CUR_GAME_SCHEDULE, &LMVTableMediator::onSchedule);
  on(NTF_UPDATE_GAMEBACK_CARDTXT, &LMVTableMediator::updateBlendState);
  on(NTF_ROOM_BASE_SCORE_BLEND, &LMVTableMediator::updateBlendState);

  on(NTF_MENU_CLICK, &LMVTableMediator::onMenuClick);
  on(NTF_SHOW_MENU, &LMVTableMediator::onSetMenuVisible);
  on(NTF_MENUSHRINDHIDE, &LMVTableMediator::foldMenu);
  on(NTF_AUTO_HUPAI, &LMVTableMediator::onAutoHu);
  on(NTF_CLOSE_AUTO_HU, [this] { setAutoHu(false); });

  on(NTF_WAITINGLAYER_HIDE, &hideWaiting);
  on(NTF_MODIFY_INFO, [] { remote().setIsModifyInfo(true); });
  on(NTF_QUICK_SHOP, &LMVTableMediator::onQuickShop);
  on(NTF_CLOSE_HALL_DIALOG, [this] { shopDialog_.reset(); });
  on(NTF_BUYPROP_SUCCESS, [](const std::string& message) { blackToast(message); });
}

void LMVTableMediator::listenToTips() {
  on(NTF_SHOW_GAMETIPS, &LMVTableMediator::onShowTips);
  on(NTF_CLOSE_GAMETIPS, [this] { idleTips_.reset(); });
  on(NTF_CLOSE_HU_GAMETIPS, [this] { hint_.reset(); });
}

void LMVTableMediator::buildTable() {
  util::LMVPostionUtil::initialize();  // The layout in force depends on the rule set.
  buildGameLayer();
  appView->registerMediator<LMVDeckMediator>();
  appView->registerMediator<LMVRoleMediator>();
  // An offline room gets no shop; takeDown names the shop for removal in either case.
  if (!isIn(ROOMTYPE::kOffline)) mediators::kShop.add();
  mediators::kLogin.add();
  appView->registerMediator<LMVCommonGameMediator>();
  buildMenu();
  // These must follow buildMenu, because onSetMenuVisible does nothing while menu_ is empty.
  setMenuVisible(MENU::kSortCard, false);
  setMenuVisible(MENU::kWaterList, false);
  dialogLayer_.show(LAYER::kControllerDialog, Layer::create());
}

void LMVTableMediator::buildGameLayer() {
  gameLayer_.show(LAYER::kPage, LMVGameLayer::create(whileAlive(&LMVTableMediator::onExitComplete)), {.z = -1});
}

void LMVTableMediator::buildMenu() { menu_.show(LAYER::kMenu, makeView<LMVGameMenu>()); }

Label& LMVTableMediator::buildGameNumber(Point position) {
  return *gameNumber_.show(LAYER::kPage, label("", 28), {.at = position});
}

// Mediators go first, while the layers and models they may use still stand; the views follow, and
// the models are reset last.
void LMVTableMediator::takeDown() {
  for (const std::string_view name : {LMVDeckMediator::NAME, LMVRoleMediator::NAME, mediators::kShop.name,
                                      mediators::kLogin.name, LMVCommonGameMediator::NAME}) {
    appView->removeMediator(name);
  }
  gameLayer_.reset();
  menu_.reset();
  gameNumber_.reset();
  for (Held<>* node : {&dialogLayer_, &resultDialog_, &shopDialog_, &idleTips_, &hint_}) node->reset();
  // Effects are put on this layer without a holder here, so the layer itself has to be emptied.
  appView->getLayer(LAYER::kEffects)->removeAllChildren();
  game().reset();
  seats().reset();
  series().reset();
}

void LMVTableMediator::onSceneExit() {
  // EVT_SCENE_ENTER is not sent from here: it goes out when the layer calls onExitComplete, which
  // buildGameLayer handed to it. Without a game layer, nothing happens.
  if (gameLayer_) gameLayer_->exitScene();
}

void LMVTableMediator::onExitComplete() { dispatchEvent(EVT_SCENE_ENTER); }

void LMVTableMediator::onShowTips(const std::optional<std::string>& hint) {
  // No text means the idle tips. They and the hint have separate holders, so closing one leaves
  // the other up.
  if (!hint) return showIdleTips(LAYER::kNotice);
  const auto tips = LMVGameTips::create();
  tips->onRunTips(*hint);
  hint_.show(LAYER::kNotice, tips);
}

void LMVTableMediator::showIdleTips(LAYER layer) {
  const auto tips = LMVGameTips::create();
  tips->onTips();
  // In portrait the tips are still created and held, but hidden.
  idleTips_.show(layer, tips, {.visible = !isPortraitLayout()});
}

void LMVTableMediator::onSchedule(bool shown) {
  if (!gameNumber_ || !plays(PLAYTYPE::kXiangxiang)) return;
  // A negative number only prevents showing the label; a request to hide it still goes through.
  if (shown && series().getCurGameNum() < 0) return;
  gameNumber_->setVisible(shown);
  gameNumber_->setText(fmt::format("第{}局", series().getCurGameNum()));
}

void LMVTableMediator::updateBlendState() {
  if (gameNumber_) blendLabel(*gameNumber_, false);
}

// Opacity and colour depend on different cloths. On bg_bule_gameback the text is white at 195 even
// when `faint` is false; on bg_blue_gradient it is tinted, at 255 unless `faint` is set.
void LMVTableMediator::blendLabel(Label& label, bool faint) {
  const std::string cloth = storage().getGameBackSpriteName();
  label.setOpacity(faint || cloth == "bg/bg_bule_gameback.jpg" ? kFaint : 255);
  label.setTextColour(cloth == "bg/bg_blue_gradient.jpg" ? kOnDefaultCloth : kWhite);
}

void LMVTableMediator::onMenuClick(MENU menu) {
  // This comes before the test for kShrink, so unfolding the menu closes an open dialog too.
  dialogLayer_->removeAllChildren();
  if (menu == MENU::kShrink) return menu_->setShrinkVisible();
  dispatchEvent(NTF_MENUSHRINDHIDE);
  onMenuAction(menu);
}

void LMVTableMediator::onMenuAction(MENU menu) {
  switch (menu) {
    case MENU::kSetting:
      reportClick("游戏中-点击设置");
      // The dialog layer goes along with the event, so whatever is added to it disappears at the
      // next menu click.
      return dispatchEvent(EVT_OPEN_SETTINGS_IN, {*dialogLayer_});
    case MENU::kRule:
      reportClick("游戏中-点击规则");
      return dispatchEvent(EVT_SHOW_WEBVIEW_UNTURNED, HELP_TEXT_URL);
    case MENU::kSortCard:
      return sortHand();
    case MENU::kCloseAutoHu:
      return setAutoHu(false);
    case MENU::kFanTypes:
      dialogLayer_->add(makeView<LMVFanTypeIntroduceDialog>());
      return;
    default:
      return;
  }
}

void LMVTableMediator::foldMenu() {
  if (menu_) menu_->hide();
  dispatchEvent(NTF_COMMON_HIDETING);
  dispatchEvent(NTF_HIDE_WATER_LIST_DIALOG);
}

void LMVTableMediator::onSetMenuVisible(const KKMENUSHOW& change) {
  if (!menu_) return;
  menu_->setMenuVisible(change.menu, !change.hide);
  if (change.menu == MENU::kSortCard) dispatchEvent(NTF_SHOW_CLICK_SORTCCARD, !change.hide);
}

// KKMENUSHOW says whether to hide, hence the negation. The call is virtual, so an override of
// onSetMenuVisible sees these changes as well as those from NTF_SHOW_MENU.
void LMVTableMediator::setMenuVisible(MENU menu, bool visible) { onSetMenuVisible({menu, !visible}); }

void LMVTableMediator::setAutoHu(bool on) {
  if (menu_) menu_->updateAutoHupai(on);
}

// Besides the menu, this tells the rest of the table. NTF_CLOSE_AUTO_HU and clearHand use
// setAutoHu alone, which changes only the menu.
void LMVTableMediator::onAutoHu(bool on) {
  setAutoHu(on);
  dispatchEvent(on ? NTF_AUTO_OPTION : NTF_COMMON_HIDETING);
}

void LMVTableMediator::clearHand() {
  dispatchEvent(NTF_DECK_CLEAR);
  setAutoHu(false);
  dispatchEvent(NTF_PLAY_TIPS_HIDE);
  setMenuVisible(MENU::kSortCard, false);
  setMenuVisible(MENU::kWaterList, false);
  for (SEAT seat = kOwnSeat; seat < seats().getSeats(); ++seat) {
    dispatchEvent(NTF_UPDATE_USERS_ACCRUAL, {seats().getUserIdBySeat(seat), 0});
  }
  dispatchEvent(NTF_SHOW_BANK_FLAG, kNoSeat);
  dispatchEvent(NTF_OPTION_CLEAR);
  dispatchEvent(NTF_CLEAR_EAT_DIALOG);
  // Only the game model is reset. The seats and the series are kept, unlike in takeDown, and the
  // check of getGameOver below relies on that.
  game().reset();
  dispatchEvent(NTF_COMMON_CLEAR_TABLE);
  if (series().getGameOver()) onSchedule(false);
}

void LMVTableMediator::showResult(LAYER layer) {
  // A table of four gets LMVResultDialog in portrait too; the vertical one is for portrait with
  // another number of seats.
  if (isPortraitLayout() && !isFourSeatTable()) {
    resultDialog_.show(layer, makeView<LMVVerticalResultDialog>());
  } else {
    resultDialog_.show(layer, makeView<LMVResultDialog>());
  }
  dispatchEvent(NTF_COMMON_ADDRESULT);
}

void LMVTableMediator::onQuickShop(const std::string& productId) {
  dispatchEvent(EVT_OFFER_PROPS_PACK, {shopDialog_, productId});
}

// For the two rule sets excluded here, sortHand uses the plain order even when the hand is
// waiting.
bool LMVTableMediator::sortsAroundWaitingCard() const {
  return !plays(PLAYTYPE::kYueyang) && !plays(PLAYTYPE::kYongzhou);
}

void LMVTableMediator::sortHand() {
  if (statusIs(GameStatus::kSwitchCards)) return;
  dispatchEvent(NTF_SHOW_CLICK_SORTCCARD, false);
  // In auto mode the cards stay put, though NTF_SHOW_CLICK_SORTCCARD has already gone out with
  // false.
  if (game().getAuto()) return;
  // Three cases: a hand that is not waiting, or whose rules exclude it, gets the plain order; a
  // waiting hand without an order is arranged around its card; one that has an order keeps it.
  // Greying follows in all three.
  if (!game().getIsTing() || !sortsAroundWaitingCard()) {
    dispatchEvent(EVT_CARD_SORT, game().getSortCards());
  } else if (!game().getTingHasOrder()) {
    arrangeAroundWaitingCard();
  }
  game().greyHandCards();
}

bool LMVTableMediator::mayTurnScreen() {
  if (!statusIs(GameStatus::kSwitchCards)) return true;
  toast("换牌中，请换牌结束后再试");
  return false;
}

// From the way the screen stands: the stored direction may be that of a turn back that has not come yet.
void LMVTableMediator::turnStoredDirection() {
  // Read once, so that the report and the stored value start from the same direction: from
  // landscape, the report names the turn to portrait and the turned direction is stored.
  const SCREENDIR direction = PlatformFunction::getScreenDir();
  dispatchEvent(NTF_SHOP_GIVE_CARD_EFFECT);
  remote().setReconnectSceneChange(true);
  reportClick(direction == SCREENDIR::kLandscape ? "游戏中-横屏切换为竖屏" : "游戏中-竖屏切换为横屏");
  storage().setSceneDirection(turned(direction));
}

void LMVTableMediator::openQuickGame() {
  auto& attached = getModel<LMVAttachedGameModel>();
  // Has to precede the event, which carries the fetch mode but not the game to open.
  attached.setToOpenGameListIndex(attached.getQuickGameIndex());
  dispatchEvent(EVT_ATTACHED_GAME_CONFIG, kFetchOrGoHome);
}

}  // namespace quorvel
