#include "net/web/ip_lookup.h"

#include "app/core/app_model.h"
#include "app/util/settings.h"
#include "engine/base/log.h"
#include "engine/http/http_client.h"
#include "model/remote_model.h"
#include "net/web/secret_mask.h"
#include "net/web/web_command.h"

namespace quorvel {

void LMVIpOnlineVars::sendIpHttpRequest(std::string_view address) {
  const LMVWebVariables query{{"ip", address}, {"json", "true"}};
  const std::string url = IP_SERVICE_HOST + "/ipJson.jsp?" + query.toURLEncodedString();
  logInfo("请求城市ip url:{}", url);
  HttpClient::getInstance().sendImmediate({HttpMethod::kGet, url}, onHttpResponse);
}

void LMVIpOnlineVars::onHttpResponse(const HttpResponse& response) {
  if (!response.succeeded) return;
  logInfo("WebProxy::onHttpResponse >>> Data={}", maskedReply({}, response.body));
  readWebReply(response.body, [](Json reply) {
    const std::string city = reply["cityCode"].toString();
    logInfo("城市 city_id：{}", city);
    getModel<LMVRemoteModel>().setCityId(city);
  });
}

}  // namespace quorvel
