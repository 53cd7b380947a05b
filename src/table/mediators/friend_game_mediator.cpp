/*
 * Runs the table of a friends' room on top of the shared server table, whose handlers it mostly
 * extends and sometimes replaces. onRegister clears what is left, builds the table and then adds
 * the room's own panels, which need gameLayer_ and menu_ to exist. Dissolve notices all arrive at
 * onDealDissolve, which reads the vote from the friend model and shows it, ends it or leaves the
 * room. Leaving by the back button depends on whether a hand has been played and who owns the
 * room.
 */
#include "table/mediators/friend_game_mediator.h"

#include <fmt/core.h>

#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/events/table.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "features/results/dissolve/dissolve_dialogs.h"
#include "features/results/dissolve/entry_dialogs.h"
#include "features/results/total_result_dialog.h"
#include "model/friend_model.h"
#include "table/mediators/table_layout.h"
#include "table/mediators/table_models.h"
#include "table/views/dialogs/room_info_panel.h"
#include "table/views/social/friend_invite_panel.h"
#include "table/views/table/clock.h"
#include "table/views/table/game_layer.h"
#include "table/views/table/game_menu.h"
#include "widgets/toast.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

using namespace table;

LMVFriendModel& friends() { return getModel<LMVFriendModel>(); }

// Names the first two players who carried the vote; empty if there are not two.
std::string voteOutcome(const KKDISSOLVENTF& vote) {
  const bool dissolved = vote.type == kDissolvedByVote;
  std::vector<std::string> names;
  for (const KKDISSOLVEPLAYER& player : vote.players) {
    // Takes those who agreed if the vote passed and those who did not if it failed. In a refused
    // vote with the answers yes, no, no, the second and third players are named.
    if (player.agrees == dissolved) names.push_back(users().getUserInfo(player.userId).nickname);
  }
  if (names.size() < 2) return {};
  return fmt::format("经{}和{}{}", names[0], names[1],
                     dissolved ? "同意解散房间，房间解散成功" : "拒绝解散房间，请继续游戏");
}

// A vote sends a notice more than once, so a dialog that is already open is refreshed in place and
// not built again.
template <class Dialog>
void showOrRefresh(Held<Dialog>& dialog) {
  if (dialog) return dialog->updateInfo();
  dialog.show(LAYER::kControllerDialog, makeView<Dialog>());
}

}  // namespace

void LMVFriendGameMediator::listEventNames() {
  LMVServerTableMediator::listEventNames();
  on(NTF_DEAL_BEGIN, &LMVFriendGameMediator::makeExitDissolve);
  on(NTF_GAME_SCHEDULE, &LMVFriendGameMediator::onGameSchedule);
  on(NTF_DISSOLVE_GAME, &LMVFriendGameMediator::onDealDissolve);
  // A vote may have ended while the connection was down. The next notice of one that has not brings its dialog back.
  on(NTF_RECCONE, &LMVFriendGameMediator::removeVote);
  on(NTF_TOTAL_RESULT, &LMVFriendGameMediator::onTotalResult);
  on(NTF_IP_CONFLICT, &LMVFriendGameMediator::onIpConflict);
  on(NTF_ROOMINFO_SHOW_HIDE, [this](bool shown) { shown ? showRoom() : onClearRoomInfo(); });
  on(NTF_SHOW_OWNER_DISSOLVE, [this] {
    confirmDissolving();
    ipConflictDialog_.reset();
  });
  // Here the back button takes the dissolve picture for every player, while showRoom gives it to
  // the owner alone.
  on(NTF_CLEAR_FRIEND_PANEL, [this] {
    onClearFriendInvite();
    makeExitDissolve();
  });
  on(NTF_CLOCK_PLAYTUO_START, [this](int seconds) {
    // The same height serves both orientations, hence y twice.
    const float y = seatPosition(kOwnSeat).y + kCentreClockRise;
    clock_->start(seconds, onCentreLine(y, y), KKCLOCKTYPE::kCentre);
  });
}

void LMVFriendGameMediator::onRegister() {
  PlatformFunction::doReportPageEvent("进入好友场");
  // Clears whatever an earlier registration left, so that registering twice does not stack two
  // tables.
  onRemove();
  remote().setFirstEnter(true);
  buildTable();
  buildClockAndDefence(onCentreLine(100, 100));
  buildGameNumber(onCentreLine(540, 1028));
  updateBlendState();
  onAddFriendInvite();
  showRoom();
  // A player who is brought back to a table by a reconnect is not shown the statement.
  if (profile::isShowPrivyStatement() && !remote().getReconnectJoinTable()) {
    statement_.show(LAYER::kOverlay, makeView<LMVPrivyStatementDialog>());
  }
}

void LMVFriendGameMediator::onRemove() {
  // The two vote dialogs have other Held types and cannot stand in this list; removeVote empties
  // them.
  for (Held<>* node : {&invitation_, &roomInfo_, &statement_, &ipConflictDialog_, &confirmation_, &totalResult_}) {
    node->reset();
  }
  removeVote();
  leaveTable();
  friends().reset();
  rooms().setGameSchedule({});
}

void LMVFriendGameMediator::showRoom() {
  gameLayer_->onUpdateRoomId(rooms().getCurrentRoomId());
  onAddRoomInfo();
  if (ownsFriendRoom()) makeExitDissolve();
}

