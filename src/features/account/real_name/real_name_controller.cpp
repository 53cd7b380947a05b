#include "features/account/real_name/real_name_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/layer_id.h"
#include "app/events/account.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "features/account/real_name/experience_tip_dialog.h"
#include "features/account/real_name/guide_realname_dialog.h"
#include "features/account/real_name/permissions_tip_dialog.h"
#include "features/account/real_name/privacy_dialog.h"
#include "features/account/real_name/real_name_dialogs.h"
#include "model/experience_model.h"
#include "model/guide_real_name_model.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "model/user_model.h"
#include "net/web/online_params.h"
#include "net/web/results/account.h"
#include "net/web/results/config.h"
#include "net/web/web_manager.h"
#include "widgets/prompts/account_dialogs.h"
#include "widgets/view.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

enum PERMISSIONTYPE : int { kPrivacyRefused = 0, kStoragePermission = 1, kOtherPermission = 2 };
constexpr int kGuideAtTable = 1;

LMVUserModel& users() { return getModel<LMVUserModel>(); }
bool allowanceApplies() { return getModel<LMVExperienceModel>().isOpenEnable(); }

void openStatusPage(int state, bool openBuy = false) {
  const auto page = makeView<LMVRealnameDialog>();
  page->initInfo(state);
  page->setOpenBuy(openBuy);
  addAboveLayers(page);
}

void openForm(int kind) {
  const auto form = makeView<LMVRealnameRegisterDialog>(kind);
  form->setType(kind);
  addAboveLayers(form);
}

void guideAtTable() {
  auto& guide = getModel<LMVGuideRealNameModel>();
  const int promptsLeft = guide.getGamePopRealNameNum();
  if (!profile::isOpenRealNameApi() || guide.getRealNameSucceed() || promptsLeft <= 0) return;
  dispatchEvent(NTF_SHOW_REALNAME_GUIDE, kGuideAtTable);
  guide.setGamePopRealNameNum(promptsLeft - 1);
}

}  // namespace

void LMVRealnameController::listEventNames() {
  on(EVT_REALNAME_REGISTER, &LMVRealnameController::openRegister);
  on(NTF_REALNAME_REGISTER, &LMVRealnameController::openByState);
  on(EVT_REALNAME_COMMIT, &LMVRealnameController::commit);
  on(EVT_REALNAME_CLOSE_TIP, [](int kind) { addAboveLayers(makeView<LMVCloseRealNameTipDialog>(kind)); });
  on(EVT_REALNAME_POP_NUM, &LMVRealnameController::queryPopNum);
  on(NTF_SHOW_REALNAME_GUIDE, &LMVRealnameController::showGuide);
  on(EVT_GUIDE_REALNAME_AT_TABLE, guideAtTable);
  on(EVT_OPEN_REALNAME, &LMVRealnameController::openRealName);
  on(NTF_EXPMODE_PROMPT, &LMVRealnameController::showExperienceTip);
  on(NTF_SHOW_PERMISSIONS_DIALOG, [this](std::optional<int> type) { showPermissionTip(type.value_or(0), {}); });
  on(NTF_SHOW_PERMISSTIP, [this](const PermissionTip& tip) {
    showPermissionTip(tip.nType != 0 ? kStoragePermission : kOtherPermission, tip.sDes);
  });
  on(NTF_REMOVE_PERMISSIONS_DIALOG, [this] { permissionTip_.reset(); });
  on(NTF_SHOW_PRIVACY_DIALOG, &LMVRealnameController::showPrivacy);
  on(EVT_AGREE_PRIVACY, [](const PrivacyConsent& consent) {
    auto& storage = getModel<LMVLocalStorageModel>();
    if (consent.toThisVersion) storage.setPrivacyVersion(app->onlineParams().getPrivacyVersion());
    storage.setAgreePrivacy(consent.agreed);
  });
  on(NTF_REMOVE_PRIVACY_DIALOG, [this] { privacy_.reset(); });
}

