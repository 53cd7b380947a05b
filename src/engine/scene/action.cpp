/*
 * Builds the actions that change nodes over time and those that combine other actions. Starting an
 * action on a node gives a seek function, which holds the state of that one run and is called with
 * the seconds since the start. Simple changes turn the time into a progress through interval();
 * the combining ones work out a time for the seeks of their parts. Some seeks refer to data inside
 * the action, so the action has to outlive its runs.
 */
#include "engine/scene/action.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/base/clock.h"
#include "engine/scene/changes.h"
#include "engine/scene/node.h"

namespace quorvel {
namespace {

// `begin` looks at the node as the action finds it, and gives what applies the progress, from 0 to 1. What it gives is
// kept as it is, not wrapped in a function of its own, so that a run makes one function and not two.
template <class Begin>
Action interval(float seconds, Begin begin) {
  // An action of no length goes straight to progress 1, without a division by zero. The time is
  // not clamped: under an easing that overshoots, the progress passes 1 for a while.
  return {seconds, [seconds, begin = std::move(begin)](Action::Run run) -> Action::Seek {
            return [seconds, step = begin(run.node)](float time) mutable { step(seconds > 0 ? time / seconds : 1); };
          }};
}

// Exact at both ends.
float mix(float from, float to, float t) { return from * (1 - t) + to * t; }
Point mix(Point from, Point to, float t) { return {mix(from.x, to.x, t), mix(from.y, to.y, t)}; }

// `path` gives the offset from the start. Whatever else moves the node meanwhile shifts the start.
template <class Path>
auto offsetAlong(Node& node, Path path) {
  return [&node, path = std::move(path), start = node.position(), last = node.position()](float t) mutable {
    // Adds what others have moved the node by since the last step. With a path of 10 * t along x
    // from 0, the node is at 5 half-way; if something else then moves it to 8, start becomes 3 and
    // the end is 13.
    start += node.position() - last;
    node.setPosition(last = start + path(t));
  };
}

Point hop(float height, int jumps, float t) {
  // Each jump is a parabola with its top at phase 0.5: with 2 jumps, t = 0.25 gives phase 0.5 and
  // the full height. At t = 1 the phase wraps to 0, so the node lands. With 0 jumps there is no
  // hop, which is how moveBy() uses it.
  const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
  return {0, height * 4 * phase * (1 - phase)};
}

Point bezier(Point from, Point control1, Point control2, Point to, float t) {
  const float u = 1 - t;
  return from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + to * (t * t * t);
}

auto scaling(Node& node, Point target) {
  return [&node, target, from = Point{node.scaleX(), node.scaleY()}](float t) {
    node.setScale(mix(from.x, target.x, t), mix(from.y, target.y, t));
  };
}

auto rotating(Node& node, float target) {
  return [&node, target, from = node.rotation()](float t) { node.setRotation(mix(from, target, t)); };
}

// Plays `count` steps one after the other; a step that a long frame passes over is still brought to its end. A run
// looks its steps up in the action, which outlives it: whatever runs an action holds it for as long as it seeks.
template <class StepAt>
Action chain(float duration, std::size_t count, StepAt stepAt) {
  return {duration, [=](Action::Run run) -> Action::Seek {
            return [=, &stepAt, index = std::size_t{0}, begun = 0.0, seek = Action::Seek{}](float time) mutable {
              // Several steps may pass in one call. With steps of 0.5, 0 and 1 seconds and a time
              // of 1.0, the first is brought to 0.5, the second is sought to 0, and the third is
              // started and sought to 0.5.
              for (; index < count; ++index, seek = nullptr) {
                const Action& step = stepAt(index);
                // A stopped run still plays the steps of no length that come next, up to the first
                // one with a length. That is how steps after removeSelf() get their turn, although
                // it stops the run it belongs to.
                if (run.stopped && step.duration() > 0) return;
                // Started only when its turn comes, so that it finds the node as the earlier steps
                // left it.
                if (!seek) seek = step.start(run);
                const float local = std::max(0.f, static_cast<float>(time - begun));
                // At the full duration the remaining steps are brought to their ends, even if the
                // rounded sum in begun would leave the last one just short.
                if (local < step.duration() && time < duration) return seek(local);
                seek(step.duration());
                begun += step.duration();
              }
            };
          }};
}

}  // namespace

// Every action that does nothing, however long, shares one start.
Action::Action() : Action(0) {}

Action::Action(float duration) : duration_(std::max(0.f, duration)) {
  static const auto nothing = std::make_shared<const Holding<Start>>([](Run) -> Seek { return [](float) {}; });
  start_ = nothing;
}

Action::Action(float duration, Start start)
    : duration_(std::max(0.f, duration)), start_(std::make_shared<const Holding<Start>>(std::move(start))) {}

Action moveTo(float seconds, Point target) {
  return interval(seconds, [=](Node& node) {
    return [&node, target, from = node.position()](float t) { node.setPosition(mix(from, target, t)); };
  });
}

Action moveBy(float seconds, Point offset) { return jumpBy(seconds, offset, 0, 0); }

Action jumpTo(float seconds, Point target, float height, int jumps) {
  return interval(seconds, [=](Node& node) {
    return
        [=, &node, from = node.position()](float t) { node.setPosition(mix(from, target, t) + hop(height, jumps, t)); };
  });
}

Action jumpBy(float seconds, Point offset, float height, int jumps) {
  return interval(seconds, [=](Node& node) {
    return offsetAlong(node, [=](float t) { return offset * t + hop(height, jumps, t); });
  });
}

Action bezierTo(float seconds, Point control1, Point control2, Point target) {
  return interval(seconds, [=](Node& node) {
    return
        [=, &node, from = node.position()](float t) { node.setPosition(bezier(from, control1, control2, target, t)); };
  });
}

Action bezierBy(float seconds, Point control1, Point control2, Point offset) {
  return interval(seconds, [=](Node& node) {
    return offsetAlong(node, [=](float t) { return bezier({}, control1, control2, offset, t); });
  });
}

Action shake(float seconds, Point strength) {
  return interval(seconds, [=](Node& node) {
    // Each run has a generator of its own. From t = 1 on the offset is zero, so the node is back
    // where it was, apart from other moves.
    return offsetAlong(node, [strength, random = std::minstd_rand(nextSeed())](float t) mutable -> Point {
      std::uniform_real_distribution<float> jitter(-1, 1);
      return t < 1 ? Point{strength.x * jitter(random), strength.y * jitter(random)} : Point{};
    });
  });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float scaleX, float scaleY) {
  return interval(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
  // The target is fixed as a run starts, so runs build up: a factor of 2, repeated twice from 1,
  // gives 2 and then 4.
  return interval(seconds, [=](Node& node) { return scaling(node, Point{node.scaleX(), node.scaleY()} * factor); });
}

Action rotateTo(float seconds, float degrees) {
  return interval(seconds, [=](Node& node) { return rotating(node, degrees); });
}

Action rotateBy(float seconds, float degrees) {
  return interval(seconds, [=](Node& node) { return rotating(node, node.rotation() + degrees); });
}

Action skewTo(float seconds, float degreesX, float degreesY) {
  return interval(seconds, [=](Node& node) {
    return [=, &node, from = node.skew()](float t) { node.setSkew(mix(from, {degreesX, degreesY}, t)); };
  });
}

Action cardTurn(float seconds, float fromDegrees, float byDegrees) {
  return interval(seconds,
                  [=](Node& node) { return [=, &node](float t) { node.setTurn(fromDegrees + byDegrees * t); }; });
}

Action fadeTo(float seconds, int opacity) {
  return interval(seconds, [=](Node& node) {
    return [=, &node, from = node.opacity()](float t) { node.setOpacity(std::lround(mix(from, opacity, t))); };
  });
}

Action fadeIn(float seconds) { return fadeTo(seconds, 255); }

Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action tintTo(float seconds, Colour colour) {
  return interval(seconds, [=](Node& node) {
    return [=, &node, from = node.colour()](float t) {
      const auto channel = [t](float a, float b) { return static_cast<std::uint8_t>(std::lround(mix(a, b, t))); };
      node.setColour({channel(from.r, colour.r), channel(from.g, colour.g), channel(from.b, colour.b)});
    };
  });
}

Action blink(float seconds, int times) {
  return interval(seconds, [=](Node& node) {
    return [=, &node, before = node.isVisible()](float t) {
      // Each blink hides the node for its first half and shows it for the second: with 2 times, t
      // = 0.3 gives phase 0.6, visible. The end brings back the visibility found at the start.
      node.setVisible(t < 1 ? std::fmod(t * static_cast<float>(times), 1.f) > 0.5f : before);
    };
  });
}

Action tween(float seconds, std::function<void(float)> apply) {
  return interval(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action delay(float seconds) { return Action(seconds); }

// As in chain(), a run calls the action's own function, without a copy.
Action call(std::function<void()> function) {
  return {0, [function = std::move(function)](Action::Run) -> Action::Seek {
            return [&function](float) {
              if (function) function();
            };
          }};
}

Action callWithNode(std::function<void(Node&)> function) {
  return {0, [function = std::move(function)](Action::Run run) -> Action::Seek {
            return [&function, &node = run.node](float) { function(node); };
          }};
}

Action place(Point position) { return moveTo(0, position); }

// An action is a value that any number of nodes may run at once: these three are made once and shared.
Action show() {
  static const Action shown = callWithNode([](Node& node) { node.setVisible(true); });
  return shown;
}

Action hide() {
  static const Action hidden = callWithNode([](Node& node) { node.setVisible(false); });
  return hidden;
}

Action removeSelf() {
  static const Action removal = callWithNode(&Node::removeFromParent);
  return removal;
}

Action sequence(std::vector<Action> steps) {
  float duration = 0;
  for (const Action& step : steps) duration += step.duration();
  // Read before the vector is moved from, as the order in which arguments are evaluated is not
  // fixed.
  const std::size_t count = steps.size();
  return chain(duration, count,
               [steps = std::move(steps)](std::size_t index) -> const Action& { return steps[index]; });
}

Action together(std::vector<Action> actions) {
  float duration = 0;
  for (const Action& action : actions) duration = std::max(duration, action.duration());
  return {duration, [duration, actions = std::move(actions)](Action::Run run) -> Action::Seek {
            std::vector<std::pair<float, Action::Seek>> parts;
            for (const Action& action : actions) parts.emplace_back(action.duration(), action.start(run));
            return [duration, parts = std::move(parts)](float time) mutable {
              for (auto& [length, seek] : parts) {
                // The longest parts follow an easing that overshoots the end.
                const bool ends = length < duration && time >= length;
                // With parts of 1 and 2 seconds, time 1.5 takes the first to exactly 1 and lets go
                // of it, while the second gets 1.5. A part let go stays at its end even if an
                // easing takes the time back.
                if (seek) seek(ends ? length : time);
                if (ends) seek = nullptr;
              }
            };
          }};
}

Action repeat(Action action, int times) {
  // A negative count would turn into a huge one as the std::size_t that chain() takes.
  times = std::max(times, 0);
  return chain(action.duration() * static_cast<float>(times), times,
               [action](std::size_t) -> const Action& { return action; });
}

Action forever(Action action) {
  constexpr float kShortestLap = 1.f / 60;
  // chain() leaves its loop at a step that is not yet over, and a lap of no length is over at
  // once: a single call would go on practically without end. Padding the lap to a sixtieth of a
  // second bounds the laps per frame.
  if (action.duration() < kShortestLap) action = together(action, delay(kShortestLap));
  return chain(std::numeric_limits<float>::infinity(), std::numeric_limits<std::size_t>::max(),
               [action](std::size_t) -> const Action& { return action; });
}

Action onNode(const std::shared_ptr<Node>& other, Action action) {
  return {action.duration(), [target = std::weak_ptr(other), action](Action::Run run) -> Action::Seek {
            // If the other node is gone at the start, seek stays empty and is never called, since
            // the weak pointer cannot be locked again. The time of the action passes all the same.
            const NodePtr node = target.lock();
            return [target, seek = node ? action.start({*node, run.stopped}) : nullptr](float time) {
              if (const NodePtr keepAlive = target.lock()) seek(time);
            };
          }};
}

Action asDecoration(Action action) {
  return {action.duration(), [action](Action::Run run) -> Action::Seek {
            return [seek = action.start(run)](float time) {
              const Changes::Decorating decorating;
              seek(time);
            };
          }};
}

Action ease(Action action, std::function<float(float)> curve) {
  const float duration = action.duration();
  return {duration, [=](Action::Run run) -> Action::Seek {
            // An action without end has no end to ease towards: its time would be lost in the product.
            return [=, seek = action.start(run)](float time) {
              if (!std::isfinite(duration)) return seek(time);
              // The end passes on the exact duration, whatever the curve gives for 1
              // (easeExponentialOut() gives about 0.999), and an action of no length is not
              // divided by. With a curve of t squared over 4 seconds, time 2 becomes 4 * 0.25 = 1.
              seek(time < duration ? duration * curve(time / duration) : duration);
            };
          }};
}

Action easeIn(Action action, float rate) {
  return ease(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

Action easeOut(Action action, float rate) { return easeIn(std::move(action), 1 / rate); }

Action easeInOut(Action action, float rate) {
  // The halves meet at 0.5 and mirror each other: at rate 2, t = 0.25 gives 0.125 and t = 0.75
  // gives 0.875.
  return ease(std::move(action),
              [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

Action easeExponentialIn(Action action) {
  return ease(std::move(action), [](float t) { return std::exp2(10 * (t - 1)); });
}

Action easeExponentialOut(Action action) {
  return ease(std::move(action), [](float t) { return 1 - std::exp2(-10 * t); });
}

Action easeBackOut(Action action) {
  return ease(std::move(action), [](float t) {
    constexpr float kOvershoot = 1.7f;
    // Gives 0 at t = 0, already 1.0875 at t = 0.5, and a peak of about 1.1 before it settles at 1.
    const float u = t - 1;
    return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
  });
}

}  // namespace quorvel
