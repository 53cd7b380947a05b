#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/colour.h"
#include "engine/base/geometry.h"

namespace quorvel {

class Node;

// A change of a node over time. An action is a value: it can be kept, copied and run on many nodes.
class Action {
 public:
  struct Run {
    Node& node;
    const bool& stopped;
  };
  // Brings one run of the action to that many seconds after its start.
  using Seek = std::function<void(float)>;
  using Start = std::function<Seek(Run)>;

  Action();                         // does nothing
  explicit Action(float duration);  // waits, doing nothing
  Action(float duration, Start start);
  // Keeps `start` as it is, without wrapping it in a Start.
  template <class Starting>
  requires(!std::is_same_v<std::decay_t<Starting>, Start> && std::is_invocable_r_v<Seek, Starting&, Run>)
      Action(float duration, Starting start)
      : duration_(std::max(0.f, duration)), start_(std::make_shared<const Holding<Starting>>(std::move(start))) {}

  float duration() const { return duration_; }
  Seek start(Run run) const { return start_->start(run); }

 private:
  struct Starter {
    virtual ~Starter() = default;
    virtual Seek start(Run run) const = 0;
  };
  template <class Starting>
  struct Holding final : Starter {
    explicit Holding(Starting starting) : starting(std::move(starting)) {}
    Seek start(Run run) const override { return starting(run); }
    mutable Starting starting;
  };

  float duration_ = 0;
  std::shared_ptr<const Starter> start_;
};

Action moveTo(float seconds, Point target);
Action moveBy(float seconds, Point offset);  // adds up with other moves
Action jumpTo(float seconds, Point target, float height, int jumps);
Action jumpBy(float seconds, Point offset, float height, int jumps);
Action bezierTo(float seconds, Point control1, Point control2, Point target);
Action bezierBy(float seconds, Point control1, Point control2, Point offset);
Action shake(float seconds, Point strength);  // jitters about the position and returns to it
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action rotateTo(float seconds, float degrees);  // the stated way round, not the shortest
Action rotateBy(float seconds, float degrees);
Action skewTo(float seconds, float degreesX, float degreesY);
// Turns the node about its upright axis, as a card is turned over: it is edge-on at 90 degrees.
Action cardTurn(float seconds, float fromDegrees, float byDegrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Colour colour);
Action blink(float seconds, int times);
// Calls `apply` with the progress, from 0 to 1.
Action tween(float seconds, std::function<void(float)> apply);

Action delay(float seconds);
Action call(std::function<void()> function);
Action callWithNode(std::function<void(Node&)> function);
Action place(Point position);
Action show();
Action hide();
Action removeSelf();  // the steps of no duration that follow it still run

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);
Action onNode(const std::shared_ptr<Node>& other, Action action);
// What the action changes, and what the steps that it calls change, is decoration: drawn at the rate of the idle loops,
// as an action that never ends is.
Action asDecoration(Action action);

template <class... More>
Action sequence(Action first, Action second, More... more) {
  return sequence(std::vector<Action>{std::move(first), std::move(second), std::move(more)...});
}

template <class... More>
Action together(Action first, Action second, More... more) {
  return together(std::vector<Action>{std::move(first), std::move(second), std::move(more)...});
}

// `curve` maps 0..1 onto 0..1.
Action ease(Action action, std::function<float(float)> curve);
Action easeIn(Action action, float rate);   // t to the power of rate
Action easeOut(Action action, float rate);  // t to the power of 1 / rate
Action easeInOut(Action action, float rate);
Action easeExponentialIn(Action action);
Action easeExponentialOut(Action action);
Action easeBackOut(Action action);  // overshoots a little

}  // namespace quorvel
