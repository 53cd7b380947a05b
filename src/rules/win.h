#pragma once

#include <array>
#include <memory>
#include <optional>

#include "rules/meld.h"
#include "rules/rule_info.h"
#include "rules/split_search.h"
#include "rules/win_records.h"

namespace quorvel {

// The answer of a win check. The lists are empty unless the hand won.
struct WinResult {
  bool won = false;
  bool nearWin = false;  // some grouping is complete, but a little short of hu-xi
  Melds hand{};          // the best grouping, the winning card included
  Melds laid{};          // the laid melds as they stand after the card
  CardIds winCards{};    // the meld that the card completed
  KKWangbaHuType wildWin = KKWangbaHuType::kNone;

  explicit operator bool() const { return won; }

  // Neither a win nor a near one. The lists keep their storage, and whatever they held, for a check that is written
  // over this one: a list of many checks then copies its melds into storage that is there already.
  void refuse() {
    won = false;
    nearWin = false;
    wildWin = KKWangbaHuType::kNone;
  }
  // As a check of its own returns it: with empty lists unless the hand won.
  void emptyUnlessWon() {
    if (won) return;
    hand.clear();
    laid.clear();
    winCards.clear();
  }
};

namespace CardsUtil {

inline SplitRules splitRulesOf(PLAYTYPE playType) {
  return playType == PLAYTYPE::kHengyangSix ? SplitRules::kWith1510 : SplitRules::kOrdinary;
}
// Kans and tis of the hand are never broken up, so they take no part in the search.
inline CardCounts withoutFixedGroups(CardCounts cards) {
  cards.removeThreesAndFours();
  return cards;
}

// Does `card`, arriving by `entry`, complete a win? A pao or peng that does not is tried again as a plain card.
// With `useTing` the hand's melds are taken as grouped, and the card may only complete one of them.
WinResult judgeIsCanWin(int card, const Melds& hand, const Melds& laid, EnterType entry, PLAYTYPE playType,
                        bool selfDrawn = false, bool useTing = false);
// As judgeIsCanWin, for a caller that checks many cards: the answer is written over `result`, whose storage is kept
// from one check to the next. Unless the hand won, only `won` and `nearWin` are the answer, and the lists hold
// anything.
void judgeIsCanWin(WinResult& result, int card, const Melds& hand, const Melds& laid, EnterType entry,
                   PLAYTYPE playType, bool selfDrawn = false, bool useTing = false);
// Does the hand win as it stands?
WinResult canHu(const Melds& hand, const Melds& laid, PLAYTYPE playType, bool preGrouped = false);

// The win check of crooked hu. Card 0 tests the hand as it stands.
WinResult check_hu(CardIds hand, const Melds& laid, int card, EnterType entry, bool selfDrawn);

// The win check for hands that may hold wild cards. Of all groupings and substitutes, the best score wins.
WinResult yzJudgeIsCanWin(int card, const Melds& hand, const Melds& laid, EnterType entry, PLAYTYPE playType,
                          bool selfDrawn, const __KKFANXINGDATA__& turned = {}, const KKRULECONFIGE& config = {},
                          bool useTing = false);

// yzJudgeIsCanWin of every kind of card by the plain entry, by the slot of the card, with one search for all of them.
using PlainWins = std::array<WinResult, kCardKinds.size()>;
PlainWins yzJudgePlainWins(const Melds& hand, const Melds& laid, PLAYTYPE playType, bool selfDrawn);
// The plain answers of one hand as WildWins keeps them.
struct PlainAnswers;
// What the other entries' attempts on one hand share.
struct EntrySetUp;

// The answers of yzJudgeIsCanWin for one hand, many cards and ways of arriving, each as it would give them: the plain
// entry of all cards is asked of one search, also where a pao or peng that does not win tries the card again.
class WildWins {
 public:
  WildWins(const Melds& hand, const Melds& laid, PLAYTYPE playType, bool selfDrawn);
  WildWins(const WildWins&) = delete;
  WildWins& operator=(const WildWins&) = delete;
  ~WildWins();

  WinResult of(int card, EnterType entry);
  // As `of`, without a copy: the answer stands until the next call, and its lists are those of a win only if it won.
  // It lacks its winning cards, and the laid melds of an answer of the plain search (see `foundPlain`) are the hand's.
  const WinResult& find(int card, EnterType entry);
  // Whether the last answer of `find` was one of the plain search.
  bool foundPlain() const { return plainFound_; }

  // As `find`, except that the hand of an answer that won may be left unbuilt: that of the plain search until
  // `plainHand` asks for it, what its scoring reads of it otherwise being `plainReading`; that of another entry while
  // `otherUnbuilt` tells so, likewise with `otherHand` and `otherReading`.
  const WinResult& findUnbuilt(int card, EnterType entry);
  struct PlainReading {
    int huXi = 0;            // of the hand's melds
    int substitutedRed = 0;  // of the cards that its wild cards stand for
  };
  // Of the plain win of a card that `findUnbuilt` has found to win by it.
  PlainReading plainReading(int card) const { return plainReadings_[CardCounts::slotOf(card)]; }
  const Melds& plainHand(int card);
  // Whether the last answer of `findUnbuilt` is a win of another entry whose hand is not built yet.
  bool otherUnbuilt() const { return otherUnbuilt_; }
  struct OtherReading {
    int huXi = 0;            // of the hand's melds and the answer's laid melds
    int substitutedRed = 0;  // of the cards that the hand's wild cards stand for
  };
  OtherReading otherReading() const;
  const Melds& otherHand();

 private:
  const WinResult& plain(int slot);

  const Melds& hand_;
  const Melds& laid_;
  PLAYTYPE playType_;
  bool selfDrawn_;
  std::unique_ptr<PlainAnswers> plain_;          // once asked, in storage that the thread keeps for the next
  std::unique_ptr<EntrySetUp> setUp_;            // likewise
  const PlainReading* plainReadings_ = nullptr;  // its, by slot
  WinResult other_;                              // the last answer that is not a plain one
  bool otherUnbuilt_ = false;                    // whose hand is kept in the set-up, unbuilt
  bool plainFound_ = false;
};

// judgeIsCanWin, or the wild-card check in Yongzhou.
WinResult tingCanhu(int card, const Melds& hand, const Melds& laid, EnterType entry, PLAYTYPE playType, bool useTing);
// Tries the candidates in turn, each in every way it can arrive; `entry` receives the way that won. With `checkDoor`
// a win by peng or wei counts only if the pair stands as a column of its own. Never wins in crooked hu.
WinResult judgeIsHuByOrder(const CardIds& candidates, const Melds& hand, const Melds& laid, PLAYTYPE playType,
                           EnterType& entry, bool checkDoor);
bool judgeIsDoor(int card, const Melds& hand, EnterType entry);

// A dealt hand that wins at once: three ti, or five ti and kan.
bool judgeIsNecessarySkyWin(const Melds& hand);
// A dealt hand of five or more melds with nothing but ti, kan and wild cards.
bool judge7Ridge5Lift(const Melds& hand, CardIds cards);

}  // namespace CardsUtil
}  // namespace quorvel
