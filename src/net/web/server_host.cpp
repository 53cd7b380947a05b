/*
 * Stores an override of the web server's address in the local settings and falls back to
 * SERVER_HOST while it is empty.
 */
#include "net/web/server_host.h"

#include "app/core/app_main.h"
#include "app/util/reader_writer.h"
#include "app/util/settings.h"
#include "net/web/web_manager.h"

namespace quorvel::developer {
namespace {

constexpr const char* kServerHostKey = "server_host_developer";

}  // namespace

std::string getServerHost() {
  const std::string address = util::LMVReaderWriter::LoadStringFromXML(kServerHostKey);
  return address.empty() ? SERVER_HOST : address;
}

void setServerHost(const std::string& address) {
  util::LMVReaderWriter::SaveStringToXML(kServerHostKey, address);
  // Comes after the save, so that whatever is set up next reads the new address.
  app->webManager().reset();
}

}  // namespace quorvel::developer
