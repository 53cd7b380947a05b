#include "net/web/web_command.h"

#include "app/util/settings.h"
#include "engine/base/log.h"

namespace quorvel {
namespace {

// Two bytes of a list can become a record of hundreds, and no real reply comes near this.
constexpr std::size_t kMaxReplySize = 1 << 20;

}  // namespace

LMVWebCommand::LMVWebCommand(std::string_view actionURI, const LMVWebVariables& ownVariables, Responder responder)
    : actionURI_(actionURI),
      variables_{{"channelid", CHANNEL_TYPE}, {"version", LOGIC_VERSION}},
      responder_(std::move(responder)) {
  for (const auto& [name, value] : ownVariables.list()) variables_.input(name, value);
}

void LMVWebCommand::onRespond(std::string_view reply) const { readWebReply(reply, responder_); }

void readWebReply(std::string_view reply, const LMVWebCommand::Responder& responder) {
  if (reply.empty()) return logWarning("WebCommand::onRespond >>> 响应数据为空");
  if (reply.size() > kMaxReplySize) return logWarning("WebCommand::onRespond >>> 响应数据过长");
  const JsonDocument document(reply);
  if (!document.isValid()) return logWarning("WebCommand::onRespond >>> JSON解析错误");
  if (responder) responder(document.root());
}

}  // namespace quorvel
