#pragma once

#include <array>

#include "engine/base/geometry.h"
#include "model/records/table_enums.h"
#include "model/records/user_id.h"

namespace quorvel::util {

// Where things go on the table for each screen seat, in design units. A seat that the table lacks gets a default.
struct LMVPostionUtil {
  // The anchors of the heads at tables of three and of four.
  static inline std::array<Point, 3> posSeats;
  static inline std::array<Point, 4> posSeatsFour;

  // Computes the anchors: at start-up, and after the screen has turned.
  static void initialize();

  static bool hasSeat(SEAT seat);
  static Point getHeadPos(SEAT seat);
  static Point getPlayPos(SEAT seat);
  static Point getActionPos(SEAT seat);
  static Point getChangeThreeCardPos(SEAT seat);
  static Point getMoneyChangePos(SEAT seat);

  // The centres of the cards in a seat's rows. Flights end where the rows draw, because both ask here.
  static Point getMeldPos(SEAT seat, int column, int row);
  static Point getDiscardPos(SEAT seat, int index);
  static float getDiscardScale(SEAT seat);
  // The revealed hand, which in landscape follows the seat's `melds` melds.
  static Point getOpenHandPos(SEAT seat, int melds, int column, int row, float scale);
  // Below 1 where a hand of that many columns would run into its neighbour's, or, upright, one of that many rows into
  // the rule caption.
  static float getOpenHandScale(int columns, int rows = 0);

  // Where the user's newest discard lands; the game model holds it already.
  static Point getAbandonPos(SEAT seat, UserId user);
  // Where the card in `row` of the user's newest meld lands.
  static Point getEnterPos(SEAT seat, UserId user, int row);
  // The same for the earlier peng or wei that `card` extends.
  static Point getEnterAppointPos(SEAT seat, int card, UserId user, int row);
};

}  // namespace quorvel::util
