#include "net/web/web_manager.h"

#include "app/core/app_main.h"
#include "app/util/settings.h"
#include "net/web/server_host.h"
#include "net/web/web_proxy.h"

namespace quorvel {

namespace {

constexpr long kConnectSeconds = 5;
constexpr long kTransferSeconds = 20;
constexpr long kHostCacheSeconds = 24 * 60 * 60;

}  // namespace

void LMVWebManager::initialize(Text deviceId, Text versionName) {
  deviceId_ = deviceId;
  versionName_ = versionName;
  HttpClient::Settings& settings = HttpClient::getInstance().settings();
  settings.connectTimeout = kConnectSeconds;
  settings.transferTimeout = kTransferSeconds;
  settings.hostCacheLifetime = kHostCacheSeconds;
  reset();
}

void LMVWebManager::reset() { turnTo(developer::getServerHost()); }

void LMVWebManager::initWeb() { turnTo(SERVER_HOST_SPARE); }

void LMVWebManager::turnTo(std::string baseUrl) {
  if (!proxy_) proxy_ = std::make_shared<LMVWebProxy>();
  proxy_->init(&HttpClient::getInstance(), std::move(baseUrl));
}

bool LMVWebManager::send(HttpMethod method, std::string_view path, const LMVWebVariables& form, Done<Json> responder) {
  return proxy_ && proxy_->send({path, form, std::move(responder)}, method);
}

LMVWebManager::Text LMVWebManager::loginDeviceId() {
  if (deviceId_.empty() && app) app->initWebDeviceId();
  return deviceId_;
}

}  // namespace quorvel
