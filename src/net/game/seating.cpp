#include "net/game/seating.h"

#include <algorithm>

#include "app/util/faces.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "net/game/table_updates.h"
#include "net/game/wire_records.h"
#include "net/proto/lumvarProtocol.pb.h"

namespace quorvel {
namespace {

std::vector<const PlayerInfo*> meFirst(const google::protobuf::RepeatedPtrField<PlayerInfo>& players) {
  std::vector<const PlayerInfo*> order;
  for (const PlayerInfo& player : players) {
    if (canBeSeated(player.userid(), player.seat())) order.push_back(&player);
  }
  std::ranges::stable_partition(order, [](const PlayerInfo* player) { return isMe(player->userid()); });
  return order;
}

}  // namespace

std::vector<const PlayerInfo*> seatingOrder(const NTFTableInfo& message) { return meFirst(message.player_list()); }

std::vector<const PlayerInfo*> seatingOrder(const NTFUserJoin& message) { return meFirst(message.player()); }

void seatPlayer(const PlayerInfo& player, int winStreak) {
  const UserId userId = player.userid();
  if (!isMe(userId)) {
    auto& users = getModel<LMVUserModel>();
    users.updateUserInfo({.userId = userId,
                          .nickname = player.nick(),
                          .faceId = config::getValidIndex(config::getValidFace(player.avatar())),
                          .gender = static_cast<GENDER>(player.gender()),
                          .avatar = player.avatar(),
                          .avatarUrl = player.avatarurl()});
    users.updateGameInfo({.userId = userId,
                          .nickname = player.nick(),
                          .money = beansOf(player.money64()),
                          .ip = player.ip(),
                          .offline = player.offline(),
                          .winStreak = winStreak});
  }
  getModel<LMVSeatModel>().add(userId, player.seat(), player.ready());
}

}  // namespace quorvel
