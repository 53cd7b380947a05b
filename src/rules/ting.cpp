#include "rules/ting.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>

#include "rules/card_entry.h"
#include "rules/legality.h"
#include "rules/patterns.h"
#include "rules/scoring.h"
#include "rules/win.h"

namespace quorvel::TingUtil {
namespace {

using namespace CardsUtil;
using enum EnterType;

// Whether a card is red, by a table for the ids that cards have.
constexpr auto kRedIds = [] {
  std::array<bool, 512> red{};
  for (int id = 0; id < std::ssize(red); ++id) red[static_cast<std::size_t>(id)] = isRed(id);
  return red;
}();
bool isRedId(int card) {
  return static_cast<unsigned>(card) < kRedIds.size() ? kRedIds[static_cast<std::size_t>(card)] : isRed(card);
}

// Calls `visit` with each card once, in the order given.
template <class Visit>
void forEachDistinct(const CardIds& cards, Visit visit) {
  std::uint32_t seen = 0;  // by slot, for the ids that are cards
  for (auto card = cards.begin(); card != cards.end(); ++card) {
    const int slot = CardCounts::slotOf(*card);
    if (slot == CardCounts::kStraySlot) {
      if (std::find(cards.begin(), card, *card) == card) visit(*card);
    } else if ((seen >> slot & 1) == 0) {
      seen |= std::uint32_t{1} << slot;
      visit(*card);
    }
  }
}

CardIds distinct(const CardIds& cards) {
  CardIds once;
  once.reserve(cards.size());
  forEachDistinct(cards, [&](int card) { once.push_back(card); });
  return once;
}

// The ti or wei that drawing the card would force; plain if there is none.
EnterType ownDrawEntry(int card, const Melds& hand, const Melds& laid) {
  if (judgeIsCanLiftFromHandCards(card, hand) != -1) return kTiFromHand;
  if (judgeIsCanLiftFromEnterCards(card, laid) != -1) return kTiFromWei;
  return judgeIsCanLean(card, hand) != -1 ? kWei : kPlain;
}

// The smallest and the largest multiple over the ways in which one card wins.
struct MultipleRange {
  // True if it is the smallest so far; 0 is no win.
  bool add(int multiple) {
    most = std::max(most, multiple);
    if (multiple == 0 || (least != 0 && multiple >= least)) return false;
    least = multiple;
    return true;
  }

  int least = 0;
  int most = 0;
};

// What the scores of wins with wild cards are made of, as the thread has worked them out under one configuration, rule
// set and way of coming about, their context, where the patterns read no more of a win than how it came about and its
// red cards: the multiplier of each count of red cards, part of the wild cards and whether the win is the player's own
// draw, and the tun of each hu-xi, with and without the own draw.
class KnownWildScores {
 public:
  static constexpr int kMostRed = 31;
  static constexpr int kMostHuXi = 127;

  // The thread's, for the context; those of another context are forgotten.
  static KnownWildScores& under(std::uint64_t context) {
    thread_local KnownWildScores known;
    if (!known.context_ || *known.context_ != context) {
      known.multipliers_.fill(kUnknown);
      known.tuns_.fill(kUnknown);
      known.context_ = context;
    }
    return known;
  }

  // Whether a win of so many red cards, with that part of the wild cards, is one whose multiplier is kept.
  static bool holds(int red, KKWangbaHuType wildWin) {
    return static_cast<unsigned>(red) <= kMostRed && static_cast<unsigned>(wildWin) < 4;
  }
  // The score of a win, if both its parts are known.
  std::optional<int> find(int huXi, int red, KKWangbaHuType wildWin, bool selfDraw) const {
    if (!holds(red, wildWin) || static_cast<unsigned>(huXi) > kMostHuXi) return std::nullopt;
    const int multiplier = multipliers_[multiplierAt(red, wildWin, selfDraw)];
    const int tun = tuns_[tunAt(huXi, selfDraw)];
    if (multiplier == kUnknown || tun == kUnknown) return std::nullopt;
    return scoreProduct(tun, multiplier);
  }
  // The score of a win that `holds`, with the parts that are not known yet worked out by `multiplier()` and `tun()`.
  template <class Multiplier, class Tun>
  int learn(int huXi, int red, KKWangbaHuType wildWin, bool selfDraw, Multiplier multiplier, Tun tun) {
    int& known = multipliers_[multiplierAt(red, wildWin, selfDraw)];
    if (known == kUnknown) known = multiplier();
    if (static_cast<unsigned>(huXi) > kMostHuXi) return scoreProduct(tun(), known);
    int& tunOf = tuns_[tunAt(huXi, selfDraw)];
    if (tunOf == kUnknown) tunOf = tun();
    return scoreProduct(tunOf, known);
  }

