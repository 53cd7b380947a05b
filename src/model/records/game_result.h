#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/records/table_enums.h"
#include "model/records/user_id.h"
#include "rules/meld.h"
#include "rules/play_type.h"
#include "rules/rule_info.h"
#include "rules/win_records.h"

namespace quorvel {

// One meld of a winning hand.
struct KKCARDINFO {
  int type = -1;
  int value = 0;  // Its hu-xi.
  std::vector<int> cards;
};

using __KKCARDINFO__ = KKCARDINFO;

// One player's row in the result of a hand.
struct KKPLAYINFO {
  UserId userId = 0;
  int faceId = 0;
  std::string avatarUrl;
  std::int64_t moneyChange = 0;
  std::int64_t moneyTotal = 0;
  int scoreChange = 0;
  int scoreTotal = 0;
  std::vector<int> remainCards;
  std::string nickname;
  SEAT seat = kOwnSeat;
  bool fangPao = false;  // This player's discard made the win.
  bool limit = false;
  std::int64_t shouldPay = 0;
  std::int64_t actuallyPaid = 0;
  int accrualChange = 0;
  int accrualTotal = 0;
  int loseCondition = 0;
};

// What the protection of the local player's win streak did.
struct KKCONTINUEWINRESULTINFO {
  int code = -1;
  int propId = -1;
  int useNum = 0;
  std::string reason;
};

// The cards of a computer player, shown when an offline hand is over.
struct RevealedCards {
  std::vector<CardsType> hand;
  std::vector<CardsType> melds;
};

// The result of one hand.
struct KKGAMERESULT {
  static constexpr int kNoWinner = -1;

  int number = 0;  // Of the hand, in the record of a past table.
  UserId win = 0;
  int cost = 0;
  int base = 0;
  int type = 0;  // 0 ordinary, 1 heavenly, 2 earthly, or kNoWinner.
  SEAT winSeat = kOwnSeat;
  int accrual = 0;
  int base_tun = 0;
  int total_tun = 0;
  int total_fan = 0;
  int total_mult = 0;
  __KKFANXINGDATA__ fanxing;
  std::vector<KKCARDINFO> card_list;
  std::vector<int> remain_cards;  // What was left of the stock.
  std::vector<KKREASONWINTYPE> mt_list;
  std::vector<KKPLAYINFO> player_list;
  std::vector<int> hu_cards;
  int curcard = 0;
  int tableStatus = 0;                    // In the record of a past table.
  std::array<RevealedCards, 4> revealed;  // By seat; offline only.
  PLAYTYPE playtype{};
  bool over = false;  // The series ends with this hand.
  KKCONTINUEWINRESULTINFO winStreak;
};

// One win in the running score of a blood-flow match.
struct KKWATERITTEM {
  std::vector<KKREASONWINTYPE> mt_list;
  int total_mult = 0;
  std::int64_t moneyChange = 0;  // Of the player whose list this is.
  UserId userId = 0;
  SEAT winSeat = kOwnSeat;
  std::vector<KKCARDINFO> card_list;
  std::vector<int> hu_cards;
  int curcard = 0;
  bool anyFangPao = false;
  int total_tun = 0;
  int total_fan = 0;
};

}  // namespace quorvel