// The forms inside registration and upgrade keep their kind: the allowance has nothing to say about an account that
// is still being made, and a form of its kind would send the name and ID without ever committing the account.
void LMVRealnameController::openRegister(std::optional<int> asked) {
  int kind = asked.value_or(0);
  const bool makingAnAccount = kind == kFormForRegistration || kind == kFormForUpgrade;
  if (allowanceApplies() && !makingAnAccount) kind = kFormWithAllowance;
  const KKREALNAMEINFO record = users().getUserRealnameInfo();
  if (record.state == kRealNameRegistered && !makingAnAccount) return openStatusPage(record.state);
  dispatchEvent(NTF_CLOSE_REALNAME);
  openForm(kind);
}

void LMVRealnameController::openByState() {
  const KKREALNAMEINFO record = users().getUserRealnameInfo();
  if (record.state != kRealNameNotRegistered) return openStatusPage(record.state);
  openForm(allowanceApplies() ? kFormWithAllowance : 0);
}

void LMVRealnameController::commit(const RealNameForm& form) {
  LMVWaitingLayer::sharedInstance()->show(LMVWaitingLayer::kRequestSeconds);
  app->webManager().doRegisterRealname(form.name, form.idCard, [](const LMVRealNameResult& result) {
    if (!finishWaiting(result)) return;
    // The reply has no level. The one that demanded the registration stays, so that a state that still needs it
    // keeps both the gate and the allowance's limit.
    const KKREALNAMEINFO before = users().getUserRealnameInfo();
    users().setUserRealnameInfo({.state = result.state,
                                 .idNumber = result.idNumber,
                                 .name = result.name,
                                 .refreshTime = result.refreshTime,
                                 .adult = result.adult,
                                 .level = before.level});
    if (result.state != kRealNameFailed && !result.adult) return dispatchEvent(EVT_AUTO_LOGIN);
    if (!getModel<LMVLocalStorageModel>().isLoggedIn) return dispatchEvent(EVT_AUTO_LOGIN);
    openStatusPage(result.state, result.state != kRealNameFailed);
    dispatchEvent(NTF_UPDATA_REALNAME_STATUS);
  });
}

void LMVRealnameController::queryPopNum() {
  app->webManager().doQueryRealNamePopNum([](const LMVRealNamePopResult& result) {
    if (!checkReply(result)) return;
    LMVGuideRealNameModel& guide = getModel<LMVGuideRealNameModel>();
    guide.setGamePopRealNameNum(result.resultPopNum);
    guide.setHallPopRealNameNum(result.hallPopNum);
  });
}

void LMVRealnameController::showGuide(std::optional<int> kind) {
  dispatchEvent(NTF_CLOSE_REALNAME_GUIDE);
  openView<LMVGuideRealnameDialog>(LAYER::kDialog, kind.value_or(0));
}

void LMVRealnameController::openRealName() {
  if (profile::isCustomizedVersion() && profile::isOpenRealNameApi()) {
    PlatformFunction::doReportClickEvent("领豆引导实名点击次数");
    return PlatformFunction::channelGetVerifiedInfo();
  }
  dispatchEvent(NTF_REALNAME_REGISTER);
}

void LMVRealnameController::showExperienceTip() {
  LMVExperienceModel& experience = getModel<LMVExperienceModel>();
  if (experience.getInExpTip()) return;
  experience.setInExpTip(true);
  addAboveLayers(makeView<LMVExperienceTipDialog>());
}

void LMVRealnameController::showPrivacy(bool updated) {
  getModel<LMVRemoteModel>().setPrivacyUpdate(updated);
  const auto dialog = makeView<LMVPrivacyDialog>();
  dialog->onUpdatePrivacy(updated);
  privacy_.show(LAYER::kControllerDialog, dialog);
}

void LMVRealnameController::showPermissionTip(int type, const std::string& description) {
  if (permissionTip_) return;
  if (const NodePtr& scene = stage().scene()) {
    permissionTip_.show(*scene, makeView<LMVPermissionsTipDialog>(type, description), {.z = kLayerCount + 1});
  }
}

}  // namespace quorvel