 private:
  // A value that is worked out again wherever it is met: none that is found is lost.
  static constexpr int kUnknown = std::numeric_limits<int>::min();

  static std::size_t multiplierAt(int red, KKWangbaHuType wildWin, bool selfDraw) {
    return static_cast<std::size_t>(red) | static_cast<std::size_t>(wildWin) << 5 | std::size_t{selfDraw} << 7;
  }
  static std::size_t tunAt(int huXi, bool selfDraw) {
    return static_cast<std::size_t>(huXi) | std::size_t{selfDraw} << 7;
  }

  std::optional<std::uint64_t> context_;
  std::array<int, (kMostRed + 1) * 4 * 2> multipliers_{};
  std::array<int, (kMostHuXi + 1) * 2> tuns_{};
};

// The storage of the answers of an analysis, which the thread keeps from one analysis to the next, so that the melds of
// each are written over those of the hand before.
WinResult& spareAnswer() {
  thread_local WinResult spare;
  return spare;
}

// Scores the cards that one hand waits on.
class Analysis {
 public:
  // `manyCards` if more than one card will be analysed.
  Analysis(const Melds& hand, const Melds& laid, const KKRULECONFIGE& config, PLAYTYPE playType,
           const KKATTACHTINGINFO& info, bool selfDrawn, bool bestCase, bool manyCards)
      : hand_(hand),
        laid_(laid),
        config_(config),
        playType_(playType),
        info_(info.detailed ? info : KKATTACHTINGINFO{}),
        selfDrawn_(selfDrawn),
        bestCase_(bestCase),
        manyCards_(manyCards),
        held_(hand),
        loose_(withoutFixedGroups(held_)),
        laidCounts_(laid),
        wild_(usesWildCards(playType)),
        doors_(getDoorByPlayType(playType)),
        refusable_(playType != PLAYTYPE::kYueyang && !wild_ && std::ssize(laid) < doors_ && loose_.of(kWildCard) == 0),
        // Past a field's most copies, a card is counted among the strays.
        wildsMakeOwnDraw_(playType == PLAYTYPE::kYongzhou &&
                          (held_.of(kWildCard) > 0 || (held_.strays() > 0 && getCardsCountByID(kWildCard, hand) > 0))),
        meldSlots_(meldSlotsOf(hand, laid)),
        found_(std::move(spareAnswer())) {}
  Analysis(const Analysis&) = delete;
  Analysis& operator=(const Analysis&) = delete;
  ~Analysis() { spareAnswer() = std::move(found_); }

  void analyse(int card, TingMap& waiting, CardIds& nearWins) {
    if (cannotComplete(card)) return;
    card_ = card;
    won_ = nearWin_ = false;
    pairTaken_.reset();
    const KKTINGDATA data = playType_ == PLAYTYPE::kYueyang ? analyseCrook() : analyseEntries();
    if (won_) {
      if (wonCount_ == wonCards_.cards.size()) placeWon(waiting);
      std::construct_at(&wonCards_.cards[wonCount_++], card, data);
    } else if (nearWin_) {
      nearWins.push_back(card);
    }
  }

  // Places the cards won since the last call in the list.
  void placeWon(TingMap& waiting) {
    if (wonCount_ == 0) return;
    const std::span won(wonCards_.cards.data(), wonCount_);
    wonCount_ = 0;
    // Each card is analysed once, and most lists of candidates come in order.
    const auto byCard = [](const TingMap::value_type& one, const TingMap::value_type& other) {
      return one.first < other.first;
    };
    if (!std::is_sorted(won.begin(), won.end(), byCard)) std::sort(won.begin(), won.end(), byCard);
    if (waiting.empty()) return waiting.assign(won);
    for (const auto& [card, data] : won) waiting.emplace(card, data);
  }

 private:
  // The quick refusal of the plain search, made once for the hand: a card that can only join it, and with which its
  // loose cards split into no groups, neither wins nor nearly wins.
  bool cannotComplete(int card) {
    if (!refusable_) return false;
    // A kan, a ti or a pair of the card in the hand needs a copy of it there.
    const bool onlyPlain = held_.of(card) > 0 ? ownEntryOf(card) == kPlain
                                              : !mayBeLaid(card) || judgeIsCanLiftFromEnterCards(card, laid_) == -1;
    if (!onlyPlain || raisesThree(card)) return false;
    return !splitsWith(card);
  }

