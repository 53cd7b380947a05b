#pragma once

#include <cstdint>

#include "net/socket/msg_service.h"

namespace quorvel {

// The typed front of one area of the protocol: it registers the area's messages and sends its requests.
class LMVCommonService {
 public:
  virtual ~LMVCommonService() = default;

  void Configure(LMVMsgService& connection);
  void ClearStandbyMsg();

  // The last sequence number other than 0 that any frame carried.
  std::uint32_t GetLastReceivedMsgSeqId() const;
  void ClearSeq() { lastSequence_ = 0; }

 protected:
  virtual void ConfigureMsgs() = 0;
  void SendMsg(const WireMessage& message, MessageId id);
  LMVGameSocketProxy& socketProxy() { return connection_->socketProxy(); }

 private:
  void onSeqUpdate(std::uint32_t sequence);

  LMVMsgService* connection_ = nullptr;
  std::uint32_t lastSequence_ = 0;
};

// A service that hands each message to an operation of its delegate, and drops it while there is none.
template <class Delegate>
class DelegatingService : public LMVCommonService {
 public:
  void setDelegate(const std::shared_ptr<Delegate>& delegate) { delegate_ = delegate; }

 protected:
  template <class Message>
  void RegisterMsg(MessageId id, void (Delegate::*operation)(const Message&)) {
    socketProxy().template RegisterMsg<Message>(id, [this, operation](const Message& message) {
      // Held for the call: leaving a table destroys the game channel from inside its own handler.
      if (const auto delegate = delegate_.lock()) ((*delegate).*operation)(message);
    });
  }

 private:
  std::weak_ptr<Delegate> delegate_;
};

}  // namespace quorvel
