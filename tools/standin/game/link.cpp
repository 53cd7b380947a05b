/*
 * Packs protobuf messages into frames and moves them over non-blocking TCP sockets on the loopback
 * address. A frame is a fixed header, with a message id and the body's length, followed by the
 * serialized body. The listener turns each connection it accepts into a link. On the way in, a
 * link gathers bytes until a whole frame is there and hands it on under its message name; on the
 * way out, messages wait until they are due and then join the bytes to be sent. Nothing blocks, so
 * both directions move only as far as repeated calls to nextRequest and flush carry them.
 */
#include "standin/game/link.h"

#include <arpa/inet.h>
#include <google/protobuf/message_lite.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace quorvel::standin {
namespace {

struct NamedId {
  std::uint32_t id;
  std::string_view name;
};

// Searched by id for incoming frames and by name for outgoing ones; the first match counts, so
// both must stay unique. A name must equal what GetTypeName returns, which would include a package
// if the message had one.
constexpr NamedId kMessages[] = {
    {0x00010000, "REQHold"},
    {0x02010000, "ACKIsTimeout"},
    {0x00010001, "REQUserLogin"},
    {0x02010001, "ACKUserLogin"},
    {0x0401000D, "NTFMultipleLogin"},
    {0x00010065, "REQUserAuto"},
    {0x02010065, "ACKUserAuto"},
    {0x04010065, "NTFUserAuto"},
    {0x00010066, "REQGameOption"},
    {0x02010066, "ACKGameOption"},
    {0x04010066, "NTFGameOption"},
    {0x00010067, "REQGamePlay"},
    {0x02010067, "ACKGamePlay"},
    {0x04010067, "NTFGamePlay"},
    {0x00010068, "REQPlayTuo"},
    {0x02010068, "ACKPlayTuo"},
    {0x04010068, "NTFPlayTuo"},
    {0x00010069, "REQNextRoundReady"},
    {0x02010069, "ACKNextRoundReady"},
    {0x04010069, "NTFNextRoundReadyInfo"},
    {0x0401012C, "NTFGameDeal"},
    {0x0401012D, "NTFGameDraw"},
    {0x0401012E, "NTFGameToken"},
    {0x0401012F, "NTFGameAllOption"},
    {0x04010130, "NTFAccrualChange"},
    {0x04010131, "NTFGameResult"},
    {0x04010132, "NTFGameDiscard"},
    {0x04010133, "NTFUserNotPlayReason"},
    {0x04010134, "NTFGameBright"},
    {0x04010135, "NTFStartPlayTuo"},
    {0x04010136, "NTFNextRoundInfo"},
    {0x04010137, "NTFClassicalTotalResult"},
    {0x00010138, "REQGameSwitchCard"},
    {0x02010138, "ACKGameSwitchCard"},
    {0x04010138, "NTFGameSwitchCard"},
    {0x04010139, "NTFGameSwitchCardChoose"},
    {0x0401013A, "NTFGameSwitchCardEnd"},
    {0x0001013B, "REQGameWater"},
    {0x0201013B, "ACKGameWater"},
    {0x0401013C, "NTFXLGameResult"},
    {0x0401013D, "NTFXLAlms"},
    {0x0001013E, "REQGetBean"},
    {0x0201013E, "ACKGetBean"},
    {0x00020000, "REQJoinRoom"},
    {0x02020000, "ACKJoinRoom"},
    {0x00020001, "REQUserReady"},
    {0x02020001, "ACKUserReady"},
    {0x00020002, "REQUserQuit"},
    {0x02020002, "ACKUserQuit"},
    {0x00020003, "REQUserEscape"},
    {0x02020003, "ACKUserEscape"},
    {0x00020004, "REQUserReconn"},
    {0x02020004, "ACKUserReconn"},
    {0x04020004, "NTFReconnInfo"},
    {0x00020005, "REQCreateFriendTable"},
    {0x02020005, "ACKCreateFriendTable"},
    {0x00020006, "REQJoinFriendTable"},
    {0x02020006, "ACKJoinFriendTable"},
    {0x00020007, "REQFriendTableInfo"},
    {0x02020007, "ACKFriendTableInfo"},
    {0x00020008, "REQUserDissolve"},
    {0x02020008, "ACKUserDissolve"},
    {0x04020008, "NTFUserDissolve"},
    {0x04020064, "NTFTableInfo"},
    {0x04020065, "NTFReadyInfo"},
    {0x04020066, "NTFKicked"},
    {0x04020067, "NTFUserJoin"},
    {0x04020068, "NTFFriendTableInfo"},
    {0x04020069, "NTFOffline"},
    {0x0402006A, "NTFTotalResult"},
    {0x0402006B, "NTFFriendScore"},
    {0x000203E9, "REQChat"},
    {0x020203E9, "ACKChat"},
    {0x040203E9, "NTFChat"},
    {0x04030000, "NTFMoneyChange"},
    {0x04030002, "NTFTaskCompleted"},
    {0x04030003, "NTFCrossDay"},
    {0x04030004, "NTFCoinChange"},
    {0x04030064, "NTFModifyInfo"},
    {0x00040002, "REQUseHorn"},
    {0x02040002, "ACKUseHorn"},
    {0x04040002, "NTFHorn"},
    {0x00050000, "AttachedMsg"},
};

// Three 32-bit fields without padding, 12 bytes in all, so it can be copied to and from the wire
// as it is. The length counts the body alone.
struct Header {
  std::uint32_t id, length, sequence;  // little-endian
};

// Keeps a whole frame, header included, within 65536 bytes: the body may have 65524.
constexpr std::size_t kMaxBody = 65536 - sizeof(Header);

// The caller must have checked that a full header is there. Copying avoids reading the string's
// bytes through a pointer that may not be aligned.
Header headerOf(const std::string& bytes) {
  Header header;
  std::memcpy(&header, bytes.data(), sizeof header);
  return {le32toh(header.id), le32toh(header.length), le32toh(header.sequence)};
}

// An id that is not in the table is no error: its frame is still taken from the input and handed
// on as "unknown".
std::string nameOf(std::uint32_t id) {
  const auto found = std::ranges::find(kMessages, id, &NamedId::id);
  return std::string(found == std::end(kMessages) ? "unknown" : found->name);
}

void switchOn(int handle, int level, int option) {
  const int on = 1;
  setsockopt(handle, level, option, &on, sizeof on);
}

}  // namespace

