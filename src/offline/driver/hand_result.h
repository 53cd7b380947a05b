#pragma once

namespace quorvel {

class Rules;
class RulesCrook;
struct KKGAMERESULT;

enum class ResultKind { kNoWinner = -1, kInPlay = 0, kAtStart = 1 };

// What the result dialogs show of a hand that has ended: the winner's melds, the score and everybody's money.
KKGAMERESULT gameResult(const Rules& referee, ResultKind kind);
KKGAMERESULT crookGameResult(const RulesCrook& referee, ResultKind kind);

}  // namespace quorvel
