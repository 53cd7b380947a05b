#include "features/activities/win_streak/continue_win_model.h"
#include "features/activities/win_streak/streak_price_dialogs.h"
#include "gallery/gallery.h"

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

}  // namespace
}  // namespace quorvel
