#pragma once

#include <map>
#include <optional>

#include "model/records/ting.h"
#include "rules/rule_info.h"

// Which cards the own hand waits for. Nothing here touches a model or a node, so workers run it on their own copies.
namespace quorvel::ting {

using TingList = std::vector<KKTINGINFO>;

// What the player holds and can see.
struct Situation {
  Melds hand{};
  Melds laid{};
  CardIds shown{};  // The own cards included.
  int wildCards = 0;
  KKRULECONFIGE config{};
  PLAYTYPE playType{};
};

// The deck without one copy of each of `shown`.
CardIds getNoShowCards(const CardIds& shown, int wildCards);

// What the hand waits for as it stands, with `cardInPlay` on the table.
KKCURTINGINFO checkTing(const Situation& situation, int cardInPlay);
// What it would wait for if `card` were played.
KKCURTINGINFO selectCardCheckTing(const Situation& situation, int card);
// The same, unscored, for every card that can be played and leaves a waiting hand.
std::map<int, TingList> getAllHandTing(const Situation& situation);

TingList toTingList(const TingMap& waiting, const CardIds& unseen);
// Those that can still come first, and within that the dearest first.
TingList inDisplayOrder(TingList waiting);
// The ids in that order.
CardIds sortTingCard(TingList waiting);

// Columns that show the hand as it would win on `card`, with the unfinished group last. None if it would not win.
std::optional<Columns> arrangeAround(int card, const Melds& hand, const Melds& laid, PLAYTYPE playType);

}  // namespace quorvel::ting
