#include "features/activities/win_streak/continue_win_model.h"
#include "features/activities/win_streak/continue_win_task_dialog.h"
#include "features/activities/win_streak/streak_price_dialogs.h"
#include "gallery/gallery.h"
#include "model/remote_model.h"
#include "widgets/prompts/error_dialogs.h"

namespace quorvel {
namespace {

LMVContinueWinModel& streaks() { return getModel<LMVContinueWinModel>(); }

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
  player.waitFor<LMVNetErrorDialog>();
  for (const auto& prompt : player.findAll<LMVNetErrorDialog>()) prompt->removeFromParent();
}

void sampleTasks() {
  streaks().setContinueWinTaskData({{.target = 3, .award = {{800, 500}}, .status = 2, .taskid = 1},
                                    {.target = 5, .award = {{1010, 1}}, .status = 1, .taskid = 2},
                                    {.target = 8, .award = {{800, 20'000}}, .status = 0, .taskid = 3},
                                    {.target = 12, .status = 0, .taskid = 4}});
  streaks().setContinueWinRankData({{.userid = 91, .nick = "常胜将军", .conwin = 15},
                                    {.userid = 92, .nick = "字牌高手", .conwin = 12},
                                    {.userid = 93, .nick = "湘西老王", .conwin = 10}});
}

GALLERY(streak_challenge) {
  sampleWeek();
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
  streaks().setContinueWinTaskData({});
  streaks().setSelfContinueWinNum(0);
  streaks().setMaxWeekContinueWin(0);
  streaks().setSelfContinueWinRank(-1);
  streaks().setUseContinueWinProtect(true);
  openView<LMVContinueWinTaskDialog>(LAYER::kDialog);
  withoutNetworkErrors(player);
}

GALLERY(streak_rules) { openView<LMVContinueWinStrategyDialog>(LAYER::kDialog); }

}  // namespace
}  // namespace quorvel
