#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "widgets/result_pieces.h"

// What the rows of both record lists are made of.
namespace quorvel::records {

inline constexpr Colour kScoreColour{189, 95, 20};

UserId ownUserId();

// The players in their order round the table, starting with the local one if that is among them.
template <class Player, class IdOf = std::identity>
std::vector<Player> ownFirst(std::vector<Player> players, IdOf idOf = {}) {
  std::ranges::rotate(players, std::ranges::find(players, ownUserId(), idOf));
  return players;
}

// An upright line of that length.
NodePtr divider(float length);
// A sunken panel that fills the area.
NodePtr addWell(Node& row, Rect area);

}  // namespace quorvel::records
