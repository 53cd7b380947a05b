#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "app/core/app_model.h"
#include "engine/draw/canvas.h"
#include "engine/scene/stage.h"
#include "model/game_model.h"
#include "support/player.h"
#include "table/views/cards/deck.h"

namespace quorvel {

// The table's frames as they stand, each laid out whole.
inline void layOutFrames(benchmark::State& state) {
  Canvas canvas, shown;
  for (auto _ : state) {
    stage().advance(Player::kFrame);
    stage().draw(canvas, 1);
    benchmark::DoNotOptimize(canvas.looksLike(shown));
    std::swap(canvas, shown);
  }
  state.counters["batches"] = static_cast<double>(shown.batches().size());
}

// A card of the player's hand goes back and forth between two columns, and the frame that shows it is laid out.
inline void moveACardToAndFro(benchmark::State& state, const std::shared_ptr<LMVDeck>& deck) {
  std::array<Columns, 2> hands;
  hands.fill(getModel<LMVGameModel>().getCardIds());
  hands[1].push_back({hands[1].front().back()});
  hands[1].front().pop_back();
  Canvas canvas;
  for (auto _ : state) {
    std::swap(hands[0], hands[1]);
    deck->update(hands[0]);
    stage().draw(canvas, 1);
  }
}

}  // namespace quorvel
