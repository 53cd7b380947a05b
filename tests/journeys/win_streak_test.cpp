#include "standin/web/features/win_streak.h"
#include "app/events/activities.h"
#include "app/events/rooms.h"
#include "features/activities/win_streak/continue_win_rank_layer.h"
#include "features/activities/win_streak/continue_win_task_dialog.h"
#include "features/activities/win_streak/streak_price_dialogs.h"
#include "features/activities/win_streak/streak_reward_popups.h"
#include "journeys/online_table.h"
#include "model/auto_pop_model.h"
#include "model/continue_win_model.h"
#include "model/user_model.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "standin/web/features/mail.h"
#include "standin/web/service.h"
#include "widgets/awards_popup.h"

namespace quorvel {
namespace {

// The player's own wins are scripted for seat 0, so a win for this seat is a loss.
constexpr int kNextSeat = 1;

class StreakAtTheTable : public OnlineTableTest {
 protected:
  // Every account that logs in has this week behind it.
  void startWith(int streak, std::int64_t beans = 20'000) {
    // Sets what the next login creates, so it must be called before sitDown or startAndLogIn. The
    // best streak starts equal to the current one.
    web.setNewAccount({.beans = beans, .streak = streak, .bestStreak = streak});
  }

  // Returns a copy, so a later look at the service needs a new call.
  standin::GameAccount account() const { return web.findAccount(kMyUserId).value(); }
  static std::int64_t beans() { return getModel<LMVUserModel>().getMyDisplayedInfo().money; }
  static LMVContinueWinModel& streaks() { return getModel<LMVContinueWinModel>(); }
  int readies() const { return static_cast<int>(game.requests("REQUserReady").size()); }
  // Reads the flag from the newest ready request; at least one must have been sent.
  bool lastReadyProtects() const {
    REQUserReady ready;
    ready.ParseFromString(game.requests("REQUserReady").back().body());
    return ready.openconwin();
  }

