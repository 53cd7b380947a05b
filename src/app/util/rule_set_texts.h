#pragma once

#include <span>
#include <string>

#include "rules/play_type.h"

// How the rule sets are presented.
namespace quorvel::config {

std::string getGameIcon(PLAYTYPE playType);

// The lines of the table's information panel, the rule set's name first. Empty for a rule set that has none.
// They are for display: no rule reads them.
std::span<const char* const> getRoomInfo(PLAYTYPE playType);

// The caption under the rule set's name on the table's cloth: the least hu-xi and who may win on a discard, unless the
// rule set words it otherwise. Blood flow names the room's wild cards.
std::string getTableCaption(PLAYTYPE playType, int wildCards);

}  // namespace quorvel::config
