#include "journeys/offline_table.h"
#include "model/game_model.h"

namespace quorvel {
namespace {

using FirstHand = OfflineTableTest;

TEST_F(FirstHand, IsDealtAndPlayedToItsResultWithoutAServer) {
  sitDown(PLAYTYPE::kQuorvel);
  const Heard plays(EVT_OPTION_PLAY);
  startHand();
  playOut();

  EXPECT_GT(plays.count(), 0);
  const KKGAMERESULT result = getModel<LMVGameModel>().getGameResult();
  ASSERT_EQ(result.player_list.size(), 3u);
  std::int64_t sum = 0;
  for (const KKPLAYINFO& seat : result.player_list) sum += seat.moneyChange;
  EXPECT_EQ(sum, 0);
}

}  // namespace
}  // namespace quorvel
