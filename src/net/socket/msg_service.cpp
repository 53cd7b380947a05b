/*
 * Sends messages according to the state of the socket: at once when connected, held back while
 * connecting, dropped when idle. Held frames go out in the order they were sent, once
 * OnServiceConnected() is told of success.
 */
#include "net/socket/msg_service.h"

#include <google/protobuf/message_lite.h>

#include "engine/base/log.h"

namespace quorvel {

void LMVMsgService::Configure() {
  // Clears the callbacks and the registered handlers, so it comes before anything is registered.
  socket_.Reset();
  socket_.RegisterOnConnected([this](bool ok) { OnServiceConnected(ok); });
  socket_.RegisterOnClosed([this] { OnServiceClosed(); });
}

void LMVMsgService::Connect(const std::string& host, std::uint16_t port) {
  if (!host.empty() && port != 0) socket_.Connect(host, port);
}

void LMVMsgService::SendMsg(const WireMessage* message, MessageId id, std::uint32_t sequence) {
  if (!message && id == 0 && sequence == 0) return;
  std::string frame = encodeFrame(id, sequence, message ? message->SerializePartialAsString() : "");
  switch (socket_.state()) {
    case CCAsyncSocketX::State::kConnected:
      socket_.Send(frame);  // A broken connection is the reader's or the heartbeat's to notice.
      break;
    case CCAsyncSocketX::State::kConnecting:
      // The frame is already encoded, so the caller's message need not outlive the call.
      standby_.push_back({id, std::move(frame)});
      logInfo("MsgService::SendMsg >>> Push Standby[ID=0x{:08X}, Count={}]", id, standby_.size());
      break;
    case CCAsyncSocketX::State::kIdle:
      logInfo("MsgService::SendMsg >>> No Connection");
      break;
  }
}

void LMVMsgService::OnServiceConnected(bool ok) {
  logInfo("MsgService::OnServiceConnected >>> {}", ok ? "Succeed" : "Failed");
  // The held frames stay in standby_ for the next attempt.
  if (!ok) return;
  for (const StandbyFrame& frame : standby_) {
    logInfo("MsgService::OnServiceConnected >>> Send Standby Message[ID=0x{:08X}]", frame.id);
    socket_.Send(frame.bytes);
  }
  standby_.clear();
}

void LMVMsgService::OnServiceClosed() { logInfo("MsgService::OnServiceClosed"); }

}  // namespace quorvel
