/*
 * Puts a people icon and a number on game buttons and fills the numbers from the lobby's room
 * list. addCount registers a button's nodes in counts_, and initPepoleNum rewrites what is
 * registered by then, so the buttons must be added before it runs.
 */
#include "features/hall/page/rule_set_menu.h"

#include <algorithm>

#include "model/lobby.h"

namespace quorvel {

namespace {

constexpr const char* kBeforeTheRoomList = "登录后查看";
constexpr float kBeforeTheRoomListScale = 0.88f;

}  // namespace

void RuleSetMenu::addCount(Node& look, PLAYTYPE playType, const CountStyle& style) {
  const NodePtr icon = look.add(sprite("bg/bg_people_icon.png"), {.at = style.icon, .scale = oriented(1.1f, 1.f)});
  const auto label = look.add(util::GetZyLabel(style.size, "0", style.colour), {.at = style.count});
  counts_.emplace(playType, Count{icon, label, style.count, style.plate});
}

void RuleSetMenu::initPepoleNum(std::span<const PLAYTYPE> counted) {
  const std::vector<PKROOM> rooms = lobby::rooms().getListRoomInfo();
  std::map<PLAYTYPE, std::int64_t> players;
  // Rooms of one rule set add up: two rooms with 30 and 12 players online show 42.
  for (const PKROOM& room : rooms) players[room.playtype] += room.onlinenum;
  for (const auto& [playType, count] : counts_) {
    count.icon->setVisible(!rooms.empty());
    count.label->setPosition(rooms.empty() ? count.plate : count.at);
    count.label->setScale(rooms.empty() ? kBeforeTheRoomListScale : 1.f);
    if (rooms.empty()) {
      count.label->setText(kBeforeTheRoomList);
    } else if (std::ranges::count(counted, playType) > 0) {
      // A counted rule set without a room shows 0, because operator[] creates a zero entry.
      count.label->setText(std::to_string(players[playType]));
    } else {
      count.label->setText("0");
    }
  }
}

}  // namespace quorvel
