#pragma once

#include "offline/referee/hand_score.h"

namespace quorvel {

struct KKGAMERESULT;

// What the result dialogs show of a hand that has ended: the winner's melds, the score and everybody's money.
KKGAMERESULT gameResult(const Rules& referee, ResultKind kind);
KKGAMERESULT crookGameResult(const RulesCrook& referee, ResultKind kind);

}  // namespace quorvel
