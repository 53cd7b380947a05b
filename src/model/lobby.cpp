/*
 * Answers the lobby's questions by asking the models afresh on each call, and keeps no state
 * itself. Of the offers, all but the come-back gifts also depend on a switch in the profile.
 */
#include "model/lobby.h"

#include "app/util/profile.h"
#include "app/util/time_util.h"
#include "model/come_back_model.h"
#include "model/red_packet_model.h"
#include "model/scene_model.h"
#include "model/seat_model.h"
#include "model/shop_model.h"

namespace quorvel::lobby {

std::vector<PKROOM> currentRooms() { return rooms().getListRoomInfo(appModel->getPlayType(), appModel->getRoomType()); }

bool beansReach(int amount) {
  // As unsigned, -1 becomes the largest 64-bit value, while 300 against 500 beans still compares
  // as usual.
  return static_cast<std::uint64_t>(users().getMygameInfo().money) >= static_cast<std::uint64_t>(amount);
}

std::int64_t handsFinished() {
  const KKGAMEINFO record = users().getMygameInfo();
  // The first term is widened so that the whole sum is made in 64 bits and cannot overflow an int.
  return std::int64_t{record.wins} + record.losses + record.draws;
}

SCENE lastScene() { return getModel<LMVSceneModel>().getLastScene(); }

void setSeatsFor(PLAYTYPE playType) { getModel<LMVSeatModel>().setSeats(CardsUtil::getPlayerCount(playType)); }

bool offersAttachedGames() {
  return (profile::isAttachedGameEnabled() || profile::isH5GameEnabled()) &&
         getModel<LMVSceneModel>().getCurrentScene() != SCENE::kAttached;
}

bool offersComeBackGifts() { return getModel<LMVComeBackModel>().getComeBackGiftData().show; }

bool offersOneYuan() {
  // getLeftTime is compared with the present second, so it is the moment at which the offer ends,
  // not a duration.
  const auto& shop = getModel<LMVShopModel>();
  const KKONEPAYINFO offer = shop.getOnePayInfoVec();
  // An offer whose time has run out is no longer offered.
  return offer.hasoneyuangou && shop.isHaveOnePayment(offer.productId) && profile::isLimitPayEnabled() &&
         shop.getLeftTime() > util::LMVTimeUtil::SecondToNow();
}

bool offersRedPacket() { return getModel<LMVRedPacketModel>().getRedPacketData().show && profile::isRedPacketEnable(); }

}  // namespace quorvel::lobby