  // For a card that can only join the hand, with wild cards: the plain win that the one search of every card found,
  // which is the only way in which it arrives, scored as `scoreEntries` would.
  KKTINGDATA scorePlainWild() {
    const WinResult& win = findWild(kPlain);
    // Most cards that the hand does not wait on are known so without scoring.
    nearWin_ = win.nearWin;
    if (!win.won) return {};
    return scorePlainWin(win);
  }

  // Out of line, so that the pass over the cards that lose stays small.
  [[gnu::noinline]] KKTINGDATA scorePlainWin(const WinResult& win) {
    won_ = true;
    foundPlain_ = wildWins_->foundPlain();
    foundLaid_ = foundPlain_ ? &laid_ : &win.laid;
    // Such a card is no wild card, and the plain entry is not the player's own: `scoreWildWin` of what it found.
    const bool selfDraw = wildsMakeOwnDraw_ || info_.selfDraw;
    const bool concealed = info_.selfDraw && info_.firstDraw;
    MultipleRange range;
    range.add(foundPlain_ && !concealed ? scoreFoundPlain(win, selfDraw) : multipleOf(win, kPlain));
    const int multiple = bestCase_ ? range.most : range.least;
    return {multiple, card_ == kWildCard || mustBeOwnDraw(kPlain), false};
  }

  // The answer of the wild searches for the card by the entry; it stands until the next.
  const WinResult& findWild(EnterType entry) {
    if (card_ != wildFoundCard_ || entry != wildFoundEntry_) {
      if (!wildWins_) wildWins_.emplace(hand_, laid_, playType_, selfDrawn_);
      wildFound_ = &wildWins_->findUnbuilt(card_, entry);
      wildFoundCard_ = card_;
      wildFoundEntry_ = entry;
    }
    return *wildFound_;
  }

  // As `raisesLaidThree`.
  bool raisesThree(int card) const {
    const int slot = CardCounts::slotOf(card);
    if (slot != CardCounts::kStraySlot) return (meldSlots_.raisesLaid >> slot & 1) != 0;
    return mayBeLaid(card) && raisesLaidThree(card, laid_);
  }

  // As `ownDrawEntry`, with the melds and the pair read off what was counted once.
  EnterType ownEntryOf(int card) const {
    const int slot = CardCounts::slotOf(card);
    if (slot == CardCounts::kStraySlot) return ownEntryOfStray(card);
    if ((meldSlots_.kans >> slot & 1) != 0) return kTiFromHand;
    if ((meldSlots_.liftsLaid >> slot & 1) != 0) return kTiFromWei;
    return held_.of(card) == 2 ? kWei : kPlain;
  }

  EnterType ownEntryOfStray(int card) const {
    if (mayBeKan(card) && judgeIsCanLiftFromHandCards(card, hand_) != -1) return kTiFromHand;
    if (mayBeLaid(card) && judgeIsCanLiftFromEnterCards(card, laid_) != -1) return kTiFromWei;
    return judgeIsCanLean(card, hand_) != -1 ? kWei : kPlain;
  }

  // The slots of the cards that the melds let a drawn or discarded copy join, as bits. Melds of ids that are no cards
  // are left out: those ids are looked for in the melds themselves.
  struct MeldSlots {
    std::uint32_t kans = 0;        // a kan in the hand, which it makes a ti
    std::uint32_t liftsLaid = 0;   // a laid wei or crook, which it makes a ti
    std::uint32_t raisesLaid = 0;  // a laid wei or peng, which it raises to four
  };
  static MeldSlots meldSlotsOf(const Melds& hand, const Melds& laid) {
    MeldSlots slots;
    const auto bitOf = [](const CardsType& meld) {
      const int slot = meld.cards.empty() ? CardCounts::kStraySlot : CardCounts::slotOf(meld.cards[0]);
      return slot == CardCounts::kStraySlot ? std::uint32_t{0} : std::uint32_t{1} << slot;
    };
    for (const CardsType& meld : hand) {
      if (isKan(meld.type) && isOfAKind(meld.cards, 3)) slots.kans |= bitOf(meld);
    }
    for (const CardsType& meld : laid) {
      if (isAnyWei(meld.type) || meld.type == CardType::kCrook) slots.liftsLaid |= bitOf(meld);
      if (isAnyWei(meld.type) || isPeng(meld.type)) slots.raisesLaid |= bitOf(meld);
    }
    return slots;
  }

