#pragma once

#include <string>

#include "app/core/controller.h"
#include "app/core/held.h"

namespace quorvel {

class LMVRecordDialog;
struct LMVFriendRecordDetailResult;
struct LMVFriendRecordTotalResult;

// The records of past friends' rooms: asks for the list and for one room's hands, and keeps the dialogs that show them.
class LMVFriendRecordsController : public LMVController {
 public:
  LMVFriendRecordsController() : LMVController("LMVFriendRecordsController") {}

  void listEventNames() override;

 private:
  void askRecords();
  void onRecords(const LMVFriendRecordTotalResult& result);
  void askDetail(const std::string& tableId);
  void onDetail(const LMVFriendRecordDetailResult& result);
  void showRecords();
  void backToRecords();

  Held<LMVRecordDialog> recordList_;
  Held<> recordDetail_;
};

}  // namespace quorvel
