/*
 * Works out table geometry from the seat model, the head positions in LMVPostionUtil and the
 * stage's centre, with heights picked by the orientation in force.
 */
#include "table/mediators/table_layout.h"

#include "app/core/app_model.h"
#include "app/util/window_util.h"
#include "engine/scene/stage.h"
#include "model/seat_model.h"
#include "table/views/table_positions.h"

namespace quorvel {

bool isFourSeatTable() { return getModel<LMVSeatModel>().getSeats() == 4; }

Point seatPosition(SEAT seat) {
  return util::LMVPostionUtil::getHeadPos(util::LMVPostionUtil::hasSeat(seat) ? seat : kOwnSeat);
}

Point onCentreLine(float landscapeY, float portraitY) { return {stage().centre().x, oriented(landscapeY, portraitY)}; }

}  // namespace quorvel
