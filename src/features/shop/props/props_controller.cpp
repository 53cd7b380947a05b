/*
 * Loads the player's props from the server, has the reset and charm cards applied there, and
 * writes the replies into the props and user models. Other screens start this work through the
 * events registered in listEventNames. A card's reply first updates the user model and then passes
 * through afterCardUsed, which reloads the props so that their numbers match the server again.
 */
#include "features/shop/props/props_controller.h"

#include <utility>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/util/props.h"
#include "features/shop/props/prop_tip_dialog.h"
#include "features/shop/props/user_prop_layer.h"
#include "model/props_model.h"
#include "model/user_model.h"
#include "net/web/results/shop.h"
#include "net/web/web_manager.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

LMVPropsModel& props() { return getModel<LMVPropsModel>(); }

// On a refusal shows the server's reason in the top bar; the callers then return before they touch
// a model.
bool cardUsed(const LMVWebResult& result) {
  if (result.succeeded()) return true;
  dispatchEvent(NTF_TOPBAR_TIP_SHOW, result.reason);
  return false;
}

}  // namespace

void LMVPropsController::listEventNames() {
  on(EVT_GET_PROPS_INFO, &LMVPropsController::doGetPropsInfo);
  on(NTF_USER_SCORE_RESET_CARD, &LMVPropsController::useScoreResetCard);
  on(NTF_USER_RECORD_RESET_CARD, &LMVPropsController::useRecordResetCard);
  on(NTF_USE_CHARM_CARD, &LMVPropsController::useCharmCard);
  on(EVT_ADD_PROPS_PAGE, [](const MenuEntries& page) {
    // The new layer joins the sender's own list of entries and is filled at once from the props
    // already held, without a request.
    const auto props = LMVUserPropLayer::create();
    page.entries.push_back(props);
    props->onUpdateInfo();
  });
  on(EVT_OPEN_PROP_TIP, [](const PropTipRequest& tip) { tip.layer.add(makeView<LMVPropTipDialog>(tip.propId)); });
}

void LMVPropsController::doGetPropsInfo(bool silent) {
  if (!silent) {
    showWaiting();
    waitingShown_ = true;
  }
  app->webManager().doGetPropsInfo(whileAlive(&LMVPropsController::onGetPropsInfoComplete));
}

void LMVPropsController::onGetPropsInfoComplete(const LMVGetPropsResult& result) {
  // Whatever the reply, this load's waiting layer goes with it, and a later silent load hides no other request's.
  if (std::exchange(waitingShown_, false)) hideWaiting();
  if (checkReply(result)) {
    props().setPropInfos(result.props);
    props().setExpBagInfo(result.exps);
  }
  // Sent after a failed load too: the model then keeps its former props, and listeners redraw from
  // those.
  dispatchEvent(NTF_USERINFO_UPDATADAOJU);
  dispatchEvent(NTF_MY_INFO_UPDATE);
}

void LMVPropsController::useScoreResetCard() {
  app->webManager().doResetScore(whileAlive(&LMVPropsController::useResetCardBack));
}

void LMVPropsController::useRecordResetCard() {
  app->webManager().doResetGames(whileAlive(&LMVPropsController::useResetCardBack));
}

void LMVPropsController::useResetCardBack(const LMVResetGameInfoResult& result) {
  if (!cardUsed(result)) return;
  getModel<LMVUserModel>().updateGameInfo(result.gameInfo);
  afterCardUsed();
}

void LMVPropsController::useCharmCard() {
  // The number of charm cards held goes with the request: a player with three sends 3.
  app->webManager().doGetCharm(props().getPropNum(kPropCharmCard), whileAlive(&LMVPropsController::useCharmCardBack));
}

void LMVPropsController::useCharmCardBack(const LMVGetCharmResult& result) {
  if (!cardUsed(result)) return;
  getModel<LMVUserModel>().updateCharm(result.gameInfo.charm);
  afterCardUsed();
}

void LMVPropsController::afterCardUsed() {
  // Not silent, so the waiting layer shows during the reload. The events below do not wait for its
  // reply, which sends its own updates.
  doGetPropsInfo(false);
  dispatchEvent(NTF_MY_INFO_UPDATE);
  dispatchEvent(NTF_CLOSE_TIPDIALOG);
}

}  // namespace quorvel
