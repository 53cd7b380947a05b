/*
 * Registers the one message that mini-game scripts exchange with the server and sends it under the
 * same id, so both directions share one type.
 */
#include "net/game/attached_service.h"

#include "net/proto/lumvarProtocol.pb.h"

namespace quorvel {

void LMVAttachedService::ConfigureMsgs() { RegisterMsg(msgid::kAttachedMsg, &AttachedServiceDelegate::OnAttachedMsg); }

void LMVAttachedService::sendAttachedMsg(unsigned messageId, const std::string& text, int gameId) {
  AttachedMsg message;
  message.set_msgid(static_cast<int>(messageId));
  message.set_msg(text);
  message.set_gameid(gameId);
  SendMsg(message, msgid::kAttachedMsg);
}

}  // namespace quorvel
