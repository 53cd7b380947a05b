// The deal, the start of a hand and its end.
#include "offline/referee/referee.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "rules/hand_layout.h"
#include "rules/legality.h"

namespace quorvel {
namespace {

using namespace CardsUtil;

constexpr int kShuffleSwaps = 10'000;

// The sequence of lrand48, without its process-wide state.
class Rand48 {
 public:
  // Only the low 32 bits of the seed count. They sit above the fixed 16 bits 0x330E, as srand48
  // places them, so seeds 1 and 2^32 + 1 give the same sequence.
  explicit Rand48(std::uint64_t seed) : state_((seed & 0xFFFFFFFF) << 16 | 0x330E) {}

  std::uint32_t below(std::size_t limit) {
    state_ = step(state_);
    return outputOf(state_) % static_cast<std::uint32_t>(limit);
  }

  // The next two numbers. The second comes from the state by a jump of two steps, so that it need not wait for the
  // first: a shuffle is as fast as this chain of multiplications.
  std::array<std::uint32_t, 2> nextTwo() {
    const std::uint64_t first = step(state_);
    state_ = (kTwoStepMultiplier * state_ + kTwoStepIncrement) & kMask;
    return {outputOf(first), outputOf(state_)};
  }

 private:
  static constexpr std::uint64_t kMultiplier = 0x5DEECE66D;
  static constexpr std::uint64_t kIncrement = 0xB;
  static constexpr std::uint64_t kMask = (std::uint64_t{1} << 48) - 1;
  // Two steps in one: a(ax + c) + c. Wrapping at 2^64 keeps the low 48 bits right.
  static constexpr std::uint64_t kTwoStepMultiplier = kMultiplier * kMultiplier & kMask;
  static constexpr std::uint64_t kTwoStepIncrement = (kMultiplier * kIncrement + kIncrement) & kMask;

  static constexpr std::uint64_t step(std::uint64_t state) { return (kMultiplier * state + kIncrement) & kMask; }
  static constexpr std::uint32_t outputOf(std::uint64_t state) { return static_cast<std::uint32_t>(state >> 17); }

