#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "standin/game_server.h"

namespace quorvel::standin {

using WireMessage = google::protobuf::MessageLite;

// The framing and the ids are written apart from the client's, so that a fault in either cannot cancel out.
std::string frameOf(const WireMessage& message);

// How a test makes the line worse, and watches it.
struct LineFaults {
  std::size_t bytesPerStep = 0;
  double delay = 0;
  std::function<void(const void* link, std::string_view written)> watcher;
};

// One client's connection. It never blocks.
class Link {
 public:
  Link(int handle, const LineFaults& faults) : handle_(handle), faults_(faults) {}
  ~Link();
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  std::optional<GameRequest> nextRequest();
  void send(const WireMessage& message) { sendBytes(frameOf(message)); }
  void sendBytes(std::string bytes) { waiting_.push_back({now_ + faults_.delay, std::move(bytes)}); }
  void flush(double seconds);
  bool isClosed() const { return closed_; }

 private:
  struct Waiting {
    double due;
    std::string bytes;
  };

  bool holdsFrame() const;
  bool readMore();

  int handle_;
  const LineFaults& faults_;
  double now_ = 0;
  bool closed_ = false;
  std::string input_;
  std::deque<Waiting> waiting_;
  std::string output_;
};

// A port on loopback.
class Listener {
 public:
  // Throws if the port cannot be had.
  explicit Listener(std::uint16_t port);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  std::uint16_t port() const { return port_; }
  void setListening(bool listening);
  // Null when nobody is waiting.
  std::shared_ptr<Link> accept(const LineFaults& faults);

 private:
  void open();

  int handle_ = -1;
  std::uint16_t port_;
};

}  // namespace quorvel::standin
