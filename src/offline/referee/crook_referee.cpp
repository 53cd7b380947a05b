/*
 * Referees a hand of crooked hu on top of the shared Rules. checkOption gathers what the seats may
 * do with the card in play, prevails weighs a chosen option against the others, and makeMeld or
 * onHu carries it out on the seat's cards. The entries in check_ link these steps: a crook noted
 * for the drawer shuts out other claims and later tells onHu how the winning card came in.
 * checkCanPlay then says whether the turn plays or draws.
 */
#include "offline/referee/crook_referee.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "rules/discard_choice.h"
#include "rules/hand_layout.h"
#include "rules/legality.h"

namespace quorvel {
namespace {

using namespace CardsUtil;

constexpr int kMostPairsOfForcedHu = 1;
constexpr int kLeastPairsOfOfferedHu = 9;
constexpr std::size_t kStockAfterFirstDraw = 21;

}  // namespace

// The base could only make its own kind of seat.
RulesCrook::RulesCrook(PLAYTYPE playType) { init(playType); }

std::unique_ptr<PlayerCardsInfo> RulesCrook::makePlayer(PLAYTYPE playType) const {
  return std::make_unique<PlayerInfoCrook>(playType);
}

// The cast holds because makePlayer creates nothing but PlayerInfoCrook. The assert is gone in a
// release build, so the caller has to pass a seat that exists.
const PlayerInfoCrook& RulesCrook::getCrookPlayer(int seat) const {
  assert(hasSeat(seat));
  return static_cast<const PlayerInfoCrook&>(getPlayer(seat));
}

int RulesCrook::checkTianHu() {
  const int banker = state_.turn;
  const Melds& laid = getPlayerEnterCardsInfo(banker);
  WinResult win = check_hu(getPlayerCards(banker), laid, 0, EnterType::kPlain, false);
  if (!win) return kNoSeat;
  adoptWin(banker, std::move(win), laid);
  endHand(banker, true);
  return banker;
}

int RulesCrook::checkForceHu() {
  // The first match in turn order wins, even if a later seat has as few pairs.
  for (int seat : seatsInTurn()) {
    if (findAllPair(getPlayerCards(seat)) > kMostPairsOfForcedHu) continue;
    endHand(seat, true);
    check_.pairHu = check_.selectTianHu = true;
    return seat;
  }
  return kNoSeat;
}

int RulesCrook::checkSelectHu() {
  int offered = kNoSeat;
  // Does not stop at the first match: each seat with nine pairs or more gets its offer. The flags
  // set here send onHu down the pair branch, where no ordinary win is looked for.
  for (int seat : seatsInTurn()) {
    if (findAllPair(getPlayerCards(seat)) < kLeastPairsOfOfferedHu) continue;
    offer(seat, Option::kHu);
    check_.pairHu = check_.selectTianHu = true;
    offered = seat;
  }
  return offered;
}

TurnAction RulesCrook::checkCanPlay() {
  if (state_.gameOver) return TurnAction::kOver;
  // Reads and clears the flag in one step, so the opening play is granted once. A finished hand is
  // caught before it and leaves the flag alone.
  if (std::exchange(state_.firstPlay, false)) return TurnAction::kPlay;
  const PlayerCardsInfo& current = getPlayer(state_.turn);
  if (current.getDefend()) return current.getFirstDefend() ? TurnAction::kDrawAfterDefender : passOverDefender();
  // Without a four just laid, a discarded card means that the turn draws, and no discard means
  // that it still has to play.
  if (!check_.tiOrPao) return check_.discarded ? TurnAction::kDraw : TurnAction::kPlay;
  onTurn();
  return TurnAction::kDrawAfterSleek;
}

int RulesCrook::throwCardsAI(int seat, const std::vector<int>&) const {
  return AIUtils::search(getPlayerUseCards(seat), getPlayerEnterCardsInfo(seat), getPlayType());
}

void RulesCrook::checkOption() {
  beginCheck();
  if (state_.isDrawCard) {
    // Has to come first, since it notes the drawer's crook in check_.entries, which both
    // checkCrookHu and the condition for peng and eat read.
    checkDrawersMelds();
    checkCrookHu();
  }
  if (check_.entries[state_.turn] != EnterType::kCrook) checkPengAndEat();
  ++state_.seqId;
  recordCheck();
}

void RulesCrook::checkDrawersMelds() {
  const int drawer = state_.turn;
  if (judgeCanCrook(state_.curCard, getPlayerCards(drawer))) {
    offer(drawer, Option::kCrook, 3);
    check_.entries[drawer] = EnterType::kCrook;
  }
  // Asked independently of the crook above, so one drawn card can bring both offers if the seat
  // qualifies for both.
  if (judgeIsCanLiftFromEnterCards(state_.curCard, getPlayerEnterCardsInfo(drawer)) != -1) {
    offer(drawer, Option::kSleek, 4, kSourceLaid);
  }
}

void RulesCrook::checkCrookHu() {
  const int drawer = state_.turn;
  for (int seat : seatsInTurn()) {
    // If the drawer can crook the card, no other seat gets to win with it, and the search ends at
    // the first seat that is not his.
    if (seat != drawer && check_.entries[drawer] == EnterType::kCrook) break;
    const Melds& laid = getPlayerEnterCardsInfo(seat);
    if (!check_hu(getPlayerCards(seat), laid, state_.curCard, check_.entries[seat], false)) continue;
    // After a sleek from the dealt hand nothing has been played yet, so the first draw still counts as the start.
    if (state_.heap.size() == kStockAfterFirstDraw && laid.size() == 1 && laid[0].type == CardType::kSleek) {
      // The flag stays set for the rest of the loop and beyond, so the seats after this one are
      // offered kStartHu too, and onHu ends the hand as won at the start.
      check_.selectTianHu = true;
    }
    offer(seat, check_.selectTianHu ? Option::kStartHu : Option::kHu);
  }
}

void RulesCrook::checkPengAndEat() {
  const int card = state_.curCard;
  for (int seat = 0; seat < getPlayerNum(); ++seat) {
    if (mayPeng(seat) && judgeCanBumpCrook(card, getPlayerCards(seat), getCrookPlayer(seat).getPlayerGrayCards())) {
      offer(seat, Option::kPeng, 3);
    }
  }
  for (int seat : seatsThatMayEat()) {
    // A card on the seat's bad list is refused before any ways to eat it are worked out.
    if (yzCardIdInVec(card, getPlayer(seat).getEatBadCardIds())) continue;
    if (!getEatWays(seat).empty()) offer(seat, Option::kEat);
  }
}

SleekChance RulesCrook::isCanPlay() const {
  if (state_.gameOver) return SleekChance::kNone;
  if (getPlayer(state_.turn).getDefend()) {
    return checkDefendSleek(state_.turn) ? SleekChance::kDefending : SleekChance::kNone;
  }
  // A sleek before playing is possible only when the turn is about to play, that is, with neither
  // a four just laid nor a card just discarded.
  return check_.tiOrPao || check_.discarded ? SleekChance::kNone : SleekChance::kBeforePlay;
}

// Needs three things together: the seat's entry for this card is a crook, the card can be lifted
// onto a laid meld, and a further copy is still in the hand.
bool RulesCrook::checkDefendSleek(int seat) const {
  return hasSeat(seat) && check_.entries[seat] == EnterType::kCrook &&
         judgeIsCanLiftFromEnterCards(state_.curCard, getPlayerEnterCardsInfo(seat)) != -1 &&
         getCardsCountByID(state_.curCard, getPlayerHandCards(seat)) > 0;
}

void RulesCrook::checkCanDefendSleek(int seat) {
  if (checkDefendSleek(seat)) offer(seat, Option::kSleek, 4, kSourceLaid);
}

void RulesCrook::checkCanSleek(int seat) {
  const CardIds cards = judgeCanSleek(getPlayerCards(seat), getPlayerEnterCardsInfo(seat));
  if (cards.empty()) return;
  // Only the first card found is queued, so a seat with two possible sleeks gets them through
  // repeated calls.
  state_.seatQueues[seat].push_back({seat, cards[0], kSourceDeal, Option::kSleek, CardIds(4, cards[0])});
}

// Depends on the hand as it is before the sleek; once the cards are taken out, a four from the
// hand can no longer be told from a raised crook.
int RulesCrook::checkSleekResult(int seat, int card) const {
  return getCardsCountByID(card, getPlayerHandCards(seat)) == 4 ? kSourceHand : kSourceLaid;
}

Columns RulesCrook::getEatWays(int seat) const {
  Columns ways;
  if (!hasSeat(seat)) return ways;
  const PlayerInfoCrook& eater = getCrookPlayer(seat);
  judgeCanEatCrook(state_.curCard, ways, eater.getHandsCardIds(), eater.getPlayerGrayCards(),
                   eater.getPlayerBadEnter());
  return ways;
}

void RulesCrook::onAutoEatHelp(__OPTION__& option) const {
  const Columns ways = getEatWays(option.seat);
  if (!ways.empty()) option.cards = {state_.curCard, ways[0][0], ways[0][1]};
}

// Compared columns are refused, and once the card in play is taken out, the remaining pair must be
// one of the seat's eat ways. Declined pairs and gray cards count because getEatWays is given
// both.
bool RulesCrook::isLegalEat(const __OPTION__& option) const {
  CardIds used = option.cards;
  return option.compare1.empty() && option.compare2.empty() && yzDeletOneCardId(state_.curCard, used) &&
         judgeIsSameVector(used, getEatWays(option.seat));
}

// Sleek and crook stand above a hu, here 4 against 3. A type that is not listed gets -1, which
// prevails turns down before it looks at the queues.
int RulesCrook::getPriLevel(const __OPTION__& option) const {
  switch (option.type) {
    case Option::kSleek:
    case Option::kCrook:
      return 4;
    case Option::kStartHu:
    case Option::kHu:
      return 3;
    case Option::kPeng:
    case Option::kEat:
    case Option::kPass:
      return Rules::getPriLevel(option);
    default:
      return -1;
  }
}

bool RulesCrook::prevails(const __OPTION__& option) const {
  return getPriLevel(option) > 0 && checkAllQueuePri(option) && checkPri(option);
}

void RulesCrook::makeMeld(const __OPTION__& option) {
  if (option.type == Option::kCrook) return onCrook(option.seat, state_.curCard);
  // A sleek from the hand is not about the card in play.
  if (option.type == Option::kSleek) return onSleek(option.seat, option.card);
  Rules::makeMeld(option);
}

void RulesCrook::onCrook(int seat, int card) {
  if (!hasSeat(seat)) return;
  crookPlayer(seat).onCrook(card);
  recordMove(seat, card, Option::kCrook, 3);
}

void RulesCrook::onSleek(int seat, int card) {
  if (!hasSeat(seat)) return;
  crookPlayer(seat).onSleek(checkSleekResult(seat, card), card);
  recordMove(seat, card, Option::kSleek, 4);
  // The sleek takes the place of the banker's first play, however soon he makes it.
  state_.firstPlay = false;
}

void RulesCrook::onEat(const __OPTION__& option) {
  if (!hasSeat(option.seat)) return;
  // The meld counts as self-made only if the card was drawn and the eater is the one whose turn it
  // is.
  crookPlayer(option.seat).onEat(option.card, option.cards, state_.isDrawCard && option.seat == state_.turn);
  check_.record.moves.push_back(option);
}

void RulesCrook::onHu(int seat, int card) {
  if (!hasSeat(seat)) return;
  // A hu that was offered as one at the start is won at the start, whoever scores it.
  endHand(seat, check_.selectTianHu);
  if (check_.pairHu) return winByPairs(seat, card);

  // The check makes the winning crook itself, so the one on the table goes back into the hand.
  CardIds hand = getPlayerCards(seat);
  // A copy, because the winning crook may be erased from it while the seat's own melds stay as
  // they are until the win is adopted.
  Melds laid = getPlayerEnterCardsInfo(seat);
  const auto isWinningCrook = [&](const CardsType& m) { return m.type == CardType::kCrook && isCopiesOf(m, card, 3); };
  if (check_.entries[seat] == EnterType::kCrook && std::erase_if(laid, isWinningCrook) > 0) {
    // Two copies, not three: the third is the card itself, which check_hu gets as its own
    // argument. A crook of three 7s thus becomes two 7s in the hand plus the 7 that wins.
    hand.insert(hand.end(), 2, card);
  }
  WinResult win = check_hu(std::move(hand), laid, card, check_.entries[seat], seat == getLastDrawOrPlay());
  if (!win) return;
  adoptWin(seat, std::move(win), std::move(laid));
  recordHu(seat, card);
}

void RulesCrook::winByPairs(int seat, int card) {
  Columns columns = sortHandCardsByOrder1(getPlayerCards(seat), PLAYTYPE::kYueyang);
  player(seat).setHandsCards(establishHandCards(std::move(columns), 0, PLAYTYPE::kYueyang, false));
  recordMove(seat, card, Option::kStartHu);
}

}  // namespace quorvel
