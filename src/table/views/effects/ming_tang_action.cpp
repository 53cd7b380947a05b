/*
 * Turns the patterns of one win into a queue and plays them one by one. The seat has to be stored
 * first, because the cry needs it, and the cry has to be settled before playback, which leaves out
 * the pattern names after one. From then on the end callback of each animation pulls the next
 * pattern.
 */
#include "table/views/effects/ming_tang_action.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/util/random.h"
#include "model/game_model.h"
#include "model/seat_model.h"
#include "table/views/effects/pattern_shows.h"
#include "table/views/effects/voice.h"

namespace quorvel {
namespace {

constexpr int kPlainWin = 0;
constexpr int kSecondsPerPattern = 2;
constexpr int kExclaimingPercent = 30;  // how often a win after the first is cried out instead of its patterns

}  // namespace

void LMVMingTangAction::playMingTangActionList(SEAT seat, const std::vector<int>& patterns) {
  seat_ = seat;
  initActionShowList(patterns);
  initMusicType();
  playNextAction();
}

// The grandest come first, since the server allows only so much time.
void LMVMingTangAction::initActionShowList(const std::vector<int>& patterns) {
  // Patterns that are neither special nor normal drop out, and both groups keep their incoming
  // order. With 0, 6, 2, 1 and 6 seconds allowed, the queue 6, 1, 0, 2 is cut to 6, 1, 0. With 0
  // or 1 second nothing is left to show.
  waiting_.clear();
  std::ranges::copy_if(patterns, std::back_inserter(waiting_), isSpecialMingTang);
  std::ranges::copy_if(patterns, std::back_inserter(waiting_), isNormalMingTang);
  if (waiting_.empty()) waiting_.push_back(kPlainWin);
  const int allowed = getModel<LMVGameModel>().getHuActionTime() / kSecondsPerPattern;
  if (allowed >= 0 && allowed < std::ssize(waiting_)) waiting_.resize(allowed);
}

void LMVMingTangAction::initMusicType() {
  const UserId winner = getModel<LMVSeatModel>().getUserIdBySeat(seat_);
  const bool firstWin = getModel<LMVGameModel>().getHuCards(winner).size() == 1;
  exclaimed_ = firstWin || util::LMVRandomUtil::RandomNumber(0, 100) < kExclaimingPercent;
  if (exclaimed_) speakAt(seat_, fmt::format("interest/sfx_lmv_{}.mp3", firstWin ? "wohule" : "youhule"));
}

void LMVMingTangAction::playNextAction() {
  playing_.reset();
  // Goes on past a pattern whose show is null, since that one would never call back to move the
  // queue on.
  while (!playing_ && !waiting_.empty()) {
    const int pattern = waiting_.front();
    waiting_.pop_front();
    if (!exclaimed_) speakAt(seat_, fmt::format("mingtang/sfx_lmv_mingtang_{}.mp3", pattern));
    playing_.show(LAYER::kEffects, patternShow(pattern, seat_, [this] { playNextAction(); }));
  }
}

}  // namespace quorvel
