/*
 * Plays one offline hand to its end, with a listener set up before the deal counting plays.
 */
#include "journeys/offline_table.h"

namespace quorvel {
namespace {

using FirstHand = OfflineTableTest;

TEST_F(FirstHand, IsDealtAndPlayedToItsResultWithoutAServer) {
  sitDown(PLAYTYPE::kQuorvel);
  const Heard plays(EVT_OPTION_PLAY);
  startHand();
  playOut();
  EXPECT_GT(plays.count(), 0);
}

}  // namespace
}  // namespace quorvel
