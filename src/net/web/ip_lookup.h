#pragma once

#include <string_view>

namespace quorvel {

struct HttpResponse;

// Asks a public service in which city an address lies, and keeps the city's code in the remote model.
class LMVIpOnlineVars {
 public:
  static void sendIpHttpRequest(std::string_view address);

 private:
  static void onHttpResponse(const HttpResponse& response);
};

}  // namespace quorvel
