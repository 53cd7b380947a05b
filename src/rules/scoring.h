#pragma once

#include <algorithm>
#include <optional>

#include "rules/meld.h"
#include "rules/rule_info.h"
#include "rules/win_records.h"

namespace quorvel {

// A winning grouping and how it came about. It only refers to the melds.
struct WinSituation {
  const Melds& hand;
  const Melds& laid;
  const Melds& preHand;  // before the winning card
  const Melds& preLaid;
  KKResultType resultType = KKResultType::kOrdinary;
  bool seaBottom = false;  // won on the last card of the stock
  bool selfDraw = false;
  bool fangPao = false;  // won on another player's discard
  bool tiAtDeal = false;
  KKWangbaHuType wildWin = KKWangbaHuType::kNone;
  int discards = 0;   // cards played so far
  int redCards = -1;  // of the melds, as getRedWordCountFromCards counts them, where the caller knows it
};

struct Scoring {
  int multiplier = 1;
  std::vector<KKREASONWINTYPE> patterns{};  // those met, with the values they reached
};

namespace CardsUtil {

// Multiplies two parts of a score. A server's configuration may hold any value, so the result saturates.
inline int scoreProduct(int a, int b) {
  constexpr long long kLimit = 50'000'000;  // leaves room to add up a whole list of patterns
  return static_cast<int>(std::clamp(1LL * a * b, -kLimit, kLimit));
}

// The pattern with the value it reaches, if the win shows it.
std::optional<KKREASONWINTYPE> checkSoring(const KKREASONWINTYPE& pattern, const WinSituation& win);
Scoring getScoring(const WinSituation& win, const KKRULECONFIGE& config);
// As getScoring's multiplier, without listing the patterns.
int getMultiplier(const WinSituation& win, const KKRULECONFIGE& config);

// getMultiplier of the wins of one configuration, for a caller that scores many. Where the configuration's patterns
// read no more of a win than how it came about and its red, big and small cards, each set of those is judged once.
class Multipliers {
 public:
  explicit Multipliers(const KKRULECONFIGE& config) : config_(config) {}

  int of(const WinSituation& win);
  // Where the patterns read no more of a win than how it came about and its red cards, a number of the configuration
  // that no other configuration is given on this thread: 0 for none. Otherwise nothing.
  std::optional<unsigned> byRedAlone();

 private:
  struct Known;
  static Known& known();
  void judgeUnderConfig();

  const KKRULECONFIGE& config_;
  Known* known_ = nullptr;  // the thread's, once asked
  unsigned under_ = 0;      // the configuration under which they were judged when last asked
};

// Hu-xi as tun, the unit of the score; the same with what the rule set adds for a win.
int getStoreCount(int huXi, PLAYTYPE playType);
int getTotalStoreCount(int huXi, bool selfDraw, PLAYTYPE playType);
// Up to the next multiple of five.
int getAccrualCrook(int huXi);
// The hu-xi that the patterns add.
int getAccrualByWinType(const std::vector<KKREASONWINTYPE>& patterns);
// Under a great pattern of crooked hu only kans, crooks and sleeks count their hu-xi. Whether a win holding a single
// card is such a pattern is the caller's choice.
bool hasGreatCrookPattern(const std::vector<KKREASONWINTYPE>& patterns, bool countSingleCardWin);
int getGreatCrookHuXi(const Melds& hand, const Melds& laid);
// The tun that the turned-up cards add. Appends each counted card to `turned.hits`.
int yzGetTunNum(__KKFANXINGDATA__& turned, const Melds& hand, const Melds& laid, const Melds& fixed, bool countWild);

}  // namespace CardsUtil
}  // namespace quorvel
