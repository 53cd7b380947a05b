#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "standin/game/link.h"

namespace quorvel::standin {

class Table;

// A person or a computer player.
struct User {
  std::int64_t id = 0;
  std::string nick;
  int gender = 0;
  std::int64_t beans = 0;
  std::string address;
  bool computer = false;

  std::weak_ptr<Link> link{};
  std::weak_ptr<Table> table{};
  bool ready = false;
  bool trustee = false;
  bool protectStreak = false;  // what the last ready asked for

  void send(const WireMessage& message) const {
    if (const auto open = link.lock()) open->send(message);
  }

  // Every reply begins with a code, 0 for success, and a reason for the player.
  template <class Reply>
  void reply(int code = 0, const std::string& reason = {}, Reply message = {}) const {
    message.set_code(code);
    message.set_reason(reason);
    send(message);
  }
};

// One call that is due after some of the server's time.
class Timer {
 public:
  void set(double seconds, std::function<void()> call) {
    left_ = seconds;
    call_ = std::move(call);
  }
  void cancel() { call_ = nullptr; }
  int secondsLeft() const { return call_ ? std::max(static_cast<int>(left_), 0) : 0; }

  void advance(double seconds) {
    if (call_ && (left_ -= seconds) <= 0) std::exchange(call_, nullptr)();
  }

 private:
  double left_ = 0;
  std::function<void()> call_;
};

// The codes of replies that the client tells apart.
enum ReplyCode {
  kRefused = 1,
  kTooFewBeans = 3,
  kTooManyBeans = 4,
  kRoomClosed = 5,
  kLogInAgain = 6,
  kRoomDissolved = 8,
  kEarnGamesUsedUp = 10,
  kAlreadyPlaying = 101,
  kNotInRoom = 102,
  kNoTable = 251,
};

}  // namespace quorvel::standin
