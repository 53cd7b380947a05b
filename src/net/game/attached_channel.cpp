#include "net/game/attached_channel.h"

#include "minigames/script/lua_helper.h"
#include "net/proto/lumvarProtocol.pb.h"

namespace quorvel {

void LMVAttachedChannel::OnAttachedMsg(const AttachedMsg& message) {
  if (auto* host = luahelper::LuaHelper::existingInstance()) {
    host->receiveTcpMsg(static_cast<uint32_t>(message.msgid()), message.msg());
  }
}

}  // namespace quorvel