  // A kan of the card in the hand, or a meld of it among the laid ones, needs copies of it there; most cards have none,
  // and are not looked for.
  bool mayBeKan(int card) const { return held_.strays() > 0 || held_.of(card) >= 3; }
  bool mayBeLaid(int card) const { return laidCounts_.strays() > 0 || laidCounts_.of(card) > 0; }

  // Whether the loose cards with the card split into groups. One search answers it for every card.
  bool splitsWith(int card) {
    if (!completing_) {
      std::uint32_t slots = completingSlots(loose_, splitRulesOf(playType_));
      // A slot that is full already cannot take another copy.
      const std::uint64_t word = loose_.word();
      for (std::uint64_t full = word & (word >> 1) & (word >> 2) & CardCounts::kLowBits; full != 0; full &= full - 1) {
        slots &= ~(std::uint32_t{1} << (std::countr_zero(full) / CardCounts::kBits));
      }
      completing_ = slots;
    }
    return (*completing_ >> CardCounts::slotOf(card) & 1) != 0;
  }

  // Whether the plain win check refuses the card by this entry before it searches, with neither a win nor a near
  // one. The refusals are those of the check itself, made from what is known of the hand already.
  bool refusedUnsearched(EnterType entry) {
    const bool meldRefused = std::ssize(laid_) + 1 < doors_ && !meldSplits(entry);
    const bool searchRefused =
        std::ssize(laid_) < doors_ && card_ != kWildCard && loose_.of(kWildCard) == 0 && !splitsWith(card_);
    if (isOwnDrawEntry(entry) || entry == kTiInHand) return meldRefused;
    if (isDeclinableEntry(entry)) return meldRefused && searchRefused;
    return entry == kPlain ? searchRefused : true;
  }

  // Whether what stays in the hand once the card has made its meld splits, or holds a wild card.
  bool meldSplits(EnterType entry) {
    if (entry != kWei && entry != kPeng) {
      if (!looseSplits_) looseSplits_ = loose_.of(kWildCard) > 0 || canSplit(loose_, splitRulesOf(playType_));
      return *looseSplits_;
    }
    if (!pairTaken_) {
      CardCounts rest = held_;
      rest.remove(card_, 2);
      rest = withoutFixedGroups(rest);
      pairTaken_ = rest.of(kWildCard) > 0 || canSplit(rest, splitRulesOf(playType_));
    }
    return *pairTaken_;
  }

  KKTINGDATA analyseCrook() {
    const int plain = getMixMultipleCrook(kPlain);
    const bool triesCrook = (plain == 0 || selfDrawn_) && getCardsCountByID(card_, hand_) >= 2;
    MultipleRange range;
    range.add(plain);
    const bool byCrook = triesCrook && range.add(getMixMultipleCrook(kCrook));
    return {.multiple = bestCase_ ? range.most : range.least, .byOwnDraw = byCrook};
  }

  KKTINGDATA analyseEntries() {
    const EnterType ownEntry = ownEntryOf(card_);
    const bool raises = raisesThree(card_);
    if (ownEntry == kPlain && !raises && wild_ && manyCards_) return scorePlainWild();
    return scoreEntries(ownEntry, raises);
  }

  // The card by each way in which it can arrive.
  KKTINGDATA scoreEntries(EnterType ownEntry, bool raises) {
    const bool triesPao = !selfDrawn_ && ownEntry == kTiFromHand;
    const bool triesPeng = !selfDrawn_ && ownEntry == kWei;
    MultipleRange range;
    if (triesPao) range.add(getMixMultiple(kPaoFromHand, false));
    if (raises) range.add(getMixMultiple(kPaoFromLaid, selfDrawn_));
    if (triesPeng) range.add(getMixMultiple(kPeng, false));
    // The ti or wei is scored only where the pao or peng of the same cards does not win.
    const bool byOwnDraw = ownEntry != kPlain && range.least == 0 && range.add(getMixMultiple(ownEntry, selfDrawn_));
    // A pao or peng that does not win has tried the plain card already.
    if (!triesPao && !triesPeng) range.add(getMixMultiple(kPlain, selfDrawn_));
    if (!won_) return {};

    const int multiple = bestCase_ ? range.most : range.least;
    if (card_ == kWildCard || mustBeOwnDraw(kPlain)) return {multiple, true, false};
    const bool ownDrawFails = ownEntry != kPlain && !winsOwnDrawn(ownEntry);
    return {multiple, byOwnDraw && !ownDrawFails, ownDrawFails};
  }

