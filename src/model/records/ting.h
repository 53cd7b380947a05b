#pragma once

#include "model/records/table_enums.h"
#include "rules/meld.h"
#include "rules/win_records.h"

// What the table knows about the cards that the own hand waits for.
namespace quorvel {

struct KKTINGINFO {
  int cardId = 0;
  int multiple = 0;   // Hu-xi in the rule set that is played as a series.
  int remaining = 0;  // Copies that the player has not seen.
  bool selfDraw = false;
  bool eatOrPeng = false;
};

// What the hand would wait for if one of its cards were played.
struct KKCURTINGINFO {
  int cardId = -1;
  CardIds notHuCards{};  // Would complete the hand, but with too few hu-xi.
  CardIds unseenCards{};
  TingMap tingCards{};
};

// What the hand waits for after a card was played or taken.
struct KKCHECKTINGRESULT {
  Melds hand{};
  TingMap tingCards{};
  CardIds unseenCards{};
  SEAT seat = kOwnSeat;  // Whose move led to the analysis.
};

}  // namespace quorvel
