#include "net/web/web_view.h"

#include <utility>

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/platform/java_part.h"
#include "app/util/music.h"
#include "app/util/settings.h"
#include "app/util/time_util.h"
#include "engine/base/log.h"
#include "model/remote_model.h"
#include "net/web/web_coin_shop.h"

namespace quorvel {
namespace {

constexpr int64_t kPartnerTaskMilliseconds = 180'000;

std::unique_ptr<X5WebViewUtil> instance;

}  // namespace

X5WebViewUtil::X5WebViewUtil() : network_(std::make_shared<X5NetWork>()) {}

X5WebViewUtil* X5WebViewUtil::getInstance() {
  if (!instance) instance.reset(new X5WebViewUtil);
  return instance.get();
}

void X5WebViewUtil::destroyInstance() { instance.reset(); }

void X5WebViewUtil::login(const std::string& appId) {
  if (!getModel<LMVRemoteModel>().checkOnline()) return;
  partnerGameOpenedAt_.reset();
  if (appId == VANTOR_ID) partnerGameOpenedAt_ = util::LMVTimeUtil::MillisecondToNow();
  network_->login(appId);
}

void X5WebViewUtil::openWebView(const std::string& url, int rotate) {
  webViewOpen_ = true;
  java::call(java::kWebView, "openWebView", url, rotate);
  util::LMVMusicUtil::PauseBackgroundMusic();
}

bool X5WebViewUtil::closeWebView() {
  if (!std::exchange(webViewOpen_, false)) return false;
  java::call(java::kWebView, "closeWebView");
  reportPartnerTask();
  util::LMVMusicUtil::ResumeBackgroundMusic();
  return true;
}

void X5WebViewUtil::reportPartnerTask() {
  const auto openedAt = std::exchange(partnerGameOpenedAt_, {});
  if (!openedAt || partnerTaskId_ == kNoTask) return;
  if (util::LMVTimeUtil::MillisecondToNow() - *openedAt < kPartnerTaskMilliseconds) return;
  logInfo("上报Vantor任务 {}", partnerTaskId_);
  dispatchEvent(EVT_POST_TASKINFOR, {.success = true, .taskid = partnerTaskId_});
  partnerTaskId_ = kNoTask;
}

void X5WebViewUtil::openCoinShop() {
  logInfo("显示Kestu币商城");
  coinShopOpen_ = true;
  java::call(java::kWebView, "openCoinShop");
}

void X5WebViewUtil::closeCoinShop() {
  logInfo("关闭Kestu币商城");
  if (std::exchange(coinShopOpen_, false)) java::call(java::kWebView, "showWebView");
}

void X5WebViewUtil::showDialog(const std::string& message) { java::call(java::kWebView, "showDialog", message); }

void X5WebViewUtil::callJs(const std::string& function, const std::string& json) {
  logInfo("调用JS");
  java::call(java::kWebView, "callJs", function, json);
}

void X5WebViewUtil::onPageCallComplete(const std::string& json, const std::string& callId) {
  logInfo("json >>> {}", network_->withoutSecrets(json));
  logInfo("callId >>> {}", callId);
  java::call(java::kWebView, "onPageCallComplete", json, callId);
}

}  // namespace quorvel
