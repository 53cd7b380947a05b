#include "net/socket/socket_proxy.h"

#include <google/protobuf/message_lite.h>

#include <algorithm>

#include "app/core/work_queue.h"

namespace quorvel {
namespace {

// Handlers run one per frame, so a server that sends faster must be held back or the queue would grow for ever.
constexpr std::size_t kMaxBacklogBytes = 256 * 1024;
constexpr std::size_t kBytesPerQueueItem = 256;

// A body that is empty, lacks required fields or breaks off is still delivered, as far as it could be read.
std::shared_ptr<const WireMessage> ParseMessage(const WireMessage& prototype, std::string_view body) {
  std::shared_ptr<WireMessage> message(prototype.New());
  message->ParsePartialFromArray(body.data(), static_cast<int>(body.size()));
  return message;
}

}  // namespace

LMVGameSocketProxy::LMVGameSocketProxy() : workQueue_(std::make_unique<CWorkQueue>()) {}

LMVGameSocketProxy::~LMVGameSocketProxy() { Close(); }

void LMVGameSocketProxy::Connect(const std::string& host, std::uint16_t port) {
  Close();  // The worker has ended, and nothing else pushes.
  workQueue_->Clear();
  backlog_ = 0;
  CCAsyncSocketX::Connect(host, port);
}

void LMVGameSocketProxy::Reset() {
  onConnected_ = nullptr;
  onClosed_ = nullptr;
  seqListeners_.clear();
  registry_.clear();
  lastSequence_ = 0;
}

bool LMVGameSocketProxy::NeedDelayExecute(MessageId id) {
  using namespace msgid;
  constexpr MessageId kCardMoves[] = {kACKGamePlay,    kNTFGamePlay,   kNTFGameDraw,
                                      kNTFGameDiscard, kNTFGameBright, kNTFGameOption};
  return std::ranges::count(kCardMoves, id) > 0;
}

void LMVGameSocketProxy::PushWorkQ(std::function<void()> call, bool delayed) {
  // The queue ends with this object, so its items need no share in it.
  const std::shared_ptr<void> unowned(std::shared_ptr<void>(), this);
  workQueue_->PushItem(unowned, std::move(call), delayed);
}

void LMVGameSocketProxy::OnConnected(ConnectionId connection, bool ok) {
  dropPartialFrame();
  PushWorkQ([=, this] {
    if (noteConnected(connection, ok) && onConnected_) onConnected_(ok);
  });
}

void LMVGameSocketProxy::OnClose(ConnectionId connection) {
  PushWorkQ([=, this] {
    if (noteClosed(connection) && onClosed_) onClosed_();
  });
}

bool LMVGameSocketProxy::wantsInput() const { return backlog_ < kMaxBacklogBytes; }

void LMVGameSocketProxy::OnReceive(std::string_view chunk) {
  frames_.feed(chunk, [this](const tagMSGHEADER& header, std::string_view body) { OnProcessMsg(header, body); });
}

void LMVGameSocketProxy::OnProcessMsg(const tagMSGHEADER& header, std::string_view body) {
  const auto entry = registry_.find(header.id);
  const LMVMsgCache* cache = entry == registry_.end() ? nullptr : &entry->second;
  const auto message = cache ? ParseMessage(*cache->prototype, body) : nullptr;
  const std::size_t size = kBytesPerQueueItem + body.size();
  backlog_ += size;
  ++framesReceived_;
  const auto deliver = [this, cache, message, size, sequence = header.sequence] {
    backlog_ -= size;
    updateSeq(sequence);
    if (cache) cache->handler(*message);
  };
  PushWorkQ(deliver, NeedDelayExecute(header.id));
}

void LMVGameSocketProxy::updateSeq(std::uint32_t sequence) {
  lastSequence_ = sequence;
  for (const auto& listener : seqListeners_) listener(sequence);
}

}  // namespace quorvel
