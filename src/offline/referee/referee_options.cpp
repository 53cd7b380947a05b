// What each seat may do with the card in play.
#include <algorithm>
#include <utility>

#include "offline/referee/referee.h"
#include "rules/legality.h"

namespace quorvel {
namespace {

using namespace CardsUtil;

// The value of KKRULECONFIGE::fangPao that forces a hu on a drawn card too.
constexpr int kEveryHuForced = 2;

}  // namespace

// The first four steps only settle how the card would enter each seat, apart from ti and wei,
// which are offered at once. The hu test reads those entries, so it must follow them, and pao,
// peng and eat are offered last. A wild card can only be won on.
void Rules::checkOption() {
  beginCheck();
  if (state_.curCard == kWildCard) {
    check_.entries[state_.turn] = EnterType::kWildDrawn;
    checkCanHu();
  } else {
    checkCanTi();
    checkCanWei();
    canPao();
    canPeng();
    checkCanHu();
    checkCanPao();
    checkCanPeng();
    checkCanEat();
  }
  // The number goes up before the record is written, so the record carries the number of this
  // check.
  ++state_.seqId;
  recordCheck();
}

// The finished record goes into the history and check_ starts from its defaults, so entries,
// fourSource, tiOrPao and discarded of the last card must be used before this point. The seat
// queues live in state_ and are not touched here.
void Rules::beginCheck() { state_.history.checks.push_back(std::exchange(check_, {}).record); }

void Rules::recordCheck() {
  // This copies the queues as first offered; later answers that remove options do not alter the
  // record.
  check_.record.seatQueues = state_.seatQueues;
  check_.record.drawn = state_.isDrawCard;
  check_.record.card = state_.curCard;
  check_.record.seqId = state_.seqId;
}

void Rules::offer(int seat, Option type, int copies, int source) {
  state_.seatQueues[seat].push_back({seat, state_.curCard, source, type, CardIds(copies, state_.curCard)});
}

// There is one fourSource for the whole check, and onTi and onPao read it from there, not from the
// option.
void Rules::offerFour(int seat, Option type, int source) {
  offer(seat, type, 4, source);
  check_.fourSource = source;
  check_.tiOrPao = true;
}

void Rules::checkCanTi() {
  if (!state_.isDrawCard) return;
  const int drawer = state_.turn;
  // Three in the hand are tried before a laid meld, and at most one ti is offered. The entry tells
  // placeEntry later which of the two to turn into four.
  if (judgeIsCanLiftFromHandCards(state_.curCard, getPlayerHandCards(drawer)) != -1) {
    offerFour(drawer, Option::kTi, kSourceHand);
    check_.entries[drawer] = EnterType::kTiFromHand;
  } else if (judgeIsCanLiftFromEnterCards(state_.curCard, getPlayerEnterCardsInfo(drawer)) != -1) {
    offerFour(drawer, Option::kTi, kSourceLaid);
    check_.entries[drawer] = EnterType::kTiFromWei;
  }
}

void Rules::checkCanWei() {
  const int drawer = state_.turn;
  if (!state_.isDrawCard || judgeIsCanLean(state_.curCard, getPlayerHandCards(drawer)) == -1) return;
  // A card on the seat's bad list makes a chou wei. The entry below is kWei in both cases, so the
  // hu test and canPengOrEat treat them alike.
  offer(drawer, yzCardIdInVec(state_.curCard, getPlayer(drawer).getBadCardIds()) ? Option::kChouWei : Option::kWei, 3);
  check_.entries[drawer] = EnterType::kWei;
}

// How the seat could make a pao of the card; plain if it cannot.
EnterType Rules::paoEntry(int seat) const {
  const int card = state_.curCard;
  const Melds& laid = getPlayerEnterCardsInfo(seat);
  // The bump test counts only for a drawn card, but then for the drawer as well. The two tests
  // further down also serve a played card, but not for the card's owner. So a laid peng of 105
  // gives a pao when 105 is drawn, not when it is played.
  if (state_.isDrawCard && judgeIsCanRunFromEnterCardsByBump(card, laid) != -1) return EnterType::kPaoFromLaid;
  if (seat == getLastDrawOrPlay()) return EnterType::kPlain;
  if (judgeIsCanRunFromEnterCardsByLean(card, laid) != -1) return EnterType::kPaoFromLaid;
  return judgeIsCanRunFromHandCardsByRidge(card, getPlayerHandCards(seat)) != -1 ? EnterType::kPaoFromHand
                                                                                 : EnterType::kPlain;
}

void Rules::canPao() {
  for (int seat = 0; seat < getPlayerNum(); ++seat) {
    // A plain result is not written, as it would wipe out the ti or wei entry that the drawer
    // already has.
    if (const EnterType entry = paoEntry(seat); entry != EnterType::kPlain) check_.entries[seat] = entry;
  }
}

// The owner cannot peng the card, nor can a seat that has it on its peng bad list.
bool Rules::mayPeng(int seat) const {
  return seat != getLastDrawOrPlay() && !yzCardIdInVec(state_.curCard, getPlayer(seat).getPengBadCardIds());
}

void Rules::canPeng() {
  for (int seat = 0; seat < getPlayerNum(); ++seat) {
    if (mayPeng(seat) && judgeIsCanBump(state_.curCard, getPlayerHandCards(seat))) {
      // This replaces an earlier entry of the seat. It is set even for a seat that has forfeited
      // entry, so the hu test still sees the peng; checkCanPeng withholds the offer.
      check_.entries[seat] = EnterType::kPeng;
    }
  }
}

// The banker's bright card counts as his own draw. With wild cards, so does every card that a seat draws.
WinResult Rules::testWin(int seat, int card, bool ownCard, bool bankerAtStart) const {
  const Melds& hand = getPlayerHandCards(seat);
  const Melds& laid = getPlayerEnterCardsInfo(seat);
  const EnterType entry = check_.entries[seat];
  // The two tests take different facts: bankerAtStart reaches only the first, ownCard only the
  // second.
  if (getPlayType() != PLAYTYPE::kYongzhou && wildCardsDealt_ == 0) {
    return judgeIsCanWin(card, hand, laid, entry, getPlayType(), bankerAtStart);
  }
  return yzJudgeIsCanWin(card, hand, laid, entry, getPlayType(), ownCard, getFanXingData(), getRuleInfo());
}

void Rules::checkCanHu() {
  const bool drawn = state_.isDrawCard;
  // A played card can be won on only where the rules allow it; a drawn card always goes on to the
  // seats.
  if (!drawn && !state_.canFangPao) return;
  const int owner = getLastDrawOrPlay();
  // If the drawer's entry is one that needs an own draw, the card stays with the drawer and the
  // other seats are not tested.
  const bool keptByDrawer = isOwnDrawEntry(check_.entries[owner]);
  for (int seat : seatsInTurn()) {
    if (getPlayer(seat).getDefend() && state_.curCard != kWildCard) continue;
    // The owner may win on the card only if it was drawn. If seat 1 plays 105, seat 1 is skipped
    // and the others are tested; if seat 1 draws it, seat 1 is tested too.
    if (seat == owner ? !drawn : keptByDrawer) continue;
    const WinResult win = testWin(seat, state_.curCard, seat == owner, false);
    // Each tested seat overwrites this; onHu sets it again for the seat that takes the win.
    state_.wildWin = win.wildWin;
    if (!win) continue;
    if (drawn ? getRuleInfo().fangPao == kEveryHuForced : getPaoMustHu()) {
      // A forced hu is entered as a decision at once, without waiting for the seat, and is still
      // offered below so that the queues show it.
      doQuenePush({seat, state_.curCard, kForcedHu, Option::kHu});
      check_.forcedHu = true;
    }
    offer(seat, Option::kHu);
  }
}

// The entries come from canPao. Running after checkCanHu puts a seat's hu ahead of its pao in the
// queue.
void Rules::checkCanPao() {
  for (int seat = 0; seat < getPlayerNum(); ++seat) {
    if (check_.entries[seat] == EnterType::kPaoFromHand) offerFour(seat, Option::kPao, kSourceHand);
    if (check_.entries[seat] == EnterType::kPaoFromLaid) offerFour(seat, Option::kPao, kSourceLaid);
  }
}

// A ti, wei or pao is compulsory, so it leaves the card to nobody else.
bool Rules::canPengOrEat() const {
  return std::ranges::all_of(check_.entries,
                             [](EnterType entry) { return entry == EnterType::kPlain || entry == EnterType::kPeng; });
}

// The right to enter is lost in onPlay, when the seat plays a card that was laid as a wei before.
bool Rules::hasForfeited(int seat) const { return checkPlayWeiNotTouch(getPlayType()) && !getCanEntry(seat); }

void Rules::checkCanPeng() {
  if (!canPengOrEat()) return;
  for (int seat = 0; seat < getPlayerNum(); ++seat) {
    if (check_.entries[seat] == EnterType::kPeng && !hasForfeited(seat)) offer(seat, Option::kPeng, 3);
  }
}

std::vector<int> Rules::seatsThatMayEat() const {
  // For a drawn card the turn is still with the drawer, who may eat, as may the next seat. After a
  // play the turn has already moved on, so the seat in turn is the one after the player.
  if (state_.isDrawCard) return {state_.turn, seatAfter(state_.turn)};
  return {state_.turn};
}

bool Rules::canEat(int seat) const {
  // Only the yes or no matters here; the list of ways is thrown away.
  Columns ways;
  return !yzCardIdInVec(state_.curCard, getPlayer(seat).getEatBadCardIds()) &&
         judgeIsCanEat(state_.curCard, ways, getPlayerHandCards(seat), getPlayType());
}

void Rules::checkCanEat() {
  if (!canPengOrEat()) return;
  for (int seat : seatsThatMayEat()) {
    if (hasForfeited(seat)) continue;
    if (canEat(seat)) {
      offer(seat, Option::kEat);
    } else if (state_.seatQueues[seat].empty() && getCardsCountByID(state_.curCard, getPlayerHandCards(seat)) > 0) {
      // The seat holds a copy, cannot eat and has no other option for the card. If 105 comes up
      // and the seat has a 105 but no way to use it, the card is noted for the seat; a seat that
      // was offered a hu or peng is left out.
      player(seat).addEatDiscard(state_.curCard);
    }
  }
}

void Rules::onAutoEatHelp(__OPTION__& option) const {
  const int card = state_.curCard;
  const Melds& hand = getPlayerHandCards(option.seat);
  Columns found;
  if (!judgeIsCanEat(card, found, hand, getPlayType())) return;
  // The first way found is taken, so this gives a legal eat, not the best one. A way holds the two
  // partners: for 105 with 104 and 106 the cards become 105, 104, 106.
  CardIds used = found[0];
  option.cards = {card, used[0], used[1]};
  for (CardIds* group : {&option.compare1, &option.compare2}) {
    judgeIsCanCompare(card, used, found, hand, getPlayType());
    if (found.empty()) return;
    *group = found[0];
    // The group's cards count as used before the second round, so that it cannot spend them again.
    used.insert(used.end(), group->begin(), group->end());
  }
}

// Follows the same steps as onAutoEatHelp but checks the seat's choice at each one, so both must
// change together.
bool Rules::isLegalEat(const __OPTION__& option) const {
  const int card = state_.curCard;
  const Melds& hand = getPlayerHandCards(option.seat);
  CardIds used = option.cards;
  Columns found;
  // The eaten card must be among the chosen cards. One copy is taken out, so 104, 105, 106 for a
  // 105 leaves 104, 106, which must match a way that the hand allows, in any order.
  if (!yzDeletOneCardId(card, used) || !judgeIsCanEat(card, found, hand, getPlayType())) return false;
  if (!judgeIsSameVector(used, found)) return false;
  for (const CardIds* group : {&option.compare1, &option.compare2}) {
    judgeIsCanCompare(card, used, found, hand, getPlayType());
    // A compare cannot be skipped: if groups exist, one of them must be named, and if none exist,
    // the group must be empty.
    if (found.empty() ? !group->empty() : !judgeIsSameVector(*group, found)) return false;
    used.insert(used.end(), group->begin(), group->end());
  }
  return true;
}

}  // namespace quorvel
