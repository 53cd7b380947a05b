#include "table/mediators/table_layout.h"

#include <span>

#include "app/core/app_model.h"
#include "app/util/table_positions.h"
#include "app/util/window_util.h"
#include "engine/scene/stage.h"
#include "model/seat_model.h"

namespace quorvel {

bool isFourSeatTable() { return getModel<LMVSeatModel>().getSeats() == 4; }

Point seatPosition(SEAT seat) {
  using Heads = std::span<const Point>;
  const Heads heads =
      isFourSeatTable() ? Heads(util::LMVPostionUtil::posSeatsFour) : Heads(util::LMVPostionUtil::posSeats);
  const auto index = static_cast<std::size_t>(seat);
  return heads[index < heads.size() ? index : 0];
}

Point onCentreLine(float landscapeY, float portraitY) { return {stage().centre().x, oriented(landscapeY, portraitY)}; }

}  // namespace quorvel
