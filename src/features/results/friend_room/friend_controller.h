#pragma once

#include "app/core/controller.h"
#include "app/core/held.h"
#include "rules/play_type.h"

namespace quorvel {

class LMVCreateRoomDialog;
class LMVRecordDialog;
struct __FRIENDSELECTCONFIG__;
struct LMVFriendConfigResult;
struct LMVFriendRecordDetailResult;
struct LMVFriendRecordTotalResult;

// Serves the friends' lobby: the options of a new room, creating and joining one, what a room is, and the records of
// past ones.
class LMVFriendController : public LMVController {
 public:
  LMVFriendController() : LMVController("LMVFriendController") {}

  void listEventNames() override;

 private:
  void askOptions(PLAYTYPE playType);
  void onOptions(const LMVFriendConfigResult& result);
  void createRoom(__FRIENDSELECTCONFIG__ choice);
  void askRoomInfo(int tableNumber);
  void joinRoom(int tableNumber);

  void askRecords();
  void onRecords(const LMVFriendRecordTotalResult& result);
  void askDetail(const std::string& tableId);
  void onDetail(const LMVFriendRecordDetailResult& result);
  void showRecords();
  void backToRecords();

  Held<LMVCreateRoomDialog> createDialog_;
  Held<LMVRecordDialog> recordList_;
  Held<> recordDetail_;
};

}  // namespace quorvel
