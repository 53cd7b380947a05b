/*
 * Declares the friends' room table, which overrides the hooks of the server table and holds the
 * room's own dialogs, each in a Held that is emptied to close it.
 */
#pragma once

#include "table/mediators/server_table_mediator.h"

namespace quorvel {

class LMVDissolveDialog;
class LMVDissolvePassiveDialog;
struct KKDISSOLVENTF;

// The table of a friends' room: its number, invitation and rules, the vote to dissolve it, and its totals.
class LMVFriendGameMediator : public LMVServerTableMediator {
 public:
  static constexpr std::string_view NAME = "LMVFriendGameMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

 private:
  void onMenuAction(MENU menu) override;
  void onGameStart() override;
  void onGameContinue() override;
  void onRemoveAction() override;
  void onClockStart(const KKCLOCKINFO& clock) override;
  void onExitClick() override;
  void onLeaveGame(SCENE scene) override;

  void showRoom();
  void onAddFriendInvite();
  void onClearFriendInvite() { invitation_.reset(); }
  void onAddRoomInfo();
  void onClearRoomInfo() { roomInfo_.reset(); }
  void makeExitDissolve();
  void onGameSchedule();
  void confirmDissolving();
  void onDealDissolve();
  void showVote(const KKDISSOLVENTF& vote);
  void endVote(const KKDISSOLVENTF& vote);
  void removeVote();
  void onTotalResult();
  // The definition spells the element type UserId, so the two must remain the same type.
  void onIpConflict(const std::vector<std::uint64_t>& users);

  // The plain Held<> suffices for views that are only shown and removed.
  Held<> invitation_, roomInfo_, statement_, ipConflictDialog_;
  Held<> confirmation_, totalResult_;
  // These two keep their exact types because showOrRefresh calls updateInfo on the open dialog.
  Held<LMVDissolveDialog> voteDialog_;
  Held<LMVDissolvePassiveDialog> passiveVoteDialog_;
};

}  // namespace quorvel
