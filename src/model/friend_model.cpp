/*
 * Answers questions about the current table's dissolve vote and about who sat at past tables.
 * Lookups by record index go through one bounds-checked helper, so a bad index gives empty
 * results.
 */
#include "model/friend_model.h"

#include <algorithm>

#include "model/lookup.h"

namespace quorvel {

void LMVFriendModel::reset() {
  friendConfig_ = {};
  patterns_.clear();
  dissolveInfo_ = {};
  totalResult_ = {};
  totalRecord_.clear();
  detailRecord_.clear();
}

LMVFriendModel::Vote LMVFriendModel::getDissolvePlayerInfo(UserId user) const {
  const auto& players = dissolveInfo_.players;
  // Searches from the back, so the latest entry of a user listed twice counts. A user who is not
  // listed is reported as not having voted.
  const auto last = std::ranges::find(players.rbegin(), players.rend(), user, &KKDISSOLVEPLAYER::userId);
  if (last == players.rend() || !last->hasVoted) return kNotVoted;
  return last->agrees ? kAgreed : kRefused;
}

std::vector<UserId> LMVFriendModel::getRecordAllUser(int index) const {
  std::vector<UserId> ids;
  for (const KKRECORDUSERINFO& user : recordUsers(index)) {
    if (user.userId != 0) ids.push_back(user.userId);
  }
  return ids;
}

std::string LMVFriendModel::getRecordNick(int index, UserId user) const {
  return firstBy(recordUsers(index), &KKRECORDUSERINFO::userId, user).nick;
}

std::vector<KKRECORDUSERINFO> LMVFriendModel::recordUsers(int index) const {
  // Also catches -1, the index held before a record is opened.
  if (index < 0 || index >= std::ssize(totalRecord_)) return {};
  return totalRecord_[index].users;
}

}  // namespace quorvel
