#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/records/game_result.h"

namespace quorvel {

// One player's total of a blood-flow match.
struct KKXLRESULTITEM {
  UserId userId = 0;
  std::string nickname;
  bool won = false;
  int cost = 0;
  std::int64_t moneyChange = 0;
  int handsWon = 0;
  int faceId = 0;
  std::string avatarUrl;
  std::vector<KKWATERITTEM> water;
  std::vector<int> remainCards;
  int loseCondition = 0;
};

// The total of a blood-flow match.
struct KKXLRESULT {
  std::vector<KKXLRESULTITEM> items;  // In the order of the screen seats.
  KKCONTINUEWINRESULTINFO winStreak;
};

// What one loser pays at the end of a series.
struct RESULTMONEYCHGITEM {
  UserId loser = 0;
  std::int64_t money = 0;
};

// One player's total of a series.
struct KKCLASSICALTOTALRESULT {
  UserId userId = 0;
  bool bigWinner = false;
  bool playTuo = false;  // Raised the stakes.
  int totalAccrual = 0;
  int resultAccrual = 0;  // Rounded.
  std::int64_t moneyChange = 0;
  std::int64_t moneyTotal = 0;
  std::int64_t moneyShould = 0;
  std::vector<RESULTMONEYCHGITEM> payments;
};

// The total of a series of hands.
struct KKCONTINUOUSRESULT {
  PLAYTYPE playType{};
  int resultReason = 0;
  int totalHands = 0;
  int cost = 0;
  int base = 0;
  std::vector<KKCLASSICALTOTALRESULT> rows;  // In the order of the screen seats.
  bool supportPlayTuo = false;
  KKCONTINUEWINRESULTINFO winStreak;
};

// One player's total at a friends' table.
struct KKTOTALRESULTUSER {
  UserId userId = 0;
  int faceId = 0;
  std::string avatarUrl;
  std::string nickname;
  int wins = 0;
  int selfDraws = 0;
  int maxScore = 0;
  int fangPao = 0;
  int maxWinStreak = 0;
  int totalScore = 0;
};

// The total of a friends' table.
struct KKTOTALRESULT {
  UserId owner = 0;
  PLAYTYPE playType{};
  int tableNumber = 0;
  std::vector<KKTOTALRESULTUSER> users;
};

}  // namespace quorvel
