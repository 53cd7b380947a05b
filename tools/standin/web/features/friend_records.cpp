/*
 * Keeps the friends' rooms reported as ended and answers two pages from them. A report comes in
 * through onHandPlayed, keep copies the room into the list of each seated player who has an
 * account, and answer later reads the asking player's list for the summary or for the hands of one
 * table. Both pages give code 0 with an empty result when nothing is found.
 */
#include "standin/web/features/friend_records.h"

#include <fmt/format.h>

#include <algorithm>

#include "standin/web/json_out.h"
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
  // Counted up once, before the seats are looked at, so that the players share the id: the first
  // room is r-1, the next r-2.
  const std::string tableId = fmt::format("r-{}", ++roomsKept_);
  for (const std::int64_t user : room.seats) {
    if (!accounts.contains(user)) continue;
    std::deque<Kept>& kept = rooms_[user];
    kept.push_back({tableId, room});
    // With ten rooms held, an eleventh goes in at the back and the oldest leaves the front.
    if (kept.size() > kRoomsKept) kept.pop_front();
  }
}

// The oldest first: the app shows the list the other way round.
std::string FriendRecordReplies::summary(std::int64_t user) const {
  const auto found = rooms_.find(user);
  return jsonObject([&](JsonOut& out) {
    out("code", 0).array("result", [&] {
      if (found == rooms_.end()) return;
      for (const Kept& kept : found->second) {
        const PlayedFriendRoom& room = kept.room;
        out.object([&] {
          out("tableid", kept.tableId)("playtype", room.playType)("begintime", localTime(room.began));
          out("dissolve", room.dissolved ? 1 : 0)("tablecfg", toBase64(room.table))("totalresult",
                                                                                    toBase64(room.totals));
        });
      }
    });
  });
}

// A table that the player did not sit at has no hands for them.
std::string FriendRecordReplies::detail(std::int64_t user, const std::string& tableId) const {
  const auto found = rooms_.find(user);
  return jsonObject([&](JsonOut& out) {
    out("code", 0).array("result", [&] {
      if (found == rooms_.end()) return;
      // Sought among the player's own rooms, so a room dropped since has no hands here either.
      const auto kept = std::ranges::find(found->second, tableId, &Kept::tableId);
      if (kept == found->second.end()) return;
      for (const PlayedFriendRoom::Hand& hand : kept->room.hands) {
        out.object([&] {
          out("index", hand.number)("tablestatus", static_cast<int>(hand.end))("result", toBase64(hand.result));
        });
      }
    });
  });
}

void FriendRecordReplies::onHandPlayed(HandReport& report, std::map<std::int64_t, GameAccount>& accounts) {
  // The moment alone is not enough: friendRoom is tested before it is dereferenced.
  if (report.moment == HandReport::Moment::kRoomEnded && report.friendRoom) keep(*report.friendRoom, accounts);
}

}  // namespace quorvel::standin
