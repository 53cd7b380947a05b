#include "net/socket/tcp_socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <thread>

namespace quorvel {
namespace {

constexpr int kLookupPollMilliseconds = 10;

using AddressList = std::shared_ptr<addrinfo>;

AddressList resolve(const std::string& host, std::uint16_t port, int flags) {
  addrinfo hints{};
  hints.ai_flags = flags;
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return nullptr;
  return {found, freeaddrinfo};
}

// The system's resolver cannot be interrupted, so a name is looked up on a thread that can be left behind.
AddressList lookUp(const std::string& host, std::uint16_t port, const StopSignal& stop) {
  if (AddressList numeric = resolve(host, port, AI_NUMERICHOST)) return numeric;
  struct Lookup {
    AddressList addresses;
    std::atomic<bool> done = false;
  };
  const auto lookup = std::make_shared<Lookup>();
  std::thread([lookup, host, port] {
    lookup->addresses = resolve(host, port, 0);
    lookup->done = true;
  }).detach();
  while (!lookup->done) {
    if (!stop.sleep(kLookupPollMilliseconds)) return nullptr;
  }
  return lookup->addresses;
}

int pendingError(int handle) {
  int error = 0;
  socklen_t size = sizeof error;
  return getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

}  // namespace

StopSignal::StopSignal() : wakeUp_(eventfd(0, EFD_CLOEXEC)) {}

StopSignal::~StopSignal() { close(wakeUp_); }

void StopSignal::raise() {
  raised_ = true;
  eventfd_write(wakeUp_, 1);
}

bool StopSignal::waitFor(int handle, short events) const {
  // The time-out only matters when the process had no descriptor left for the wake-up.
  constexpr int kTimeoutMilliseconds = 100;
  pollfd watched[] = {{handle, events, 0}, {wakeUp_, POLLIN, 0}};
  while (!raised_ && watched[0].revents == 0) {
    if (poll(watched, 2, kTimeoutMilliseconds) < 0 && errno != EINTR) return false;
  }
  return !raised_;
}

bool StopSignal::sleep(int milliseconds) const {
  pollfd watched{wakeUp_, POLLIN, 0};
  poll(&watched, 1, milliseconds);
  return !raised_;
}

struct CCSocketX::Address {
  const addrinfo& info;
};

bool CCSocketX::Connect(const std::string& host, std::uint16_t port, const StopSignal& stop) {
  Close();
  const AddressList addresses = lookUp(host, port, stop);
  for (const addrinfo* info = addresses.get(); info && !stop.isRaised(); info = info->ai_next) {
    if (connectTo({*info}, stop)) return true;
    Close();
  }
  return false;
}

bool CCSocketX::connectTo(const Address& address, const StopSignal& stop) {
  const addrinfo& info = address.info;
  handle_ = socket(info.ai_family, info.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, info.ai_protocol);
  if (handle_ < 0) return false;
  const int on = 1;  // A move is a few bytes and must not wait for company.
  setsockopt(handle_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  if (connect(handle_, info.ai_addr, info.ai_addrlen) == 0) return true;
  return errno == EINPROGRESS && stop.waitFor(handle_, POLLOUT) && pendingError(handle_) == 0;
}

bool CCSocketX::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(handle_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) {
      shutdown(handle_, SHUT_RDWR);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

std::optional<std::string_view> CCSocketX::Recv(std::span<char> buffer) {
  const ssize_t count = recv(handle_, buffer.data(), buffer.size(), 0);
  if (count > 0) return std::string_view(buffer.data(), static_cast<std::size_t>(count));
  if (count < 0 && (errno == EAGAIN || errno == EINTR)) return std::string_view();
  return std::nullopt;
}

void CCSocketX::Close() {
  if (handle_ >= 0) close(handle_);
  handle_ = -1;
}

bool CCSocketX::hasInput() const {
  pollfd watched{handle_, POLLIN, 0};
  return poll(&watched, 1, 0) > 0;
}

}  // namespace quorvel
