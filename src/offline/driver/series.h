#pragma once

namespace quorvel {

class Rules;
struct KKGAMERESULT;

// Xiangxiang is played until somebody has gathered 100 hu-xi. This books a hand's hu-xi, in its result and in the
// series' model, and leaves there either the next banker or the total of the series.
void addToSeries(KKGAMERESULT& result, const Rules& referee);

}  // namespace quorvel
