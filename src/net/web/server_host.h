#pragma once

#include <string>

namespace quorvel::developer {

// The web server's base URL: the developer's stored override, or else SERVER_HOST.
std::string getServerHost();
// An empty address removes the override. Holds from the next request on.
void setServerHost(const std::string& address);

}  // namespace quorvel::developer