  // As `CardsUtil::mustBeOwnDraw` of the card and the hand, which are the same for every entry.
  bool mustBeOwnDraw(EnterType entry) const {
    return isOwnDrawEntry(entry) || (playType_ == PLAYTYPE::kYongzhou && card_ == kWildCard) || wildsMakeOwnDraw_;
  }

  // The answer stands until the next search; its laid melds are those of `foundLaid_`.
  const WinResult& findWin(EnterType entry, bool selfDrawn) {
    foundLaid_ = &found_.laid;
    foundPlain_ = false;
    if (wild_) {
      // Many cards are asked of as few searches as can answer them.
      const WinResult* win = &found_;
      if (manyCards_ && selfDrawn == selfDrawn_) {
        win = &findWild(entry);
        foundPlain_ = wildWins_->foundPlain();
        foundLaid_ = foundPlain_ ? &laid_ : &win->laid;
      } else {
        found_ = yzJudgeIsCanWin(card_, hand_, laid_, entry, playType_, selfDrawn);
      }
      // With wild cards only the search of the player's own draw answers `winsOwnDrawn`.
      if (selfDrawn) remember(entry, win->won);
      return *win;
    }
    if (refusedUnsearched(entry)) {
      remember(entry, false);
      found_.won = found_.nearWin = false;
      return found_;
    }
    judgeIsCanWin(found_, card_, hand_, laid_, entry, playType_);
    remember(entry, found_.won);
    return found_;
  }

  // Whether the card drawn by the player himself wins by the entry. Without wild cards the search is the same
  // whoever drew it, and the card's last search by a meld may have answered it already; with them, its last search
  // by a meld on the player's own draw.
  bool winsOwnDrawn(EnterType entry) {
    if (card_ == searchedCard_ && entry == searchedEntry_) return searchedWon_;
    return findWin(entry, true).won;
  }

  // Keeps the answer of a search by a meld, the last of each card (with wild cards, of each on the player's own draw).
  void remember(EnterType entry, bool won) {
    if (entry == kPlain) return;
    searchedCard_ = card_;
    searchedEntry_ = entry;
    searchedWon_ = won;
  }

  bool note(const WinResult& win) {
    won_ = won_ || win.won;
    nearWin_ = nearWin_ || win.nearWin;
    return win.won;
  }

  WinSituation situationOf(const WinResult& win, const Melds& laid) const {
    return {.hand = win.hand,
            .laid = laid,
            .preHand = hand_,
            .preLaid = laid_,
            .resultType = info_.resultType,
            .seaBottom = info_.seaBottom,
            .selfDraw = info_.selfDraw,
            .fangPao = info_.byDiscard,
            .tiAtDeal = info_.tiAtDeal,
            .wildWin = win.wildWin};
  }

  static int huXiOf(const WinResult& win, const Melds& laid) {
    return getAccrualByHandCards(win.hand) + getAccrualByEnterCards(laid);
  }

  int getMixMultipleCrook(EnterType entry) {
    const WinResult win = check_hu(transformHandCardsToVector(hand_), laid_, card_, entry, info_.selfDraw);
    if (!note(win)) return 0;
    const Scoring scoring = getScoring(situationOf(win, win.laid), config_);
    const int huXi =
        hasGreatCrookPattern(scoring.patterns, true) ? getGreatCrookHuXi(hand_, laid_) : huXiOf(win, win.laid);
    return getAccrualCrook(scoring.multiplier == 1 ? huXi : huXi + scoring.multiplier);
  }

  int getMixMultiple(EnterType entry, bool selfDrawn) {
    const WinResult& win = findWin(entry, selfDrawn);
    return note(win) ? multipleOf(win, entry) : 0;
  }

  // Of a win that the last search found.
  int multipleOf(const WinResult& win, EnterType entry) {
    // The banker's extra card is his own, so the three that it makes is concealed.
    if (info_.selfDraw && info_.firstDraw) [[unlikely]]
      return multipleConcealed(win, entry);
    return score(win, *foundLaid_, entry);
  }
  [[gnu::noinline]] int multipleConcealed(const WinResult& win, EnterType entry) {
    Melds concealed = *foundLaid_;
    for (CardsType& meld : concealed) {
      if (isPeng(meld.type)) meld.type = meld.type == CardType::kSmallPeng ? CardType::kSmallKan : CardType::kBigKan;
    }
    return score(win, concealed, entry);
  }

