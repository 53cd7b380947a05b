#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "net/socket/async_socket.h"
#include "net/socket/frame.h"
#include "net/socket/message_ids.h"

namespace google::protobuf {
class MessageLite;
}

namespace quorvel {

class CWorkQueue;
using WireMessage = google::protobuf::MessageLite;

// The game socket. Its worker cuts the stream into frames and parses each as the message registered for its id;
// handlers and connection reports then run on the engine thread, one per frame, in the order of arrival.
class LMVGameSocketProxy final : public CCAsyncSocketX {
 public:
  LMVGameSocketProxy();
  ~LMVGameSocketProxy() override;

  void RegisterOnConnected(std::function<void(bool ok)> callback) { onConnected_ = std::move(callback); }
  void RegisterOnClosed(std::function<void()> callback) { onClosed_ = std::move(callback); }
  void RegisterSeqUpdate(std::function<void(std::uint32_t)> listener) { seqListeners_.push_back(std::move(listener)); }
  // Only before the first connection, as the worker reads the registry without a lock. The first for an id holds.
  template <class Message>
  void RegisterMsg(MessageId id, std::function<void(const Message&)> handler) {
    auto untyped = [handler](const WireMessage& message) { handler(static_cast<const Message&>(message)); };
    registry_.try_emplace(id, LMVMsgCache{&Message::default_instance(), untyped});
  }
  void Reset();

  std::uint32_t GetLastReceivedMsgSeqId() const { return lastSequence_; }
  // Card moves are spaced out when they arrive in a burst, so that the table can show each.
  static bool NeedDelayExecute(MessageId id);
  // Frames have arrived whose handlers have not run yet.
  bool hasBacklog() const { return backlog_ > 0; }
  std::size_t backlogBytes() const { return backlog_; }
  // Of every connection so far, counted as they arrive, however long their handlers wait.
  std::uint64_t framesReceived() const { return framesReceived_; }

  // Whatever earlier connections left in the queue is dropped, so that it cannot hold up the new one's reports.
  void Connect(const std::string& host, std::uint16_t port);

  // The worker's. Without a connection, anyone may use them to stand in for the server.
  void OnReceive(std::string_view chunk) override;
  void dropPartialFrame() { frames_ = {}; }

 private:
  struct LMVMsgCache {
    const WireMessage* prototype;
    std::function<void(const WireMessage&)> handler;
  };

  void OnConnected(ConnectionId connection, bool ok) override;
  void OnClose(ConnectionId connection) override;
  bool wantsInput() const override;
  void PushWorkQ(std::function<void()> call, bool delayed = false);
  void OnProcessMsg(const tagMSGHEADER& header, std::string_view body);
  void updateSeq(std::uint32_t sequence);

  std::function<void(bool)> onConnected_;
  std::function<void()> onClosed_;
  std::vector<std::function<void(std::uint32_t)>> seqListeners_;
  std::map<MessageId, LMVMsgCache> registry_;
  std::uint32_t lastSequence_ = 0;
  FrameReader frames_;                    // the worker's
  std::atomic<std::size_t> backlog_ = 0;  // bytes
  std::atomic<std::uint64_t> framesReceived_ = 0;
  std::unique_ptr<CWorkQueue> workQueue_;
};

}  // namespace quorvel
