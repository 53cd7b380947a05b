#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/core/model.h"
#include "engine/base/geometry.h"
#include "model/records/friend_history.h"
#include "model/records/friend_options.h"
#include "model/records/friend_room.h"
#include "model/records/total_result.h"

namespace quorvel {

// The friends' table that the player is at, the options for a new one, and the records of past ones.
class LMVFriendModel : public LMVModel {
 public:
  enum Vote : int { kNotVoted = -1, kAgreed = 0, kRefused = 1 };

  LMVFriendModel() : LMVModel("LMVFriendModel") {}

  void reset() override;

  KKFRIENDCONFIG getFriendConfig() const { return friendConfig_; }
  void setFriendConfig(KKFRIENDCONFIG value) { friendConfig_ = std::move(value); }
  UserId getOwner() const { return owner_; }
  void setOwner(UserId value) { owner_ = value; }
  KKFRIENDROOMINFO getFriendRoomInfo() const { return friendRoomInfo_; }
  void setFriendRoomInfo(KKFRIENDROOMINFO value) { friendRoomInfo_ = std::move(value); }
  // The bonus patterns chosen for the table.
  std::vector<KKREASONWINTYPE> getMTInfo() const { return patterns_; }
  void setMTInfo(std::vector<KKREASONWINTYPE> value) { patterns_ = std::move(value); }
  KKDISSOLVENTF getDissolveInfo() const { return dissolveInfo_; }
  void setDissolveInfo(KKDISSOLVENTF value) { dissolveInfo_ = std::move(value); }
  Vote getDissolvePlayerInfo(UserId user) const;
  KKTOTALRESULT getTotalResult() const { return totalResult_; }
  void setTotalResult(KKTOTALRESULT value) { totalResult_ = std::move(value); }
  // The total has arrived and has not been shown yet.
  bool getShowTotalResult() const { return showTotalResult_; }
  void setShowTotalResult(bool value) { showTotalResult_ = value; }

  // The past tables.
  std::vector<KKRECORDDATAINFO> getTotalRecord() const { return totalRecord_; }
  void setTotalRecord(std::vector<KKRECORDDATAINFO> value) { totalRecord_ = std::move(value); }
  std::vector<UserId> getRecordAllUser(int index) const;
  std::string getRecordNick(int index, UserId user) const;
  // The index of the one that was opened.
  int getSelectRecordId() const { return selectRecordId_; }
  void setSelectRecordId(int value) { selectRecordId_ = value; }
  // Its hands.
  std::vector<KKGAMERESULT> getDetailRecord() const { return detailRecord_; }
  void setDetailRecord(std::vector<KKGAMERESULT> value) { detailRecord_ = std::move(value); }
  // How far the list was scrolled.
  Point getRecordPos() const { return recordPos_; }
  void setRecordPos(Point value) { recordPos_ = value; }

 private:
  std::vector<KKRECORDUSERINFO> recordUsers(int index) const;

  KKFRIENDCONFIG friendConfig_;
  UserId owner_ = 0;
  KKFRIENDROOMINFO friendRoomInfo_;
  std::vector<KKREASONWINTYPE> patterns_;
  KKDISSOLVENTF dissolveInfo_;
  KKTOTALRESULT totalResult_;
  bool showTotalResult_ = false;
  std::vector<KKRECORDDATAINFO> totalRecord_;
  int selectRecordId_ = -1;
  std::vector<KKGAMERESULT> detailRecord_;
  Point recordPos_;
};

}  // namespace quorvel