  int score(const WinResult& win, const Melds& laid, EnterType entry) {
    return wild_ ? scoreWildWin(win, laid, entry) : scoreWin(win, laid);
  }

  // What every win with wild cards of the hand is scored with, worked out at the first.
  struct WildScoring {
    KnownWildScores* known = nullptr;  // none where the patterns read more of a win than its red cards
    int heldRed = 0;                   // of the hand's cards (not its readings) and the laid melds
    int laidHuXi = 0;                  // of the laid melds
  };
  const WildScoring& wildScoring() {
    if (!wildScoring_) [[unlikely]]
      wildScoring_ = wildScoringOf();
    return *wildScoring_;
  }
  [[gnu::noinline]] WildScoring wildScoringOf() {
    const std::optional<std::uint64_t> context = scoresContext();
    return {.known = context ? &KnownWildScores::under(*context) : nullptr,
            .heldRed = heldRed(),
            .laidHuXi = getAccrualByEnterCards(laid_)};
  }

  // The hand of an answer of the plain search is built only where the patterns read more of it than its red cards.
  int scoreWildWin(const WinResult& win, const Melds& laid, EnterType entry) {
    // Without the situation, only a ti, a wei or a wild card is surely the player's own. With it, so is a plain card
    // that he drew, as the hand's result counts it.
    const bool selfDraw = mustBeOwnDraw(entry) || info_.selfDraw;
    // Most wins are the plain search's, with the hand's own laid melds.
    if (!foundPlain_ || &laid != &laid_) [[unlikely]]
      return scoreBuiltWildWin(win, laid, selfDraw);
    return scoreFoundPlain(win, selfDraw);
  }
  // Of an answer of the plain search, with the hand's own laid melds.
  int scoreFoundPlain(const WinResult& win, bool selfDraw) {
    const WildScoring& scoring = wildScoring();
    const WildWins::PlainReading reading = wildWins_->plainReading(card_);
    const int red = redOfWin(reading.substitutedRed);
    const int huXi = reading.huXi + scoring.laidHuXi;
    if (scoring.known != nullptr) {
      // Most wins of a hand, and of the hands after it, score alike.
      if (const std::optional<int> known = scoring.known->find(huXi, red, win.wildWin, selfDraw)) return *known;
    }
    return scoreWildWin(win, laid_, selfDraw, red, huXi);
  }

  // As `scoreWildWin`, of an answer that is not the plain search's or is scored with other laid melds.
  [[gnu::noinline]] int scoreBuiltWildWin(const WinResult& win, const Melds& laid, bool selfDraw) {
    const WildScoring& scoring = wildScoring();
    const auto huXiWith = [&](int handHuXi) {
      return handHuXi + (&laid == &laid_ ? scoring.laidHuXi : getAccrualByEnterCards(laid));
    };
    int red = 0;
    int huXi = 0;
    if (foundPlain_) {
      const WildWins::PlainReading reading = wildWins_->plainReading(card_);
      red = redOfWin(reading.substitutedRed);
      huXi = huXiWith(reading.huXi);
    } else if (&win != &found_ && &laid == &win.laid && wildWins_->otherUnbuilt()) {
      // Another entry's answer, with its own laid melds: its hand is not built.
      const WildWins::OtherReading reading = wildWins_->otherReading();
      red = redOfWin(reading.substitutedRed);
      huXi = reading.huXi;
    } else {
      if (&win != &found_) wildWins_->otherHand();
      red = redOfWin(substitutedRedOf(win.hand));
      assert(red == redOf(win.hand) + redOf(laid));
      huXi = huXiWith(getAccrualByHandCards(win.hand));
    }
    if (scoring.known != nullptr) {
      if (const std::optional<int> known = scoring.known->find(huXi, red, win.wildWin, selfDraw)) return *known;
    }
    return scoreWildWin(win, laid, selfDraw, red, huXi);
  }

  // The score of a win of `red` red cards and `huXi` hu-xi that `KnownWildScores` does not hold yet.
  [[gnu::noinline]] int scoreWildWin(const WinResult& win, const Melds& laid, bool selfDraw, int red, int huXi) {
    const auto tun = [&] { return getTotalStoreCount(huXi, info_.detailed && selfDraw, playType_); };
    const auto multiplier = [&] {
      WinSituation situation = situationOf(win, laid);
      situation.selfDraw = selfDraw;
      situation.redCards = red;
      return multipliers_.of(situation);
    };
    KnownWildScores* known = wildScoring_->known;
    if (known != nullptr && known->holds(red, win.wildWin))
      return known->learn(huXi, red, win.wildWin, selfDraw, multiplier, tun);
    // The patterns may read the melds.
    if (foundPlain_) {
      wildWins_->plainHand(card_);
    } else if (&win != &found_) {
      wildWins_->otherHand();
    }
    return scoreProduct(tun(), multiplier());
  }

