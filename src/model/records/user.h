#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/core/gender.h"
#include "model/records/user_id.h"

namespace quorvel {

// A user's profile.
struct KKUSERINFO {
  UserId userId = 0;
  std::string nickname;
  int faceId = 0;
  GENDER gender = GENDER::kMale;
  int mailBoxTime = 0;
  std::string mobile;
  std::string createTime;
  int userInfoTime = 0;
  int mobileTime = 0;
  std::string accountName;
  std::int64_t coins = 0;
  std::string email;
  std::string avatar;
  std::string avatarUrl;
};

// Where a player who ran out of beans in a blood-flow match stands.
enum GiveUpState : int { kGiveUpNone = 0, kGiveUpThinking = 1, kGiveUpRecharging = 2, kGivenUp = 3 };

// A user's beans and game statistics.
struct KKGAMEINFO {
  UserId userId = 0;
  std::string nickname;
  std::int64_t money = 0;
  int friendScore = 0;  // Running score in a friends' room.
  int breaks = 0;
  int score = 0;
  int escapes = 0;
  int wins = 0;
  int losses = 0;
  int draws = 0;
  int accrual = 0;  // The hu-xi shown at the seat.
  int charm = 0;
  std::string ip;
  bool offline = false;
  int runningDays = 0;
  int winStreak = 0;  // The current streak of this week.
  int giveUpState = kGiveUpNone;
  int giveUpSeconds = 0;
};

// One user's statistics as the server reports them, and the coins where it gives them.
struct ReportedGameInfo {
  KKGAMEINFO statistics;
  std::optional<std::int64_t> coins;
};

// Profile and statistics of one user as heads and dialogs show them.
struct KKDISPLAYEDINFO {
  UserId userId = 0;
  std::string nickname;
  int faceId = 0;
  GENDER gender = GENDER::kMale;
  std::int64_t coins = 0;
  std::int64_t money = 0;
  int friendScore = 0;
  int breaks = 0;
  int score = 0;
  int escapes = 0;
  int wins = 0;
  int losses = 0;
  int draws = 0;
  std::string winRate;
  std::string breakRate;
  int accrual = 0;
  int charm = 0;
  int runningDays = 0;
  std::string avatar;
  std::string avatarUrl;
  int winStreak = 0;
};

enum RealNameState : int {
  kRealNameUnknown = -1,
  kRealNameNotRegistered = 0,
  kRealNameUnderReview = 1,
  kRealNameRegistered = 2,
  kRealNameFailed = 3,
};

// The real-name levels of an account from 2 to 4 demand a registration; 4 grants some play time until then.
inline constexpr int kRealNameAllowanceLevel = 4;
constexpr bool demandsRealName(int level) { return level >= 2 && level <= kRealNameAllowanceLevel; }

// The local player's real-name registration.
struct KKREALNAMEINFO {
  int state = kRealNameUnknown;
  std::string idNumber;
  std::string name;
  std::string refreshTime;
  std::string description;  // Why the registration failed.
  bool adult = false;
  int level = -1;

  bool needsRegistration() const { return state == kRealNameNotRegistered || state == kRealNameFailed; }
};

// Today's alms for a bankrupt player.
struct KKFREECHARGE {
  int current = 0;
  int total = 0;
  std::int64_t money = 0;
  bool unlimited = false;
};

// An account remembered on this device.
struct KKACCOUNTINFO {
  std::string accountName;
  std::string password;
  std::string nickname;
  int faceId = 0;
  UserId userId = 0;
  int vipType = 0;
  int vipLevel = 0;
  int vipYearStatus = 0;
  int headFrameType = 0;
  std::string avatarUrl;
  std::string avatar;
};

}  // namespace quorvel