  // Another seat wins the hand in play.
  void loseTheHand() {
    game.scriptWin(kMyUserId, kNextSeat, {});
    waitForResult();
  }
};

TEST_F(StreakAtTheTable, AStreakOfFiveLostIsKeptForItsPriceOverTheResult) {
  startWith(5);
  sitDown(PLAYTYPE::kQuorvel);
  EXPECT_EQ(getModel<LMVUserModel>().getMyDisplayedInfo().winStreak, 5) << "the seat shows the server's streak";
  loseTheHand();
  player.waitFor<LMVContinueWinFailDialog>();
  EXPECT_TRUE(player.sees("5连胜中断"));
  EXPECT_EQ(account().streak, 0);
  // The model remembers the lost 5 while the account already stands at 0. Once the price is paid,
  // -1 says that nothing is broken.
  EXPECT_EQ(streaks().getContinueWinBreakNum(), 5);

  const Heard redrawn(NTF_CONTINUEWIN_REFRESH_RESULT_DIALOG);
  player.tap("保持5连胜");
  player.expect([this] { return !player.find<LMVContinueWinFailDialog>(); }, "the keep dialog to close");
  player.expect([&] { return redrawn.count() == 1; }, "the result to redraw");
  EXPECT_EQ(account().streak, 5);
  EXPECT_EQ(beans(), account().beans) << "what is left after paying";
  EXPECT_EQ(streaks().getContinueWinBreakNum(), -1);
  EXPECT_EQ(streaks().getSelfContinueWinNum(), 5);
  EXPECT_TRUE(player.sees("继续游戏")) << "the result stays";
}

TEST_F(StreakAtTheTable, ADeclinedStreakIsOfferedBackAtTheFirstReadyOfTheNextLoginOnly) {
  startWith(5);
  sitDown(PLAYTYPE::kQuorvel);
  loseTheHand();
  player.waitFor<LMVContinueWinFailDialog>();
  player.tap("close");
  const int before = readies();
  continueFromResult();
  EXPECT_EQ(readies(), before + 1) << "this login no longer offers the best back";
  EXPECT_FALSE(player.find<LMVContinueWinRecoverMaxDialog>());
  // A hand in play would call the player back to its table.
  game.scriptHandEnd(kMyUserId);
  waitForResult();

  shutDown();
  startAndLogIn();
  // Counted after the login, so that the offer at the first ready shows as no change and the ready
  // after it as one more.
  const int atLogin = readies();
  dispatchEvent(NTF_QUICK_START_GAME, static_cast<int>(PLAYTYPE::kQuorvel));
  player.waitFor<LMVContinueWinRecoverMaxDialog>();
  EXPECT_TRUE(player.sees("本周最高连胜：5连胜"));
  EXPECT_EQ(readies(), atLogin) << "the offer comes instead of the ready";
  player.tap("close");
  player.tap("准 备");
  waitForDeal();
  EXPECT_EQ(readies(), atLogin + 1);
  EXPECT_FALSE(player.find<LMVContinueWinRecoverMaxDialog>()) << "once";
}

TEST_F(StreakAtTheTable, ProtectionGoesWithTheNextReadyAndKeepsALostStreakForItsPrice) {
  startWith(5);
  sitDown(PLAYTYPE::kQuorvel);
  EXPECT_FALSE(lastReadyProtects());
  player.tap("button/btn_continuewin_task_gray.png");
  player.waitFor<LMVContinueWinTaskDialog>();
  player.tap("启用连胜保护");
  EXPECT_TRUE(player.sees("连胜保护已开启，下局自动生效"));
  player.tap("button/btn_continuewin_task_close.png");
  EXPECT_TRUE(streaks().getUseContinueWinProtect());
  EXPECT_TRUE(player.sees("button/btn_continuewin_task.png")) << "the table's streak button in colour";

  // The protection was switched on during this hand and takes effect with the ready after it, so
  // the hand is won to keep the streak going.
  game.scriptWin(kMyUserId, 0, {});
  waitForResult();
  const Heard protectedHand(NTF_SHOW_CONTINUEWIN_USING);
  continueFromResult();
  EXPECT_TRUE(lastReadyProtects());
  player.expect([&] { return protectedHand.count() == 1; }, "the deal to say that the streak is protected");
  // Read after the protected deal and before the loss, to be compared with what the loss leaves.
  const int streak = account().streak;
  const std::int64_t purse = account().beans;
  loseTheHand();
  player.wait(2);
  EXPECT_FALSE(player.find<LMVContinueWinFailDialog>()) << "nothing was broken";
  EXPECT_EQ(account().streak, streak);
  // An upper limit and not an exact sum, because losing the hand can cost beans besides the price.
  EXPECT_LE(account().beans, purse - standin::WinStreakReplies::kContinueCost);
  EXPECT_EQ(beans(), account().beans) << "the price is taken from the result's total";
}

TEST_F(StreakAtTheTable, ATaskReachedInAHandPopsUpAndItsButtonClaims) {
  startWith(2);
  sitDown(PLAYTYPE::kQuorvel);
  const std::int64_t purse = account().beans;
  // One win takes the streak from 2 to 3, which reaches task 1.
  game.scriptWin(kMyUserId, 0, {});
  player.waitFor<LMVContinueWinTaskCompleteDialog>();
  EXPECT_EQ(account().streak, 3);
  player.wait(3);  // the burst
  player.tap("领取奖励");
  player.waitFor<LMVGetAwardsAction>();
  EXPECT_FALSE(player.find<LMVContinueWinTaskCompleteDialog>());
  EXPECT_EQ(web.requests("/rank/week/conwin/award").back().value("taskid"), "1");
  EXPECT_GT(account().beans, purse);
  EXPECT_EQ(beans(), account().beans);
}

// Gives the tests that begin in the hall a suite name of their own.
class StreakInTheHall : public StreakAtTheTable {};

TEST_F(StreakInTheHall, TheRankingScreenOpensFromTheHallAndLeadsBack) {
  startWith(11);
  startAndLogIn();
  player.wait(2);
  player.tap("icon/icon_rank.png");
  waitForScene(SCENE::kContinueWinRank);
  player.waitFor<LMVContinueWinRankLayer>();
  EXPECT_TRUE(player.sees("常胜将军"));
  EXPECT_TRUE(player.sees("11连胜"));
  EXPECT_EQ(streaks().getSelfContinueWinRank(), 3);
  player.tap("button/btn_continuewin_rank_detail.png");
  EXPECT_TRUE(player.sees("每周最后一天24点结算奖励，具体如下："));
  player.tap("close");
  player.tap("back");
  waitForScene(SCENE::kHall);
  EXPECT_FALSE(player.find<LMVContinueWinRankLayer>());

  player.tap("icon/icon_rank.png");
  waitForScene(SCENE::kContinueWinRank);
  // The second visit leaves by player.back instead of the button tapped before; both have to end
  // in the hall.
  player.back();
  waitForScene(SCENE::kHall);
}

TEST_F(StreakInTheHall, LastWeeksPlaceIsClaimedFromItsMailAndEndsTheQueue) {
  // The mail's json and its attachments list the same goods, 20000 of 800 and 3 of 1010. The
  // pop-up's text and the beans paid must both agree with the 20000.
  web.edit([](standin::WebService& service) {
    service.feature<standin::MailReplies>()->addMail(
        kMyUserId,
        {.id = "2001",
         .type = 3,
         .title = "周连胜榜奖励",
         .content = "恭喜您上周获得周连胜榜第2名！",
         .json = R"({"ranktype":0,"selfrank":2,"props":[{"type":800,"value":20000},{"type":1010,"value":3}]})",
         .attachments = {{800, 20'000}, {1010, 3}}});
  });
  startAndLogIn();
  player.wait(2);
  const std::int64_t before = beans();
  auto& queue = getModel<LMVAutoPopModel>();
  queue.resetPopInfo();
  // Seven steps are skipped so that the next one is the reward for last week's place.
  for (int step = 0; step < 7; ++step) queue.skipOneAutoPop();
  queue.doNextAutoPopPanel();
  player.waitFor<LMVContinueWinRankRewardDialog>();
  EXPECT_TRUE(player.sees("游戏豆x20000"));
  player.tap("领取奖励");
  player.expect([this] { return !player.find<LMVContinueWinRankRewardDialog>(); }, "the pop-up to close");
  EXPECT_EQ(web.requests("/mail/attach").back().value("mailid"), "2001");
  player.wait(1);
  EXPECT_EQ(beans(), before + 20'000);
  // The number of requested paths stays the same when the queue is told to go on, so no further
  // step asked the service for anything.
  const std::size_t asked = askedPaths().size();
  queue.doNextAutoPopPanel();
  player.wait(2);
  EXPECT_EQ(askedPaths().size(), asked) << "the queue has ended";
  EXPECT_FALSE(player.find<LMVContinueWinRankRewardDialog>()) << "the claimed mail is not offered again";
}

}  // namespace
}  // namespace quorvel
