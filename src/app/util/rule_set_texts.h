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

}  // namespace quorvel::config
