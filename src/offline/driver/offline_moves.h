#pragma once

namespace quorvel {

struct __OPTION__;

// Shows one move of an offline hand: updates the game model, raises the table's events and has the waiting cards
// brought up to date.
void doOption(const __OPTION__& option);

}  // namespace quorvel
