#include "net/socket/async_socket.h"

#include <poll.h>

#include <array>
#include <atomic>
#include <thread>

#include "net/socket/tcp_socket.h"

namespace quorvel {
namespace {

constexpr std::size_t kChunkSize = 4096;
constexpr int kBacklogPauseMilliseconds = 10;

}  // namespace

// The worker opens the socket; only the owner closes it, after the join, so a send never meets a reused handle.
struct CCAsyncSocketX::Connection {
  enum class Activity { kWorking, kWaitingForInput, kEnded };

  ConnectionId id = 0;
  CCSocketX socket;
  StopSignal stop;
  std::atomic<Activity> activity = Activity::kWorking;
  std::thread worker;
};

CCAsyncSocketX::CCAsyncSocketX() = default;

CCAsyncSocketX::~CCAsyncSocketX() { Close(); }

void CCAsyncSocketX::Connect(const std::string& host, std::uint16_t port) {
  Close();
  state_ = State::kConnecting;
  connection_ = std::make_unique<Connection>();
  connection_->id = ++lastConnectionId_;
  connection_->worker = std::thread(&CCAsyncSocketX::run, this, std::ref(*connection_), host, port);
}

void CCAsyncSocketX::Close() {
  if (!connection_) return;
  connection_->stop.raise();
  connection_->worker.join();
  connection_.reset();
  state_ = State::kIdle;
}

bool CCAsyncSocketX::Send(std::string_view bytes) {
  return state_ == State::kConnected && connection_->socket.Send(bytes);
}

bool CCAsyncSocketX::isBusy() const {
  using enum Connection::Activity;
  if (!connection_) return false;
  // Read once: a worker that finishes a chunk between two readings would seem idle with the next chunk waiting.
  if (const auto activity = connection_->activity.load(); activity != kWaitingForInput) return activity == kWorking;
  // In this order: input that has gone by the time of the first test is in the worker's hands at the second.
  return (wantsInput() && connection_->socket.hasInput()) || connection_->activity == kWorking;
}

bool CCAsyncSocketX::noteConnected(ConnectionId connection, bool ok) {
  if (!ok) return noteClosed(connection);
  if (!connection_ || connection_->id != connection) return false;
  state_ = State::kConnected;
  return true;
}

bool CCAsyncSocketX::noteClosed(ConnectionId connection) {
  if (!connection_ || connection_->id != connection) return false;
  Close();
  return true;
}

void CCAsyncSocketX::run(Connection& connection, const std::string& host, std::uint16_t port) {
  const bool connected = connection.socket.Connect(host, port, connection.stop);
  if (!connection.stop.isRaised()) OnConnected(connection.id, connected);
  if (connected) {
    receiveUntilClosed(connection);
    if (!connection.stop.isRaised()) OnClose(connection.id);
  }
  connection.activity = Connection::Activity::kEnded;
}

void CCAsyncSocketX::receiveUntilClosed(Connection& connection) {
  std::array<char, kChunkSize> buffer;
  for (;;) {
    connection.activity = Connection::Activity::kWaitingForInput;
    while (!wantsInput() && connection.stop.sleep(kBacklogPauseMilliseconds)) {
    }
    if (!connection.stop.waitFor(connection.socket.GetHandle(), POLLIN)) return;
    connection.activity = Connection::Activity::kWorking;
    const auto chunk = connection.socket.Recv(buffer);
    if (!chunk) return;
    OnReceive(*chunk);
  }
}

}  // namespace quorvel