std::string frameOf(const WireMessage& message) {
  const std::string name = message.GetTypeName();
  const auto found = std::ranges::find(kMessages, name, &NamedId::name);
  if (found == std::end(kMessages)) throw std::invalid_argument(name + " does not travel on its own");
  // The partial form does not insist on required fields, so a message with some of them unset can
  // be sent too.
  const std::string body = message.SerializePartialAsString();
  // The sequence is always 0. A body of 5 bytes gives a length of 5 and a frame of 17 bytes.
  const Header header{htole32(found->id), htole32(static_cast<std::uint32_t>(body.size())), 0};
  return std::string(reinterpret_cast<const char*>(&header), sizeof header) + body;
}

Link::~Link() { close(handle_); }

// The first test guards both headerOf and the subtraction, which would wrap around on fewer than
// 12 bytes. With 20 bytes gathered, a length of 8 is complete and one of 9 is not.
bool Link::holdsFrame() const {
  return input_.size() >= sizeof(Header) && input_.size() - sizeof(Header) >= headerOf(input_).length;
}

bool Link::readMore() {
  char chunk[4096];
  const ssize_t count = recv(handle_, chunk, sizeof chunk, 0);
  if (count > 0) input_.append(chunk, static_cast<std::size_t>(count));
  // A count of 0 means that the other side has closed. EAGAIN and EINTR only mean that there is
  // nothing to read for now.
  const bool ended = count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR);
  // The length is checked as soon as the header is in, so input_ does not go on growing towards a
  // body that is too long.
  if (ended || (input_.size() >= sizeof(Header) && headerOf(input_).length > kMaxBody)) closed_ = true;
  return count > 0 && !closed_;
}

// Gives one frame per call, header included; further frames that came with it stay in input_ for
// the next calls. No value means that no whole frame is there, whether the link is idle or closed.
std::optional<GameRequest> Link::nextRequest() {
  while (!holdsFrame()) {
    if (!readMore()) return std::nullopt;
  }
  const Header header = headerOf(input_);
  GameRequest request{nameOf(header.id), input_.substr(0, sizeof header + header.length)};
  input_.erase(0, request.frame.size());
  return request;
}

void Link::flush(double seconds) {
  now_ += seconds;
  // Only the front is looked at, so messages keep their order: one that is already due waits
  // behind an earlier one that is not.
  for (; !waiting_.empty() && waiting_.front().due <= now_; waiting_.pop_front()) output_ += waiting_.front().bytes;
  // A bytesPerStep of 0 sets no limit. At 3, ten waiting bytes take at least four calls, which
  // cuts frames into pieces.
  const std::size_t size = faults_.bytesPerStep ? std::min(faults_.bytesPerStep, output_.size()) : output_.size();
  if (size == 0) return;
  // Without MSG_NOSIGNAL, writing to a connection that the other side has closed would raise
  // SIGPIPE, which ends the process by default.
  const ssize_t sent = ::send(handle_, output_.data(), size, MSG_NOSIGNAL);
  if (sent <= 0) return;
  // Shows the watcher just the bytes that the socket took. It must come before the erase, as the
  // view points into output_.
  if (faults_.watcher) faults_.watcher(this, std::string_view(output_).substr(0, static_cast<std::size_t>(sent)));
  output_.erase(0, static_cast<std::size_t>(sent));
}

Listener::Listener(std::uint16_t port) : port_(port) {
  open();
  setListening(true);
}

Listener::~Listener() { close(handle_); }

// Binds without listening. Port 0 lets the system choose one; port_ then keeps the real number, so
// opening again gets the same port.
void Listener::open() {
  handle_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  // Lets the port be bound again while connections from before are still winding down.
  switchOn(handle_, SOL_SOCKET, SO_REUSEADDR);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* untyped = reinterpret_cast<sockaddr*>(&address);
  if (bind(handle_, untyped, size) != 0 || getsockname(handle_, untyped, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "the game server's port");
  }
  port_ = ntohs(address.sin_port);
}

void Listener::setListening(bool listening) {
  if (listening) {
    listen(handle_, SOMAXCONN);
  } else {
    // Closing is what stops the listening. The new socket holds the port but does not listen, so
    // clients are refused until listening is switched on again.
    close(handle_);
    open();
  }
}

// Returns null at once when no connection is waiting, and also when accepting fails.
std::shared_ptr<Link> Listener::accept(const LineFaults& faults) {
  const int handle = accept4(handle_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (handle < 0) return nullptr;
  // Sends small frames straight away instead of holding them back to be joined with later ones.
  switchOn(handle, IPPROTO_TCP, TCP_NODELAY);
  return std::make_shared<Link>(handle, faults);
}

}  // namespace quorvel::standin
