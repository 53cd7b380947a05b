/*
 * Decides what a player short of beans is shown at the table, and opens the offers behind the menu
 * buttons. A bankruptcy found by the table enters at onAddBankRuped, where offerBeans raises the
 * first offer that applies. An offer that is turned down comes back as NTF_GAME_BANKRUPMONEY to
 * onAddBankRupMoney, which goes on to relief, earning or sharing, a lower room or the ready
 * button. The flag kept by setShowBankRup links the two steps: the first may store it and the
 * second reads it. A blood-flow bankruptcy takes a shorter path of its own.
 */
#include <fmt/core.h>

#include "app/events/activities.h"
#include "app/events/bingo.h"
#include "app/events/ready_button.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "app/util/profile.h"
#include "model/chest_model.h"
#include "model/earn_model.h"
#include "model/share_model.h"
#include "model/shop_model.h"
#include "model/task_model.h"
#include "model/week_card_model.h"
#include "table/mediators/online_game_mediator.h"
#include "table/mediators/table_models.h"
#include "widgets/prompts/relief_dialogs.h"
#include "widgets/toast.h"

namespace quorvel {
namespace {

using namespace table;

constexpr int kBankruptcyGift = 2;

LMVShopModel& shopModel() { return getModel<LMVShopModel>(); }

// Two uses out of a total of three leave relief to give; three out of three do not, unless the
// relief is unlimited.
bool hasRelief() {
  const KKFREECHARGE relief = users().getFreeCharge();
  return relief.current < relief.total || relief.unlimited;
}

// Short of the least of the lowest room of the rule set: no room is left to move down to.
bool isBroke() {
  // The comparison is strict: with a money_min of 1000, a player holding 999 is broke and one
  // holding exactly 1000 is not.
  const auto& lowest = rooms().getRoomInfoMin(appModel->getPlayType(), appModel->getRoomType());
  return users().getMygameInfo().money < lowest.money_min;
}

// The relief that today still holds is offered where the server said so, and to a player whom no room takes, however
// the bankruptcy was found: at the hand's result, or when the table found too few beans for the next.
bool offersRelief(bool said) { return hasRelief() && (said || isBroke()); }

void refreshTasksSilently() { dispatchEvent(EVT_QUERY_TASKINFO, {.issilent = true}); }

bool offersBankruptShare() {
  bool open = false;
  // The loop runs on after a match, so the last entry with this id decides, and a list without one
  // leaves the share closed.
  for (const KKTASKDATAINFO& task : getModel<LMVTaskModel>().getTaskDataVecByType(kAllTasks)) {
    if (task.taskid == kBankruptShareTask) open = !task.compelete && task.allowgame;
  }
  return open && !users().getBankRupt() && profile::isShareEnabled();
}

// Moving down needs a second room in the list, a current room above the lowest level, and enough
// beans for the lowest room. With rooms from 1000 and 5000 beans, a player in the upper one can
// move down with 1200 but not with 800, and a player already in the lower one cannot move at all.
bool canMoveDown() {
  const PLAYTYPE playType = appModel->getPlayType();
  const ROOMTYPE roomType = appModel->getRoomType();
  return rooms().getListRoomInfo(playType, roomType).size() >= 2 &&
         rooms().getCurrentRoomInfo().level != rooms().getRoomInfoMinLevel(playType, roomType) &&
         users().getMygameInfo().money >= rooms().getRoomInfoMin(playType, roomType).money_min;
}

void openFirstCharge(Node& dialogs) {
  reportClick("游戏中-点击首充");
  if (!remote().checkOnline()) return;
  // The click is marked before the offer event goes out, so whatever handles the event already
  // finds the mark.
  shopModel().setClickFirOnGame(true);
  dispatchEvent(EVT_OFFER_FIRST_CHARGE, {dialogs});
  dispatchEvent(EVT_QUERY_TASKINFO, {});
}

void openOneYuanOffer(Node& dialogs) {
  reportClick("游戏中-点击一元购");
  if (!remote().checkOnline()) return;
  shopModel().setClickOnePayOnGame(true);
  dispatchEvent(EVT_OFFER_ONE_YUAN, {dialogs});
}

}  // namespace

void LMVOnlineGameMediator::listenToOffers() {
  on(NTF_GAME_BANKRUPTCY, &LMVOnlineGameMediator::onCheckSuperGift);
  on(NTF_ADD_BANKRUPTCY, &LMVOnlineGameMediator::onAddBankRuped);
  on(NTF_GAME_BANKRUPMONEY, &LMVOnlineGameMediator::onAddBankRupMoney);
  on(NTF_XUELIU_BANKRUPTCY, &LMVOnlineGameMediator::onAddXueLiuBankRuped);
  // The result is dropped here; the notice only wants the dialog that the call opens as a side
  // effect.
  on(NTF_SHOW_SHAREOREARN, &LMVOnlineGameMediator::canGoShareOrEarn);
  on(NTF_GAME_BANKSHARE, [this] {
    removeFreeDialog();
    dispatchEvent(EVT_OPEN_BANKRUPT_SHARE);
    // The ready button must not come back in the middle of a hand.
    if (!statusIs(GameStatus::kPlaying)) dispatchEvent(NTF_SHOW_START, kShowReadyButton);
  });
  on(NTF_TIP_UPGRADE, [this] { dispatchEvent(EVT_TIP_UPGRADE, {*dialogLayer_}); });
  on(NTF_TIP_DEGRADE, [this] { dispatchEvent(EVT_TIP_DEGRADE, {*dialogLayer_}); });
  on(NTF_GAME_WINLESS, [this] { dispatchEvent(EVT_TIP_WINLESS, {*dialogLayer_}); });
  on(NTF_SHOW_DIZIR_LAYER, [] { dispatchEvent(EVT_OPEN_DIZIR_AT_TABLE); });
  on(NTF_REQUEST_TASKINFO, [](int list) {
    if (list == kAllTasks) dispatchEvent(EVT_OPEN_TASKS_IN_GAME);
  });
  on(EVT_SHOW_BUY_GIFT_DIALOG, [this] { dispatchEvent(EVT_OPEN_BUY_GIFT, {buyGiftDialog_}); });
  on(EVT_CLOSE_BUY_GIFT_DIALOG, [this] {
    // Without an open dialog the notice is ignored, so the gift button is brought back only by a
    // dialog that really closed.
    if (!buyGiftDialog_) return;
    buyGiftDialog_.reset();
    dispatchEvent(NTF_SHOW_BUY_GIFT_BTN, true);
  });
}

// The last draw that was opened gives way to the next.
void LMVOnlineGameMediator::openChest() {
  reportClick("游戏中-点击翻牌抽奖");
  // When no draw is due, the record is requested instead and the draw layer is not opened.
  if (!getModel<LMVChestModel>().judgeChestCanGet()) return dispatchEvent(EVT_GET_CHEST_RECORD);
  dispatchEvent(EVT_GET_CHEST_PROGRESS);
  dispatchEvent(EVT_OPEN_CHEST, {chestLayer_});
}

void LMVOnlineGameMediator::onOfferClick(MENU menu) {
  switch (menu) {
    case MENU::kChest:
      return openChest();
    case MENU::kFirstCharge:
      return openFirstCharge(*dialogLayer_);
    case MENU::kOneYuan:
      return openOneYuanOffer(*dialogLayer_);
    case MENU::kTask:
      return dispatchEvent(EVT_QUERY_OPEN_TASK);
    case MENU::kContinueWinTask:
      return dispatchEvent(EVT_GET_CONTINUEWIN_WEEK_INFO, 0);
    case MENU::kDailyCard:
      reportClick("游戏中-点击日卡");
      return dispatchEvent(EVT_OFFER_DAILY_CARD, {*dialogLayer_});
    case MENU::kWeekCard:
      reportClick("游戏中-点击周卡");
      return dispatchEvent(EVT_GET_WEEK_CARD_INFO, 1);
    default:
      return;
  }
}

void LMVOnlineGameMediator::onCheckSuperGift(bool showBankruptcy) {
  // Doubled braces are literal ones in fmt, so room 12 gives {"roomid" : "12"}.
  dispatchEvent(EVT_GET_SUPERGIFT,
                {kBankruptcyGift, fmt::format(R"({{"roomid" : "{}"}})", rooms().getCurrentRoomId())});
  remote().setShowBankRup(showBankruptcy);
}

// An empty showBankruptcy leaves the stored flag as it was, so a value set earlier by
// onCheckSuperGift still counts when an offer is turned down.
void LMVOnlineGameMediator::onAddBankRuped(std::optional<bool> showBankruptcy) {
  toast("您的游戏豆低于房间下限，再去补充些吧！");
  if (showBankruptcy) remote().setShowBankRup(*showBankruptcy);
  offerBeans();
  refreshTasksSilently();
}

// The first offer that applies, in the order of preference.
void LMVOnlineGameMediator::offerBeans() {
  // The super gift, the week card and the daily card raise NTF_GAME_BANKRUPMONEY themselves when they close unbought.
  if (!shopModel().getDegradeInfo().empty()) return dispatchEvent(EVT_OFFER_SUPER_GIFT, {*dialogLayer_});
  // Both card offers are counted in storage for today before they are raised, and each ends the
  // search, so only one offer is raised per call.
  if (getModel<LMVWeekCardModel>().canPop()) {
    storage().addTodayWeekCardPop();
    return dispatchEvent(EVT_OFFER_WEEK_CARD_TO_BANKRUPT);
  }
  if (shopModel().isDailyCardCanBuy()) {
    storage().addTodayDailyCardPop();
    return dispatchEvent(EVT_OFFER_DAILY_CARD_TO_BANKRUPT);
  }
  // This first pass goes by the bankruptcy mark of the user, while onAddBankRupMoney goes by the
  // stored flag.
  if (offersRelief(users().getBankRupt())) return showRelief(false);
  // The first charge and the bankruptcy packs raise NTF_GAME_BANKRUPMONEY themselves too.
  if (getModel<LMVTaskModel>().showFirstDialogs() && shopModel().getAlmsFirstCharge()) return isReplaceFirCharge();
  // The call is itself the offer: true means that a dialog is already open, and the packs must not
  // be put on top of it.
  if (canGoShareOrEarn()) return;
  dispatchEvent(EVT_OFFER_BANKRUPTCY_PACKS, {*dialogLayer_, false});
}

void LMVOnlineGameMediator::isReplaceFirCharge() { dispatchEvent(EVT_OFFER_FIRST_CHARGE, {*dialogLayer_}); }

// An offer has been turned down.
void LMVOnlineGameMediator::onAddBankRupMoney() {
  // Relief is tested again because offerBeans may have returned at a gift or card before it got
  // that far.
  if (offersRelief(remote().getShowBankRup())) return showRelief(false);
  if (canGoShareOrEarn()) return;
  if (offersBankruptShare()) return dispatchEvent(NTF_GAME_BANKSHARE);
  // The steps below leave the room or bring back the ready button, which must wait while a hand is
  // being played.
  if (statusIs(GameStatus::kPlaying)) return;
  if (canMoveDown()) return dispatchEvent(EVT_QUICK_JOIN_ROOM);
  dispatchEvent(NTF_SHOW_START, kShowReadyButton);
}

void LMVOnlineGameMediator::onAddXueLiuBankRuped() {
  // The relief dialog is told that this is blood flow, and the packs get true in the same place
  // where offerBeans passes false.
  if (hasRelief()) return showRelief(true);
  dispatchEvent(EVT_OFFER_BANKRUPTCY_PACKS, {*dialogLayer_, true});
  refreshTasksSilently();
}

void LMVOnlineGameMediator::showRelief(bool bloodFlow) {
  const auto dialog = makeView<LMVCharityDialog>(bloodFlow);
  reliefDialog_.show(*dialogLayer_, dialog);
  // The dialog is refreshed only once it is held and on the layer, and only for unlimited relief.
  if (users().getFreeCharge().unlimited) dialog->update();
}

// Whether it showed a way to earn beans.
bool LMVOnlineGameMediator::canGoShareOrEarn() {
  // A player who meets the minimum of the current room needs no help. Below it, the earn guide
  // comes first, if games are left today and an earn-bean room exists, and it is told whether
  // sharing is possible too. The share dialog is the fallback, and false means that nothing was
  // shown.
  if (users().getMygameInfo().money >= rooms().getCurrentRoomInfo().money_min) return false;
  const KKSHAREINFO share = getModel<LMVShareModel>().getShareCfgByType(kShareEarnBeans);
  // Sharing is open when the configuration has type kShareNone or shares to spare, but in both
  // cases only if the profile allows it.
  const bool canShare = (share.type == kShareNone || share.spare > 0) && profile::isShareEnabled();
  const KKEARNDATA earn = getModel<LMVEarnModel>().getEarnData();
  if (earn.curGames < earn.totalGames && !rooms().getListRoomInfo(PLAYTYPE::kQuorvel, ROOMTYPE::kEarnBean).empty()) {
    dispatchEvent(EVT_OPEN_EARN_GUIDE, {*dialogLayer_, canShare});
    return true;
  }
  if (canShare) dialogLayer_->add(makeView<LMVShareCharityDialog>());
  return canShare;
}

}  // namespace quorvel
