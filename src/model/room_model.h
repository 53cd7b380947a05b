#pragma once

#include <utility>
#include <vector>

#include "app/core/model.h"
#include "model/records/friend_room.h"
#include "model/records/room.h"

namespace quorvel {

// The matched rooms on offer, the room that the player is in, and how the player came and is leaving.
class LMVRoomModel : public LMVModel {
 public:
  LMVRoomModel() : LMVModel("LMVRoomModel") {}

  void reset() override { state_ = {}; }

  std::vector<PKROOM> getListRoomInfo() const { return state_.rooms; }
  void setListRoomInfo(std::vector<PKROOM> value) { state_.rooms = std::move(value); }
  std::vector<PKROOM> getListRoomInfo(PLAYTYPE playType, ROOMTYPE roomType) const;

  bool hasRoomInfo(int roomId) const;
  // A room that is not listed has the id -1.
  PKROOM getRoomInfo(int roomId) const;
  ROOMTYPE getRoomType(int roomId) const { return getRoomInfo(roomId).roomtype; }
  PLAYTYPE getPlayType(int roomId) const { return getRoomInfo(roomId).playtype; }

  // The room of the lowest level; an empty record if there is none.
  PKROOM getRoomInfoMin(PLAYTYPE playType, ROOMTYPE roomType) const;
  // Its level, or the largest int.
  int getRoomInfoMinLevel(PLAYTYPE playType, ROOMTYPE roomType) const;
  // The same over all kinds of room.
  PKROOM getMinRoomInfo(PLAYTYPE playType) const;
  // The dearest room that suits the player's beans, or else the lowest.
  PKROOM getQuickRoomInfo(PLAYTYPE playType) const;
  bool getCanEscape(PLAYTYPE playType, ROOMTYPE roomType) const;

  int getCurrentRoomId() const { return state_.currentRoomId; }
  void setCurrentRoomId(int value) { state_.currentRoomId = value; }
  PKROOM getCurrentRoomInfo() const { return getRoomInfo(state_.currentRoomId); }
  // The size of the deck.
  int getCurrentRoomCardCount() const;
  // The cards left in the stock once the deal is done: Yongzhou deals from two wild cards, blood flow from the room's.
  int getCurrentRoomStockAfterDeal() const;
  // Of the friends' table.
  KKCURROOMINFO getCurRoomInfo() const { return state_.friendRoom; }
  void setCurRoomInfo(KKCURROOMINFO value) { state_.friendRoom = std::move(value); }
  KKGAMESCHEDULE getGameSchedule() const { return state_.gameSchedule; }
  void setGameSchedule(KKGAMESCHEDULE value) { state_.gameSchedule = value; }

  bool getJoinFromHall() const { return state_.joinFromHall; }
  void setJoinFromHall(bool value) { state_.joinFromHall = value; }
  // The table is left for an attached game.
  bool getLeaveGameByAttach() const { return state_.leaveGameByAttach; }
  void setLeaveGameByAttach(bool value) { state_.leaveGameByAttach = value; }
  LeaveGameType getLeaveGameType() const { return state_.leaveGameType; }
  void setLeaveGameType(LeaveGameType value) { state_.leaveGameType = value; }
  // The rule set of the table to change to.
  PLAYTYPE getChangePlayType() const { return state_.changePlayType; }
  void setChangePlayType(PLAYTYPE value) { state_.changePlayType = value; }

 private:
  struct State {
    std::vector<PKROOM> rooms;
    int currentRoomId = 0;
    KKCURROOMINFO friendRoom;
    KKGAMESCHEDULE gameSchedule;
    bool joinFromHall = true;
    bool leaveGameByAttach = false;
    LeaveGameType leaveGameType = LeaveGameType::kNone;
    PLAYTYPE changePlayType = {};
  };

  State state_;
};

}  // namespace quorvel
