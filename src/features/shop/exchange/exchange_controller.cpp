/*
 * Turns exchange events into web requests, and their replies into stored catalogues, dialogs and
 * further events. listEventNames binds the events, the request handlers raise the waiting layer,
 * and nothing about a request in progress is kept in a member. Catalogues and records are put into
 * LMVExchangeModel before the event that selects a page is dispatched, so whoever handles that
 * event can read them there. A successful exchange first shows its outcome, then reloads the
 * catalogue, the player's game info and the props.
 */
#include "features/shop/exchange/exchange_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/util/props.h"
#include "features/shop/exchange/exchange_orders.h"
#include "features/shop/exchange/exchange_panel.h"
#include "features/shop/exchange/exchange_prompts.h"
#include "model/exchange_model.h"
#include "model/user_model.h"
#include "net/web/results/config.h"
#include "net/web/results/exchange.h"
#include "net/web/web_manager.h"
#include "widgets/awards_popup.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

// A code of the whole reply, compared with result.code; the two values below it are statuses of an
// order, so the numbers belong to different scales.
constexpr int kShortOfTickets = 6;
constexpr int kCompleted = 3;
constexpr int kNeedsInformation = 5;

LMVExchangeModel& goods() { return getModel<LMVExchangeModel>(); }

void openExchangePanel() {
  isPortraitLayout() ? openView<LMVExchangeNewPanelVertical>(LAYER::kControllerDialog)
                     : openView<LMVExchangeNewPanel>(LAYER::kControllerDialog);
  // The panel is opened before its goods are asked for. The event comes back to doExchangeCfg,
  // whose reply ends in NTF_SELECT_PAG for the same tab.
  dispatchEvent(NTF_GET_EXCHANGE_CFG, static_cast<int>(getModel<LMVExchangeModel>().getShowTag()));
}

}  // namespace

namespace exchange {

// Any tab other than tickets and lottery falls back to beans, the records tab included.
int costTypeOfTab(int tab) {
  if (tab == static_cast<int>(EXCHANGE_TYPE::kTickets)) return kCostExchangeTickets;
  if (tab == static_cast<int>(EXCHANGE_TYPE::kLottery)) return kCostLotteryTickets;
  return kCostBeans;
}

// Not a full inverse of costTypeOfTab: an unknown currency gives -1 instead of falling back to
// beans, and refreshAfterExchange then reloads no catalogue.
int tabOfCostType(int costType) {
  switch (costType) {
    case kCostBeans:
      return static_cast<int>(EXCHANGE_TYPE::kBeans);
    case kCostExchangeTickets:
      return static_cast<int>(EXCHANGE_TYPE::kTickets);
    case kCostLotteryTickets:
      return static_cast<int>(EXCHANGE_TYPE::kLottery);
    default:
      return -1;
  }
}

}  // namespace exchange

void LMVExchangeController::listEventNames() {
  on(NTF_GET_EXCHANGE_CFG, &LMVExchangeController::doExchangeCfg);
  on(NTF_REQ_EXCHANGE, &LMVExchangeController::doReqExchange);
  on(NTF_GET_EXCHANGE_RECODE, &LMVExchangeController::doGetExchangeRecode);
  on(NTF_GET_QUICK_ECHANGE_INFO, &LMVExchangeController::doQuickExchangeCfg);
  on(EVT_QUERY_EXCHANGE_DETAIL, &LMVExchangeController::doGetExchangeDetail);
  on(EVT_OPEN_EXCHANGE_AT, [](int tab) {
    // The tab has to be in the model before the menu click, because openExchangePanel takes the
    // tab to request from getShowTag.
    getModel<LMVExchangeModel>().setShowTag(static_cast<EXCHANGE_TYPE>(tab));
    dispatchEvent(NTF_MENU_CLICK, MENU::kExchange);
  });
  on(EVT_OPEN_EXCHANGE_PANEL, [] { openExchangePanel(); });
  on(EVT_TIP_TICKET_LESS, [](int propId) { LMVTipTicketLessDialog::open(LAYER::kControllerDialog, propId); });
  on(EVT_OPEN_QUICK_EXCHANGE, [](QuickExchange asked) { exchange::openQuickExchange(asked, LAYER::kDialog); });
}

void LMVExchangeController::doExchangeCfg(int tab) {
  showWaiting();
  app->webManager().doExchangeCfg(exchange::costTypeOfTab(tab), whileAlive([this, tab](const LMVExchangeCfgResult& r) {
                                    onExchangeCfgComplete(r, tab);
                                  }));
}

void LMVExchangeController::doQuickExchangeCfg(QuickExchange asked) {
  showWaiting();
  app->webManager().doExchangeCfg(
      exchange::costTypeOfTab(asked.nType),
      whileAlive([this, asked](const LMVExchangeCfgResult& r) { onQuickExchangeCfgComplete(r, asked); }));
}

