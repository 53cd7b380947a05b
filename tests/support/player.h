#pragma once

#include <typeinfo>

#include "engine/base/clock.h"
#include "engine/scene/node.h"

namespace quorvel {

// Acts on the stage as a person does, on a stepped clock. What cannot be done fails the test, with what is on the
// screen.
//
// Things are named by what shows of them: a label's text, a picture's file ("button/btn_hu.png") or a node's name. Only
// what is shown counts, and of several matches the topmost.
class Player {
 public:
  static constexpr float kFrame = 1.f / 60;
  static constexpr float kPatience = 30;

  explicit Player(SteppedClock& clock) : clock_(clock) {}

  // Time. A frame first waits, in real time, for work that is in flight, and then for the servers.
  void frame(float seconds = kFrame);
  void wait(float seconds);
  // False, without failing the test, if the condition has not come true after that many seconds of the game's time.
  bool waitUntil(const std::function<bool()>& condition, float seconds = kPatience);
  // Longer frames make long journeys quicker.
  void setFrameLength(float seconds) { frameLength_ = seconds; }
  // Runs before every frame, once the work in flight has ended: a fixture's place to let its servers catch up.
  void setBeforeFrame(std::function<void()> hook) { beforeFrame_ = std::move(hook); }
  // Replaces the wait for work in flight, for a test that holds a reply back on purpose.
  void setWaitForWork(std::function<void()> wait) { waitForWork_ = std::move(wait); }

  // Looking.
  NodePtr find(std::string_view what) const;
  bool sees(std::string_view what) const { return find(what) != nullptr; }
  bool seesTextWith(std::string_view part) const;
  NodePtr waitFor(std::string_view what, float seconds = kPatience);
  template <class T>
  std::vector<std::shared_ptr<T>> findAll() const {
    std::vector<std::shared_ptr<T>> found;
    for (const NodePtr& node : shownNodes()) {
      if (auto match = std::dynamic_pointer_cast<T>(node)) found.push_back(std::move(match));
    }
    return found;
  }
  template <class T>
  std::shared_ptr<T> find() const {
    const auto found = findAll<T>();
    return found.empty() ? nullptr : found.front();
  }
  template <class T>
  std::shared_ptr<T> waitFor(float seconds = kPatience) {
    expect([this] { return find<T>() != nullptr; }, typeid(T).name(), seconds);
    return find<T>();
  }
  // Like waitUntil(), but giving up ends the test with a failure.
  void expect(const std::function<bool()>& condition, std::string_view what, float seconds = kPatience);
  std::vector<NodePtr> shownNodes() const;  // topmost first
  std::string describeScreen() const;
  void screenshot(const std::string& path, float pixelsPerUnit = 1) const;

  // Acting. tap() waits until the thing is there and stands still, and fails if it is off the screen or covered.
  void tap(std::string_view what);
  void tap(const NodePtr& node);
  void tapAt(Point position);
  void drag(Point from, Point to, float seconds = 0.2f);
  void press(Point position);
  void moveTo(Point position, float seconds = 0.2f);
  void release();
  void back();
  void type(std::string_view text);
  void pressReturn();

 private:
  [[noreturn]] void giveUp(const std::string& reason) const;
  void waitUntilStill(const Node& node);

  SteppedClock& clock_;
  std::function<void()> beforeFrame_, waitForWork_;
  float frameLength_ = kFrame;
  Point finger_;
};

// The middle of a node on the screen.
Point centreOf(const Node& node);

}  // namespace quorvel
