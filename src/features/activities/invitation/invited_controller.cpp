/*
 * Turns invitation events into web requests and their replies into model updates and
 * notifications. A request that shows the waiting layer has a paired reply handler, which goes on
 * only if finishWaiting accepts the result. Past that check the handlers first store or credit
 * what came back and then dispatch, so a listener that reads the model finds the new state.
 * Replies are bound through whileAlive, which ties them to the controller's lifetime.
 */
#include "features/activities/invitation/invited_controller.h"

#include <limits>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/shop.h"
#include "app/util/props.h"
#include "model/invited_model.h"
#include "model/lobby.h"
#include "model/props_model.h"
#include "model/rewards.h"
#include "net/web/results/social.h"
#include "net/web/web_manager.h"
#include "widgets/awards_popup.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {

namespace {

constexpr int kMayEnterCode = 1;

LMVInvitedModel& invited() { return getModel<LMVInvitedModel>(); }

}  // namespace

std::uint64_t parseInviteCode(std::string_view typed) {
  std::uint64_t code = 0;
  for (const char c : typed) {
    if (c < '0' || c > '9') break;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, because unsigned arithmetic would wrap silently. After
    // 1844674407370955161 a further digit 5 still passes and gives exactly the 64-bit maximum,
    // while a 6 lowers the limit to 1844674407370955160 and the result is 0.
    if (code > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return 0;
    code = code * 10 + digit;
  }
  return code;
}

void LMVInvitedController::listEventNames() {
  on(EVT_INVITED_INFO, &LMVInvitedController::doGetInvitedInfo);
  on(EVT_INVITED_REWARD, &LMVInvitedController::doGetInvitedReward);
  on(EVT_INVITED_VERIFY, &LMVInvitedController::doVerify);
  on(EVT_INVITED_ACTIVATE, &LMVInvitedController::doGetInvitedActivate);
  on(EVT_ONLY_INVITED_INFO, &LMVInvitedController::doOnlyGetInvitedInfo);
}

void LMVInvitedController::doGetInvitedInfo() {
  showWaiting();
  app->webManager().doGetInvitedInfo(whileAlive(&LMVInvitedController::onGetInvitedInfo));
}

void LMVInvitedController::onGetInvitedInfo(const LMVInvitedInfoResult& result) {
  if (!finishWaiting(result)) return;
  invited().setInvitedInfo(result.info);
  dispatchEvent(NTF_INVITED_INFO);
  const KKGAMEINFO games = lobby::users().getMygameInfo();
  auto& storage = lobby::storage();
  // The code prompt opens by itself only for a player with no games on record who may still enter
  // a code. The stored flag is cleared right after, so later fetches don't raise it again.
  if (games.wins + games.losses + games.draws == 0 && result.info.invitedStatu == kMayEnterCode &&
      storage.getInviteInput()) {
    dispatchEvent(NTF_INVITED_INPUT);
    storage.setInviteInput(false);
  }
}

void LMVInvitedController::doOnlyGetInvitedInfo() {
  // Refreshes the record quietly: no waiting layer, no notification, and a failed reply leaves the
  // earlier record in place.
  app->webManager().doGetInvitedInfo(whileAlive([](const LMVInvitedInfoResult& result) {
    if (result.succeeded()) invited().setInvitedInfo(result.info);
  }));
}

void LMVInvitedController::doGetInvitedActivate() {
  showWaiting();
  app->webManager().doGetInvitedActivate(whileAlive(&LMVInvitedController::onGetInvitedActivate));
}

void LMVInvitedController::onGetInvitedActivate(const LMVInvitedActivateResult& result) {
  if (!finishWaiting(result)) return;
  invited().setActivateInfo(result.info);
  dispatchEvent(NTF_INVITED_ACTIVATE);
}

void LMVInvitedController::doVerify(std::uint64_t code) {
  showWaiting();
  app->webManager().doGetInvitedVerify(code, whileAlive(&LMVInvitedController::onVerify));
}

void LMVInvitedController::onVerify(const LMVInvitedVerifyResult& result) {
  if (!finishWaiting(result)) return;
  if (result.money != 0) creditBeans(result.money);
  showAwards({{.propId = kPropBean, .count = static_cast<int>(result.money)}}, LAYER::kDialog);
  dispatchEvent(NTF_MY_INFO_UPDATE);
  dispatchEvent(NTF_INVITED_VERIFY);
}

void LMVInvitedController::doGetInvitedReward() {
  showWaiting();
  app->webManager().doGetInvitedReward(whileAlive(&LMVInvitedController::onGetInvitedReward));
}

void LMVInvitedController::onGetInvitedReward(const LMVInvitedGetRewardResult& result) {
  if (!finishWaiting(result)) return;
  // Beans and exchange tickets also go to the invitation model; other props are only credited and
  // shown. This loop comes before the notifications below.
  for (const KKAWARDPROPINFO& award : result.awards) {
    if (award.propId == kPropBean) invited().updateAwardMoney(award.count);
    if (award.propId == kPropExchangeTicket) invited().updateAwardTicket(award.count);
  }
  creditAwards(result.awards);
  showAwards(result.awards, LAYER::kDialog);
  dispatchEvent(EVT_GET_PROPS_INFO, true);
  dispatchEvent(NTF_MY_INFO_UPDATE);
  dispatchEvent(NTF_INVITED_REWARD);
}

}  // namespace quorvel
