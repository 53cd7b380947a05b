/*
 * Shows the win streak dialogs, ranking and reward popups with made-up results. Nearly all the
 * data goes through the one model that streaks() returns: the sample functions write a base state,
 * a row then overrides single values, and only then is the view opened. The order matters, since a
 * later call replaces what an earlier one set. The two reward popups at the end take their data as
 * arguments instead.
 */
#include "features/activities/win_streak/continue_win_rank_detail_dialog.h"
#include "features/activities/win_streak/continue_win_rank_layer.h"
#include "features/activities/win_streak/continue_win_task_dialog.h"
#include "features/activities/win_streak/streak_price_dialogs.h"
#include "features/activities/win_streak/streak_reward_popups.h"
#include "gallery/gallery.h"
#include "model/continue_win_model.h"
#include "model/remote_model.h"
#include "widgets/prompts/error_dialogs.h"

namespace quorvel {
namespace {

LMVContinueWinModel& streaks() { return getModel<LMVContinueWinModel>(); }

// The base state: a current streak of 2, a week's best of 7 and a broken streak of 6. With a best
// of 7 the second target, 8, is still out of reach.
void sampleWeek() {
  auto& model = streaks();
  model.setSelfContinueWinNum(2);
  model.setMaxWeekContinueWin(7);
  model.setContinueWinBreakNum(6);
  model.setContinueCost(1000);
  model.setRecoverMaxCost(2000);
  model.setContinueWinTaskData({{.target = 3, .award = {{800, 500}}, .status = 2, .taskid = 1},
                                {.target = 8, .award = {{1010, 1}}, .status = 0, .taskid = 2}});
}

// This row and the next differ only in the protection flag, which is set explicitly in both so
// that neither inherits it from the other.
GALLERY(streak_keep) {
  sampleWeek();
  streaks().setUseContinueWinProtect(false);
  openView<LMVContinueWinFailDialog>(LAYER::kDialog);
}

GALLERY(streak_keep_protected) {
  sampleWeek();
  streaks().setUseContinueWinProtect(true);
  openView<LMVContinueWinFailDialog>(LAYER::kDialog);
}

GALLERY(streak_recover) {
  sampleWeek();
  openView<LMVContinueWinRecoverMaxDialog>(LAYER::kDialog);
}

// Nothing answers in the gallery: the ranking that the challenge dialog asks for ends in the network's error prompt.
void withoutNetworkErrors(Player& player) {
  // Call this after opening the dialog that sends the request. The wait comes first because the
  // prompt appears only later, and a search made at once could find nothing. More than one prompt
  // may be up, so all that are found are removed.
  player.waitFor<LMVNetErrorDialog>();
  for (const auto& prompt : player.findAll<LMVNetErrorDialog>()) prompt->removeFromParent();
}

// The statuses fit a streak of 5: target 3 has status 2, target 5 has status 1, and targets 8 and
// 12 are not yet reached and have 0.
void sampleTasks() {
  streaks().setContinueWinTaskData({{.target = 3, .award = {{800, 500}}, .status = 2, .taskid = 1},
                                    {.target = 5, .award = {{1010, 1}}, .status = 1, .taskid = 2},
                                    {.target = 8, .award = {{800, 20'000}}, .status = 0, .taskid = 3},
                                    {.target = 12, .award = {{800, 50'000}}, .status = 0, .taskid = 4}});
  streaks().setContinueWinRankData({{.userid = 91, .nick = "常胜将军", .conwin = 15},
                                    {.userid = 92, .nick = "字牌高手", .conwin = 12},
                                    {.userid = 93, .nick = "湘西老王", .conwin = 10}});
}

GALLERY(streak_challenge) {
  sampleWeek();
  // Replaces the two tasks from sampleWeek() with four, so it has to come second. The streak is
  // then raised from 2 to 5 to match them.
  sampleTasks();
  streaks().setSelfContinueWinNum(5);
  streaks().setSelfContinueWinRank(-1);
  streaks().setUseContinueWinProtect(false);
  openView<LMVContinueWinTaskDialog>(LAYER::kDialog);
  withoutNetworkErrors(player);
}

// Not yet on the list, with protection on and nothing to claim.
GALLERY(streak_challenge_protected) {
  sampleWeek();
  streaks().setContinueWinTaskData({{.target = 3, .award = {{800, 500}}, .status = 0, .taskid = 1},
                                    {.target = 5, .award = {{1010, 1}}, .status = 0, .taskid = 2},
                                    {.target = 8, .award = {{800, 20'000}}, .status = 0, .taskid = 3},
                                    {.target = 12, .award = {{800, 50'000}}, .status = 0, .taskid = 4}});
  // These undo the streak of 2 and the best of 7 from sampleWeek(), which would not suit a player
  // without a result.
  streaks().setSelfContinueWinNum(0);
  streaks().setMaxWeekContinueWin(0);
  streaks().setSelfContinueWinRank(-1);
  streaks().setUseContinueWinProtect(true);
  openView<LMVContinueWinTaskDialog>(LAYER::kDialog);
  withoutNetworkErrors(player);
}

GALLERY(streak_rules) { openView<LMVContinueWinStrategyDialog>(LAYER::kDialog); }

// Each entry is a first and last place followed by pairs of prop type and amount. The ranges join
// without gaps from 1 to 100, so places 2 and 3 share one entry.
void sampleRewardRanges() {
  streaks().setContinueWinRankAwardData(
      {{{1, 1}, {{800, 50'000}, {1010, 5}, {1015, 5}, {2001, 3}, {1006, 2}, {1020, 1}}},
       {{2, 3}, {{800, 20'000}, {1010, 3}, {1015, 2}}},
       {{4, 10}, {{800, 10'000}, {1010, 1}}},
       {{11, 50}, {{800, 5'000}}},
       {{51, 100}, {{800, 2'000}}}});
}

GALLERY(streak_rank_rewards) {
  sampleRewardRanges();
  openView<LMVContinueWinRankDetailDialog>(LAYER::kDialog);
}

// Nine players ranked by the week's best, of whom the player with 11 is the third.
void sampleRanking() {
  sampleRewardRanges();
  std::vector<KKCONTINUEWINRANKINFO> rows;
  const std::pair<const char*, int> kPlayers[] = {{"常胜将军", 15}, {"字牌高手天下第一", 12}, {"湘西老王", 10},
                                                  {"一路顺风", 8},  {"小李飞刀", 6},          {"跑胡子", 5},
                                                  {"开心就好", 4},  {"新手上路", 2},          {"随便玩玩", 1}};
  // The id is worked out from the list's size before the row is added, so the ids run from 90 to
  // 98 without repeats.
  for (const auto& [nick, conwin] : kPlayers)
    rows.push_back({.userid = 90 + std::ssize(rows), .nick = nick, .conwin = conwin});
  streaks().setContinueWinRankData(rows);
  streaks().setMaxWeekContinueWin(11);
  streaks().setSelfContinueWinRank(3);
}

GALLERY(streak_ranking) {
  sampleRanking();
  showScene(SCENE::kContinueWinRank);
}

// Nobody on the list yet, and the third place pays nothing.
GALLERY(streak_ranking_empty) {
  // The third place has an entry with an empty award list, which is a different case from having
  // no entry at all.
  streaks().setContinueWinRankAwardData({{{1, 1}, {{800, 50'000}}}, {{2, 2}, {{1010, 3}}}, {{3, 3}, {}}});
  streaks().setContinueWinRankData({});
  streaks().setMaxWeekContinueWin(0);
  streaks().setSelfContinueWinRank(-1);
  showScene(SCENE::kContinueWinRank);
}

// The player is below the list: the own row says how far it is.
GALLERY(streak_rank_dialog) {
  sampleRanking();
  // `auto` makes a copy, so the raised numbers count only once they are set back. Adding 3 lifts
  // the last row from 1 to 4, above the player's best of 2; without it the player would belong on
  // the list.
  auto rows = streaks().getContinueWinRankData();
  for (auto& row : rows) row.conwin += 3;
  streaks().setContinueWinRankData(rows);
  streaks().setMaxWeekContinueWin(2);
  streaks().setSelfContinueWinRank(-1);
  openView<LMVContinueWinRankDialog>(LAYER::kDialog);
}

GALLERY(streak_task_complete) {
  appView->addTo(LAYER::kDialog, LMVContinueWinTaskCompleteDialog::create(
                                     {.target = 5, .award = {{800, 1000}, {1015, 1}}, .status = 1, .taskid = 2}));
  player.wait(3);  // the burst has played and the button has come to rest
}

// The reward arrives as JSON text inside a mail, so no model is filled. Rank 2 and its three props
// repeat the entry for places 2 and 3 in sampleRewardRanges(); keep them in step.
GALLERY(streak_rank_reward) {
  KKMAIL mail{.id = "3001", .hasAttach = true, .type = 3};
  mail.extraJson =
      R"({"ranktype":0,"selfrank":2,"props":[{"type":800,"value":20000},{"type":1010,"value":3},{"type":1015,"value":2}]})";
  appView->addTo(LAYER::kControllerDialog, LMVContinueWinRankRewardDialog::create(mail));
  player.wait(1);
}

}  // namespace
}  // namespace quorvel
