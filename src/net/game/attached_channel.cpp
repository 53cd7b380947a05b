/*
 * Passes the number and text of a mini-game message on as an event and keeps nothing.
 */
#include "net/game/attached_channel.h"

#include "app/events/minigames.h"
#include "net/proto/lumvarProtocol.pb.h"

namespace quorvel {

void LMVAttachedChannel::OnAttachedMsg(const AttachedMsg& message) {
  dispatchEvent(NTF_ATTACHED_MESSAGE, {static_cast<std::uint32_t>(message.msgid()), message.msg()});
}

}  // namespace quorvel
