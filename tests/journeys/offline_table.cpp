#include "journeys/offline_table.h"

#include <algorithm>

#include "model/game_model.h"
#include "offline/driver/offline_game.h"

namespace quorvel {

void OfflineTableTest::sitDown(PLAYTYPE playType, SCREENDIR direction) {
  launch({.staysUpright = direction == SCREENDIR::kPortrait, .offlineTable = playType});
  waitForScene(SCENE::kGame);
}

void OfflineTableTest::startHand() {
  results.payloads.clear();
  player.tap("开始游戏");
}

void OfflineTableTest::playOut(TablePlayer::Style style) {
  me.playUntil(
      [this] {
        if (me.mustPlay()) expectHandIsReferees();
        return handIsOver() || HasFailure();
      },
      style);
  expectOneSoundResult();
}

const Rules& OfflineTableTest::referee() { return OfflineGame::current()->referee(); }

KKGAMERESULT OfflineTableTest::result() { return getModel<LMVGameModel>().getGameResult(); }

void OfflineTableTest::expectHandIsReferees() const {
  CardIds held = referee().getPlayerCards(kOwnSeat);
  std::ranges::sort(held);
  EXPECT_EQ(me.cards(), held);
}

void OfflineTableTest::expectOneSoundResult() const {
  EXPECT_EQ(OfflineGame::current()->faults(), std::vector<std::string>{});
  EXPECT_EQ(results.count(), 1);
  const std::vector<KKPLAYINFO> seats = result().player_list;
  if (result().winSeat != kNoSeat) {
    EXPECT_EQ(std::ssize(seats), CardsUtil::getPlayerCount(referee().getPlayType()));
  }
  std::int64_t sum = 0;
  for (const KKPLAYINFO& seat : seats) sum += seat.moneyChange;
  EXPECT_EQ(sum, 0);
}

}  // namespace quorvel
