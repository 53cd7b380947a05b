#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace quorvel {

// A TCP client that connects and reads on a worker thread, one per connection. Everything public belongs to the
// engine thread. The worker calls the hooks, so a derived class must Close() in its destructor.
class CCAsyncSocketX {
 public:
  enum class State { kIdle, kConnecting, kConnected };

  CCAsyncSocketX();
  virtual ~CCAsyncSocketX();

  void Connect(const std::string& host, std::uint16_t port);
  // Joins the worker. No hook reports a close that the owner asked for.
  void Close();
  bool Send(std::string_view bytes);

  State state() const { return state_; }
  // The worker has something in hand that no hook has heard of yet. A stepped clock waits for it.
  bool isBusy() const;

 protected:
  // Tells a connection's reports from those of earlier ones, which may still be on their way to the engine thread.
  using ConnectionId = std::uint64_t;

  virtual void OnConnected(ConnectionId connection, bool ok) = 0;
  virtual void OnReceive(std::string_view chunk) = 0;
  virtual void OnClose(ConnectionId connection) = 0;
  // While false the worker reads nothing, and TCP holds the peer back.
  virtual bool wantsInput() const { return true; }

  // The engine thread's half of the two reports. False, and no change, for a connection released meanwhile.
  bool noteConnected(ConnectionId connection, bool ok);
  bool noteClosed(ConnectionId connection);

 private:
  struct Connection;

  void run(Connection& connection, const std::string& host, std::uint16_t port);
  void receiveUntilClosed(Connection& connection);

  std::unique_ptr<Connection> connection_;
  ConnectionId lastConnectionId_ = 0;
  State state_ = State::kIdle;
};

}  // namespace quorvel
