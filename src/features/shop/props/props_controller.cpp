#include "features/shop/props/props_controller.h"

#include <utility>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/util/props.h"
#include "model/props_model.h"
#include "model/user_model.h"
#include "net/web/results/shop.h"
#include "net/web/web_manager.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

using Self = LMVPropsController;

LMVPropsModel& props() { return getModel<LMVPropsModel>(); }

bool cardUsed(const LMVWebResult& result) {
  if (result.succeeded()) return true;
  dispatchEvent(NTF_TOPBAR_TIP_SHOW, result.reason);
  return false;
}

}  // namespace

void Self::listEventNames() {
  on(EVT_GET_PROPS_INFO, &Self::doGetPropsInfo);
  on(NTF_USER_SCORE_RESET_CARD, &Self::useScoreResetCard);
  on(NTF_USER_RECORD_RESET_CARD, &Self::useRecordResetCard);
  on(NTF_USE_CHARM_CARD, &Self::useCharmCard);
}

void Self::doGetPropsInfo(bool silent) {
  if (!silent) {
    showWaiting();
    waitingShown_ = true;
  }
  app->webManager().doGetPropsInfo(whileAlive(&Self::onGetPropsInfoComplete));
}

void Self::onGetPropsInfoComplete(const LMVGetPropsResult& result) {
  // Whatever the reply, this load's waiting layer goes with it, and a later silent load hides no other request's.
  if (std::exchange(waitingShown_, false)) hideWaiting();
  if (checkReply(result)) {
    props().setPropInfos(result.props);
    props().setExpBagInfo(result.exps);
  }
  dispatchEvent(NTF_USERINFO_UPDATADAOJU);
  dispatchEvent(NTF_MY_INFO_UPDATE);
}

void Self::useScoreResetCard() { app->webManager().doResetScore(whileAlive(&Self::useResetCardBack)); }

void Self::useRecordResetCard() { app->webManager().doResetGames(whileAlive(&Self::useResetCardBack)); }

void Self::useResetCardBack(const LMVResetGameInfoResult& result) {
  if (!cardUsed(result)) return;
  getModel<LMVUserModel>().updateGameInfo(result.gameInfo);
  afterCardUsed();
}

void Self::useCharmCard() {
  app->webManager().doGetCharm(props().getPropNum(kPropCharmCard), whileAlive(&Self::useCharmCardBack));
}

void Self::useCharmCardBack(const LMVGetCharmResult& result) {
  if (!cardUsed(result)) return;
  getModel<LMVUserModel>().updateCharm(result.gameInfo.charm);
  afterCardUsed();
}

void Self::afterCardUsed() {
  doGetPropsInfo(false);
  dispatchEvent(NTF_MY_INFO_UPDATE);
  dispatchEvent(NTF_CLOSE_TIPDIALOG);
}

}  // namespace quorvel
