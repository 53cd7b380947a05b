#pragma once

#include "engine/base/geometry.h"
#include "model/records/table_enums.h"

namespace quorvel {

bool isFourSeatTable();

// The head of a seat at the table that is being played. A seat that the table lacks gets the own seat's.
Point seatPosition(SEAT seat);

// The point at that height in the middle of the screen, for the layout in force.
Point onCentreLine(float landscapeY, float portraitY);

}  // namespace quorvel