  // A win holds the hand's cards, the card and the laid melds' cards, however the card's entry moved them, with its
  // own readings of the wild cards in the hand, which are none of the red ones and stand for `substitutedRed` red
  // cards; the laid melds keep theirs.
  int redOfWin(int substitutedRed) const { return wildScoring_->heldRed + (isRedId(card_) ? 1 : 0) + substitutedRed; }

  // What, beside the win itself, decides the score of a win with wild cards, as `KnownWildScores` keeps it: nothing
  // where the patterns read more of a win.
  std::optional<std::uint64_t> scoresContext() const {
    const std::optional<unsigned> configuration = multipliers_.byRedAlone();
    const auto playType = static_cast<int>(playType_);
    const auto resultType = static_cast<int>(info_.resultType);
    if (!configuration || playType < 0 || playType > 0xFF || resultType < 0 || resultType > 0xFF) return std::nullopt;
    return std::uint64_t{*configuration} | std::uint64_t(playType) << 32 | std::uint64_t(resultType) << 40 |
           std::uint64_t{info_.detailed} << 48 | std::uint64_t{info_.seaBottom} << 49 |
           std::uint64_t{info_.byDiscard} << 50 | std::uint64_t{info_.tiAtDeal} << 51;
  }

  // Of the cards that the melds' wild cards stand for.
  static int substitutedRedOf(const Melds& melds) {
    int red = 0;
    for (const CardsType& meld : melds) {
      for (int card : meld.wildSubstitutes) red += isRedId(card) ? 1 : 0;
    }
    return red;
  }

  // As getRedWordCountFromCards, by the table.
  static int redOf(const Melds& melds) {
    int red = 0;
    for (const CardsType& meld : melds) {
      for (int card : meld.cards) red += isRedId(card) ? 1 : 0;
      for (int card : meld.wildSubstitutes) red += isRedId(card) ? 1 : 0;
    }
    return red;
  }

  // As getRedWordCountFromCards of the laid melds, and of the hand's cards alone, by the table.
  int heldRed() const {
    // The cards were counted once: the red ones are the red kinds' fields, unless some were left among the strays.
    if (held_.strays() == 0 && laidCounts_.strays() == 0) {
      return counts_detail::fieldSum(held_.word() & kRedFields) +
             counts_detail::fieldSum(laidCounts_.word() & kRedFields) + substitutedRedOf(laid_);
    }
    int red = redOf(laid_);
    for (const CardsType& meld : hand_) {
      for (int card : meld.cards) red += isRedId(card) ? 1 : 0;
    }
    return red;
  }
  // The fields of the red kinds in a count.
  static constexpr std::uint64_t kRedFields = [] {
    std::uint64_t fields = 0;
    for (int kind : kCardKinds) {
      if (isRed(kind)) fields |= CardCounts::kField << (CardCounts::kBits * CardCounts::slotOf(kind));
    }
    return fields;
  }();

  int scoreWin(const WinResult& win, const Melds& laid) const {
    WinSituation situation = situationOf(win, laid);
    if (info_.detailed && isEarthlyHearWin(laid_, info_.tiAtDeal, info_.resultType, playType_)) {
      situation.resultType = KKResultType::kEarthly;
    }
    const Scoring scoring = getScoring(situation, config_);
    const int counted = huXiOf(win, laid);
    const int huXi = counted == 0 ? kMaoWinHuXi : counted;
    const int tun = getTotalStoreCount(huXi, info_.selfDraw, playType_);
    if (playType_ == PLAYTYPE::kQuorvel) return scoring.patterns.empty() ? tun : tun + scoring.multiplier;
    const int base = playType_ == PLAYTYPE::kXiangxiang ? huXi + getAccrualByWinType(scoring.patterns) : tun;
    return scoreProduct(base, scoring.multiplier);
  }

