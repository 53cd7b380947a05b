#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/meld.h"
#include "rules/rule_info.h"
#include "rules/win_records.h"

namespace quorvel {

class Rules;
class RulesCrook;

enum class ResultKind { kNoWinner = -1, kInPlay = 0, kAtStart = 1 };

// What a hand that has ended is worth: who won and how, and what each seat gains or pays for it, in points. Offline
// and online tables score their hands by it alike.
struct HandScore {
  static constexpr int kNoWinner = -1;

  int winSeat = kNoWinner;
  int type = kNoWinner;  // KKResultType of the win
  int accrual = 0;
  int baseTun = 0;
  int totalTun = 0;
  int totalFan = 0;
  int totalMult = 0;
  std::vector<KKREASONWINTYPE> patterns;
  Melds hand, laid;                          // the winner's
  std::optional<__KKFANXINGDATA__> fanXing;  // the cards turned up for the win, with those that counted
  std::optional<int> discarder;              // whose played card was won on
  // By seat, empty when a hand that nobody won moves nothing: what the seat gains in multiples of the total multiple,
  // and beside that what a hand without a winner moves for the wild cards left in the hands.
  std::vector<int> shares;
  std::vector<std::int64_t> fines;

  bool listsSeats() const { return !shares.empty(); }
  std::int64_t pointsOf(int seat, int totalMultiple) const {
    return std::int64_t{shares.at(seat)} * totalMultiple + fines.at(seat);
  }
  std::int64_t pointsOf(int seat) const { return pointsOf(seat, totalMult); }
};

HandScore scoreHand(const Rules& referee, ResultKind kind);
// Crooked hu counts its hu-xi up to the next five, and pays no tun.
HandScore scoreCrookHand(const RulesCrook& referee, ResultKind kind);

}  // namespace quorvel
