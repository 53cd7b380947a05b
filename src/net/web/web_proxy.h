#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/http/http_client.h"
#include "net/web/web_command.h"

namespace quorvel {

// Turns a command into an HTTP exchange: scrambled for the servers that want it, and tried three times.
class LMVWebProxy : public std::enable_shared_from_this<LMVWebProxy> {
 public:
  LMVWebProxy();

  // The base URL has no trailing slash. A change also redirects the resends of requests in flight.
  void init(HttpClient* client, std::string baseUrl);

  // False, and nothing is sent, before `init`.
  bool send(LMVWebCommand command, HttpMethod method);

 private:
  struct WebRequestCounter;
  using Exchange = std::shared_ptr<WebRequestCounter>;

  bool transmit(const Exchange& exchange, std::string_view logName);
  HttpRequest configureRequest(WebRequestCounter& exchange) const;
  void onHttpResponse(const Exchange& exchange, const HttpResponse& response);
  bool isNeedEncry(std::string_view url) const;
  std::string getUrl(const std::string& url) const;

  HttpClient* client_ = nullptr;
  std::string baseUrl_ = "localhost";
  std::map<std::string, std::string> scrambledBases_;  // By plain prefix.
};

}  // namespace quorvel
