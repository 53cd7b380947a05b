#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "model/records/ting.h"
#include "rules/meld.h"

namespace quorvel {

// Where a card lay when it left the hand.
struct KKCARDPOS {
  int cardId = 0;
  Point position;
};

// A card that somebody has taken as a wei, and who it was.
struct KKWEIINFO {
  int cardId = 0;
  std::string nickname;
  int faceId = 0;
  std::string avatarUrl;
};

// A button pressed during automatic play, to be acted on when that has ended.
struct KKNOAUTOBYOPTION {
  bool pending = false;
  int option = -1;  // An OPTION, or -1.
};

// All that a waiting-card analysis needs of the game model, for a worker to take along.
struct KKTINGSNAPSHOT {
  std::vector<CardsType> handCards;
  std::vector<CardsType> enterCards;
  int curCardId = -1;
  KKCURTINGINFO curCardTing;
};

}  // namespace quorvel