void LMVFriendGameMediator::onAddFriendInvite() {
  // The panel is placed on the game layer, so buildTable has to come first.
  if (isIn(ROOMTYPE::kFriend) && profile::isShareEnabled())
    invitation_.show(*gameLayer_, makeView<LMVFriendInvitePanel>());
}

void LMVFriendGameMediator::onAddRoomInfo() { roomInfo_.show(LAYER::kDialog, makeView<LMVRoomInfoPanel>()); }

// Changes the picture only. What a click does is decided in onExitClick.
void LMVFriendGameMediator::makeExitDissolve() { menu_->setButtonTexture(MENU::kBack, "button/btn_txt_dissolve.png"); }

void LMVFriendGameMediator::onGameSchedule() {
  const KKGAMESCHEDULE schedule = rooms().getGameSchedule();
  // A single hand has no progress to show: a total of 1 is skipped, a total of 2 is shown.
  if (schedule.total >= 2) gameLayer_->onUpdateSchedual(schedule.total, schedule.current);
}

void LMVFriendGameMediator::onMenuAction(MENU menu) {
  // The rules are answered here and never reach the base class. A chat click closes the room panel
  // and then goes on to it.
  if (menu == MENU::kRule) {
    reportClick("游戏中-点击规则");
    return onAddRoomInfo();
  }
  if (menu == MENU::kChat) onClearRoomInfo();
  LMVServerTableMediator::onMenuAction(menu);
}

void LMVFriendGameMediator::onGameStart() {
  LMVServerTableMediator::onGameStart();
  setMenuVisible(MENU::kReady, false);
}

void LMVFriendGameMediator::onGameContinue() {
  onClockClear();
  LMVServerTableMediator::onGameContinue();
}

void LMVFriendGameMediator::onRemoveAction() {
  LMVServerTableMediator::onRemoveAction();
  onClearRoomInfo();
  onClearFriendInvite();
}

// Friends are not hurried between hands.
void LMVFriendGameMediator::onClockStart(const KKCLOCKINFO& clock) {
  LMVServerTableMediator::onClockStart(clock);
  // Runs after the base class has set the clock. A turn clock, or one with a negative seat, is
  // left as it was set there.
  if (clock.seat >= 0 && clock.type != KKCLOCKTYPE::kTurn) clock_->setVisible(false);
}

// Once a hand has been dealt, nobody leaves without a vote.
void LMVFriendGameMediator::onExitClick() {
  if (!isFriendRoomUnplayed()) return askToDissolve();
  // Before the first hand the owner is asked to confirm dissolving the room, while a guest simply
  // leaves.
  if (ownsFriendRoom()) return confirmDissolving();
  dispatchEvent(EVT_LEAVE_GAME);
}

// The scene passed in is ignored: even the kHall from onDealDissolve leads to the friends' scene.
void LMVFriendGameMediator::onLeaveGame(SCENE) {
  friends().setOwner(0);  // or the player would pass for the next room's owner until the server has named that one
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kFriend);
}

void LMVFriendGameMediator::confirmDissolving() {
  confirmation_.show(LAYER::kControllerDialog, makeView<LMVDissolveRoomDialog>());
}

void LMVFriendGameMediator::onDealDissolve() {
  const KKDISSOLVENTF vote = friends().getDissolveInfo();
  // Both outcomes of a vote only show their message and close the dialogs; the player stays at the
  // table. Leaving is done for kDissolved alone, and any other type is taken as a vote still
  // running.
  if (vote.type == kDissolvedByVote || vote.type == kDissolveRefused) return endVote(vote);
  if (vote.type != kDissolved) return showVote(vote);
  if (!ownsFriendRoom()) toast("房间已解散，您被移除房间");
  onLeaveGame(SCENE::kHall);
}

void LMVFriendGameMediator::showVote(const KKDISSOLVENTF& vote) {
  onClearRoomInfo();
  const bool mine = vote.applicant == users().getMyUserId();
  // The applicant gets voteDialog_, the others passiveVoteDialog_.
  mine ? showOrRefresh(voteDialog_) : showOrRefresh(passiveVoteDialog_);
}

void LMVFriendGameMediator::endVote(const KKDISSOLVENTF& vote) {
  toast(voteOutcome(vote));
  removeVote();
}

void LMVFriendGameMediator::removeVote() {
  voteDialog_.reset();
  passiveVoteDialog_.reset();
}

void LMVFriendGameMediator::onTotalResult() {
  chatDialog_.reset();
  // Table, clock and the result of the last hand are cleared before the totals come up.
  onClearTable();
  onClockClear();
  onRemoveResult();
  totalResult_.show(LAYER::kDialog,
                    isPortraitLayout() ? makeView<LMVVerticalTotalResultDialog>() : makeView<LMVTotalResultDialog>());
}

void LMVFriendGameMediator::onIpConflict(const std::vector<UserId>& users) {
  // The parameter hides the users() accessor inside this method. Only its size is used: one
  // address conflict needs at least two players.
  if (users.size() < 2) return;
  onClearRoomInfo();  // It lies on a higher layer, where it would cover the answers.
  ipConflictDialog_.show(LAYER::kControllerDialog, makeView<LMVIpConflictDialog>());
}

}  // namespace quorvel
