#pragma once

#include <map>
#include <utility>

#include "rules/meld.h"
#include "rules/rule_info.h"
#include "rules/win_records.h"

namespace quorvel {

// The answers already found by one analysis of one player's discards, keyed by the entry and the sorted cards. It
// holds for one set of laid melds and one rule set, and is never shared between threads.
using TingMemo = std::map<std::pair<EnterType, CardIds>, bool>;

// Which cards a hand waits on. Nothing here keeps state, so any thread may call it on its own copies.
namespace TingUtil {

// Every candidate that wins, with its smallest multiple over the ways it can arrive, or its largest if `bestCase`.
// Those that only lack a little hu-xi are appended to `nearWins`.
TingMap getAllTingCards(const CardIds& candidates, const Melds& hand, const Melds& laid, const KKRULECONFIGE& config,
                        CardIds& nearWins, PLAYTYPE playType, const KKATTACHTINGINFO& info, bool selfDrawn,
                        bool bestCase);

// The candidates that win, unscored, up to the first of which `pool` still holds a copy.
std::vector<KKTINGCARDS> getAllTingNoMultiple(const CardIds& candidates, const Melds& hand, const Melds& laid,
                                              const CardIds& pool, PLAYTYPE playType, TingMemo& memo);
bool getCanHuByTing(int card, const Melds& hand, const Melds& laid, EnterType entry, PLAYTYPE playType, TingMemo& memo);

}  // namespace TingUtil
}  // namespace quorvel
