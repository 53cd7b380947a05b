/*
 * Opens single views of a table (a seat's role, the answers, the menu, the clock) in a started
 * app, drives them by direct calls, taps and simulated time, and checks what shows or which events
 * go out. The fixture sets an offline blood flow table, and a test that needs another room or rule
 * set changes the app model before it opens its view. The views draw on the shared models, so a
 * model is filled before the call that shows its data.
 */
#include "app/events/app.h"
#include "app/events/table.h"
#include "model/game_model.h"
#include "model/records/seat.h"
#include "model/task_model.h"
#include "model/user_model.h"
#include "support/app_test.h"
#include "table/views/table/clock.h"
#include "table/views/table/game_menu.h"
#include "table/views/table/option_layer.h"
#include "table/views/table/role.h"
#include "table/views/table_positions.h"

namespace quorvel {
namespace {

class FittingsTest : public AppTest {
 protected:
  FittingsTest() {
    start();
    appModel->setRoomType(ROOMTYPE::kOffline);
    appModel->setPlayType(PLAYTYPE::kBloodFlow);
  }
};

// A long name at a side seat is shortened, and then as wide as one that is moved outward: it keeps clear of the melds
// beside the head.
TEST_F(FittingsTest, ALongNameAtTheSideKeepsClearOfTheMelds) {
  appModel->setRoomType(ROOMTYPE::kMatched);
  appModel->setPlayType(PLAYTYPE::kQuorvel);
  // The name has eight characters, of which the seat shows five and dots. It belongs to user 7,
  // whom updateSeat names by id alone, so it has to be known before.
  getModel<LMVUserModel>().updateUserInfo({.userId = 7, .nickname = "湘江边上的钓鱼人", .faceId = 1});
  const auto right = openView<LMVRole>(LAYER::kCards, LMVRole::Side::kRight, true, false);
  right->setPosition(util::LMVPostionUtil::posSeats[1]);
  right->updateSeat({.userId = 7, .seat = 1});
  player.frame();
  const NodePtr name = player.find("湘江边上的...");
  ASSERT_TRUE(name);
  constexpr float kHalfACard = 20;
  EXPECT_GT(name->worldBox().left(), util::LMVPostionUtil::getMeldPos(1, 0, 0).x + kHalfACard);
}

TEST_F(FittingsTest, AnOptionPressedInTrusteeshipOnlyEndsThat) {
  const Heard peng(EVT_OPTION_PENG);
  const Heard clicks(NTF_MENU_CLICK);
  openView<LMVOptionLayer>(LAYER::kMenu)->update({OPTION::kPeng, OPTION::kPass});
  auto& game = getModel<LMVGameModel>();
  game.setAuto(true);
  player.tap("button/btn_peng.png");
  EXPECT_EQ(peng.count(), 0);
  EXPECT_EQ(clicks.payloads, std::vector{MENU::kCancelTrusteeship});
  // The tap is not lost on the model: it keeps peng as the option that was pressed while
  // trusteeship was on.
  EXPECT_EQ(game.getNoAutoByOptionInfo().option, static_cast<int>(OPTION::kPeng));

  game.setAuto(false);
  player.tap("button/btn_peng.png");
  EXPECT_EQ(peng.count(), 1);
  EXPECT_FALSE(game.getNoAutoByOptionInfo().pending);
}

TEST_F(FittingsTest, TheRewardsPanelBuiltAfterAClaimForgetsTheClaim) {
  const auto menu = openView<LMVGameMenu>(LAYER::kMenu);
  auto& tasks = getModel<LMVTaskModel>();
  for (const bool claimed : {false, true}) {
    tasks.setGetAward(claimed);
    menu->showMoreAward();
    EXPECT_FALSE(tasks.getGetAward()) << claimed;
    EXPECT_TRUE(menu->isShowMoreAward()) << claimed;
    menu->hideMoreAward();
  }
}

TEST_F(FittingsTest, TheClockRestartsCleanlyAndStopsAtOne) {
  const auto turnClock = openView<LMVClock>(LAYER::kCards);
  turnClock->start(9, {100, 100}, KKCLOCKTYPE::kTurn);
  player.wait(0.7f);
  // The second start comes 0.7 s into the first run. A tick left over from that run would fall 0.3
  // s later and turn the 4 into a 3 before the check at 0.9 s.
  turnClock->start(4, {}, KKCLOCKTYPE::kTurn);
  player.wait(0.9f);
  EXPECT_TRUE(player.sees("4"));
  player.wait(10);
  EXPECT_TRUE(player.sees("1"));
  // The restart gave an empty position, which leaves the clock where the first start put it.
  EXPECT_EQ(turnClock->position(), Point(100, 100));
}

TEST_F(FittingsTest, TheFoldIgnoresASecondTapWhileItMoves) {
  const auto menu = openView<LMVGameMenu>(LAYER::kMenu);
  menu->setShrinkVisible();
  player.frame();
  // This comes one frame after the first call, while the fold still moves. If it counted, the fold
  // would turn back and the button would be gone after a second.
  menu->setShrinkVisible();
  player.wait(1);
  EXPECT_TRUE(player.sees("button/btn_txt_out.png"));
  menu->hide();
  player.wait(1);
  EXPECT_FALSE(player.sees("button/btn_txt_out.png"));
}

TEST_F(FittingsTest, ThePatternsButtonComesBackAfterTurningTwice) {
  auto menu = openView<LMVGameMenu>(LAYER::kMenu);
  for (const SCREENDIR direction : {SCREENDIR::kPortrait, SCREENDIR::kLandscape}) {
    // The list has to be read before the old menu goes, as it is what the new menu is rebuilt
    // from.
    const std::vector<MENU> shown = menu->getMenuVisible();
    menu->removeFromParent();
    turnScreen(direction);
    menu = openView<LMVGameMenu>(LAYER::kMenu);
    menu->screenChangeUpdate(shown);
  }
  EXPECT_TRUE(player.sees("button/btn_xueliu_fantype.png"));
}

}  // namespace
}  // namespace quorvel
