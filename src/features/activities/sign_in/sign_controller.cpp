/*
 * Answers the sign-in events by asking the server through the web manager and turning the reply
 * into changes to the sign-in model, the beans and the props. Outcomes go out as begin, finish and
 * failed notifications, which the mediator shows to the player. A successful sign-in or re-sign
 * first stores the reply, then credits it, and only then announces the finish.
 */
#include "features/activities/sign_in/sign_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/shop.h"
#include "app/util/props.h"
#include "model/props_model.h"
#include "model/rewards.h"
#include "model/sign_model.h"
#include "net/web/results/activities.h"
#include "net/web/web_manager.h"
#include "widgets/web_reply.h"

namespace quorvel {

namespace {

constexpr int kSignedAlready = 1;

LMVSignModel& signIn() { return getModel<LMVSignModel>(); }

}  // namespace

void updateUserData(const KKSIGNBACKINFO& paid) {
  creditBeans(paid.money);
  for (const int step : paid.rewardlist) {
    const std::optional<KKSIGNAWARDINFO> gift = signIn().getSignAwardInfoByStep(step);
    // A step for which the model has no gift is passed over, and the steps after it still pay.
    if (!gift) continue;
    creditBeans(gift->money);
    for (const KKAWARDPROPINFO& prop : gift->propinfo) {
      getModel<LMVPropsModel>().increasePropNum(prop.propId, prop.count);
    }
  }
  dispatchEvent(EVT_GET_PROPS_INFO, true);
}

void LMVSignController::listEventNames() {
  on(EVT_STEP_GIFT_SHOWN, [] { signIn().setIsShowGift(false); });
  // The mode is optional: a manual opening sends none, and an empty optional does not equal 0, so
  // the begin notification goes out. The automatic opening sends 0 and is silent.
  on(EVT_GET_SIGNINFO, [this](const std::optional<int>& mode) { doGetSignInfo(mode == 0); });
  on(EVT_SIGN, &LMVSignController::doSign);
  on(EVT_RESIGN, &LMVSignController::doResign);
}

void LMVSignController::doGetSignInfo(bool silent) {
  app->webManager().doGetSignInfo(whileAlive(&LMVSignController::onGetSignInfo));
  if (!silent) dispatchEvent(NTF_GET_SIGNINFO_BEGIN);
}

void LMVSignController::onGetSignInfo(const LMVSignInfoResult& result) {
  if (passOnCommonError(result)) return;
  if (!result.succeeded()) {
    return dispatchEvent(NTF_GET_SIGNINFO_FAILED, {.code = result.code, .message = "获取签到信息失败，请稍后再试！"});
  }
  signIn().setSignDataInfo(result.month);
  dispatchEvent(NTF_GET_SIGNINFO_FINISH);
}

void LMVSignController::doSign() {
  app->webManager().doSign(whileAlive(&LMVSignController::onSign));
  dispatchEvent(NTF_SIGN_BEGIN);
}

void LMVSignController::onSign(const LMVSignResult& result) {
  if (passOnCommonError(result)) return;
  if (!result.succeeded()) {
    const char* message = result.code == kSignedAlready ? "您今天已经签到了!" : "签到失败,请稍后再试";
    return dispatchEvent(NTF_SIGN_FAILED, {.code = result.code, .message = message});
  }
  // Must be stored before the finish is sent: the mediator reads the beans to show from the model
  // and redraws the page from the month.
  signIn().setSignBackInfo(result.paid);
  signIn().setSignDataInfo(result.month);
  updateUserData(result.paid);
  dispatchEvent(NTF_SIGN_FINISH);
}

// The server chooses the day. The monthly limit is its own; the client trusts what it was told is left.
void LMVSignController::doResign() {
  const KKSIGNDATAINFO month = signIn().getSignDataInfo();
  // A request needs both a re-sign left and a missed day: with 3 left and no day missed, nothing
  // goes to the server.
  if (month.resignleftday < 1 || signIn().getDropSignNum() <= 0) {
    return dispatchEvent(NTF_SIGN_FAILED, {.message = "本月最多补签10次，您的补签次数已用完"});
  }
  dispatchEvent(NTF_RESIGN_BEGIN);
  app->webManager().doResign(whileAlive(&LMVSignController::onResign));
}

void LMVSignController::onResign(const LMVResignResult& result) {
  if (!result.succeeded()) return dispatchEvent(NTF_RESIGN_FAILED, {.code = result.code, .message = result.reason});
  signIn().setSignBackInfo(result.paid);
  signIn().setSignDataInfo(result.month);
  updateUserData(result.paid);
  auto& props = getModel<LMVPropsModel>();
  // The check keeps the local count from dropping below zero when no card is held.
  if (props.getPropNum(kPropResignCard) > 0) props.decreasePropNum(kPropResignCard, 1);
  dispatchEvent(NTF_RESIGN_FINISH);
}

}  // namespace quorvel
