#include "model/seat_model.h"

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "engine/base/log.h"
#include "model/lookup.h"
#include "model/user_model.h"

namespace quorvel {
namespace {

SEAT screenSeat(int realSeat, int myRealSeat, int seatCount) {
  const int seats = seatCount == 4 ? 4 : 3;
  return (realSeat % seats - myRealSeat % seats + 2 * seats) % seats;
}

LMVUserModel& users() { return getModel<LMVUserModel>(); }

}  // namespace

void LMVSeatModel::reset() {
  seats_.clear();
  seatUserIds_.clear();
  myRealSeat_ = 0;
  isOwner_ = false;
}

void LMVSeatModel::add(UserId user, int realSeat, bool ready) {
  // A seat holds one player, so whoever held it has left, unheard perhaps. The player himself is moved only by his own.
  const UserId me = users().getMyUserId();
  for (const auto& [holder, seat] : std::map(seats_)) {
    if (holder != user && holder != me && seat.nRealSeat == realSeat) removeUser(holder);
  }
  const bool isNew = !seats_.contains(user);
  if (isNew) seatUserIds_.push_back(user);
  seats_[user] = {.userId = user, .nRealSeat = realSeat, .seat = getTopoSeat(user), .ready = ready, .isNew = isNew};
  if (user != users().getMyUserId()) return update(user);

  myRealSeat_ = realSeat;
  isOwner_ = realSeat == 0;
  for (const auto& [seated, seat] : std::map(seats_)) update(seated);  // A copy: listeners may change the seats.
}

void LMVSeatModel::update(UserId user) {
  if (!seats_.contains(user)) return logError("SeatModel::update >>> error. [{}] not found.", user);
  if (myRealSeat_ < 0) return logError("SeatModel::update >>> error. myseat={}", myRealSeat_);

  KKSEAT& seat = seats_.at(user);
  logInfo("nUserId ={},m_nMyRealSeat={},iSeat->second.nRealSeat={}", user, myRealSeat_, seat.nRealSeat);
  seat.seat = screenSeat(seat.nRealSeat, myRealSeat_, seatCount_);
  const KKSEAT announced = seat;
  seat.isNew = false;
  dispatchEvent(NTF_SEAT_UPDATE, announced);
}

void LMVSeatModel::removeUser(UserId user) {
  std::erase(seatUserIds_, user);
  if (const auto left = seats_.extract(user)) dispatchEvent(NTF_SEAT_CLEAR, left.mapped());
}

void LMVSeatModel::remove() {
  const UserId me = users().getMyUserId();
  keepOnly(seats_, me);
  std::erase_if(seatUserIds_, [me](UserId user) { return user != me; });
}

SEAT LMVSeatModel::getTopoSeat(UserId user) const { return valueOr(seats_, user).seat; }

int LMVSeatModel::getRealSeat(UserId user) const { return valueOr(seats_, user, {.nRealSeat = -1}).nRealSeat; }

UserId LMVSeatModel::getUserIdBySeat(SEAT seat) const {
  const KKSEAT* taken = occupant(seat);
  return taken ? users().getUserInfo(taken->userId).userId : 0;
}

GENDER LMVSeatModel::getSeatUserGender(SEAT seat) const {
  const KKSEAT* taken = occupant(seat);
  return taken ? users().getUserInfo(taken->userId).gender : GENDER::kNone;
}

const KKSEAT* LMVSeatModel::occupant(SEAT seat) const {
  for (const auto& [user, taken] : seats_) {
    if (taken.seat == seat) return &taken;
  }
  return nullptr;
}

}  // namespace quorvel