void LMVExchangeController::doReqExchange(const ExchangeRequest& request) {
  showWaiting();
  // The request's currency is captured for the reply handler, which needs it to choose the ticket
  // dialog and to find the catalogue to reload.
  app->webManager().doReqExchange(
      request.productId, request.num,
      whileAlive([this, costType = request.type](const LMVExchangeResult& r) { onReqExchangeComplete(r, costType); }));
}

void LMVExchangeController::doGetExchangeRecode() {
  showWaiting();
  app->webManager().doGetExchangeRecode(whileAlive(&LMVExchangeController::onGetExchangeRecodeComplete));
}

void LMVExchangeController::doGetExchangeDetail(const std::string& orderId) {
  showWaiting();
  app->webManager().doGetExchangeDetail(orderId, whileAlive(&LMVExchangeController::onGetExchangeDetailComplete));
}

bool LMVExchangeController::storeCatalogue(const LMVExchangeCfgResult& result, int tab) {
  // A common error leaves the waiting layer to the error's dialog.
  if (!isCommonError(result.code)) hideWaiting();
  // A rejected reply stores nothing, so the model keeps the catalogue it had and the callers
  // dispatch no event.
  if (!checkReply(result)) return false;
  if (tab == static_cast<int>(EXCHANGE_TYPE::kTickets)) goods().setTicketCfg(result.goods);
  if (tab == static_cast<int>(EXCHANGE_TYPE::kBeans)) goods().setCoinCfg(result.goods);
  if (tab == static_cast<int>(EXCHANGE_TYPE::kLottery)) goods().setLotteryCfg(result.goods);
  return true;
}

void LMVExchangeController::onExchangeCfgComplete(const LMVExchangeCfgResult& result, int tab) {
  if (storeCatalogue(result, tab)) dispatchEvent(NTF_SELECT_PAG, tab);
}

void LMVExchangeController::onQuickExchangeCfgComplete(const LMVExchangeCfgResult& result, QuickExchange asked) {
  hideWaiting();
  if (storeCatalogue(result, asked.nType)) dispatchEvent(NTF_QUICK_EXCHANGE, asked);
}

void LMVExchangeController::onReqExchangeComplete(const LMVExchangeResult& result, int costType) {
  hideWaiting();
  if (!result.succeeded()) {
    // Only lottery tickets get this dialog; a shortage of another currency is told by the reason
    // below alone.
    if (result.code == kShortOfTickets && costType == kCostLotteryTickets) {
      LMVTipTicketLessDialog::open(LAYER::kControllerDialog, kPropLotteryTicket);
    }
    // Here the common errors too are only their reason.
    checkReply(result, Tell::kReason);
    return;
  }
  // A propType of 0 is shown as an award, with no order involved. Otherwise the order's status
  // decides: 3 and 5 open the success dialog, while others, such as 2 for an order in progress,
  // open the detail dialog.
  if (result.propType == 0) {
    openView(LAYER::kDialog, LMVGetAwardsAction::create({{.propId = result.propId, .count = result.propCount}}));
  } else if (result.order.status == kCompleted || result.order.status == kNeedsInformation) {
    LMVTipExchangeSucessDialog::open(LAYER::kDialog, result.order);
  } else {
    LMVTipExchangeDetailDialog::open(LAYER::kControllerDialog, result.order);
  }
  refreshAfterExchange(costType);
}

void LMVExchangeController::refreshAfterExchange(int costType) {
  // The tab is found from the currency spent, so an exchange paid in lottery tickets reloads the
  // lottery goods and then selects that page through NTF_SELECT_PAG.
  if (const int tab = exchange::tabOfCostType(costType); tab >= 0) doExchangeCfg(tab);
  const std::uint64_t me = getModel<LMVUserModel>().getMyUserInfo().userId;
  app->webManager().doGetGameInfo({me}, whileAlive(&LMVExchangeController::onUpdateCoin));
  dispatchEvent(EVT_GET_PROPS_INFO, false);
}

void LMVExchangeController::onUpdateCoin(const LMVGameInfoResult& result) {
  getModel<LMVUserModel>().storeGameInfo(result.users);
  // A failed refresh brings no message; it only leaves out the update event.
  if (result.succeeded()) dispatchEvent(NTF_MY_INFO_UPDATE);
}

void LMVExchangeController::onGetExchangeRecodeComplete(const LMVExchangeRecordResult& result) {
  if (!isCommonError(result.code)) hideWaiting();
  if (!checkReply(result)) return;
  goods().setExchangeRecode(result.records);
  dispatchEvent(NTF_SELECT_PAG, static_cast<int>(EXCHANGE_TYPE::kRecords));
}

void LMVExchangeController::onGetExchangeDetailComplete(const LMVExchangeDetailResult& result) {
  hideWaiting();
  // The order opened here was fetched by its id, either from a row of the records or from a button
  // of the order dialogs.
  if (checkReply(result)) LMVTipExchangeDetailDialog::open(LAYER::kControllerDialog, result.order);
}

}  // namespace quorvel
