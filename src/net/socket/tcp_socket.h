#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvel {

// Raised by one thread to end another's waiting at once.
class StopSignal {
 public:
  StopSignal();
  ~StopSignal();
  StopSignal(const StopSignal&) = delete;
  StopSignal& operator=(const StopSignal&) = delete;

  void raise();
  bool isRaised() const { return raised_; }

  // Waits for one of the poll events on a handle. False when the signal was raised or the wait failed.
  bool waitFor(int handle, short events) const;
  // False when the signal was raised.
  bool sleep(int milliseconds) const;

 private:
  int wakeUp_;
  std::atomic<bool> raised_ = false;
};

// One non-blocking TCP socket handle.
class CCSocketX {
 public:
  CCSocketX() = default;
  ~CCSocketX() { Close(); }
  CCSocketX(const CCSocketX&) = delete;
  CCSocketX& operator=(const CCSocketX&) = delete;

  // Tries each address of the host in turn. Takes as long as that does, unless `stop` is raised.
  bool Connect(const std::string& host, std::uint16_t port, const StopSignal& stop);
  // Never waits. A peer that has let the system's whole buffer fill up is cut off, which the reader notices.
  bool Send(std::string_view bytes);
  // What has arrived, which may be nothing; no value once the connection has ended.
  std::optional<std::string_view> Recv(std::span<char> buffer);
  void Close();

  int GetHandle() const { return handle_; }
  bool hasInput() const;

 private:
  struct Address;
  bool connectTo(const Address& address, const StopSignal& stop);

  int handle_ = -1;
};

}  // namespace quorvel