  const Melds& hand_;
  const Melds& laid_;
  const KKRULECONFIGE& config_;
  mutable Multipliers multipliers_{config_};  // of the wins with wild cards
  PLAYTYPE playType_;
  KKATTACHTINGINFO info_;
  bool selfDrawn_;
  bool bestCase_;
  bool manyCards_;
  CardCounts held_;
  CardCounts loose_;  // those that are not in a kan or ti
  CardCounts laidCounts_;
  bool wild_;                                // the rule set plays with wild cards
  int doors_;                                // the groups of a winning hand
  bool refusable_;                           // the plain search can refuse a card unsearched
  bool wildsMakeOwnDraw_;                    // the hand's wild cards make any card that wins the player's own
  std::optional<std::uint32_t> completing_;  // the slots of the cards with which the loose cards split
  std::optional<bool> looseSplits_;
  MeldSlots meldSlots_;
  std::optional<WildWins> wildWins_;
  const WinResult* wildFound_ = nullptr;  // the last answer of `wildWins_`, for the card and entry below
  int wildFoundCard_ = std::numeric_limits<int>::min();
  EnterType wildFoundEntry_ = kPlain;
  WinResult found_;                         // the answer of the last search that WildWins did not keep
  const Melds* foundLaid_ = &found_.laid;   // the laid melds of the last search's answer
  bool foundPlain_ = false;                 // whether that answer is one of the plain search
  std::optional<WildScoring> wildScoring_;  // once asked

  // The cards won and not yet placed in the list, in the order analysed: the first `wonCount_`, each made as it is
  // won, the others not made at all.
  union WonCards {
    WonCards() {}
    std::array<TingMap::value_type, kCardKinds.size() + 1> cards;
  };
  static_assert(std::is_trivially_destructible_v<TingMap::value_type>);
  WonCards wonCards_;
  std::size_t wonCount_ = 0;

  // Of the card being analysed.
  int card_ = 0;
  std::optional<bool> pairTaken_;  // whether the hand splits without the pair of it
  bool won_ = false;
  bool nearWin_ = false;
  int searchedCard_ = std::numeric_limits<int>::min();  // the card of the last search by a meld, and its answer
  EnterType searchedEntry_ = kPlain;
  bool searchedWon_ = false;
};

bool wins(int card, const Melds& hand, const Melds& laid, EnterType entry, PLAYTYPE playType) {
  if (playType == PLAYTYPE::kYueyang) return check_hu(transformHandCardsToVector(hand), laid, card, entry, false).won;
  if (!usesWildCards(playType)) return judgeIsCanWin(card, hand, laid, entry, playType).won;
  return yzJudgeIsCanWin(card, hand, laid, entry, playType, mustBeOwnDraw(card, hand, entry, playType)).won;
}

}  // namespace

TingMap getAllTingCards(const CardIds& candidates, const Melds& hand, const Melds& laid, const KKRULECONFIGE& config,
                        CardIds& nearWins, PLAYTYPE playType, const KKATTACHTINGINFO& info, bool selfDrawn,
                        bool bestCase) {
  const bool manyCards = std::ranges::any_of(candidates, [&](int card) { return card != candidates.front(); });
  Analysis analysis(hand, laid, config, playType, info, selfDrawn, bestCase, manyCards);
  TingMap waiting;
  forEachDistinct(candidates, [&](int card) { analysis.analyse(card, waiting, nearWins); });
  analysis.placeWon(waiting);
  return waiting;
}

std::vector<KKTINGCARDS> getAllTingNoMultiple(const CardIds& candidates, const Melds& hand, const Melds& laid,
                                              const CardIds& pool, PLAYTYPE playType, TingMemo& memo) {
  std::vector<KKTINGCARDS> waiting;
  for (int card : distinct(candidates)) {
    const auto winsBy = [&](EnterType entry) { return getCanHuByTing(card, hand, laid, entry, playType, memo); };
    const bool won = playType == PLAYTYPE::kYueyang
                         ? winsBy(kPlain) || (getCardsCountByID(card, hand) >= 2 && winsBy(kCrook))
                         : winsBy(ownDrawEntry(card, hand, laid));
    if (!won) continue;
    waiting.push_back({card, getCardsCount(card, pool)});
    if (waiting.back().remaining > 0) break;
  }
  return waiting;
}

bool getCanHuByTing(int card, const Melds& hand, const Melds& laid, EnterType entry, PLAYTYPE playType,
                    TingMemo& memo) {
  CardIds cards = transformHandCardsToVector(hand);
  cards.push_back(card);
  sortColumnCards(cards);
  const auto [answer, isNew] = memo.try_emplace({entry, std::move(cards)}, false);
  if (isNew) answer->second = wins(card, hand, laid, entry, playType);
  return answer->second;
}

}  // namespace quorvel::TingUtil
