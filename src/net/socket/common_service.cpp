/*
 * Binds one area of the protocol to a connection: registrations and sends go through the stored
 * pointer, and sequence updates flow back from the socket.
 */
#include "net/socket/common_service.h"

#include "engine/base/log.h"

namespace quorvel {

void LMVCommonService::Configure(LMVMsgService& connection) {
  connection_ = &connection;
  // The pointer must be set first, as registering goes through socketProxy(), which dereferences
  // it.
  ConfigureMsgs();
  socketProxy().RegisterSeqUpdate([this](std::uint32_t sequence) { onSeqUpdate(sequence); });
}

void LMVCommonService::ClearStandbyMsg() {
  if (connection_) connection_->ClearStandbyMsg();
}

std::uint32_t LMVCommonService::GetLastReceivedMsgSeqId() const {
  logInfo("GameService::GetLastReceivedMsgSeqId >>> seq={}", lastSequence_);
  return lastSequence_;
}

void LMVCommonService::SendMsg(const WireMessage& message, MessageId id) {
  if (connection_) connection_->SendMsg(&message, id);
}

void LMVCommonService::onSeqUpdate(std::uint32_t sequence) {
  if (sequence != 0) lastSequence_ = sequence;
}

}  // namespace quorvel
