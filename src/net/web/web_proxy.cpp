#include "net/web/web_proxy.h"

#include <algorithm>

#include "app/util/codecs.h"
#include "app/util/settings.h"
#include "engine/base/log.h"
#include "net/web/secret_mask.h"

namespace quorvel {

namespace {

constexpr int kResends = 2;
constexpr std::string_view kNetworkErrorReply = R"({"code":-10})";

std::string withScheme(const std::string& scheme, const std::string& baseUrl) {
  const std::size_t separator = baseUrl.find("://");
  return scheme + "://" + baseUrl.substr(separator == std::string::npos ? 0 : separator + 3);
}

}  // namespace

// What rides along with a request from its first attempt to its answer.
struct LMVWebProxy::WebRequestCounter {
  LMVWebCommand command;
  HttpMethod method;
  int retryCount = kResends;
  bool scrambled = false;

  bool retry() { return retryCount-- > 0; }
};

LMVWebProxy::LMVWebProxy() {
  const std::pair<std::string, std::string> servers[] = {{SERVER_HOST, SERVER_HOST},
                                                         {EVENT_SERVER_HOST, EVENT_SERVER_HOST},
                                                         {UPDATE_SERVER_HOST, UPDATE_SERVER_HOST},
                                                         {TEST_SERVER_HOST, TEST_SERVER_SCRAMBLED_HOST}};
  for (const auto& [plain, scrambled] : servers) {
    for (const char* scheme : {"http", "https"}) {
      scrambledBases_.emplace(withScheme(scheme, plain) + "/", withScheme(scheme, scrambled) + "/__enc/");
    }
  }
}

void LMVWebProxy::init(HttpClient* client, std::string baseUrl) {
  client_ = client;
  baseUrl_ = std::move(baseUrl);
}

bool LMVWebProxy::send(LMVWebCommand command, HttpMethod method) {
  return transmit(std::make_shared<WebRequestCounter>(WebRequestCounter{std::move(command), method}), "send");
}

bool LMVWebProxy::transmit(const Exchange& exchange, std::string_view logName) {
  if (!client_) return false;
  HttpRequest request = configureRequest(*exchange);
  const LMVWebCommand& command = exchange->command;
  logInfo("WebProxy::{} >>> URL={}", logName, withoutQuery(request.url));
  logInfo("WebProxy::{} >>> Method={}", logName, request.method == HttpMethod::kGet ? "GET" : "POST");
  logInfo("WebProxy::{} >>> Data={}", logName, maskedForm(command.getActionURI(), command.getVariables()));
  client_->send(std::move(request), [proxy = weak_from_this(), exchange](const HttpResponse& response) {
    if (const auto self = proxy.lock()) self->onHttpResponse(exchange, response);
  });
  return true;
}

HttpRequest LMVWebProxy::configureRequest(WebRequestCounter& exchange) const {
  HttpRequest request{exchange.method, baseUrl_ + exchange.command.getActionURI(),
                      exchange.command.getVariables().toURLEncodedString()};
  if (request.method == HttpMethod::kGet && !request.body.empty()) request.url += '?' + std::exchange(request.body, {});
  exchange.scrambled = isNeedEncry(request.url);
  if (exchange.scrambled) {
    request.url = getUrl(request.url);
    request.body = util::getRot47Encode(request.body);
  }
  return request;
}

void LMVWebProxy::onHttpResponse(const Exchange& exchange, const HttpResponse& response) {
  const LMVWebCommand& command = exchange->command;
  logInfo("WebProxy::onHttpResponse >>> ActionURI={}", command.getActionURI());
  logInfo("WebProxy::onHttpResponse >>> StatusCode={}", response.status);
  logInfo("WebProxy::onHttpResponse >>> Succeed={}", response.succeeded ? "TRUE" : "FALSE");

  std::string reply(kNetworkErrorReply);
  if (response.succeeded) {
    reply = exchange->scrambled ? util::getRot47Encode(response.body) : response.body;
  } else {
    logWarning("WebProxy::onHttpResponse >>> Reason={}", response.error);
    if (exchange->retry()) {
      logInfo("WebProxy::onHttpResponse >>> Retry={}", exchange->retryCount);
      transmit(exchange, "resend");
      return;
    }
  }
  logInfo("WebProxy::onHttpResponse >>> Data={}", maskedReply(command.getActionURI(), reply));
  command.onRespond(reply);
}

bool LMVWebProxy::isNeedEncry(std::string_view url) const {
  return std::ranges::any_of(scrambledBases_, [url](const auto& entry) { return url.starts_with(entry.first); });
}

std::string LMVWebProxy::getUrl(const std::string& url) const {
  for (const auto& [prefix, scrambledBase] : scrambledBases_) {
    if (url.starts_with(prefix)) return util::getCustomEncodedUrl(scrambledBase + url.substr(prefix.size()));
  }
  return url;
}

}  // namespace quorvel
