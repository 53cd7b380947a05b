/*
 * Holds what the player's own page does when something is pressed, and how it reacts to profile
 * events. Presses mostly end in an event for other parts of the program, after a click sound and
 * often a usage report. Gender is the one change carried through here: the mark moves at once, a
 * waiting layer covers the request, and a failure moves the mark back.
 */
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/platform/platform_function.h"
#include "app/util/props.h"
#include "features/account/profile/set_face_dialogs.h"
#include "features/account/profile/user_center_panel.h"
#include "model/local_storage_model.h"
#include "model/props_model.h"
#include "model/remote_model.h"
#include "model/user_model.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

LMVLocalStorageModel& storage() { return getModel<LMVLocalStorageModel>(); }

// The avatar and the gender belong to an own account.
bool mayChangeProfile() {
  // Both refusals explain themselves with a toast, so callers only have to stop on false.
  const LOGIN_TYPE type = storage().getLoginType();
  if (type == kLoginWeChat) toast("您是微信用户，不能修改此信息~");
  if (type == kLoginGuest) toast("游客需升级账号后，才能修改信息");
  return type != kLoginWeChat && type != kLoginGuest;
}

}  // namespace

void LMVUserCenterPanel::listenToChanges() {
  addEventListener(NTF_MY_INFO_UPDATE, [this] { onUpdateUserInfo(); });
  addEventListener(NTF_UPDATA_REALNAME_STATUS, [this] { onUpdateRealNameUI(); });
  addEventListener(NTF_MODIFY_GENDER_BEGIN,
                   [] { LMVWaitingLayer::sharedInstance()->show(LMVWaitingLayer::kRequestSeconds); });
  addEventListener(NTF_MODIFY_GENDER_FINISH, [] {
    hideWaiting();
    toast("修改成功！");
  });
  addEventListener(NTF_MODIFY_GENDER_FAILED, [this](const Failure& failure) {
    hideWaiting();
    // onMenuGender has already moved the mark, while the model changes only on success, so the
    // model still holds the gender to go back to.
    updateDisplayGender(getModel<LMVUserModel>().getMyDisplayedInfo().gender);
    toast(failure.message);
  });
}

void LMVUserCenterPanel::onMenuCall(int tag) {
  playClickSound();
  switch (tag) {
    case kAvatar:
      // The press is reported before the permission check, so refused presses count too.
      PlatformFunction::doReportClickEvent("我的信息界面-点击更换头像");
      if (mayChangeProfile()) add(std::make_shared<LMVSetFaceDialogs>(), {.z = 10});
      return;
    case kSwitchAccount:
      PlatformFunction::doReportClickEvent("我的信息界面-点击切换账号");
      // Consent is withdrawn before the switch is announced, so listeners to NTF_SWITCH_LOGIN run
      // after the withdrawal has been sent.
      dispatchEvent(EVT_AGREE_PRIVACY, {.agreed = false});
      return dispatchEvent(NTF_SWITCH_LOGIN);
    case kUpgradeAccount:
      PlatformFunction::doReportClickEvent("我的信息界面-点击升级账号");
      return dispatchEvent(NTF_ACCOUNT_UP);
    case kClearScore:
      PlatformFunction::doReportClickEvent("我的信息界面-点击清除负分");
      return useOrBuy(kPropScoreEraser);
    case kClearRecord:
      PlatformFunction::doReportClickEvent("我的信息界面-点击清除战绩");
      return useOrBuy(kPropRecordEraser);
    default:
      return;
  }
}

void LMVUserCenterPanel::useOrBuy(int prop) {
  // With at least one in hand the player is asked whether to use it, and the tag tells the
  // dialog's handler which prop is meant; with none, the purchase starts instead.
  if (getModel<LMVPropsModel>().getPropNum(prop) >= 1) {
    return dispatchEvent(NTF_HALL_TIPDIALOG, {.rightbtnname = "使 用", .tip = config::getPropDes(prop), .tag = prop});
  }
  dispatchEvent(NTF_SHOP_BUYPROPS, config::getProductId(prop));
}

void LMVUserCenterPanel::onMenuGender(GENDER gender) {
  playClickSound();
  if (!mayChangeProfile()) return;
  // The mark moves before the server answers; NTF_MODIFY_GENDER_FAILED undoes it.
  updateDisplayGender(gender);
  dispatchEvent(EVT_MODIFY_GENDER, gender);
}

void LMVUserCenterPanel::onBuy(int kind) {
  playClickSound();
  // Offline, the press ends here, neither reported nor passed on. Kind 0 is beans and 1 is coins,
  // as the page's two amount rows pass them.
  if (!getModel<LMVRemoteModel>().checkOnline()) return;
  PlatformFunction::doReportClickEvent(kind == 0 ? "我的信息界面-点击购买游戏豆" : "我的信息界面-点击购买Kestu币");
  dispatchEvent(EVT_GET_SHOPINFO, kind);
}

void LMVUserCenterPanel::onMenuAccountSafe() {
  PlatformFunction::doReportClickEvent("我的信息界面-点击实名认证");
  playClickSound();
  dispatchEvent(NTF_REALNAME_REGISTER);
}

}  // namespace quorvel
