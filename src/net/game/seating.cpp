/*
 * Turns the player lists of server messages into seats and user records. seatingOrder filters and
 * sorts a list, unseatAllBut drops whoever is missing from it, and seatPlayer then stores one
 * player at a time. The returned pointers point into the message, so it has to outlive them.
 */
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
  // Stable, so the others keep the message's order: users 7, 5 and 9 with 5 as the local player
  // become 5, 7, 9.
  std::ranges::stable_partition(order, [](const PlayerInfo* player) { return isMe(player->userid()); });
  return order;
}

// As a player whom the server reports gone.
void leaveTable(UserId user) {
  getModel<LMVUserModel>().removeKickUser(user);
  getModel<LMVSeatModel>().removeUser(user);
}

}  // namespace

std::vector<const PlayerInfo*> seatingOrder(const NTFTableInfo& message) { return meFirst(message.player_list()); }

void unseatAllBut(const std::vector<const PlayerInfo*>& players) {
  const auto listed = [&players](UserId user) {
    return std::ranges::any_of(
        players, [user](const PlayerInfo* player) { return static_cast<UserId>(player->userid()) == user; });
  };
  for (const UserId user : getModel<LMVSeatModel>().getSeatUserIds()) {
    // The local player stays even when unlisted. An empty list therefore removes everyone else,
    // and an entry that seatingOrder left out counts as unlisted.
    if (!isMe(user) && !listed(user)) leaveTable(user);
  }
}

std::vector<const PlayerInfo*> seatingOrder(const NTFUserJoin& message) { return meFirst(message.player()); }

void seatPlayer(const PlayerInfo& player, int winStreak) {
  const UserId userId = player.userid();
  auto& seats = getModel<LMVSeatModel>();
  for (const UserId holder : seats.getSeatUserIds()) {
    // Compares real seats, not screen seats. A player who is merely updated is not thrown out by
    // their own earlier entry, and the local player is not removed here either.
    if (holder != userId && !isMe(holder) && seats.getRealSeat(holder) == player.seat()) leaveTable(holder);
  }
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
  // Runs for the local player too, whose user records were left untouched above.
  seats.add(userId, player.seat(), player.ready());
}

}  // namespace quorvel
