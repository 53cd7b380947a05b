/*
 * Turns calls from the Java part, made on whatever thread, into work on the engine thread, mostly
 * events raised through the two post helpers. The login and share callbacks look up in
 * bridgeState() which event an earlier call asked for, and do so inside the queued task because
 * that state belongs to the engine thread. buildSetting and getSceneDirectionKey instead answer
 * directly on the calling thread.
 */
#include "app/platform/java_callbacks.h"

#include <utility>

#include "app/core/app_main.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/hall.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/platform/bridge_state.h"
#include "app/platform/check_update.h"
#include "app/util/reader_writer.h"
#include "app/util/settings.h"
#include "engine/base/log.h"
#include "engine/base/scheduler.h"

namespace quorvel::java {
namespace {

void post(Event<> event) {
  runOnEngineThread([=] { dispatchEvent(event); });
}

// std::type_identity_t keeps the payload out of deduction, so Payload comes from the event alone.
// That lets onLoginComplete pass a braced list and onPageCall build its payload in place.
template <class Payload>
void post(Event<Payload> event, std::type_identity_t<Payload> payload) {
  runOnEngineThread([event, payload = std::move(payload)] { dispatchEvent(event, payload); });
}

// Holds addresses, so the table can be constexpr and a string is read only when buildSetting asks
// for it.
constexpr std::pair<std::string_view, const std::string*> kSettingGetters[] = {
    {"getUmengAppKey", &UMENG_APP_KEY}, {"getUmengChannelId", &UMENG_CHANNEL_ID},
    {"getWechatAppId", &WECHAT_APP_ID}, {"getWechatAppSecret", &WECHAT_APP_SECRETE},
    {"getQQAppId", &QQ_APP_ID},         {"getQQAppSecret", &QQ_APP_SECRETE},
    {"getUdeskDomain", &UDESK_DOMAIN},  {"getUdeskAppId", &UDESK_APP_ID},
    {"getUdeskAppKey", &UDESK_APP_KEY}, {"getChannelPackage", &ANDROID_CHANNEL_PACKAGE},
    {"getServerHost", &SERVER_HOST},    {"getReportEventVersion", &REPORT_EVENT_VERSION},
};

}  // namespace

void onAuthFinish(std::string accessToken, std::string refreshToken, std::string openId, bool failed) {
  const KKWECHATAUTH result{failed, std::move(accessToken), std::move(refreshToken), std::move(openId)};
  runOnEngineThread([result] {
    // The slot is emptied before the dispatch: a second result finds no event and is dropped, and
    // a handler that stores a new event does not lose it afterwards.
    if (const auto event = std::exchange(bridgeState().authResultEvent, {})) dispatchEvent(*event, result);
  });
}

void onShareResult(bool success, int taskId) {
  runOnEngineThread([=] {
    logInfo("-------{}", bridgeState().shareResultEvent);
    // The name is read but not cleared, so it stays until something overwrites it or attach()
    // resets the state.
    dispatchEvent(EVT_SHARE_RESULT, {success, taskId, bridgeState().shareResultEvent});
  });
}

void screenShotComplete() { post(NTF_SCREENSHOT_DIALOGS); }

void onSaveSchemesData(std::string path, std::string data) {
  // Captured by value, since the parameters are gone by the time a queued task runs.
  runOnEngineThread([=] { PlatformFunction::onSaveSchemesData(path, data); });
}

std::optional<std::string> buildSetting(std::string_view getter) {
  for (const auto& [name, setting] : kSettingGetters) {
    if (name == getter) return *setting;
  }
  return std::nullopt;
}

int getSceneDirectionKey() {
  return util::LMVReaderWriter::LoadIntegerFromXML("KEY_SCENE_DIRECTION", static_cast<int>(SCREENDIR::kPortrait));
}

void onScreenChangeEnd(bool nowPortrait) { post(NTF_SCREEN_DIR_CHANGE_COMPLETE, nowPortrait); }

void onPromptChange() { post(NTF_PROMPT_SCREEN_CHANGE); }

void onX5OpenShop() { post(NTF_X5_OPEN_SHOP); }

void onCheckVersionUpdateResult(std::string versionName, std::string updateLog) {
  runOnEngineThread([=] { app->checkUpdate().setUpdateInfo(versionName, updateLog); });
}

void onPayComplete() { post(EVT_COMMON_CHECK_DELIVER); }

void onLoginComplete(std::string token, std::string ssoid) {
  post(EVT_CHSNNEL_LOGIN, {std::move(token), std::move(ssoid)});
}

void onLoginError(std::string message) { post(EVT_CHSNNEL_LOGINERROR, std::move(message)); }

void onVerifiedResult(int state) { post(EVT_VERIFIED_RESULT, state); }

void onShowPermissTip(std::string description, int type) { post(NTF_SHOW_PERMISSTIP, {std::move(description), type}); }

void onPageCall(std::string name, std::string data, std::string callId) {
  // Logged first, because the next line moves the strings away.
  logInfo("{}___{}___{}", name, data, callId);
  post(NTF_X5_PAGE_CALL, {std::move(name), std::move(data), std::move(callId)});
}

}  // namespace quorvel::java
