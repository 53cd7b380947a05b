#pragma once

#include "engine/base/clock.h"

namespace quorvel {

// The seeds as a test begins, and the clock's time of day: for a target that plays many inputs in one app.
inline void setChancesBack(SteppedClock& clock) {
  fixSeeds(1);
  clock.setWallSeconds(SteppedClock().wallSeconds());
}

}  // namespace quorvel
