#pragma once

#include <deque>
#include <map>

#include "standin/web/feature.h"

namespace quorvel::standin {

// The friends' rooms that each player took part in, the latest last, as the game server reported them when they
// ended: the list of rooms and the hands of each.
class FriendRecordReplies : public WebFeature {
 public:
  static constexpr std::size_t kRoomsKept = 10;  // of each player

  std::optional<std::string> answer(WebCall& call) override;
  void onHandPlayed(HandReport& report, std::map<std::int64_t, GameAccount>& accounts) override;

  // For every seat of the room that has an account in `accounts`; each gets the room under the same id.
  void keep(const PlayedFriendRoom& room, const std::map<std::int64_t, GameAccount>& accounts);

 private:
  struct Kept {
    std::string tableId;
    PlayedFriendRoom room;
  };

  std::string summary(std::int64_t user) const;
  std::string detail(std::int64_t user, const std::string& tableId) const;

  int roomsKept_ = 0;
  std::map<std::int64_t, std::deque<Kept>> rooms_;
};

}  // namespace quorvel::standin
