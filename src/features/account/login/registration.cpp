#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "engine/base/log.h"
#include "features/account/login/login_controller.h"
#include "model/local_storage_model.h"
#include "model/user_model.h"
#include "net/web/results/account.h"
#include "net/web/web_manager.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {

namespace {

// Both roads have three steps: a code by text message, its verification with the password, and the commit with the
// player's real name.

auto announcingCode(Event<> sent) {
  return [sent](const LMVWebResult& result) {
    if (finishWaiting(result, Tell::kReason)) dispatchEvent(sent);
  };
}

auto openingForm(RealNameFormKind form) {
  return [form](const LMVRegisterVerifyResult& result) {
    if (!finishWaiting(result, Tell::kReason)) return;
    getModel<LMVUserModel>().setUpgradeOrRegisterPhone(result.mobile);
    getModel<LMVUserModel>().setAuthCode(result.authCode);
    dispatchEvent(EVT_REALNAME_REGISTER, form);
  };
}

bool isCommitted(const LMVWebResult& result) {
  hideWaiting();
  if (!result.succeeded()) dispatchEvent(NTF_LOGIN_VALIDATE_FALIED, {.message = result.reason});
  return result.succeeded();
}

}  // namespace

void LMVLoginController::listRegistrationEvents() {
  on(EVT_GET_CODE_REGISTER, &LMVLoginController::doRegistAccountpCode);
  on(EVT_GET_CODE_UPGRADE, &LMVLoginController::doGuestAccountUpCode);
  on(EVT_VERIFY_REGISTER, &LMVLoginController::doRegistAccountVerify);
  on(EVT_VERIFY_UPGRADE, &LMVLoginController::doGuestVerifyUpgrade);
  on(EVT_ACCOUNT_RESISTER, &LMVLoginController::doRegistAccount);
  on(EVT_GUEST_ACCOUNT_UP, &LMVLoginController::doGuestAccountUp);
}

void LMVLoginController::doRegistAccountpCode(const std::string& mobile) {
  showWaiting();
  app->webManager().doGetRegistCode(mobile, announcingCode(EVT_GET_CODE_REGISTER_BACK));
}

void LMVLoginController::doGuestAccountUpCode(const std::string& mobile) {
  showWaiting();
  app->webManager().doGetUpgradeCode(mobile, announcingCode(EVT_GET_CODE_UPGRADE_BACK));
}

void LMVLoginController::doRegistAccountVerify(const MobileVerification& form) {
  showWaiting();
  executeLogin(form.mobile, form.password);
  app->webManager().doVerifyRegister(form.mobile, form.password, form.verifyCode, openingForm(kFormForRegistration));
}

void LMVLoginController::doGuestVerifyUpgrade(const MobileVerification& form) {
  showWaiting();
  executeLogin(form.mobile, form.password);
  app->webManager().doVerifyUpgrade(form.mobile, form.password, form.verifyCode, openingForm(kFormForUpgrade));
}

void LMVLoginController::doRegistAccount(const Registration& form) {
  if (std::exchange(registering_, true)) return;
  app->webManager().reset();
  app->webManager().doRegistAccount(form.mobile, form.authcode, form.sId, form.name,
                                    whileAlive(&LMVLoginController::onRegisterComplete));
  dispatchEvent(NTF_LOGIN_BEGIN);
}

void LMVLoginController::doGuestAccountUp(const Registration& form) {
  if (std::exchange(upgrading_, true)) return;
  app->webManager().reset();
  app->webManager().doGuestAccountUp(form.mobile, form.authcode, form.sId, form.name,
                                     whileAlive(&LMVLoginController::onGuestAccountUpComplete));
  dispatchEvent(NTF_LOGIN_BEGIN);
}

void LMVLoginController::onRegisterComplete(const LMVWebResult& result) {
  registering_ = false;
  if (isCommitted(result)) doCommonLogin(account_, password_);
}

void LMVLoginController::onGuestAccountUpComplete(const LMVWebResult& result) {
  upgrading_ = false;
  logInfo("GuestUpgradeController >>> 升级完成[code={}]", result.code);
  if (!isCommitted(result)) return;
  dispatchEvent(NTF_LOGIN_FINISH);
  getModel<LMVLocalStorageModel>().setRecordLogin(account_, password_);
  getModel<LMVLocalStorageModel>().setGuest(false);
  doCommonLogin(account_, password_);
}

}  // namespace quorvel
