/*
 * Finds the cards that a hand is waiting for, and arranges lists and hands accordingly. Each check
 * takes a Situation and leaves it unchanged: checkTing adds a card in play, selectCardCheckTing
 * gives up one chosen card, and getAllHandTing tries the playable cards in turn. The cards not yet
 * shown supply the number remaining of each waiting card. arrangeAround works the other way, from
 * a winning card back to columns for the hand.
 */
#include "table/mediators/ting_analysis.h"

#include <algorithm>
#include <set>

#include "rules/hand_layout.h"
#include "rules/ting.h"
#include "rules/win.h"

namespace quorvel::ting {
namespace {

using namespace CardsUtil;

CardIds with(CardIds cards, int card) {
  cards.push_back(card);
  return cards;
}

// The quick test behind getAllHandTing: it works out no multiples, so the entries carry just the
// card and how many remain.
TingList canTingByHandCards(const Situation& situation, int discard, const CardIds& unseen, TingMemo& memo) {
  CardIds rest = transformHandCardsToVector(situation.hand);
  yzDeletOneCardId(discard, rest);
  const auto found =
      TingUtil::getAllTingNoMultiple(getNoShowCards(rest, situation.wildCards), arrangeHand(rest, situation.playType),
                                     situation.laid, unseen, situation.playType, memo);
  TingList waiting;
  for (const auto& [card, remaining] : found) waiting.push_back({.cardId = card, .remaining = remaining});
  return waiting;
}

// Columns that are kan or ti are not broken up for a discard. The set drops duplicates, so a
// column of 5, 5 and 7 has 5 tried once.
std::set<int> playableCards(const Melds& hand) {
  std::set<int> cards;
  for (const CardsType& column : hand) {
    if (!isKan(column.type) && !isTi(column.type)) cards.insert(column.cards.begin(), column.cards.end());
  }
  return cards;
}

// Takes the winning card out of the winning groups again. Returns the group that it leaves unfinished, if that is to
// stand apart.
CardIds withdraw(int card, EnterType entry, Columns& groups) {
  switch (entry) {
    case EnterType::kTiFromHand:
    case EnterType::kPaoFromHand:
    case EnterType::kTiInHand:
      // The card comes back as a group of three at the front: card 7 gives {7, 7, 7}. For kWei and
      // kPeng it is a pair at the end.
      groups.insert(groups.begin(), CardIds(3, card));
      return {};
    case EnterType::kWei:
    case EnterType::kPeng:
      groups.emplace_back(2, card);
      return {};
    case EnterType::kTiFromWei:
    case EnterType::kPaoFromLaid:
      return {};
    default:
      // Searches from the last group and stops at the first that gives up the card. With {1, 2, 3}
      // and {4, 5, 6}, taking out 5 returns {4, 6}, which also stays in `groups`.
      for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if (yzDeletOneCardId(card, *group)) return *group;
      }
      return {};
  }
}

}  // namespace

CardIds getNoShowCards(const CardIds& shown, int wildCards) {
  CardIds unseen(CardDeck.begin(), CardDeck.end());
  // The number of wild cards is held between 0 and 4: 6 adds four and -1 adds none.
  unseen.insert(unseen.end(), std::clamp(wildCards, 0, 4), kWildCard);
  delCard(unseen, shown);
  return unseen;
}

KKCURTINGINFO checkTing(const Situation& situation, int cardInPlay) {
  KKCURTINGINFO result{.unseenCards = getNoShowCards(with(situation.shown, cardInPlay), situation.wildCards)};
  // The card in play counts as held when candidates are chosen, but the hand that is tested goes
  // without it.
  const CardIds held = with(transformHandCardsToVector(situation.hand), cardInPlay);
  result.tingCards =
      TingUtil::getAllTingCards(getNoShowCards(held, situation.wildCards), situation.hand, situation.laid,
                                situation.config, result.notHuCards, situation.playType, {}, false, false);
  return result;
}

KKCURTINGINFO selectCardCheckTing(const Situation& situation, int card) {
  KKCURTINGINFO result{.cardId = card, .unseenCards = getNoShowCards(situation.shown, situation.wildCards)};
  // Taken from the whole hand, before `card` leaves the copy below, so the card given up still
  // counts as held among the candidates.
  const CardIds candidates = getNoShowCards(transformHandCardsToVector(situation.hand), situation.wildCards);
  Melds rest = situation.hand;
  deletOneCard(rest, card);
  const bool selfDrawn = situation.playType == PLAYTYPE::kYongzhou;
  result.tingCards = TingUtil::getAllTingCards(candidates, rest, situation.laid, situation.config, result.notHuCards,
                                               situation.playType, {}, selfDrawn, false);
  return result;
}

std::map<int, TingList> getAllHandTing(const Situation& situation) {
  const CardIds unseen = getNoShowCards(situation.shown, situation.wildCards);
  // One memo serves all the discards of this call, so results can carry over from one to the next.
  TingMemo memo;
  std::map<int, TingList> byDiscard;
  for (const int discard : playableCards(situation.hand)) {
    // A discard that leaves nothing to wait for gets no entry, so an empty map means that no
    // discard makes the hand wait.
    if (TingList waiting = canTingByHandCards(situation, discard, unseen, memo); !waiting.empty()) {
      byDiscard[discard] = std::move(waiting);
    }
  }
  return byDiscard;
}

TingList toTingList(const TingMap& waiting, const CardIds& unseen) {
  TingList list;
  for (const auto& [card, data] : waiting) {
    // A card with none remaining stays in the list with a count of 0; inDisplayOrder moves it
    // behind the others.
    list.push_back({card, data.multiple, getCardsCount(card, unseen), data.byOwnDraw, data.ownDrawFails});
  }
  return list;
}

TingList inDisplayOrder(TingList waiting) {
  // Whether any remain weighs more than the multiple: a card at 2 with one left precedes a card at
  // 8 with none. Equal entries keep their order.
  const auto sortByMultiple = [](const KKTINGINFO& entry) { return std::pair(entry.remaining > 0, entry.multiple); };
  std::ranges::stable_sort(waiting, std::greater(), sortByMultiple);
  return waiting;
}

CardIds sortTingCard(TingList waiting) {
  CardIds cards;
  for (const KKTINGINFO& entry : inDisplayOrder(std::move(waiting))) cards.push_back(entry.cardId);
  return cards;
}

std::optional<Columns> arrangeAround(int card, const Melds& hand, const Melds& laid, PLAYTYPE playType) {
  EnterType entry = EnterType::kPlain;
  // `entry` is filled in here and tells withdraw how the card joined the hand, which decides what
  // to put back or take out.
  const WinResult win = judgeIsHuByOrder({card}, hand, laid, playType, entry, false);
  if (!win) return std::nullopt;

  Columns groups;
  for (const CardsType& meld : sortCardsType(win.hand)) groups.push_back(meld.cards);
  const CardIds unfinished = withdraw(card, entry, groups);
  Columns columns = sortCardByTing(groups, unfinished);

  // These columns become the player's hand, so they must hold exactly its cards.
  CardIds cards;
  for (const CardIds& column : columns) cards.insert(cards.end(), column.begin(), column.end());
  if (!yzJudageVec(cards, transformHandCardsToVector(hand))) return std::nullopt;
  return columns;
}

}  // namespace quorvel::ting
