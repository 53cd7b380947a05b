#include "standin/web/features/earn.h"
#include "app/core/app_model.h"
#include "app/platform/java_callbacks.h"
#include "features/activities/earn/earn_dialogs.h"
#include "model/earn_model.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "standin/web/service.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

constexpr int kEarnRoom = 751;
constexpr int kFirstQuorvelRoom = 701;

// The earn-bean room of the stand-in, for a player with fewer beans than its limit.
class EarnJourney : public JourneyTest, public testing::WithParamInterface<SCREENDIR> {
 protected:
  EarnJourney() { web.setNewAccount({.beans = 2'000}); }

  void playedToday(int games) {
    web.edit([games](standin::WebService& service) {
      service.feature<standin::EarnReplies>()->of(kMyUserId).curGames = games;
    });
  }
  // Copies the state out inside the edit, so the checks work on a snapshot.
  standin::EarnReplies::Allowance allowance() {
    standin::EarnReplies::Allowance found;
    web.edit([&](standin::WebService& service) { found = service.feature<standin::EarnReplies>()->of(kMyUserId); });
    return found;
  }
  // Counts over the whole test, so a refused join is included; a body that does not parse is
  // skipped.
  int joinsOf(int room) const {
    int joins = 0;
    for (const auto& request : game.requests("REQJoinRoom")) {
      REQJoinRoom join;
      if (join.ParsePartialFromString(request.body()) && static_cast<int>(join.roomid()) == room) ++joins;
    }
    return joins;
  }

  // From the hall's own entry, or upright from the play collection.
  void enterTheEarnRoom() {
    // Taken before the tap, so a second entry waits for a new join and not for the earlier one.
    const int joins = game.count("REQJoinRoom");
    if (GetParam() == SCREENDIR::kPortrait) {
      // The collection may still be open from an earlier entry; otherwise one of two menu buttons
      // leads to it.
      if (!player.sees("txt/txt_collection_earnbean.png")) {
        player.tap(player.sees("vertical/button/btn_roommenu_vertical_4.png")
                       ? "vertical/button/btn_roommenu_vertical_4.png"
                       : "vertical/button/btn_roommenu_vertical_5.png");
      }
      player.tap("txt/txt_collection_earnbean.png");
    } else {
      player.tap("icon/icon_hall_earnbean.png");
    }
    player.expect([&] { return game.count("REQJoinRoom") > joins; }, "a join");
  }
};

TEST_P(EarnJourney, GamesUsedUpComeBackForAShareAndTheRoomThenLetsThePlayerIn) {
  playedToday(standin::EarnReplies::kSystemGames);
  startAndLogIn(GetParam());
  waitUntilOnline();
  player.wait(1);

  enterTheEarnRoom();
  const auto dialog = player.waitFor<LMVEarnShareDialog>();
  EXPECT_EQ(joinsOf(kEarnRoom), 1);
  EXPECT_NE(currentScene(), SCENE::kGame) << "refused";
  EXPECT_TRUE(player.sees("次，可再玩3局！"));
  player.tap("分 享");
  ASSERT_EQ(javaPart.count("share"), 1);
  player.wait(3.1f);
  // The test gives the Java side's answer itself, and the report to the web follows from it.
  java::onShareResult(true, 0);
  player.expect([this] { return web.requests("/earning/report").size() == 1; }, "the report of the share");
  EXPECT_EQ(web.requests("/earning/report").front().value("type"), "1");
  player.expect([&] { return !dialog->isOnStage(); }, "the share dialog gone");
  EXPECT_EQ(allowance().spare, standin::EarnReplies::kSharesADay - 1);
  EXPECT_EQ(getModel<LMVEarnModel>().getEarnData().userGames, standin::EarnReplies::kGamesPerShare);
  EXPECT_TRUE(getModel<LMVEarnModel>().getCanPlayFreeEarn());

  enterTheEarnRoom();
  waitForScene(SCENE::kGame);
  // One refused join and one accepted.
  EXPECT_EQ(joinsOf(kEarnRoom), 2);
  EXPECT_EQ(game.tableOf(kMyUserId).number, kEarnRoom);
  EXPECT_EQ(appModel->getRoomType(), ROOMTYPE::kEarnBean);
}

TEST_P(EarnJourney, APlayerWhoseBeansOutgrewTheRoomIsOfferedAMatchedRoomAndEntersIt) {
  startAndLogIn(GetParam());
  waitUntilOnline();
  player.wait(1);
  enterTheEarnRoom();
  waitForScene(SCENE::kGame);
  player.waitFor<LMVEarnIntroduceDialog>();
  // Meanwhile the player's beans went above the room's limit, as after a purchase.
  web.edit([](standin::WebService& service) { service.accounts[kMyUserId].beans = 5'000; });
  player.wait(1);

  // The limit is met at the start of a game, not while sitting: the player stays at the table with
  // 5'000 beans until this tap.
  player.tap("开始游戏");
  player.waitFor<LMVEarnUpgradeDialog>();
  EXPECT_TRUE(player.sees("新手场"));
  player.tap("新手场");
  // The scene is kGame before and after the move, so the server's table number is what tells the
  // rooms apart.
  player.expect([this] { return game.tableOf(kMyUserId).number == kFirstQuorvelRoom; }, "the matched room");
  EXPECT_EQ(appModel->getRoomType(), ROOMTYPE::kMatched);
  EXPECT_EQ(currentScene(), SCENE::kGame);
  EXPECT_FALSE(player.find<LMVEarnUpgradeDialog>());
}

INSTANTIATE_TEST_SUITE_P(Both, EarnJourney, testing::Values(SCREENDIR::kLandscape, SCREENDIR::kPortrait));

}  // namespace
}  // namespace quorvel
