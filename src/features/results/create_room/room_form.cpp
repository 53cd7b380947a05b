/*
 * Keeps the choices for one room as places in the lists of the server's offer, and turns them into
 * values in choice(). Hands and caps are set independently, while choosing a win type also settles
 * the cap and the ticks, because both depend on it.
 */
#include "features/results/create_room/room_form.h"

#include <algorithm>
#include <functional>

namespace quorvel {
namespace {

// Stands for a win type without a list of caps. It differs from kNoCap, which may be an entry in
// such a list; choice() reports both as kNoCap.
constexpr int kNoCapChosen = -2;

bool holds(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

template <class Entry, class Value, class Field = std::identity>
int indexOrFirst(const std::vector<Entry>& list, Value value, Field field = {}) {
  const auto found = std::ranges::find(list, value, field);
  // 0 means the first entry or no match, and also comes back for an empty list, so a caller must
  // check for that before indexing.
  return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

}  // namespace

RoomForm::RoomForm(PLAYTYPE playType, KKFRIENDCONFIG offer, __FRIENDSELECTCONFIG__ preset)
    : playType_(playType), offer_(std::move(offer)), preset_(std::move(preset)) {
  hands_ = hasPreset() ? indexOrFirst(offer_.games, preset_.games, &KKFRIENDGAME::games)
                       : indexOrFirst(offer_.games, true, &KKFRIENDGAME::isDefault);
  chooseWinType(firstWinType());
}

int RoomForm::firstWinType() const {
  if (hasPreset()) return indexOrFirst(offer_.win_types, preset_.winType, &KKFRIENDWINTYPE::type);
  int lastDefault = 0;
  for (int index = 0; index < std::ssize(offer_.win_types); ++index) {
    if (offer_.win_types[index].isDefault) lastDefault = index;
  }
  // If several are marked as default the last wins: marks at 0 and 2 give 2. For the hands the
  // first marked entry wins.
  return lastDefault;
}

const KKFRIENDWINTYPE& RoomForm::winType() const {
  static const KKFRIENDWINTYPE kNone;
  return winType_ >= 0 && winType_ < std::ssize(offer_.win_types) ? offer_.win_types[winType_] : kNone;
}

int RoomForm::cap() const {
  const std::vector<int>& caps = winType().limit_list;
  return caps.empty() ? kNoCapChosen : caps[cap_];
}

void RoomForm::chooseWinType(int index) {
  // Read before `winType_` changes, since cap() looks `cap_` up in the list of the current type.
  // In the constructor there is no type yet, and this gives kNoCapChosen.
  const int capBefore = cap();
  winType_ = index;
  const KKFRIENDWINTYPE& type = winType();
  const bool fromPreset = hasPreset() && preset_.winType == type.type;

  const int usualCap = fromPreset ? preset_.limitValue : type.limit_default;
  // With 20 chosen before, a new list {10, 20} gives place 1. If 20 is not in the new list, the
  // usual cap is sought, and failing that the first entry is taken.
  cap_ = indexOrFirst(type.limit_list, holds(type.limit_list, capBefore) ? capBefore : usualCap);
  const std::vector<int>& ticks = fromPreset ? preset_.winTypes : type.default_options;
  ticks_ = {ticks.begin(), ticks.end()};
}

bool RoomForm::isFixed(int optionId) const { return holds(winType().must_options, optionId); }

void RoomForm::toggle(int optionId) {
  if (ticks_.erase(optionId) == 0) ticks_.insert(optionId);
}

__FRIENDSELECTCONFIG__ RoomForm::choice() const {
  __FRIENDSELECTCONFIG__ choice;
  choice.playType = playType_;
  if (!offer_.games.empty()) choice.games = offer_.games[hands_].games;
  if (!offer_.players.empty()) choice.players = offer_.players.front();
  choice.winType = winType().type;
  choice.limitType = winType().limit_type;
  choice.limitValue = cap() == kNoCapChosen ? kNoCap : cap();
  for (const KKREASONTYPE& option : winType().options) {
    // Goes through the options on offer, not through `ticks_`, so an id from an old preset that is
    // no longer offered is dropped.
    if (isTicked(option.id)) choice.winTypes.push_back(option.id);
  }
  return choice;
}

}  // namespace quorvel
