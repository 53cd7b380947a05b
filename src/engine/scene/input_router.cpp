/*
 * Takes touches, the wheel and the back key to the nodes of the scene, topmost first, and keeps
 * who has the keyboard. A touch is offered to the listeners as it begins; those that accept it get
 * a claim, and the later phases go to the claims alone. Handlers may change the tree, the
 * listeners or the claims while they are called, so the loops that call them walk over weak
 * pointers or copies and check an entry again before using it.
 */
#include "engine/scene/input_router.h"

#include <algorithm>
#include <utility>

#include "engine/scene/stage.h"

namespace quorvel {
namespace {

void collectInDrawingOrder(const NodePtr& node, std::vector<NodePtr>& nodes) {
  auto child = node->children().begin();
  const auto end = node->children().end();
  // Relies on the children being sorted by z: those below 0 are drawn beneath their parent, the
  // rest above it.
  for (; child != end && (*child)->z() < 0; ++child) collectInDrawingOrder(*child, nodes);
  nodes.push_back(node);
  for (; child != end; ++child) collectInDrawingOrder(*child, nodes);
}

// Weak, so that a node which a listener removes dies at once.
template <class Predicate>
std::vector<std::weak_ptr<Node>> listeners(Predicate listens) {
  std::vector<std::weak_ptr<Node>> found;
  for (const NodePtr& node : InputRouter::topmostFirst()) {
    if (listens(*node)) found.push_back(node);
  }
  return found;
}

NodePtr ifOnStage(const std::weak_ptr<Node>& entry) {
  NodePtr node = entry.lock();
  return node && node->isOnStage() ? node : nullptr;
}

}  // namespace

std::vector<NodePtr> InputRouter::topmostFirst() {
  std::vector<NodePtr> nodes;
  if (stage().scene()) collectInDrawingOrder(stage().scene(), nodes);
  std::ranges::reverse(nodes);
  return nodes;
}

void InputRouter::touchBegan(Point position) {
  cancelTouch();
  if (focus_ && !focus_->focusBox().contains(position)) setFocus(nullptr);
  touch_ = {position, position, position};
  NodePtr swallower;
  for (const auto& entry : listeners([](const Node& node) { return node.touchListener_ != nullptr; })) {
    const NodePtr node = ifOnStage(entry);
    if (!node) continue;
    // Once a button in a scroll view has swallowed the touch, the view around it is still asked,
    // so that it can take the touch over for a drag; other nodes below are not.
    if (swallower && !(dynamic_cast<Scrollable*>(node.get()) && swallower->isWithin(*node))) continue;
    const auto listener = node->touchListener_;
    if (!listener || !listener->began(touch_)) continue;
    claims_.push_back({node, listener});
    if (listener->swallow && !swallower) swallower = node;
  }
}

void InputRouter::touchMoved(Point position) {
  if (position == touch_.position) return;
  touch_.previous = std::exchange(touch_.position, position);
  for (const Claim& claim : std::vector(claims_)) {
    // A handler called before this one may have cancelled the claim, through cancelPresses() for
    // example.
    const bool stands = std::ranges::find(claims_, claim.listener, &Claim::listener) != claims_.end();
    if (stands) deliver(claim, &TouchListener::moved);
  }
}

void InputRouter::touchEnded(Point position) {
  touch_.previous = std::exchange(touch_.position, position);
  // The claims are taken out first, so that a handler which begins or cancels a touch does not
  // deliver to them a second time.
  for (const Claim& claim : std::exchange(claims_, {})) deliver(claim, &TouchListener::ended);
}

void InputRouter::cancelTouch() {
  for (const Claim& claim : std::exchange(claims_, {})) deliver(claim, &TouchListener::cancelled);
}

void InputRouter::cancelPresses() {
  for (const Claim& claim : std::vector(claims_)) {
    if (!dynamic_cast<Pressable*>(claim.node.lock().get())) continue;
    std::erase_if(claims_, [&](const Claim& other) { return other.listener == claim.listener; });
    deliver(claim, &TouchListener::cancelled);
  }
}

void InputRouter::deliver(const Claim& claim, Phase phase) const {
  const NodePtr node = ifOnStage(claim.node);
  const auto& handler = (*claim.listener).*phase;
  // A node that has left the stage or got another listener since its claim hears nothing more. The
  // handler gets a copy of the touch, as it may set off input that changes touch_.
  if (node && node->touchListener_ == claim.listener && handler) handler(Touch{touch_});
}

std::vector<NodePtr> InputRouter::claimants() const {
  std::vector<NodePtr> nodes;
  for (const Claim& claim : claims_) {
    if (NodePtr node = claim.node.lock()) nodes.push_back(std::move(node));
  }
  return nodes;
}

void InputRouter::wheel(Point position, float notches) {
  // Asking the listeners could set them off, so the wheel simply stops at the first modal layer.
  for (const NodePtr& node : topmostFirst()) {
    if (!node->touchListener_ || !node->isShown()) continue;
    if (auto* view = dynamic_cast<Scrollable*>(node.get())) {
      if (view->scrollByWheel(position, notches)) return;
    } else if (node->touchListener_->swallow && dynamic_cast<Layer*>(node.get()) && node->contains(position)) {
      return;
    }
  }
}

void InputRouter::backKey() {
  // Giving up the focus uses up the key; otherwise the first listener to return true does.
  if (focus_) return setFocus(nullptr);
  for (const auto& entry : listeners([](const Node& node) { return node.backListener_ != nullptr; })) {
    const NodePtr node = ifOnStage(entry);
    const auto listener = node ? node->backListener_ : nullptr;
    if (listener && listener()) return;
  }
}

void InputRouter::setFocus(TextReceiver* receiver) {
  // Replaced before the old receiver is told, so that focus() already gives the new one during
  // focusLost().
  TextReceiver* const old = std::exchange(focus_, receiver);
  if (old && old != receiver) old->focusLost();
}

void InputRouter::forgetFocus(const TextReceiver& receiver) {
  if (focus_ == &receiver) focus_ = nullptr;
}

}  // namespace quorvel
