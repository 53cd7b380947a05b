/*
 * Moves the earn room's allowance between the server, the model and the dialogs. A query fills the
 * model and, unless it is silent, leads to onDealEarn, which picks the dialog that suits what is
 * left. A successful share is reported to the server, whose answer updates the count of games and
 * closes the share dialog. That dialog is held only weakly, so each use must first check that it
 * still exists.
 */
#include "features/activities/earn/earn_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/rooms.h"
#include "features/activities/earn/earn_dialogs.h"
#include "model/earn_model.h"
#include "model/room_model.h"
#include "model/seat_model.h"
#include "net/web/results/tasks.h"
#include "net/web/web_manager.h"
#include "widgets/toast.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

constexpr int kSharing = 1;

}  // namespace

void LMVEarnController::listEventNames() {
  on(EVT_GET_EARN_INFO, &LMVEarnController::doGetEarnInfo);
  on(EVT_REPORT_EARN_INFO, &LMVEarnController::doReportEarnInfo);
  on(EVT_SHOW_SHARE_EARN, &LMVEarnController::onDealEarn);
  on(EVT_OPEN_EARN_INTRODUCTION, [] { openView<LMVEarnIntroduceDialog>(LAYER::kDialog); });
  on(EVT_OPEN_EARN_UPGRADE, [] { openView<LMVEarnUpgradeDialog>(LAYER::kControllerDialog); });
  // The request names the layer to add to, so this guide does not go through openView like the
  // dialogs above.
  on(EVT_OPEN_EARN_GUIDE, [](const EarnGuideRequest& at) {
    at.layer.add(at.withShare ? NodePtr(makeView<LMVEarnOrShareGuideDialog>()) : makeView<LMVEarnGuideDialog>());
  });
  // Seats, rule set, room type and room number are stored before the enter event is sent, so that
  // its handlers find them in place. Two rule sets seat four players; any other gets three.
  on(EVT_ENTER_OFFERED_ROOM, [](OfferedRoom offered) {
    const bool fourSeats = offered.playType == PLAYTYPE::kQidong || offered.playType == PLAYTYPE::kHengyangSix;
    getModel<LMVSeatModel>().setSeats(fourSeats ? 4 : 3);
    appModel->setPlayType(offered.playType);
    appModel->setRoomType(ROOMTYPE::kMatched);
    auto& rooms = getModel<LMVRoomModel>();
    rooms.setCurrentRoomId(offered.roomId);
    dispatchEvent(EVT_COMMON_ENTER_ROOM, {offered.roomId, rooms.getRoomType(offered.roomId)});
  });
  on(NTF_CLOSEDIALOGPANEL, [this](const std::string& name) {
    if (name == LMVEarnShareDialog::kName) shareDialog_.reset();
  });
}

void LMVEarnController::doGetEarnInfo(EarnQuery query) {
  if (!query.isSilent) showWaiting();
  app->webManager().doGetEarnInfo(whileAlive(
      [this, silent = query.isSilent](const LMVEarnResult& result) { onGetEarnInfoComplete(result, silent); }));
}

// When finishWaiting refuses the result, the model keeps its earlier data and no dialog opens.
void LMVEarnController::onGetEarnInfoComplete(const LMVEarnResult& result, bool silent) {
  if (!finishWaiting(result, Tell::kCommonErrors)) return;
  getModel<LMVEarnModel>().setEarnData(result.earn);
  if (!silent) onDealEarn();
}

void LMVEarnController::doReportEarnInfo(ShareOutcome outcome) {
  if (!outcome.success) return;
  showWaiting();
  app->webManager().doReportEarnInfo(kSharing, whileAlive(&LMVEarnController::onReportEarnInfoComplete));
}

void LMVEarnController::onReportEarnInfoComplete(const LMVEarnReportResult& result) {
  // Stored before finishWaiting is asked, so the new count is kept whatever that call returns.
  if (result.succeeded()) getModel<LMVEarnModel>().setUserGames(result.userGames);
  if (!finishWaiting(result)) return;
  toast("获取赚豆场次数成功");
  closeShareDialog();
}

void LMVEarnController::closeShareDialog() {
  if (const auto dialog = shareDialog_.lock()) dialog->removeFromParent();
  shareDialog_.reset();
}

// Does nothing while free games are left. Otherwise it offers a share if any remain, or says the
// limit is reached.
void LMVEarnController::onDealEarn() {
  const auto& earn = getModel<LMVEarnModel>();
  if (earn.getCanPlayFreeEarn()) return;
  if (earn.sharesLeft() > 0) {
    // A second call replaces the dialog instead of stacking another. The local pointer keeps the
    // new one alive until the layer has it, which the weak member could not do.
    closeShareDialog();
    const auto dialog = makeView<LMVEarnShareDialog>();
    openView(LAYER::kControllerDialog, dialog);
    shareDialog_ = dialog;
  } else {
    openView<LMVEarnMaxDialog>(LAYER::kControllerDialog);
  }
}

}  // namespace quorvel
