#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

// The state of the online table.
enum class GameStatus : int {
  kNone = -1,
  kReady = 0,  // Seated and waiting for the deal.
  kPlaying = 1,
  kOver = 2,            // The hand or the blood-flow match has ended.
  kCleared = 3,         // After a kick or a dissolution.
  kSeriesHandOver = 4,  // One hand of a series has ended.
  kSwitchCards = 5,     // The three-card exchange, and a blood-flow hand from its deal on.
};

// The ways of logging in. The numbers are stored.
enum LOGIN_TYPE : int {
  kLoginNone = -1,
  kLoginGuest = 0,
  kLoginAccount = 1,
  kLoginWeChat = 2,
  kLoginChannel = 3,
  kLoginToken = 4,
};

// The game server's address.
struct PKCONNINFO {
  std::string host;
  std::uint16_t port = 0;
};

// A purchase that waits for the real-name form.
struct KKREALNAMEDATA {
  bool closeByBuy = false;
  std::string productid;
  bool quickBuy = false;
};

// What a waiting quick purchase is for.
struct KKQUICKPAYDATA {
  int payType = 0;
  std::string propsPackId;
  int count = 0;
};

}  // namespace quorvel
