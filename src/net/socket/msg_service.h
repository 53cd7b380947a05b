#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/socket/socket_proxy.h"

namespace quorvel {

// Owns the game socket and sends through it. What is sent while a connection is being made waits for it.
class LMVMsgService {
 public:
  virtual ~LMVMsgService() = default;

  virtual void Configure();
  void Connect(const std::string& host, std::uint16_t port);
  void Close() { socket_.Close(); }
  // A null message is an empty body. Without a connection the message is dropped.
  void SendMsg(const WireMessage* message, MessageId id, std::uint32_t sequence = 0);
  void ClearStandbyMsg() { standby_.clear(); }

  std::uint32_t GetLastReceivedMsgSeqId() const { return socket_.GetLastReceivedMsgSeqId(); }
  LMVGameSocketProxy& socketProxy() { return socket_; }

 protected:
  virtual void OnServiceConnected(bool ok);
  virtual void OnServiceClosed();

 private:
  struct StandbyFrame {
    MessageId id;
    std::string bytes;
  };

  LMVGameSocketProxy socket_;
  std::vector<StandbyFrame> standby_;
};

}  // namespace quorvel
