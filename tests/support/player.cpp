/*
 * Plays the app by hand: finds nodes by what they show, sends touches and keys to the stage's
 * input and lets time pass in between. Time passes only in frame(), so waits, taps and drags share
 * its order of steps. Looking goes by the visible nodes, topmost first, while a tap asks the input
 * router's own order whether the node was really reached. What cannot be done ends in giveUp().
 */
#include "support/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/in_flight.h"
#include "engine/base/turns.h"
#include "engine/scene/input_router.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "engine/text/digit_strip.h"
#include "engine/text/rich_text.h"
#include "support/stage_test.h"

namespace quorvel {
namespace {

// In real seconds, unlike the other waits here, which count the game's time.
constexpr double kLongestWork = 20;

std::string textOf(const Node& node) {
  if (const auto* label = dynamic_cast<const Label*>(&node)) return label->text();
  if (const auto* strip = dynamic_cast<const DigitStrip*>(&node)) return strip->text();
  if (const auto* rich = dynamic_cast<const RichText*>(&node)) return rich->text();
  return {};
}

// The text or picture that a node shows.
std::string looksOf(const Node& node) {
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  return sprite ? sprite->picture() : textOf(node);
}

std::string describe(const Node& node) {
  return fmt::format("{} \"{}\" \"{}\"", typeid(node).name(), node.name(), looksOf(node));
}

// Lists a subtree in the reverse of its drawing order: children with z from 0 up, last one first,
// then the node, then the children beneath it. Children at z -1, 0 and 2 come out as 2, 0, the
// node, -1. This relies on children() being sorted by z. A hidden node leaves out all that is in
// it.
void collectShown(const NodePtr& node, std::vector<NodePtr>& nodes) {
  if (!node->isVisible()) return;
  const auto& children = node->children();
  auto child = children.rbegin();
  for (; child != children.rend() && (*child)->z() >= 0; ++child) collectShown(*child, nodes);
  nodes.push_back(node);
  for (; child != children.rend(); ++child) collectShown(*child, nodes);
}

// A touch reaches a node if the node, something in it, something around it or something beneath it claims the touch.
bool reaches(const Node& target, const std::vector<NodePtr>& claimants, const std::vector<NodePtr>& topmostFirst) {
  // A place in the list, where later means further beneath. A node that is not in the list gets
  // its end, and so counts as beneath the others.
  const auto depth = [&](const Node& node) { return std::ranges::find(topmostFirst, &node, &NodePtr::get); };
  return std::ranges::any_of(claimants, [&](const NodePtr& claimant) {
    return claimant->isWithin(target) || target.isWithin(*claimant) || depth(*claimant) > depth(target);
  });
}

}  // namespace

Point centreOf(const Node& node) { return node.toWorld(node.centre()); }

// The work in flight ends first, then the servers catch up, and only then is what the work sent back let in, in the
// order in which the work began: a frame settles alike under any load.
void Player::frame(float seconds) {
  if (waitForWork_) {
    waitForWork_();
  } else if (!InFlight::waitUntilNone(kLongestWork)) {
    giveUp("Work on another thread does not end");
  }
  if (beforeFrame_) beforeFrame_();
  settleLog();
  admitPosted();
  // The clock moves before the stage, so that code run by this frame already reads the new time.
  clock_.advance(seconds);
  stage().advance(seconds);
}

void Player::wait(float seconds) {
  waitUntil([] { return false; }, seconds);
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no time. The last frame is cut to fit: 0.04 s at 60 frames a second makes two full
// frames and one of about 0.0067 s. The small tolerance keeps rounding from adding a tiny extra
// frame.
bool Player::waitUntil(const std::function<bool()>& condition, float seconds) {
  for (double left = seconds; !condition(); left -= frameLength_) {
    if (left < 1e-4) return false;
    frame(std::min(frameLength_, static_cast<float>(left)));
  }
  return true;
}

void Player::expect(const std::function<bool()>& condition, std::string_view what, float seconds) {
  if (!waitUntil(condition, seconds)) giveUp(fmt::format("Waited {} s in vain for {}", seconds, what));
}

std::vector<NodePtr> Player::shownNodes() const {
  std::vector<NodePtr> nodes;
  if (stage().scene()) collectShown(stage().scene(), nodes);
  return nodes;
}

NodePtr Player::find(std::string_view what) const {
  for (const NodePtr& node : shownNodes()) {
    if (node->name() == what || looksOf(*node) == what) return node;
  }
  return nullptr;
}

bool Player::seesTextWith(std::string_view part) const {
  return std::ranges::any_of(shownNodes(), [&](const NodePtr& node) { return textOf(*node).find(part) != part.npos; });
}

NodePtr Player::waitFor(std::string_view what, float seconds) {
  expect([&] { return sees(what); }, what, seconds);
  // No frame passes after the condition came true, so this finds a node again and is not null.
  return find(what);
}

std::string Player::describeScreen() const {
  std::vector<std::string> seen;
  for (const NodePtr& node : shownNodes()) {
    for (const std::string& word : {node->name(), looksOf(*node)}) {
      if (!word.empty() && std::ranges::find(seen, word) == seen.end()) seen.push_back(word);
    }
  }
  return fmt::format("{}", fmt::join(seen, " | "));
}

void Player::screenshot(const std::string& path, float pixelsPerUnit) const {
  if (const std::size_t slash = path.rfind('/'); slash != path.npos) files::makeFolders(path.substr(0, slash));
  const auto image = stage().capture(nullptr, {}, pixelsPerUnit);
  if (!image || !image->savePng(path)) giveUp("Cannot write " + path);
}

void Player::tap(std::string_view what) {
  // A view may be built anew while the player waits for it to come to rest.
  NodePtr node;
  // Waiting for rest lets frames pass, in which the node may be replaced, so it is looked up
  // again, up to five times. If the last one has gone too, the other tap() reports it.
  for (int attempt = 0; attempt < 5 && !(node && node->isShown()); ++attempt) {
    node = waitFor(what);
    waitUntilStill(*node);
  }
  tap(node);
}

void Player::tap(const NodePtr& node) {
  if (!node) giveUp("There is nothing to tap");
  waitUntilStill(*node);
  const Point at = centreOf(*node);
  if (!node->isShown() || !Rect({}, stage().size()).contains(at)) giveUp(describe(*node) + " is not on the screen");
  // Noted before the press, because handling the touch may rearrange or remove nodes.
  const std::vector<NodePtr> order = InputRouter::topmostFirst();
  press(at);
  const std::vector<NodePtr> claimants = stage().input().claimants();
  if (claimants.empty()) giveUp(describe(*node) + " takes no touch");
  if (!reaches(*node, claimants, order)) giveUp(describe(*node) + " is covered by " + describe(*claimants.back()));
  release();
}

// Something that never rests, such as a pulsing button, is tapped where it is.
void Player::waitUntilStill(const Node& node) {
  constexpr float kLongestWait = 2;
  std::optional<Rect> last;
  // At rest means the same box at two checks in a row, so a shown node costs at least one frame.
  // The exchange stands first so that the box is noted even while its centre is off the screen. A
  // node that is no longer shown ends the wait, as there is nothing left to watch.
  const auto rests = [&] {
    const Rect box = node.worldBox();
    const bool onScreen = Rect({}, stage().size()).contains(box.centre());
    return !node.isShown() || (std::exchange(last, box) == box && onScreen);
  };
  waitUntil(rests, kLongestWait);
}

void Player::tapAt(Point position) {
  press(position);
  release();
}

void Player::drag(Point from, Point to, float seconds) {
  press(from);
  moveTo(to, seconds);
  release();
}

void Player::press(Point position) { stage().input().touchBegan(finger_ = position); }

void Player::moveTo(Point position, float seconds) {
  // At least three steps, so that a quick drag still counts as movement: 0.04 s would give 2 and
  // becomes 3.
  const int steps = std::max(3, static_cast<int>(seconds / frameLength_));
  const Point from = finger_;
  for (int step = 1; step <= steps; ++step) {
    // Measured back from the goal, so that the last step lands on it exactly. From 0 to 100 in
    // four steps this gives 25, 50, 75 and 100.
    stage().input().touchMoved(finger_ = position + (from - position) * (static_cast<float>(steps - step) / steps));
    frame(seconds / static_cast<float>(steps));
  }
}

void Player::release() {
  stage().input().touchEnded(finger_);
  // This frame has the default length, whatever setFrameLength() was given.
  frame();
}

void Player::back() {
  stage().input().backKey();
  frame();
}

void Player::type(std::string_view text) {
  if (!stage().input().focus()) giveUp("Nothing has the keyboard");
  stage().input().focus()->insertText(text);
  frame();
}

void Player::pressReturn() {
  if (!stage().input().focus()) giveUp("Nothing has the keyboard");
  stage().input().focus()->pressKey(EditKey::kReturn);
  frame();
}

// Never returns, so callers may use a pointer right after checking it this way.
void Player::giveUp(const std::string& reason) const {
  throw std::runtime_error(fmt::format("{}.\nOn the screen: {}", reason, describeScreen()));
}

}  // namespace quorvel
