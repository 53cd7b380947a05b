#pragma once

#include "app/util/props.h"

namespace quorvel {

// A prop that the player owns.
struct KKPROPINFO {
  int propId = 0;
  int count = 0;
  int kind = 0;  // A PropKind; 0 in an empty record and inside the expression pack.
  int secondsLeft = 0;
  int sortRank = 0;  // Scratch space for the page that lists the props.
};

}  // namespace quorvel
