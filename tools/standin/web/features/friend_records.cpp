#include "standin/web/features/friend_records.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "standin/web/reply_book.h"
#include "standin/web/scrambling.h"

namespace quorvel::standin {

std::optional<std::string> FriendRecordReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (path == "/game/record/summary") return summary(call.user);
  if (path == "/game/record/detail") return detail(call.user, call.request.value("tableid"));
  return std::nullopt;
}

void FriendRecordReplies::keep(const PlayedFriendRoom& room, const std::map<std::int64_t, GameAccount>& accounts) {
  const std::string tableId = fmt::format("r-{}", ++roomsKept_);
  for (const std::int64_t user : room.seats) {
    if (!accounts.contains(user)) continue;
    std::deque<Kept>& kept = rooms_[user];
    kept.push_back({tableId, room});
    if (kept.size() > kRoomsKept) kept.pop_front();
  }
}

// The oldest first: the app shows the list the other way round.
std::string FriendRecordReplies::summary(std::int64_t user) const {
  std::vector<std::string> rows;
  if (const auto found = rooms_.find(user); found != rooms_.end()) {
    for (const Kept& kept : found->second) {
      const PlayedFriendRoom& room = kept.room;
      rows.push_back(fmt::format(
          R"({{"tableid":{},"playtype":{},"begintime":{},"dissolve":{},"tablecfg":"{}","totalresult":"{}"}})",
          jsonText(kept.tableId), room.playType, jsonText(localTime(room.began)), room.dissolved ? 1 : 0,
          toBase64(room.table), toBase64(room.totals)));
    }
  }
  return fmt::format(R"({{"code":0,"result":[{}]}})", fmt::join(rows, ","));
}

// A table that the player did not sit at has no hands for them.
std::string FriendRecordReplies::detail(std::int64_t user, const std::string& tableId) const {
  std::vector<std::string> rows;
  if (const auto found = rooms_.find(user); found != rooms_.end()) {
    const auto kept = std::ranges::find(found->second, tableId, &Kept::tableId);
    if (kept != found->second.end()) {
      for (const PlayedFriendRoom::Hand& hand : kept->room.hands) {
        rows.push_back(fmt::format(R"({{"index":{},"tablestatus":{},"result":"{}"}})", hand.number,
                                   static_cast<int>(hand.end), toBase64(hand.result)));
      }
    }
  }
  return fmt::format(R"({{"code":0,"result":[{}]}})", fmt::join(rows, ","));
}

void FriendRecordReplies::onHandPlayed(HandReport& report, std::map<std::int64_t, GameAccount>& accounts) {
  if (report.moment == HandReport::Moment::kRoomEnded && report.friendRoom) keep(*report.friendRoom, accounts);
}

}  // namespace quorvel::standin
