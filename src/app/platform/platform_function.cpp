#include "app/platform/platform_function.h"

#include "app/events/hall.h"
#include "app/events/social.h"
#include "app/platform/bridge_state.h"
#include "app/platform/java_part.h"
#include "app/util/reader_writer.h"
#include "engine/base/log.h"

namespace quorvel {
namespace {

using java::call;
using java::kActivity;
using java::kChannelSdk;
using java::kCheckUpdate;
using java::kLauncher;
using java::kPermissions;
using java::kPlatformFunction;
using java::kSysUtil;
using Text = const std::string&;

std::function<std::string()> reportsDeviceId;

std::string deviceId() { return reportsDeviceId ? reportsDeviceId() : std::string(); }

std::string localUserId() { return util::LMVReaderWriter::LoadStringFromXML("KEY_LOCAL_USERID"); }

void shareLink(const char* method, int platform, Text link, Text text, Text title, std::string_view resultEvent,
               int taskId) {
  dispatchEvent(NTF_SHARE_STARTED);
  java::bridgeState().shareResultEvent = resultEvent;
  call(kPlatformFunction, method, platform, link, text, title, std::to_string(taskId));
}

}  // namespace

void PlatformFunction::setReportsDeviceId(std::function<std::string()> deviceId) {
  reportsDeviceId = std::move(deviceId);
}

void PlatformFunction::doReportPageEvent(Text event, Text extra1, Text extra2, Text extra3) {
  logInfo("事件上报{}", event);
  call(kSysUtil, "reportPageEvent", event, extra1, extra2, extra3, deviceId(), localUserId());
}

void PlatformFunction::doReportClickEvent(Text name) {
  logInfo("点击事件上报{}", name);
  call(kSysUtil, "reportClickEvent", name, deviceId(), localUserId());
}

SCREENDIR PlatformFunction::getScreenDir() {
  const bool portrait = call<int>(kActivity, "getScreenDir") == static_cast<int>(SCREENDIR::kPortrait);
  return portrait ? SCREENDIR::kPortrait : SCREENDIR::kLandscape;
}

void PlatformFunction::doScreenChange(SCREENDIR direction) {
  call(kActivity, "doScreenChange", static_cast<int>(direction));
}

bool PlatformFunction::hasNotch() { return call<bool>(kPlatformFunction, "hasNotch"); }

float PlatformFunction::getBatteryLevel() { return call<float>(kPlatformFunction, "getBatteryLevel"); }
int PlatformFunction::getNetType() { return call<int>(kSysUtil, "getConnectedType"); }
bool PlatformFunction::isEmulator() { return call<bool>(kPlatformFunction, "isEmulator"); }
bool PlatformFunction::isMusicActive() { return call<bool>(kPlatformFunction, "isMusicActive"); }
void PlatformFunction::shake() { call(kPlatformFunction, "shake"); }
void PlatformFunction::copyText(Text text) { call(kPlatformFunction, "copyText", text); }
std::string PlatformFunction::getCopyText() { return call<std::string>(kPlatformFunction, "getCopyText"); }
void PlatformFunction::exitGame() { call(kPlatformFunction, "exitGame"); }

void PlatformFunction::addLocalNotification(Text text, Text title, int64_t seconds, Text ticker) {
  call(kPlatformFunction, "addLocalNotification", text, title, seconds, ticker);
}

void PlatformFunction::removeAllLocalNotification() { call(kPlatformFunction, "removeAllLocalNotification"); }

std::string PlatformFunction::getSaveWritePath() {
  return call<std::string>(kPlatformFunction, "getSaveWritePath") + "/";
}

std::string PlatformFunction::getSaveSpritePath() {
  return call<std::string>(kPlatformFunction, "getSaveSpritePath") + "/";
}

void PlatformFunction::onSaveImage(Text path) { call(kPlatformFunction, "onSaveImage", path); }
bool PlatformFunction::checkStoragePermissions() { return call<bool>(kPermissions, "checkStoragePermissions"); }
void PlatformFunction::requestStoragePermissions() { call(kPermissions, "requestStoragePermissions"); }
void PlatformFunction::setPermissionsCanShowTip(bool show) { call(kPermissions, "setPermissionsCanShowTip", show); }

void PlatformFunction::openURL(Text url) { call(kPlatformFunction, "openURL", url); }

bool PlatformFunction::canOpenApplication(Text package) {
  return call<bool>(kPlatformFunction, "canOpenApplication", package);
}

bool PlatformFunction::joinQQGroup(Text key) { return call<bool>(kPlatformFunction, "joinQQGroup", key); }
void PlatformFunction::openSetting() { call(kSysUtil, "doOpenSetting"); }
void PlatformFunction::showComment() { call(kSysUtil, "doOpenComment"); }
bool PlatformFunction::openWeChat() { return call<bool>(kSysUtil, "openWeChat"); }
bool PlatformFunction::isInstallWeChat() { return call<bool>(kPlatformFunction, "isInstallWeChat"); }
void PlatformFunction::showFeedBack() { dispatchEvent(NTF_QZ_SERVICE_DIALOG); }

void PlatformFunction::setPrivacyVersion(Text version) { call(kLauncher, "setPrivacyVersion", version); }
void PlatformFunction::setPrivacyFlag(bool agreed) { call(kLauncher, "setPrivacyFlag", agreed ? 1 : 0); }
void PlatformFunction::showPrivacyAgreement() { call(kLauncher, "showPrivacyAgreement"); }
void PlatformFunction::showPrivacyGuide() { call(kLauncher, "showPrivacyGuide"); }
void PlatformFunction::showPrivacyGuideChildren() { call(kLauncher, "showPrivacyGuideChildren"); }

void PlatformFunction::share(SocialPlatform platform, Text link, Text text, Text title, std::string_view resultEvent,
                             int taskId) {
  shareLink("share", platform, link, text, title, resultEvent, taskId);
}

void PlatformFunction::shareWechatMiniGame(SocialPlatform platform, Text link, Text text, Text title,
                                           std::string_view resultEvent, int taskId) {
  shareLink("shareMiniGame", platform, link, text, title, resultEvent, taskId);
}

void PlatformFunction::shareImage(SocialPlatform platform, Text link, Text imagePath, int /*taskId*/,
                                  std::string_view resultEvent) {
  java::bridgeState().shareResultEvent = resultEvent;
  call(kPlatformFunction, "shareImage", static_cast<int>(platform), link, imagePath);
}

void PlatformFunction::doWeChatAuth(Event<KKWECHATAUTH> resultEvent) {
  java::bridgeState().authResultEvent = resultEvent;
  call(kPlatformFunction, "doWeChatAuth");
}

void PlatformFunction::channelSdkLogin() { call(kChannelSdk, "doSdkLogin"); }
void PlatformFunction::channelGetVerifiedInfo() { call(kChannelSdk, "doGetVerifiedInfo"); }
void PlatformFunction::channelSdkSwitchAccount() { call(kChannelSdk, "doSdkSwitchAccount"); }
void PlatformFunction::channelSdkQuit() { call(kChannelSdk, "doSdkQuit"); }

std::string PlatformFunction::getAppid() {
  std::string appId = call<std::string>(kChannelSdk, "getAppid");
  logInfo("get appid = {}", appId);
  return appId;
}

void PlatformFunction::startPay(const Order& order, int /*payType*/) {
  const auto field = [&](const char* key) { return order.contains(key) ? order.at(key) : std::string(); };
  // Money is paid only for an order that the server knows.
  if (field("orderid").empty()) return logWarning("PlatformFunction::startPay >>> no order to pay for");
  call(kChannelSdk, "doSdkPay", field("orderid"), field("count"), field("productid"));
}

void PlatformFunction::doManualCheckUpdate() { call(kCheckUpdate, "doManualCheckUpdate"); }
void PlatformFunction::doManualUpdate() { call(kCheckUpdate, "doManualUpdate"); }

void PlatformFunction::onSaveSchemesData(std::string path, std::string data) {
  java::bridgeState().schemePath = std::move(path);
  java::bridgeState().schemeData = std::move(data);
}

std::string PlatformFunction::getSchemePath() { return java::bridgeState().schemePath; }
std::string PlatformFunction::getSchemeData() { return java::bridgeState().schemeData; }

}  // namespace quorvel
