#pragma once

#include <vector>

#include "model/records/user_id.h"
#include "rules/meld.h"
#include "rules/option.h"

namespace quorvel {

// One player of a hand in play.
struct KKGAMEPLAYERINFO {
  UserId userId = 0;
  CardIds handCards;
  CardIds discards;
  CardIds huCards;
  CardIds switchCards;     // chosen
  CardIds subSwitchCards;  // proposed
  int accrual = 0;
  std::vector<Option> options;
  bool defending = false;
  Melds melds;
  int accumulate = 0;  // the accrual of the series
  bool playTuo = false;
  bool playedFromWei = false;
  bool givenUp = false;
};

// The whole state of a hand in play, from which the table is rebuilt after a rejoin.
struct TableSnapshot {
  // The server's phases, as far as we tell them apart.
  enum class Phase : int {
    kNone = -1,
    kBrightCard = 2,
    kPlay = 4,
    kDraw = 5,
    kOption = 6,
    kEnded = 11,
    kRaising = 13,
    kBetweenHands = 14,
    kSwitch = 16,
  };
  enum class CardSource : int { kBright = 0, kDrawn = 1 };  // any other: played

  Phase phase = Phase::kNone;
  std::vector<KKGAMEPLAYERINFO> players;
  Columns eatChoices;
  int stock = 0;
  UserId banker = 0;
  UserId token = 0;
  int secondsLeft = 0;
  int seqId = 0;

  bool cardOnTable = false;
  int card = 0;
  CardSource cardSource = CardSource::kBright;
  bool cardShown = false;
  UserId cardOwner = 0;

  int handNumber = 0;
  int secondsToNextHand = 0;
  bool supportsPlayTuo = false;
};

}  // namespace quorvel
