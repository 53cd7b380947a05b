#include "model/room_model.h"

#include <algorithm>
#include <limits>

#include "app/core/app_model.h"
#include "model/lookup.h"
#include "model/user_model.h"
#include "rules/card.h"
#include "rules/play_type.h"

namespace quorvel {
namespace {

constexpr int kPlainDeck = CardDeck.size();
constexpr int kYongzhouWildCards = 2;

PKROOM lowestOf(const std::vector<PKROOM>& rooms, PKROOM fallback = {}) {
  return rooms.empty() ? fallback : std::ranges::min(rooms, {}, &PKROOM::level);
}

bool suitsQuickStart(const PKROOM& room, std::int64_t money) {
  if (room.quick == 0 || money < room.quick) return false;
  return room.money_max == PKROOM::kNoMaximum ? room.money_min < money
                                              : room.money_min <= money && money <= room.money_max;
}

}  // namespace

std::vector<PKROOM> LMVRoomModel::getListRoomInfo(PLAYTYPE playType, ROOMTYPE roomType) const {
  return filtered(state_.rooms,
                  [=](const PKROOM& room) { return room.playtype == playType && room.roomtype == roomType; });
}

bool LMVRoomModel::hasRoomInfo(int roomId) const { return findBy(state_.rooms, &PKROOM::roomid, roomId) != nullptr; }

PKROOM LMVRoomModel::getRoomInfo(int roomId) const {
  return firstBy(state_.rooms, &PKROOM::roomid, roomId, {.roomid = -1});
}

PKROOM LMVRoomModel::getRoomInfoMin(PLAYTYPE playType, ROOMTYPE roomType) const {
  return lowestOf(getListRoomInfo(playType, roomType));
}

int LMVRoomModel::getRoomInfoMinLevel(PLAYTYPE playType, ROOMTYPE roomType) const {
  return lowestOf(getListRoomInfo(playType, roomType), {.level = std::numeric_limits<int>::max()}).level;
}

PKROOM LMVRoomModel::getMinRoomInfo(PLAYTYPE playType) const {
  return lowestOf(filtered(state_.rooms, [=](const PKROOM& room) { return room.playtype == playType; }));
}

PKROOM LMVRoomModel::getQuickRoomInfo(PLAYTYPE playType) const {
  const std::int64_t money = getModel<LMVUserModel>().getMyDisplayedInfo().money;
  const PLAYTYPE listedAs = playType == PLAYTYPE::kHuaihua ? PLAYTYPE::kChangde : playType;
  PKROOM best = getMinRoomInfo(playType);
  for (const PKROOM& room : state_.rooms) {
    if (room.playtype == listedAs && suitsQuickStart(room, money) && room.money_min > best.money_min) best = room;
  }
  return best;
}

bool LMVRoomModel::getCanEscape(PLAYTYPE playType, ROOMTYPE roomType) const {
  const std::vector<PKROOM> rooms = getListRoomInfo(playType, roomType);
  return rooms.empty() || rooms.front().escape;
}

int LMVRoomModel::getCurrentRoomCardCount() const {
  const ROOMTYPE roomType = appModel->getRoomType();
  if (roomType != ROOMTYPE::kOffline && roomType != ROOMTYPE::kFriend)
    return kPlainDeck + getCurrentRoomInfo().wangbanum;
  return kPlainDeck + (appModel->getPlayType() == PLAYTYPE::kYongzhou ? kYongzhouWildCards : 0);
}

int LMVRoomModel::getCurrentRoomStockAfterDeal() const {
  const PLAYTYPE playType = appModel->getPlayType();
  int wildCards = 0;
  if (playType == PLAYTYPE::kYongzhou) wildCards = kYongzhouWildCards;
  if (playType == PLAYTYPE::kBloodFlow) wildCards = getCurrentRoomInfo().wangbanum;
  return CardsUtil::getStockAfterDeal(playType, wildCards);
}

}  // namespace quorvel
