#include "features/hall/page/rule_set_menu.h"

#include <algorithm>

#include "model/lobby.h"

namespace quorvel {

void RuleSetMenu::addCount(Node& look, PLAYTYPE playType, const CountStyle& style) {
  look.add(sprite("bg/bg_people_icon.png"), {.at = style.icon, .scale = oriented(1.1f, 1.f)});
  counts_.emplace(playType, look.add(util::GetZyLabel(style.size, "0", style.colour), {.at = style.count}));
}

void RuleSetMenu::initPepoleNum(std::span<const PLAYTYPE> counted) {
  std::map<PLAYTYPE, std::int64_t> players;
  for (const PKROOM& room : lobby::rooms().getListRoomInfo()) players[room.playtype] += room.onlinenum;
  for (const auto& [playType, count] : counts_) {
    if (std::ranges::count(counted, playType) > 0) count->setText(std::to_string(players[playType]));
  }
}

}  // namespace quorvel