  std::uint64_t state_;
};

std::uint64_t timeOfDay() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// Each swap takes two numbers, the places of its two cards. A deck size known to the compiler turns the remainders
// into multiplications.
template <std::uint32_t kSize = 0>
void washAs(CardIds& deck, Rand48& random) {
  const std::uint32_t size = kSize != 0 ? kSize : static_cast<std::uint32_t>(deck.size());
  for (int i = 0; i < kShuffleSwaps; ++i) {
    const auto [first, second] = random.nextTwo();
    std::swap(deck[first % size], deck[second % size]);
  }
}

// Each branch makes the same swaps for a given seed; the fixed sizes only change the speed.
void wash(CardIds& deck, Rand48& random) {
  static_assert(CardDeck.size() == 80);
  switch (deck.size()) {
    case 80:
      return washAs<80>(deck, random);
    case 82:  // with two wild cards
      return washAs<82>(deck, random);
    default:
      return washAs(deck, random);
  }
}

}  // namespace

// While the constructor runs, the virtual makePlayer is Rules' own, so a derived referee gets its
// own kind of seats only from a later init, such as reset's.
Rules::Rules(PLAYTYPE playType) : ruleInfo_(playType), seedSource_(timeOfDay) { init(playType); }

Rules::~Rules() = default;

CardIds Rules::deckOf(PLAYTYPE playType) {
  CardIds deck(CardDeck.begin(), CardDeck.end());
  // Blood flow has its wild cards only online.
  if (playType == PLAYTYPE::kYongzhou) deck.insert(deck.end(), 2, kWildCard);
  return deck;
}

void Rules::reset(PLAYTYPE playType, int banker) {
  // Clears the state first, so settings such as setIsCanTianHu must follow reset to hold for the
  // hand, and a rejected fixed deck still leaves the old hand gone.
  init(playType);
  Rand48 random(seedSource_());
  CardIds deck = deckOf(playType);
  if (wildCards_) {
    // A set count replaces the rule set's own: with 4, the 82 cards of kYongzhou become 80 + 4 =
    // 84.
    std::erase(deck, kWildCard);
    deck.insert(deck.end(), *wildCards_, kWildCard);
  }
  wildCardsDealt_ = static_cast<int>(std::ranges::count(deck, kWildCard));
  // The exchange empties fixedDeck_ before the check, so it serves one deal at most, even when
  // that deal throws.
  if (CardIds fixed = std::exchange(fixedDeck_, {}); fixed.empty()) {
    wash(deck, random);
  } else if (yzJudageVec(fixed, deck)) {
    deck = std::move(fixed);
  } else {
    throw std::invalid_argument("the fixed deck is not the deck of the rule set");
  }
  deal(deck);
  state_.turn = state_.history.banker = hasSeat(banker) ? banker : static_cast<int>(random.below(players_.size()));
}

void Rules::init(PLAYTYPE playType) {
  ruleInfo_ = RuleInfo(playType);
  state_ = {};
  check_ = {};
  // Read from the built-in rules here; a later initMTInfo leaves canFangPao as it is.
  state_.canFangPao = getRuleInfo().fangPao != 0;
  players_.clear();
  for (int seat = 0; seat < getPlayerCount(playType); ++seat) players_.push_back(makePlayer(playType));
  state_.seatQueues.resize(players_.size());
}

std::unique_ptr<PlayerCardsInfo> Rules::makePlayer(PLAYTYPE playType) const {
  return std::make_unique<PlayerCardsInfo>(playType);
}

// The deck is cut from the front into one block for each seat, and the rest is reversed so that
// the next card can be taken from the back of the heap. With 3 seats of 20 and a deck of 80,
// deck[60] ends as heap.back(). The deck must cover every share.
void Rules::deal(const CardIds& deck) {
  auto next = deck.begin();
  for (int seat = 0; seat < getPlayerNum(); ++seat, next += getPerPlayerCards()) {
    CardIds& dealt = state_.history.hands[seat] = CardIds(next, next + getPerPlayerCards());
    sortColumnCards(dealt);
    player(seat).setHandsCards(arrangeHand(dealt, getPlayType()));
  }
  state_.heap.assign(deck.rbegin(), std::make_reverse_iterator(next));
  state_.history.heap = state_.heap;
  state_.firstPlay = true;
}

const PlayerCardsInfo& Rules::getPlayer(int seat) const {
  static const PlayerCardsInfo kNobody(PLAYTYPE::kNone);
  // A seat out of range reads as an empty player, so the getters built on this need no check of
  // their own.
  return hasSeat(seat) ? *players_[seat] : kNobody;
}

std::vector<int> Rules::seatsInTurn() const {
  std::vector<int> seats(players_.size());
  for (int i = 0; i < getPlayerNum(); ++i) seats[i] = seatAfter(state_.turn, i);
  return seats;
}

int Rules::checkTianHu() {
  if (!state_.canTianHu) return kNoSeat;
  for (int seat : seatsInTurn()) {
    if (!judgeIsNecessarySkyWin(getPlayerHandCards(seat))) continue;
    endHand(seat, true);
    return seat;
  }
  return kNoSeat;
}

int Rules::onDealLigntCard() {
  if (state_.heap.empty()) return -1;
  turnUpCard();
  return state_.history.brightCard = state_.curCard;
}

int Rules::checkSelectTianHu() {
  const int banker = state_.turn;
  int offered = kNoSeat;
  check_.entries.fill(EnterType::kPlain);
  canPao();
  if (state_.isDrawCard) {
    if (judgeIsCanLiftFromHandCards(state_.curCard, getPlayerHandCards(banker)) != -1) {
      // Written after canPao, so the banker's ti in hand overrides any entry set there.
      check_.entries[banker] = EnterType::kTiInHand;
    }
    for (int seat : seatsInTurn()) {
      const bool isBanker = seat == banker;
      // The banker is tested even where canDiHu is off, and gets a plain kHu when canTianHu is
      // off; every other offer here is kStartHu.
      if (!(isBanker || state_.canDiHu) || !testWin(seat, state_.curCard, isBanker, isBanker)) continue;
      offer(seat, isBanker && !state_.canTianHu ? Option::kHu : Option::kStartHu);
      check_.selectTianHu = true;
      check_.bankerCanHu = check_.bankerCanHu || isBanker;
      offered = seat;
    }
  }
  recordCheck();
  return offered;
}

// The bright card joins a copy of the cards, and the hand changes only on a win. After a false
// answer takeBrightCard still has to add it.
bool Rules::checkBrightTianhu() {
  CardIds cards = getPlayerCards(state_.turn);
  cards.push_back(getBrightCard());
  Melds hand = arrangeHand(cards, getPlayType());
  if (!(state_.canTianHu ? judgeIsNecessarySkyWin(hand) : judge7Ridge5Lift(hand, cards))) return false;
  player(state_.turn).setHandsCards(std::move(hand));
  endHand(state_.turn, true);
  return true;
}

void Rules::takeBrightCard() { player(getFirst()).onDraw(getBrightCard()); }

std::map<int, Options> Rules::onLightEnd() {
  std::map<int, Options> tis;
  for (int seat : seatsInTurn()) {
    // The search runs once for the seat, before onDealtTi starts to change the hand. Seats without
    // a ti get no entry in the map.
    for (int card : judgeIsCanFindLiftFromHandCards(getPlayerHandCards(seat))) {
      player(seat).onDealtTi(card);
      tis[seat].push_back({seat, card, kSourceDeal, Option::kTi, CardIds(4, card)});
    }
  }
  return tis;
}

// The winner should be a real seat: kNoSeat and kGoesOn are both -1, so getResult would otherwise
// read as a hand that goes on.
void Rules::endHand(int winner, bool atStart) {
  state_.gameOver = true;
  state_.winSeat = winner;
  state_.wonAtStart = atStart;
}

int Rules::getResult() const {
  if (state_.gameOver) return state_.winSeat;
  // Where a played card can be won on, the seat that took the last card still plays.
  const bool goesOn = !state_.heap.empty() || countAllQuene() > 0 || (state_.canFangPao && needConCanPlay());
  return goesOn ? kGoesOn : kNoWinner;
}

KKFanXingType Rules::getFanXingType() const {
  switch (getPlayType()) {
    case PLAYTYPE::kYongzhou:
      return KKFanXingType::kAbove;
    case PLAYTYPE::kHengyangTen:
      return KKFanXingType::kAboveRunning;
    case PLAYTYPE::kQuorvel:
      return KKFanXingType::kAboveAndBelow;
    default:
      return KKFanXingType::kNone;
  }
}

__KKFANXINGDATA__ Rules::getFanXingData() const {
  __KKFANXINGDATA__ data{.mode = getFanXingType()};
  const int winner = state_.winSeat;
  if (!hasSeat(winner)) return data;
  // With an empty stock the card in play stands in for the turned one, and the loop below does not
  // run.
  if (state_.heap.empty()) data.turnedCards.push_back(state_.curCard);
  for (auto card = state_.heap.rbegin(); card != state_.heap.rend(); ++card) {
    data.turnedCards.push_back(*card);
    const int held = getCardsCountByID(cardAbove(*card), getPlayerHandCards(winner)) +
                     getCardsCountByID(cardAbove(*card), getPlayerEnterCardsInfo(winner));
    // Only kAboveRunning turns up more than one card, and only while the winner holds four of the
    // card above the one just turned. If the stock ends 5, 3 and the winner has four of
    // cardAbove(3) but two of cardAbove(5), the list is {3, 5}.
    if (data.mode != KKFanXingType::kAboveRunning || held != 4) break;
  }
  return data;
}

}  // namespace quorvel
