#pragma once

#include <map>
#include <utility>
#include <vector>

#include "app/core/gender.h"
#include "app/core/model.h"
#include "model/records/seat.h"

namespace quorvel {

// Who sits where. Servers and the referee count real seats; the screen turns the table so that the player is at the
// bottom.
class LMVSeatModel : public LMVModel {
 public:
  LMVSeatModel() : LMVModel("LMVSeatModel") {}

  // Empties the table; the number of seats stays.
  void reset() override;

  // Seats a user or changes the seat, and announces it. The player's own seat moves everybody. Another who held the
  // seat is removed first, unless it is the player.
  void add(UserId user, int realSeat, bool ready);
  void update(UserId user);
  void removeUser(UserId user);
  // Drops everybody but the player, without a word.
  void remove();

  // The screen seat, or kNoSeat.
  SEAT getTopoSeat(UserId user) const;
  // -1 for a user who is not seated.
  int getRealSeat(UserId user) const;
  // 0 for an empty seat, and for a user without a profile.
  UserId getUserIdBySeat(SEAT seat) const;
  GENDER getSeatUserGender(SEAT seat) const;

  int getSeats() const { return seatCount_; }
  void setSeats(int value) { seatCount_ = value; }
  bool getIsOwner() const { return isOwner_; }
  void setIsOwner(bool value) { isOwner_ = value; }
  // In order of arrival.
  std::vector<UserId> getSeatUserIds() const { return seatUserIds_; }
  void setSeatUserIds(std::vector<UserId> value) { seatUserIds_ = std::move(value); }
  std::vector<SEAT> getReadySeats() const { return readySeats_; }
  void setReadySeats(std::vector<SEAT> value) { readySeats_ = std::move(value); }

 private:
  const KKSEAT* occupant(SEAT seat) const;

  std::map<UserId, KKSEAT> seats_;
  int myRealSeat_ = 0;
  int seatCount_ = 3;
  bool isOwner_ = false;
  std::vector<UserId> seatUserIds_;
  std::vector<SEAT> readySeats_;
};

}  // namespace quorvel
