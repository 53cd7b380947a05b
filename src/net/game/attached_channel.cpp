#include "net/game/attached_channel.h"

#include "app/core/not_built_yet.h"

namespace quorvel {

// The script's global function ReceiveTcpMsg takes msgid as a number and msg as a string.
void LMVAttachedChannel::OnAttachedMsg(const AttachedMsg&) { notBuiltYet("GetLuaDataHelper"); }

}  // namespace quorvel
