/*
 * Checks the win-streak feature from its requests to its dialogs. One group logs in against the
 * test web service, seeds the account there, raises an event and compares the model, the purse and
 * the announcements that follow. The other groups start the app alone, fill the models by hand and
 * look at the texts, rows and boxes of the dialogs, clearing the network prompts that unanswered
 * requests leave. What is seeded on the service is unknown to the client until it asks, and
 * listeners are made right before the action they count, so earlier events do not disturb them.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "engine/controls/scroll_view.h"
#include "features/activities/win_streak/continue_win_controller.h"
#include "features/activities/win_streak/continue_win_mediator.h"
#include "features/activities/win_streak/continue_win_rank_detail_dialog.h"
#include "features/activities/win_streak/continue_win_rank_layer.h"
#include "features/activities/win_streak/continue_win_task_dialog.h"
#include "features/activities/win_streak/rank_item_cell.h"
#include "features/activities/win_streak/streak_price_dialogs.h"
#include "features/activities/win_streak/streak_reward_popups.h"
#include "features/results/win_streak_block.h"
#include "model/auto_pop_model.h"
#include "model/continue_win_model.h"
#include "model/mail_model.h"
#include "model/props_model.h"
#include "model/remote_model.h"
#include "model/shop_model.h"
#include "model/user_model.h"
#include "standin/web/features/win_streak.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "widgets/awards_popup.h"
#include "widgets/prompts/error_dialogs.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

LMVContinueWinModel& streaks() { return getModel<LMVContinueWinModel>(); }

// No server answers in these tests: a request ends in the network's error prompt.
void dismissNetErrors(Player& player) {
  // Waits for the first prompt and then removes all that are open, as one action may have sent
  // more than one request. A caller must be sure that at least one request fails, or the wait is
  // in vain.
  player.waitFor<LMVNetErrorDialog>();
  for (const auto& prompt : player.findAll<LMVNetErrorDialog>()) prompt->removeFromParent();
}

// What the controller announces, by name, in the order heard.
class Announcements {
 public:
  // Goes through counts_ in its own order and repeats a name as often as it was heard. Two
  // different announcements therefore compare the same whichever came first, and expected lists
  // must follow that order, such as "icon" before "info".
  std::vector<std::string> heard() const {
    std::vector<std::string> names;
    for (const auto& [name, count] : counts_) {
      for (int times = 0; times < count(); ++times) names.push_back(name);
    }
    return names;
  }

 private:
  Heard<> task_{NTF_OPEN_CONTINUEWIN_TASK}, icon_{NTF_UPDATE_CONTINUEWIN_ICON},
      info_{NTF_REFRESH_CONTINUEWIN_SHOW_INFO}, result_{NTF_CONTINUEWIN_REFRESH_RESULT_DIALOG},
      fail_{NTF_OPEN_CONTINUEWIN_FAIL_DIALOG}, rank_{NTF_OPEN_CONTINUEWIN_RANK},
      rankDialog_{NTF_OPEN_CONTINUEWIN_RANK_DIALOG};
  // The functions hold a pointer to this object, so it must stay where it was made: a copy would
  // go on reading the counters of the first.
  const std::pair<const char*, std::function<int()>> counts_[7] = {
      {"task", [this] { return task_.count(); }},
      {"icon", [this] { return icon_.count(); }},
      {"info", [this] { return info_.count(); }},
      {"result", [this] { return result_.count(); }},
      {"fail", [this] { return fail_.count(); }},
      {"rank", [this] { return rank_.count(); }},
      {"rankDialog", [this] { return rankDialog_.count(); }}};
};

using Names = std::vector<std::string>;

// The purse starts at 5000 beans, from which the tests below work out their prices. The account
// settings must be in place before the login, and the wait lets the login's own requests end.
class WinStreaks : public JourneyTest {
 protected:
  WinStreaks() {
    web.setNewAccount({.beans = 5'000});
    startAndLogIn();
    player.wait(2);
  }

  // Writes the current, best and broken streak to the service's account. The client's model keeps
  // its old values until the week is asked for.
  void seed(int streak, int best, int broken = 0) {
    web.edit([&](standin::WebService& service) {
      standin::GameAccount& account = service.accounts[kMyUserId];
      account.streak = streak;
      account.bestStreak = best;
      account.brokenStreak = broken;
    });
  }

  static bool waiting() { return LMVWaitingLayer::sharedInstance()->isShown(); }
  std::int64_t beans() const { return getModel<LMVUserModel>().getMyDisplayedInfo().money; }
};

// The kind decides who is told: 0 opens the task dialog and is the only one of these with a
// spinner, 4 and 5 serve the result and the failure dialog, and 3, 6 or no kind fill the model in
// silence.
TEST_F(WinStreaks, EachKindOfWeekRequestWaitsAndAnnouncesAsItsCallerNeeds) {
  const struct {
    std::optional<int> kind;
    bool spinner;
    Names announced;
  } kCases[] = {
      {std::nullopt, false, {}},    {0, true, {"task"}}, {1, false, {"icon"}},
      {2, false, {"icon", "info"}}, {3, false, {}},      {4, false, {"result"}},
      {5, false, {"fail"}},         {6, false, {}},
  };
  // Only what the controller announces: no dialog opens in answer here.
  appView->removeMediator(LMVContinueWinMediator::NAME);
  int streak = 0;
  for (const auto& test : kCases) {
    // A new streak in each pass shows that the model was filled by this very request; with a
    // constant one, a kind that stored nothing would go unnoticed.
    ++streak;
    seed(streak, 7);
    const Announcements announcements;
    dispatchEvent(EVT_GET_CONTINUEWIN_WEEK_INFO, test.kind);
    // Read before any time passes, so the request is still under way. After the wait the spinner
    // must be gone.
    EXPECT_EQ(waiting(), test.spinner) << test.kind.value_or(-1);
    player.wait(1);
    EXPECT_FALSE(waiting());
    EXPECT_EQ(announcements.heard(), test.announced) << test.kind.value_or(-1);
    EXPECT_EQ(streaks().getSelfContinueWinNum(), streak) << "every kind fills the model";
    EXPECT_EQ(getModel<LMVUserModel>().getMygameInfo().winStreak, streak);
  }
  EXPECT_EQ(streaks().getMaxWeekContinueWin(), 7);
  EXPECT_EQ(streaks().getSelfContinueWinRank(), 5);
  EXPECT_EQ(streaks().getRecoverLine(), 3);
  EXPECT_EQ(streaks().getContinueCost(), standin::WinStreakReplies::kContinueCost);
  EXPECT_EQ(streaks().getRecoverMaxCost(), standin::WinStreakReplies::kRecoverCost);
  const auto tasks = streaks().getContinueWinTaskData();
  ASSERT_EQ(tasks.size(), 3u);
  EXPECT_EQ(tasks[1].target, 5);
  // The current streak is 8 by now, but the seeded best stays 7: it reaches the target of 5, while
  // the third task is still open.
  EXPECT_EQ(tasks[1].status, 1) << "reached by the week's best";
  EXPECT_EQ(tasks[2].status, 0);
}

// A plain refusal is shown to the player for kind 0, where a dialog was asked for, and passed over
// for kind 1, which runs in the background. The code -100 goes to the common error handling even
// for a background kind, without a toast of its own.
TEST_F(WinStreaks, OnlyThePlayerWhoAskedHearsOfARefusal) {
  const struct {
    int kind;
    std::string reply;
    bool toast;
    int commonErrors;
  } kCases[] = {
      {0, R"({"code":2,"reason":"活动未开启"})", true, 0},
      {1, R"({"code":2,"reason":"活动未开启"})", false, 0},
      {5, R"({"code":-100,"reason":"活动未开启"})", false, 1},
  };
  for (const auto& test : kCases) {
    web.answerWith("/rank/week/conwin/info", test.reply);
    // A value that no reply here contains, so the check below can tell a kept model from one that
    // was reset.
    streaks().setSelfContinueWinNum(9);
    const Announcements announcements;
    const Heard errors(EVT_COMMON_ERROR);
    dispatchEvent(EVT_GET_CONTINUEWIN_WEEK_INFO, std::optional<int>(test.kind));
    player.wait(0.5f);
    EXPECT_EQ(player.sees("活动未开启"), test.toast) << test.kind;
    EXPECT_EQ(errors.count(), test.commonErrors) << test.kind;
    EXPECT_TRUE(announcements.heard().empty()) << test.kind;
    EXPECT_EQ(streaks().getSelfContinueWinNum(), 9) << "the model keeps what it had";
    EXPECT_FALSE(waiting());
    // Lets the toast of this pass run out; one still on the screen would make the next case see
    // the refusal text as well.
    player.wait(3.5f);
  }
}

// The ranking takes two requests, first the rows and then the rewards. "info" is announced once
// the rows are in, the dialog only after both have succeeded. A best of 9 puts the player fourth,
// which is index 3 of the rows.
TEST_F(WinStreaks, ARankingOpensOnlyWithFreshRowsAndFreshRewards) {
  seed(2, 9);
  const Announcements announcements;
  raise(EVT_QUERY_CONTINUEWIN_RANK, std::optional<int>(kRankOpenDialog));
  player.wait(0.5f);
  EXPECT_EQ(announcements.heard(), (Names{"info", "rankDialog"}));
  EXPECT_EQ(web.requests("/rank/week/conwin/config").size(), 1u);
  EXPECT_EQ(streaks().getSelfContinueWinRank(), 4);
  EXPECT_EQ(streaks().getContinueWinRankData().size(), 10u);
  EXPECT_EQ(streaks().getContinueWinRankData()[3].userid, kMyUserId);
  ASSERT_EQ(streaks().getContinueWinRankAwardData().size(), 4u);
  EXPECT_EQ(streaks().getContinueWinRankAwardData()[1].range, (std::vector<int>{2, 3}));

  // The second request fails: the new rows stay with the old rewards, and nothing opens.
  seed(2, 20);
  // The refusal hits the second request alone. A best of 20 has moved the player to the first
  // place by then, so the rank of 1 proves that the new rows were stored, while the four rewards
  // are those of the earlier answer.
  web.answerWith("/rank/week/conwin/config", R"({"code":1,"reason":"稍后再试"})");
  const Announcements again;
  raise(EVT_QUERY_CONTINUEWIN_RANK, std::optional<int>(kRankOpenDialog));
  player.wait(0.5f);
  EXPECT_EQ(again.heard(), (Names{"info"}));
  EXPECT_FALSE(waiting());
  EXPECT_EQ(streaks().getSelfContinueWinRank(), 1);
  EXPECT_EQ(streaks().getContinueWinRankAwardData().size(), 4u);

  // Any other kind only refreshes.
  web.answerWith("/rank/week/conwin/config", R"({"code":0,"conf":[]})");
  const Announcements quiet;
  raise(EVT_QUERY_CONTINUEWIN_RANK, std::optional<int>(7));
  player.wait(0.5f);
  EXPECT_EQ(quiet.heard(), (Names{"info"}));
  // An accepted reply with an empty list does replace the rewards, unlike the refused one above,
  // which kept them.
  EXPECT_TRUE(streaks().getContinueWinRankAwardData().empty());
}

// A best of 3 reaches the first task and not the second, whose target is 5. The week is fetched
// first, as the claim marks a task in the list that the model holds: 2 stands for claimed, and the
// neighbour must keep its 0.
TEST_F(WinStreaks, AClaimCreditsBeansAndPropsAndMarksOnlyThatTask) {
  seed(3, 3);
  raise(EVT_GET_CONTINUEWIN_WEEK_INFO, std::optional<int>(kWeekAfterHand));
  const std::int64_t before = beans();
  const Heard refreshed(NTF_REFRESH_CONTINUEWIN_TASK_DIALOG);
  const Heard removed(NTF_REMOVE_CONTINUEWIN_TASK_COMPLETE);
  raise(EVT_GET_CONTINUEWIN_TASK_REWARD, 1);
  player.wait(0.5f);
  EXPECT_EQ(beans(), before + 500);
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(1010), 1);
  EXPECT_TRUE(player.find<LMVGetAwardsAction>() != nullptr);
  const auto tasks = streaks().getContinueWinTaskData();
  EXPECT_EQ(tasks[0].status, 2);
  EXPECT_EQ(tasks[1].status, 0);
  EXPECT_EQ(refreshed.count(), 1);
  EXPECT_EQ(removed.count(), 1);

  // Claimed once only: the second is refused with its reason, and nothing is credited.
  raise(EVT_GET_CONTINUEWIN_TASK_REWARD, 1);
  // The refusal comes with the server's reason. The count of refreshes stays at 1, so the task
  // dialog is redrawn after a success alone.
  player.wait(0.5f);
  EXPECT_EQ(beans(), before + 500);
  EXPECT_TRUE(player.sees("任务未完成"));
  EXPECT_EQ(refreshed.count(), 1);
}

// The account has lost a streak of 5 and has a best of 8. Keeping brings the 5 back, recovering
// then raises them to 8, and each takes its own price from the purse. After keeping, the week is
// asked for on behalf of the result dialog; after recovering, for the icon and the info.
TEST_F(WinStreaks, KeepingAndRecoveringSetTheBeansToWhatIsLeftAndAskForTheWeekAgain) {
  seed(0, 8, 5);
  raise(EVT_GET_CONTINUEWIN_WEEK_INFO, std::optional<int>(kWeekSilently));
  // Put in by hand, so that the change to -1 after the purchase can be seen.
  streaks().setContinueWinBreakNum(5);
  const Announcements kept;
  const Heard keepDone(NTF_USEBEAN_CONTINUEWIN_COMPLETE);
  raise(EVT_USEBEAN_CONTINUEWIN);
  player.wait(0.5f);
  EXPECT_EQ(beans(), 5'000 - standin::WinStreakReplies::kContinueCost);
  EXPECT_EQ(streaks().getContinueWinBreakNum(), -1);
  EXPECT_EQ(keepDone.count(), 1);
  EXPECT_EQ(kept.heard(), (Names{"result"}));
  EXPECT_EQ(streaks().getSelfContinueWinNum(), 5);

  const Announcements recovered;
  const Heard removed(NTF_REMOVE_RECOVER_MAX_CONTINUEWIN);
  raise(EVT_RECOVER_MAX_CONTINUEWIN);
  EXPECT_TRUE(player.sees("恭喜您，成功恢复最大周连胜！"));
  player.wait(0.5f);
  EXPECT_EQ(beans(), 5'000 - standin::WinStreakReplies::kContinueCost - standin::WinStreakReplies::kRecoverCost);
  EXPECT_EQ(streaks().getSelfContinueWinNum(), 8);
  EXPECT_EQ(getModel<LMVUserModel>().getMygameInfo().winStreak, 8);
  EXPECT_EQ(removed.count(), 1);
  EXPECT_EQ(recovered.heard(), (Names{"icon", "info"}));

  // Nothing more to buy back: refused, the purse as it was.
  raise(EVT_RECOVER_MAX_CONTINUEWIN);
  EXPECT_TRUE(player.sees("没有可以恢复的连胜"));
  EXPECT_EQ(removed.count(), 1);
}

// A reply without a number of beans that can be shown leaves the purse as it was, and the server is asked for it.
TEST_F(WinStreaks, WithoutWhatIsLeftThePurseIsAskedForAgain) {
  // A number of beans must be a whole one and not negative: a missing value, the text "9", -3 and
  // 2.5 are all passed over. Three billion is taken as it is, which also shows that the amount is
  // not cut to 32 bits.
  const struct {
    const char* reply;
    std::int64_t beans;
  } kCases[] = {
      {R"({"code":0})", 4'000},
      {R"({"code":0,"leftmoney":"9"})", 4'000},
      {R"({"code":0,"leftmoney":-3})", 4'000},
      {R"({"code":0,"leftmoney":2.5})", 4'000},
      {R"({"code":0,"leftmoney":3000000000})", 3'000'000'000},
  };
  web.edit([](standin::WebService& service) { service.accounts[kMyUserId].beans = 4'000; });
  for (const char* path : {"/rank/week/conwin/continue", "/rank/week/conwin/recover"}) {
    for (const auto& test : kCases) {
      SCOPED_TRACE(fmt::format("{} {}", path, test.reply));
      // The client is set to 5000 while the service holds 4000. Ending at 4000 therefore shows
      // that the purse was asked for, since neither keeping the old amount nor using the faulty
      // one would give it.
      getModel<LMVUserModel>().updateMyMoney(5'000);
      web.answerWith(path, test.reply);
      // The path under test picks the event that leads to it, so both purchases go through the
      // same replies.
      raise(std::string_view(path).ends_with("continue") ? EVT_USEBEAN_CONTINUEWIN : EVT_RECOVER_MAX_CONTINUEWIN);
      player.wait(1);
      EXPECT_EQ(beans(), test.beans);
    }
  }
}

// The server keeps only a broken streak above its recover line, so only such a streak is offered for keeping.
TEST_F(WinStreaks, OnlyABrokenStreakAboveTheRecoverLineIsOffered) {
  // The comparison is strict: with a line of 3 a broken 3 is not offered and a 4 is. The last case
  // has the same 4 but a running streak of 1, and a new streak rules the offer out. The -1 stands
  // for no break at all.
  const struct {
    int line, broken, current;
    bool offered;
  } kCases[] = {
      {3, -1, 0, false}, {3, 2, 0, false}, {3, 3, 0, false}, {3, 4, 0, true}, {1, 2, 0, true}, {3, 4, 1, false},
  };
  appModel->setRoomType(ROOMTYPE::kMatched);
  for (const auto& test : kCases) {
    streaks().setRecoverLine(test.line);
    streaks().setContinueWinBreakNum(test.broken);
    getModel<LMVUserModel>().updateUserContinueWin(getModel<LMVUserModel>().getMyUserId(), test.current);
    EXPECT_EQ(canRecoverStreak(), test.offered) << test.line << " " << test.broken << " " << test.current;
  }
}

// With 5000 beans a price of 5000 can be paid and one of 5001 cannot. In the second case no
// purchase event may be raised; instead the shop is asked for a bean product at a cost of 6, and
// of the two in the list it is the later one, "beans.6b".
TEST_F(WinStreaks, APriceIsPaidWithExactlyTheBeansAndOneShortOpensThePurchase) {
  const struct {
    int price;
    bool bought;
  } kCases[] = {{5'000, true}, {5'001, false}};
  getModel<LMVShopModel>().setProductPayments({{.productId = "beans.6a", .cost = 6},
                                               {.productId = "beans.30", .cost = 30},
                                               {.productId = "beans.6b", .cost = 6}},
                                              kShopBeans);
  streaks().setContinueWinBreakNum(4);
  for (const auto& test : kCases) {
    streaks().setContinueCost(test.price);
    streaks().setRecoverMaxCost(test.price);
    for (const bool keep : {true, false}) {
      const Heard kept(EVT_USEBEAN_CONTINUEWIN);
      const Heard recovered(EVT_RECOVER_MAX_CONTINUEWIN);
      const Heard<std::string> purchase(NTF_SHOP_MOREPAYMENT, &Purchase::productId);
      // The two dialogs are of different types, so one branch is cast to the shared base to give
      // the conditional a single type.
      const std::shared_ptr<LMVBaseDialog> dialog =
          keep ? std::static_pointer_cast<LMVBaseDialog>(openView<LMVContinueWinFailDialog>(LAYER::kDialog))
               : openView<LMVContinueWinRecoverMaxDialog>(LAYER::kDialog);
      player.tap(keep ? "保持4连胜" : "恢复连胜");
      EXPECT_EQ((keep ? kept : recovered).count(), test.bought ? 1 : 0) << test.price;
      ASSERT_EQ(purchase.count(), test.bought ? 0 : 1) << test.price;
      if (!test.bought) {
        EXPECT_EQ(purchase.payloads[0], "beans.6b");
        // The shop's location must end with the name of the dialog that sent the player there, for
        // both dialogs.
        EXPECT_TRUE(getModel<LMVShopModel>().getShopLocaltion().ends_with(dialog->dialogName()));
      }
      dialog->removeFromParent();
      // The dialog is removed in each pass and a moment is allowed before the next opens, so a tap
      // on a caption cannot land on the old one.
      player.wait(0.1f);
    }
  }
  // Without a bean product of 6 the shop is asked for nothing in particular.
  getModel<LMVShopModel>().setProductPayments({{.productId = "beans.30", .cost = 30}}, kShopBeans);
  EXPECT_EQ(streakBeanProduct(), "");
}

// The boxes mean opposite things. In the keep dialog a tick is the protection itself, so unticking
// turns it off. In the recover dialog a tick means no further offers during this login, so opening
// sets the offer to false and unticking sets it back to true and records that the player has
// answered.
TEST_F(WinStreaks, TheKeepDialogsBoxIsTheProtectionAndTheRecoverDialogsSilencesTheOffer) {
  streaks().setContinueWinBreakNum(6);
  streaks().setUseContinueWinProtect(true);
  const auto keep = openView<LMVContinueWinFailDialog>(LAYER::kDialog);
  EXPECT_TRUE(player.sees("6连胜中断"));
  EXPECT_TRUE(keep->isTicked());
  EXPECT_FALSE(streaks().getShowRecoverMaxWin()) << "keeping closes the offer until the player answers it";
  player.tap("默认消耗游戏豆保持连胜");
  EXPECT_FALSE(keep->isTicked());
  EXPECT_FALSE(streaks().getUseContinueWinProtect());
  keep->removeFromParent();

  streaks().setShowRecoverMaxWin(true);
  // The note is made from the last task: a streak of 8 earns two of prop 1010. It appears while
  // that task is unclaimed, with status 0, and is gone with status 2 further down.
  streaks().setContinueWinTaskData({{.target = 8, .award = {{1010, 2}}, .status = 0}});
  const auto recover = openView<LMVContinueWinRecoverMaxDialog>(LAYER::kDialog);
  EXPECT_TRUE(recover->isTicked()) << "opens ticked: offered once a login";
  EXPECT_TRUE(player.seesTextWith("注：8连胜可获得2"));
  player.tap("本次登录不再提示");
  EXPECT_TRUE(streaks().getShowRecoverMaxWin());
  EXPECT_TRUE(streaks().getHasClickRecoverDefault());
  recover->removeFromParent();

  // Once answered, the keep dialog leaves the offer be; the recover dialog always opens ticked, with the offer off.
  // A claimed last task has no note.
  streaks().setContinueWinTaskData({{.target = 8, .award = {{1010, 2}}, .status = 2}});
  // The player has answered by now, so opening the keep dialog must not switch the offer off a
  // second time.
  openView<LMVContinueWinFailDialog>(LAYER::kDialog)->removeFromParent();
  EXPECT_TRUE(streaks().getShowRecoverMaxWin());
  const auto again = openView<LMVContinueWinRecoverMaxDialog>(LAYER::kDialog);
  EXPECT_TRUE(again->isTicked());
  EXPECT_FALSE(streaks().getShowRecoverMaxWin());
  EXPECT_FALSE(player.seesTextWith("注："));
}

// Follows the whole way from the announcement through the tapped button to the reply. Keeping
// restores 5, and as the best of 8 lies above it, recovering still has something to sell.
// Afterwards the streak equals the best, so the third purchase is refused and its dialog must stay
// open.
TEST_F(WinStreaks, TheHallsMediatorOpensThePriceDialogsAndAGoodPurchaseClosesThem) {
  seed(0, 8, 5);
  raise(EVT_GET_CONTINUEWIN_WEEK_INFO, std::optional<int>(kWeekSilently));
  streaks().setContinueWinBreakNum(5);
  raise(NTF_OPEN_CONTINUEWIN_FAIL_DIALOG);
  ASSERT_NE(player.find<LMVContinueWinFailDialog>(), nullptr);
  player.tap("保持5连胜");
  player.wait(1);
  EXPECT_EQ(beans(), 5'000 - standin::WinStreakReplies::kContinueCost);
  EXPECT_EQ(player.find<LMVContinueWinFailDialog>(), nullptr);

  raise(NTF_OPEN_CONTINUEWIN_RECOVER_DIALOG);
  ASSERT_NE(player.find<LMVContinueWinRecoverMaxDialog>(), nullptr);
  player.tap("恢复连胜");
  player.wait(1);
  EXPECT_EQ(player.find<LMVContinueWinRecoverMaxDialog>(), nullptr) << "the best was 8, above the 5 kept";
  EXPECT_EQ(streaks().getSelfContinueWinNum(), 8);

  // Refused: the dialog stays.
  raise(NTF_OPEN_CONTINUEWIN_RECOVER_DIALOG);
  player.tap("恢复连胜");
  player.wait(1);
  EXPECT_NE(player.find<LMVContinueWinRecoverMaxDialog>(), nullptr);
}

// The mediator is driven by hand beside the one that the app has registered, so the children of
// the layer are compared with the count from before. A second registration must not add a second
// container, and removal must both take the container off the layer and clear the mediator's
// pointer to it.
TEST_F(WinStreaks, ARegisteredAgainMediatorHoldsOneContainer) {
  Node& dialogs = *appView->getLayer(LAYER::kDialog);
  const std::size_t before = dialogs.children().size();
  const auto mediator = std::make_shared<LMVContinueWinMediator>();
  mediator->initialize(LMVContinueWinMediator::NAME);
  mediator->onRegister();
  mediator->onRegister();
  EXPECT_EQ(dialogs.children().size(), before + 1);
  ASSERT_NE(mediator->dialogContainer(), nullptr);
  mediator->onRemove();
  EXPECT_EQ(dialogs.children().size(), before);
  EXPECT_EQ(mediator->dialogContainer(), nullptr);
}

// Starts the app without a login or a service. What the dialog shows comes from the models, and
// the requests it sends end in the network's prompt.
class StreakChallenge : public AppTest {
 protected:
  StreakChallenge() { start(); }

  struct Week {
    int current, best, rank, need;
    std::vector<int> ranking;  // the listed streaks, best first
  };

  // The models are filled before the dialog opens, because the dialog's own request for the
  // ranking brings nothing here. The prompt of that request is cleared so that it does not cover
  // the dialog in the tests' taps.
  std::shared_ptr<LMVContinueWinTaskDialog> open(const Week& week, GameStatus status = GameStatus::kNone) {
    auto& model = streaks();
    model.setSelfContinueWinNum(week.current);
    model.setMaxWeekContinueWin(week.best);
    model.setSelfContinueWinRank(week.rank);
    model.setNeedWinNum(week.need);
    model.setRecoverLine(3);
    std::vector<KKCONTINUEWINRANKINFO> rows;
    // The size is read before the row is added, so the ids run 90, 91, 92 and on, each different
    // from the others.
    for (const int conwin : week.ranking) rows.push_back({.userid = 90 + std::ssize(rows), .conwin = conwin});
    model.setContinueWinRankData(rows);
    getModel<LMVRemoteModel>().setGameStatus(status);
    const auto dialog = openView<LMVContinueWinTaskDialog>(LAYER::kDialog);
    dismissNetErrors(player);  // of the ranking that the dialog asks for
    return dialog;
  }
};

// The place comes from the listed streaks when the best fits among them: 7 in 12, 9, 5 is third
// and 2 short of the 9. A best of 20 is first although the server says fourth. Below the list the
// server's place counts, and its need of 3 supplies the distance; with a need of 0 there is no
// hint.
TEST_F(StreakChallenge, ShowsThePlaceAndHowFarTheNextOneIs) {
  const struct {
    Week week;
    const char* rank;
    const char* hint;  // null: hidden
  } kCases[] = {
      {{0, 0, -1, 0, {}}, "周连胜榜：未上榜", ""},
      {{2, 7, 3, 0, {12, 9, 5}}, "周连胜榜：第3名", "您的最高连胜距离第2名，还差2连胜"},
      {{2, 7, 5, 0, {12, 10, 9}}, "周连胜榜：第5名", nullptr},  // below the list, and nothing to go by
      {{2, 7, 5, 3, {12, 10, 9}}, "周连胜榜：第5名", "您的最高连胜距离第4名，还差3连胜"},
      {{20, 20, 4, 0, {12, 10}}, "周连胜榜：第1名", "恭喜您，成为周连胜榜冠军！"},
  };
  for (const auto& test : kCases) {
    const auto dialog = open(test.week);
    EXPECT_TRUE(player.sees(test.rank)) << test.rank << " for a best of " << test.week.best;
    // Null demands that the hint is hidden. The empty text of the first case means that nothing is
    // checked, so it must be told apart from null before the text is looked for.
    if (test.hint == nullptr) {
      EXPECT_FALSE(player.seesTextWith("您的最高连胜距离")) << test.rank;
    } else if (*test.hint != 0) {
      EXPECT_TRUE(player.sees(test.hint)) << test.hint;
    }
    // This title picture belongs to a player without a running streak, so it depends on the
    // current streak and not on the best.
    EXPECT_EQ(player.sees("txt/txt_continuewin_task_title1.png"), test.week.current < 1) << test.rank;
    dialog->removeFromParent();
  }
}

// The label and the button follow different rules. The label needs a best above the line of 3, so
// a best of exactly 3 shows nothing. The button also needs a game status of kNone or kOver, since
// the streak may not be changed while a hand is under way.
TEST_F(StreakChallenge, OffersTheBestBackAboveTheLineButNotDuringAHand) {
  const struct {
    int best;
    GameStatus status;
    bool label, button;
  } kCases[] = {
      {5, GameStatus::kNone, true, true},         {5, GameStatus::kOver, true, true},
      {5, GameStatus::kPlaying, true, false},     {5, GameStatus::kReady, true, false},
      {5, GameStatus::kSwitchCards, true, false},  // the three cards of a blood-flow hand are exchanged in play
      {3, GameStatus::kNone, false, false},
  };
  for (const auto& test : kCases) {
    const auto dialog = open({2, test.best, 4, 0, {12, 10, 9}}, test.status);
    EXPECT_EQ(player.seesTextWith("本周最高连胜:"), test.label) << test.best << " " << static_cast<int>(test.status);
    EXPECT_EQ(player.sees("button/btn_continuewin_task_recover.png"), test.button)
        << test.best << " " << static_cast<int>(test.status);
    dialog->removeFromParent();
  }
}

// With a best of 7 above the line of 3 there is something to win back, so the first switching on
// also raises the recover dialog. Switching off and on again must not raise it again. While a hand
// is being played the setting changes at once, but the text says that it takes effect with the
// next hand.
TEST_F(StreakChallenge, TurningProtectionOnOffersTheBestOnceAWeek) {
  streaks().setUseContinueWinProtect(false);
  streaks().setContinueCost(1000);
  const auto dialog = open({2, 7, 4, 0, {12, 10, 9}});
  EXPECT_TRUE(player.sees("开启连胜后：对局胜利不扣豆，对局失败消耗1000游戏豆保持连胜"));
  const Heard offered(NTF_OPEN_CONTINUEWIN_RECOVER_DIALOG);
  player.tap("启用连胜保护");
  EXPECT_TRUE(streaks().getUseContinueWinProtect());
  EXPECT_TRUE(player.sees("停用连胜保护"));
  EXPECT_TRUE(player.sees("连胜保护已开启，下局自动生效"));
  EXPECT_EQ(offered.count(), 1);
  player.tap("停用连胜保护");
  player.tap("启用连胜保护");
  EXPECT_EQ(offered.count(), 1) << "once a week";

  getModel<LMVRemoteModel>().setGameStatus(GameStatus::kPlaying);
  player.tap("停用连胜保护");
  EXPECT_FALSE(streaks().getUseContinueWinProtect());
  EXPECT_TRUE(player.sees("下局自动关闭连胜保护"));
}

// The status sets the caption: 2 is claimed, 0 in progress and 1 ready. Tapping all three captions
// must raise a single claim, with task id 2. An amount of 200000 is written as 20万, as 万 stands
// for ten thousand. The fourth task has no award and an unknown status and must not upset the
// list.
TEST_F(StreakChallenge, ACardClaimsOnlyAReachedTask) {
  streaks().setContinueWinTaskData({{.target = 3, .award = {{800, 500}}, .status = 2, .taskid = 1},
                                    {.target = 5, .award = {{1010, 1}}, .status = 1, .taskid = 2},
                                    {.target = 8, .award = {{800, 200'000}}, .status = 0, .taskid = 3},
                                    {.target = 12, .status = 7, .taskid = 4}});
  const auto dialog = open({2, 7, 4, 0, {}});
  const Heard claims(EVT_GET_CONTINUEWIN_TASK_REWARD);
  for (const char* caption : {"已领取", "进行中", "领 取"}) player.tap(caption);
  ASSERT_EQ(claims.count(), 1);
  EXPECT_EQ(claims.payloads[0], 2);
  EXPECT_TRUE(player.sees("20万")) << "beans have no unit word";
  EXPECT_TRUE(player.sees("12连胜")) << "a task without a reward or a known state still has its card";

  // An empty list followed by the refresh must take the old cards away, not just leave the dialog
  // as it was.
  streaks().setContinueWinTaskData({});
  dispatchEvent(NTF_REFRESH_CONTINUEWIN_TASK_DIALOG);
  EXPECT_FALSE(player.sees("5连胜"));
}

// A name needs exactly two numbers. Equal ones name a single place, different ones a range, and
// lists of none, one or three give an empty text.
TEST(StreakRankRewards, NamesARangeOnlyByItsFirstAndLastPlace) {
  const std::pair<std::vector<int>, std::string> kCases[] = {
      {{4, 10}, "4-10名"}, {{1, 1}, "第 1 名"}, {{5}, ""}, {{1, 2, 3}, ""}, {{}, ""}};
  for (const auto& [range, text] : kCases) EXPECT_EQ(rankRangeText(range), text) << range.size();
}

// The row is divided into as many equal parts as items are shown, with 0 in its middle. Three
// items in 690 get 230 each and stand at -230, 0 and 230; two get 345 and stand at plus and minus
// 172.5. Seven items are first cut to the 5 that fit, which makes parts of 138.
TEST(StreakRankRewards, CentresTheItemsOfARowAndShowsNoMoreThanFit) {
  const struct {
    std::size_t items, most;
    float width;
    std::vector<float> centres;
  } kCases[] = {
      {3, 5, 690, {-230, 0, 230}},
      {2, 5, 690, {-172.5f, 172.5f}},
      {7, 5, 690, {-276, -138, 0, 138, 276}},
      {4, 3, 428, {-428.f / 3, 0, 428.f / 3}},
      {1, 5, 690, {0}},
      {0, 5, 690, {}},  // a range without items has nothing to divide the row by
  };
  for (const auto& test : kCases) {
    const std::vector<float> centres = rewardItemCentres(test.items, test.most, test.width);
    ASSERT_EQ(centres.size(), test.centres.size()) << test.items;
    for (std::size_t n = 0; n < centres.size(); ++n) EXPECT_NEAR(centres[n], test.centres[n], 0.01f) << test.items;
  }
}

// A range without items is still named, and the one with the single number 11 has no name but
// keeps its 5000. The wholly empty range at the end must do no harm.
TEST_F(StreakChallenge, TheRewardTableListsEveryRangeEvenWithoutItems) {
  streaks().setContinueWinRankAwardData(
      {{{1, 1}, {{800, 50'000}, {1010, 5}}}, {{4, 10}, {}}, {{11}, {{800, 5'000}}}, {{}, {}}});
  openView<LMVContinueWinRankDetailDialog>(LAYER::kDialog);
  EXPECT_TRUE(player.sees("第 1 名"));
  EXPECT_TRUE(player.sees("4-10名"));
  EXPECT_TRUE(player.sees("x5"));
  EXPECT_TRUE(player.sees("x5000")) << "a range with one number keeps its rewards";
}

// An item is its icon and its count; a long count must not crowd the next item while a short one leaves a gap,
// nor push its item into the ranks' column.
TEST_F(StreakChallenge, TheRewardTableSpacesItsItemsEvenlyWhateverTheirCounts) {
  streaks().setContinueWinRankAwardData({{{1, 1}, {{800, 50'000}, {1010, 5}, {1012, 4}, {1007, 3}, {1011, 2}}}});
  openView<LMVContinueWinRankDetailDialog>(LAYER::kDialog);
  std::vector<std::pair<float, float>> items;  // left and right
  for (const char* count : {"x50000", "x5", "x4", "x3", "x2"}) {
    const NodePtr label = player.find(count);
    ASSERT_TRUE(label) << count;
    float left = label->worldBox().left();
    // The label is just the right-hand part of an item. The left edge is the smallest one among
    // all parts under the same parent, which takes in the icon.
    for (const NodePtr& part : label->parent()->children()) left = std::min(left, part->worldBox().left());
    items.emplace_back(left, label->worldBox().right());
  }
  // The gap after the item with the longest count is the measure for the others. All gaps must
  // agree with it within 1.5, so a long count may not eat into the space before its neighbour.
  const float gap = items[1].first - items[0].second;
  EXPECT_GT(gap, 10);
  for (std::size_t n = 2; n < items.size(); ++n) {
    EXPECT_NEAR(items[n].first - items[n - 1].second, gap, 1.5f) << "before item " << n;
  }
  const NodePtr rank = player.find("第 1 名");
  ASSERT_TRUE(rank);
  EXPECT_GT(items.front().first, rank->worldBox().right() + 40) << "the beans reach into the ranks' column";
}

// As many ranges as a reply can hold: only the rows in view are made, and the last is there at the end.
TEST_F(StreakChallenge, AFullRewardTableMakesOnlyTheRowsInView) {
  constexpr int kRanges = 20000;
  std::vector<KKCONTINUEWINRANKAWARDINFO> ranges;
  for (int place = 1; place <= kRanges; ++place) ranges.push_back({{place, place}, {{800, place}}});
  streaks().setContinueWinRankAwardData(ranges);
  openView<LMVContinueWinRankDetailDialog>(LAYER::kDialog);
  player.wait(0.5f);
  const auto rows = [this] {
    // Each range here is a single place, so each row made has one label starting with this
    // character, and counting the labels counts the rows.
    return std::ranges::count_if(player.findAll<Label>(),
                                 [](const auto& label) { return label->text().starts_with("第"); });
  };
  const auto view = player.find<TableView>();
  ASSERT_TRUE(view);
  // The view's height divided by the height of a row, 64 or 100 depending on the direction,
  // rounded up. One more is allowed, because a list that has been scrolled part of the way can
  // show a piece of a row at both ends.
  const long inView = std::lround(std::ceil(view->height() / oriented(64.f, 100.f))) + 1;
  EXPECT_LE(rows(), inView);
  EXPECT_TRUE(player.sees("第 1 名"));
  view->scrollToEnd();
  player.wait(0.5f);
  EXPECT_LE(rows(), inView);
  // After the jump to the end the first row must be gone, or rows would pile up while scrolling.
  EXPECT_FALSE(player.sees("第 1 名"));
  EXPECT_TRUE(player.sees(fmt::format("第 {} 名", kRanges)));
}

// Fills the models by hand and has three kinds of reward range ready: one that pays, one without
// items, and one that covers several places.
class StreakRanking : public AppTest {
 protected:
  StreakRanking() {
    start();
    // The second place pays nothing; places beyond the tenth are not paid.
    streaks().setContinueWinRankAwardData({{{1, 1}, {{800, 50'000}}}, {{2, 2}, {}}, {{3, 10}, {{1010, 1}}}});
  }

  // The ranking by its streaks, best first, and the player's week as the server sent it.
  static void rank(const std::vector<int>& listed, int best, int serverRank) {
    // The names count from 1 and the ids from 90, both worked out before the row is added: the
    // first row is 对手1 with id 90.
    std::vector<KKCONTINUEWINRANKINFO> rows;
    for (const int conwin : listed) {
      rows.push_back(
          {.userid = 90 + std::ssize(rows), .nick = fmt::format("对手{}", rows.size() + 1), .conwin = conwin});
    }
    streaks().setContinueWinRankData(rows);
    streaks().setMaxWeekContinueWin(best);
    streaks().setSelfContinueWinRank(serverRank);
  }

  // Counts the labels whose whole text is the given one, so "4连胜" does not match a longer text
  // that merely ends with it.
  int count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(player.findAll<Label>(), [&](const auto& label) { return label->text() == text; }));
  }
};

// The podium takes the first three, and the list holds the own row first and then the places from
// the fourth on. With a best of 7 among 15, 12, 10, 8, 6 the order is 15, 12, 10, 8, 7, 6: the
// player is fifth and the rest has three rows, which makes four with the own one. A best equal to
// the last listed 6 goes ahead of it; a 5 is not listed and leaves three rows.
TEST_F(StreakRanking, ThePodiumHoldsTheFirstThreeAndTheListTheOwnRowAndTheRest) {
  const struct {
    const char* what;
    std::vector<int> listed;
    int best;
    int ownPlace;      // -1: not listed
    std::size_t rows;  // of the list
    int emptySteps;    // of the podium
  } kCases[] = {
      {"nobody ranked", {}, 0, -1, 1, 3},
      {"two ranked", {9, 4}, 0, -1, 1, 1},
      {"the player first of none", {}, 6, 1, 1, 2},
      {"the player third", {15, 12, 10, 8, 6}, 11, 3, 4, 0},
      {"the player fifth, also in the rest", {15, 12, 10, 8, 6}, 7, 5, 4, 0},
      {"equal to the last, ahead of it", {15, 12, 10, 8, 6}, 6, 5, 4, 0},
      {"one below the last", {15, 12, 10, 8, 6}, 5, -1, 3, 0},
  };
  for (const auto& test : kCases) {
    rank(test.listed, test.best, -1);
    showScene(SCENE::kContinueWinRank);
    const auto page = player.find<LMVContinueWinRankLayer>();
    ASSERT_NE(page, nullptr) << test.what;
    const auto& rows = page->rows();
    ASSERT_EQ(rows.size(), test.rows) << test.what;
    EXPECT_TRUE(rows[0].isSelf) << test.what;
    EXPECT_EQ(rows[0].rank_number, test.ownPlace) << test.what;
    // The server's rank was given as -1, so a place other than that shows that the page works it
    // out from the rows and writes it back to the model.
    EXPECT_EQ(streaks().getSelfContinueWinRank(), test.ownPlace) << test.what;
    EXPECT_EQ(count("暂无玩家"), test.emptySteps) << test.what;
    EXPECT_EQ(player.sees("未入榜"), test.ownPlace == -1) << test.what;
    EXPECT_EQ(player.sees("icon/icon_continuewin_cup_copper_small.png"), test.ownPlace == 3) << test.what;
    // Leaves the page, so that the next pass builds a new one from its own ranking instead of
    // finding this one.
    showScene(SCENE::kHall);
  }
}

TEST_F(StreakRanking, AStepShowsTheFirstRewardOfItsPlaceOrNoneAndTheBubbleOnlyWithAPlayer) {
  rank({123, 4}, 0, -1);
  showScene(SCENE::kContinueWinRank);
  EXPECT_TRUE(player.sees("x50000"));
  EXPECT_TRUE(player.sees("123连胜"));
  EXPECT_EQ(count("4连胜"), 1) << "the second step's bubble; the list has no row of it";
  EXPECT_EQ(count("0连胜"), 1) << "the own row; the empty third step has no bubble";
  EXPECT_EQ(podiumReward(1)->children().size(), 2u);
  EXPECT_TRUE(podiumReward(2)->children().empty()) << "a range without items";
  EXPECT_TRUE(podiumReward(11)->children().empty()) << "no range";
}

// The distance is the last listed streak minus the player's best: 10 - 2 = 8. A best equal to the
// last streak counts as listed, and with an empty ranking there is nothing to measure against, so
// neither shows a distance.
TEST_F(StreakRanking, TheDialogListsEveryoneAndTellsAnUnlistedPlayerHowFarTheListIs) {
  const struct {
    std::vector<int> listed;
    int best;
    const char* distance;  // null: none
  } kCases[] = {
      {{15, 12, 10}, 2, "距离进榜还差8连胜"},
      {{15, 12, 10}, 0, "距离进榜还差10连胜"},
      {{15, 12, 2}, 2, nullptr},  // listed at the end
      {{}, 0, nullptr},
  };
  for (const auto& test : kCases) {
    rank(test.listed, test.best, -1);
    const auto dialog = openView<LMVContinueWinRankDialog>(LAYER::kDialog);
    EXPECT_EQ(player.sees("对手1"), !test.listed.empty()) << "the first three are listed too";
    EXPECT_EQ(player.seesTextWith("距离进榜还差"), test.distance != nullptr) << test.best;
    if (test.distance) {
      EXPECT_TRUE(player.sees(test.distance));
    }
    dialog->removeFromParent();
  }
}

// The extra text of a mail may be anything. A prop without a value is kept with a count of 0, a
// missing place becomes -1, and text that is no JSON object gives no place and no rewards instead
// of an error.
TEST(StreakRankReward, ReadsThePlaceAndTheRewardsOfAMailOrNothing) {
  const struct {
    const char* extra;
    int place;
    AwardList rewards;
  } kCases[] = {
      {R"({"ranktype":0,"selfrank":2,"props":[{"type":800,"value":20000},{"type":1010}]})",
       2,
       {{800, 20'000}, {1010, 0}}},
      {R"({"ranktype":0})", -1, {}},
      {"第2名", -1, {}},
      {"[1,2]", -1, {}},
      {"", -1, {}},
  };
  for (const auto& test : kCases) {
    const RankRewardMail reward = readRankRewardMail(test.extra);
    EXPECT_EQ(reward.place, test.place) << test.extra;
    EXPECT_EQ(reward.rewards, test.rewards) << test.extra;
  }
}

// Adds to the ranking fixture a queue of panels placed just before its last step, and a mail that
// carries a rank reward.
class StreakRewardPopUps : public StreakRanking {
 protected:
  // The queue of panels after a login, as if its last step were still to come: whatever moves the queue on raises it.
  static void queueBeforeTheLastStep() {
    // The reset makes each case independent of the one before. Seven skips then leave the rank
    // gift as the next step.
    auto& queue = getModel<LMVAutoPopModel>();
    queue.resetPopInfo();
    for (int step = 0; step < 7; ++step) queue.skipOneAutoPop();
  }

  // The mail has an attachment that is not marked as claimed; the text decides which ranking it
  // belongs to.
  static KKMAIL rankMail(std::string extra) {
    KKMAIL mail{.id = "3001", .hasAttach = true, .type = 3};
    mail.extraJson = std::move(extra);
    return mail;
  }
};

// The dialog closes in all four ways, but the back key alone leaves the queue where it is.
// Claiming closes it in two steps: the tap sends the mail's id, and the dialog goes when the
// attachment is reported.
TEST_F(StreakRewardPopUps, TheRankRewardClaimsItsMailAndItsEndsMoveTheQueueButTheBackKey) {
  const struct {
    const char* how;
    bool queueMoves;
  } kCases[] = {{"claimed", true}, {"closed", true}, {"back key", false}, {"real name", true}};
  for (const auto& test : kCases) {
    queueBeforeTheLastStep();
    appView->addTo(LAYER::kControllerDialog, LMVContinueWinRankRewardDialog::create(rankMail("第1名")));
    EXPECT_FALSE(player.seesTextWith("x")) << "not JSON: no place and no rewards";
    // The listeners are made after the dialog is on the screen, so they hear what its ending
    // raises and nothing from its opening.
    const Heard attach(EVT_MAIL_ATTACH);
    const Heard<> next(NTF_AUTOPOP_CONTINUEIN_RANK_GIFT);
    const std::string how = test.how;
    if (how == "claimed") {
      player.tap("领取奖励");
      ASSERT_EQ(attach.count(), 1);
      EXPECT_EQ(attach.payloads[0], "3001");
      dismissNetErrors(player);
      // No server answers the claim, so its success is raised by hand, after the network prompt
      // has been cleared.
      dispatchEvent(NTF_MAIL_ATTACH, AwardList{});
    } else if (how == "closed") {
      player.tap("close");
    } else if (how == "real name") {
      dispatchEvent(EVT_REALNAME_REGISTER, std::nullopt);
    } else {
      player.back();
    }
    EXPECT_EQ(player.find<LMVContinueWinRankRewardDialog>(), nullptr) << test.how;
    EXPECT_EQ(next.count(), test.queueMoves ? 1 : 0) << test.how;
  }
}

// An empty mailbox may mean that the list has not arrived yet, so the step waits a while before it
// gives up. A list that is there is judged at once: a mail must belong to ranking type 0 and still
// be unclaimed for the dialog to open.
TEST_F(StreakRewardPopUps, TheQueuesLastStepGivesAnEmptyMailboxTimeAndOpensOnlyAnUnclaimedRankMail) {
  KKMAIL claimed = rankMail(R"({"ranktype":0,"selfrank":1})");
  claimed.gotAttach = true;
  const KKMAIL ranked = rankMail(R"({"ranktype":0,"selfrank":1})");
  const struct {
    const char* what;
    std::vector<KKMAIL> mails, arriving;  // at once, and one second later
    bool opens;
    float after;  // seconds
  } kCases[] = {
      {"an empty mailbox", {}, {}, false, 2},
      {"a mail list that is on its way", {}, {ranked}, true, 1.5f},
      {"a claimed rank mail", {claimed}, {}, false, 0},
      {"another ranking's mail", {rankMail(R"({"ranktype":1,"selfrank":1})")}, {}, false, 0},
      {"a rank mail", {ranked}, {}, true, 0},
  };
  int version = 1;
  auto& mails = getModel<LMVMailModel>();
  for (const auto& test : kCases) {
    // Each list gets a higher version than the one before, across all cases, so none looks like a
    // repeat of an earlier list.
    mails.updateMailList(static_cast<int>(test.mails.size()), 0, ++version, "", test.mails);
    queueBeforeTheLastStep();
    getModel<LMVAutoPopModel>().doNextAutoPopPanel();
    if (!test.arriving.empty()) {
      player.wait(1);
      mails.updateMailList(1, 0, ++version, "", test.arriving);
      player.wait(0.3f);
      // The list has arrived by 1.3 seconds, yet the dialog is not open: the arrival alone does
      // not open it.
      EXPECT_EQ(player.find<LMVContinueWinRankRewardDialog>(), nullptr) << test.what;
    }
    // The time already spent on the late list is taken off, and a tenth is added as a margin. For
    // the late list that is 1.5 - 1.3 + 0.1 = 0.3 seconds, and for a mailbox that was filled from
    // the start just 0.1.
    player.wait(test.after - (test.arriving.empty() ? 0 : 1.3f) + 0.1f);
    EXPECT_EQ(player.find<LMVContinueWinRankRewardDialog>() != nullptr, test.opens) << test.what;
    // Takes an opened dialog away, or the next case would find it and take it for its own.
    if (const auto popup = player.find<LMVContinueWinRankRewardDialog>()) popup->removeFromParent();
  }
}

// The second task has no award: the dialog must open without an icon and still claim with its own
// id.
TEST_F(StreakRewardPopUps, TheTaskReachedClaimsItsRewardAndCloses) {
  const struct {
    KKCONTINUEWINTASKINFO task;
    bool icon;
  } kCases[] = {{{.target = 5, .award = {{1010, 2}}, .status = 1, .taskid = 7}, true},
                {{.target = 8, .taskid = 9}, false}};
  showScene(SCENE::kHall);
  for (const auto& test : kCases) {
    dispatchEvent(NTF_SHOW_CONTINUEWIN_TASK_COMPLETE, test.task);
    ASSERT_NE(player.find<LMVContinueWinTaskCompleteDialog>(), nullptr);
    EXPECT_EQ(player.sees(config::getPropIcon(1010)), test.icon);
    player.wait(3);  // the burst has played, and the button has moved off its bone
    const Heard claims(EVT_GET_CONTINUEWIN_TASK_REWARD);
    player.tap("领取奖励");
    ASSERT_EQ(claims.count(), 1);
    EXPECT_EQ(claims.payloads[0], test.task.taskid);
    // Stands for the removal that follows a successful claim, as no server answers here. The
    // failed claim leaves a network prompt, which is cleared before the next pass.
    dispatchEvent(NTF_REMOVE_CONTINUEWIN_TASK_COMPLETE);
    EXPECT_EQ(player.find<LMVContinueWinTaskCompleteDialog>(), nullptr);
    dismissNetErrors(player);
  }
}

}  // namespace
}  // namespace quorvel
