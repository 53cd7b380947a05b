/*
 * Keeps the tree of nodes: who owns whom, what is on stage, where a node lies and how it is drawn,
 * along with its actions, timers and listeners. A parent owns its children, while a child has a
 * plain pointer back, cleared when it leaves or the parent dies. Joining and leaving the stage
 * runs through the subtree and calls hooks; those may change the tree, so it is checked again
 * after them. Nodes with something to run enter themselves in the stage's active list, and
 * advance() moves their actions on.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/canvas.h"
#include "engine/scene/stage.h"

namespace quorvel {

// Held by shared pointer and not moved once started, as its seek may refer to `action` and
// `stopped` in it.
struct Node::RunningAction {
  Action action;
  int tag;
  Action::Seek seek;
  double elapsed = 0;
  bool stopped = false;
};

NodePtr Node::create(Size size) {
  auto node = std::make_shared<Node>();
  node->setSize(size);
  return node;
}

Node::Node() = default;

Node::~Node() {
  stopAllTimers();
  // Someone else may still hold a child, whose pointer to this node would dangle.
  for (const NodePtr& child : children_) child->parent_ = nullptr;
}

void Node::addChild(const NodePtr& child, const Placement& placement) {
  if (!child) return;
  // Detaching, unlike removal, leaves the child's actions and timers going. Below, the z is set
  // before insertByZ() reads it, and enter() comes last, so that its hooks find the child in
  // place.
  child->detach();
  if (placement.at) child->setPosition(*placement.at);
  if (placement.anchor) child->setAnchor(*placement.anchor);
  if (placement.scale) child->setScale(*placement.scale);
  if (placement.z) child->z_ = *placement.z;
  if (placement.tag) child->setTag(*placement.tag);
  if (!placement.name.empty()) child->setName(placement.name);
  if (placement.visible) child->setVisible(*placement.visible);
  child->parent_ = this;
  insertByZ(child);
  Changes::mark();
  if (onStage_) child->enter();
}

void Node::insertByZ(NodePtr child) {
  // Goes after those of the same z: a new 0 among 0, 0, 5 becomes the third, drawn over the older
  // ones.
  const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
  children_.insert(place, std::move(child));
}

void Node::setZ(int z) {
  if (std::exchange(z_, z) == z || !parent_) return;
  Changes::mark();
  const NodePtr self = shared_from_this();
  std::erase(parent_->children_, self);
  parent_->insertByZ(self);
}

void Node::detach() {
  if (!parent_) return;
  const NodePtr self = shared_from_this();
  exit();
  // A hook in exit() may have detached the node already.
  if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, self);
  Changes::mark();
}

void Node::removeFromParent() {
  if (!parent_) return;
  const NodePtr self = shared_from_this();
  detach();
  stopTree();
}

void Node::removeChildByName(std::string_view name) {
  if (const NodePtr child = childByName(name)) child->removeFromParent();
}

// Each child leaves as removeFromParent would make it leave, but the list is let go of whole, so that emptying a node
// takes time in the number of its children. A child that a hook adds again stays.
void Node::removeAllChildren() {
  const NodePtr self = weak_from_this().lock();
  for (const NodePtr& child : std::exchange(children_, {})) {
    if (child->parent_ != this) continue;
    child->exit();
    // A child that its exit hook added here again still has this parent, so only the new list
    // tells it from one that is leaving.
    if (child->parent_ != this || std::ranges::find(children_, child) != children_.end()) continue;
    child->parent_ = nullptr;
    child->stopTree();
  }
  Changes::mark();
}

// Hooks may change the tree, so each of these walks over a copy of the children.

void Node::enter() {
  if (std::exchange(onStage_, true)) return;
  const NodePtr self = weak_from_this().lock();
  if (isActive()) joinActive();
  onEnter();
  for (const NodePtr& child : std::vector(children_)) {
    if (onStage_ && child->parent_ == this) child->enter();
  }
}

void Node::exit() {
  if (!std::exchange(onStage_, false)) return;
  for (const NodePtr& child : std::vector(children_)) {
    if (child->parent_ == this) child->exit();
  }
  onExit();
}

void Node::stopTree() {
  stopAllActions();
  stopAllTimers();
  for (const NodePtr& child : std::vector(children_)) child->stopTree();
}

NodePtr Node::childByTag(int tag) const {
  const auto found = std::ranges::find(children_, tag, &Node::tag_);
  return found == children_.end() ? nullptr : *found;
}

NodePtr Node::childByName(std::string_view name) const {
  const auto found = std::ranges::find(children_, name, &Node::name_);
  return found == children_.end() ? nullptr : *found;
}

bool Node::isWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::setSize(Size size) {
  if (std::exchange(size_, size) == size) return;
  Changes::mark();
  onResize();
}

Transform Node::toParentTransform() const {
  Transform map{.a = scale_.x, .d = scale_.y};
  // The turn narrows the width by its cosine: to half at 60 degrees, to nothing at 90, and to a
  // negative width beyond, which mirrors the node.
  if (turn_ != 0) map.a *= std::cos(radians(turn_));
  if (skew_ != Point{}) map = map * Transform{.b = std::tan(radians(skew_.y)), .c = std::tan(radians(skew_.x))};
  if (rotation_ != 0) {
    const float sine = std::sin(radians(rotation_)), cosine = std::cos(radians(rotation_));
    map = Transform{cosine, -sine, sine, cosine} * map;
  }
  const Point pivot = size_.at(anchor_.x, anchor_.y);
  // Brings the pivot to the position. With pivot (50, 25), scale 2 and position (200, 100), the
  // pivot maps to (100, 50) and the shift is (100, 50). Positioned by corner, the shift is (150,
  // 75): the unscaled corner lies at the position, and the node still scales about its pivot.
  const Point shift = (positionedByCorner_ ? position_ + pivot : position_) - map.apply(pivot);
  map.tx = shift.x;
  map.ty = shift.y;
  return map;
}

Transform Node::toWorldTransform() const {
  return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Rect Node::boundingBox() const { return toParentTransform().bounds({{}, size_}); }

Rect Node::worldBox() const { return toWorldTransform().bounds({{}, size_}); }

bool Node::contains(Point world) const {
  if (!Rect({}, size_).contains(toLocal(world))) return false;
  for (const Node* above = parent_; above; above = above->parent_) {
    if (above->clipsAway(above->toLocal(world))) return false;
  }
  return true;
}

bool Node::isShown() const { return onStage_ && visible_ && (!parent_ || parent_->isShown()); }

void Node::setOpacity(int opacity) { change(tint_.a, static_cast<std::uint8_t>(std::clamp(opacity, 0, 255))); }

void Node::setCascading(bool on) {
  setCascadeOpacity(on);
  setCascadeColour(on);
  for (const NodePtr& child : children_) child->setCascading(on);
}

Colour Node::passedOn(Colour tint) const {
  // What does not cascade is replaced by the neutral value: white for the colour, 255 for the
  // opacity.
  return (cascadeColour_ ? tint : kWhite).withAlpha(cascadeOpacity_ ? tint.a : 255);
}

Colour Node::drawnTint() const { return parent_ ? parent_->passedOn(parent_->drawnTint()) * tint_ : tint_; }

void Node::visit(Canvas& canvas, const Paint& inherited) {
  if (!visible_) return;
  drawTree(canvas, {inherited.transform * toParentTransform(), inherited.tint * tint_, inherited.grey || grey_});
}

void Node::drawTree(Canvas& canvas, const Paint& paint) {
  Paint forChildren = paint;
  forChildren.tint = passedOn(paint.tint);
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(canvas, forChildren);
  // A fully transparent node is not drawn, but its children are still visited: without cascading
  // opacity they do not take on its alpha.
  if (paint.tint.a > 0) draw(canvas, paint);
  for (; child != children_.end(); ++child) (*child)->visit(canvas, forChildren);
}

void Node::run(Action action, int tag) {
  actions_.push_back(std::make_shared<RunningAction>(RunningAction{action, tag}));
  if (onStage_) joinActive();
}

void Node::setUpdating(bool updating) {
  updating_ = updating;
  if (updating && onStage_) joinActive();
}

void Node::joinActive() {
  if (listedActive_) return;
  std::weak_ptr<Node> self = weak_from_this();
  // In a constructor there is no shared pointer to refer to yet; enter() lists the node later.
  if (self.expired()) return;
  listedActive_ = true;
  stage().active_.push_back(std::move(self));
}

void Node::stopAction(int tag) {
  // Only marked, as advance() may be going through the actions; it takes the stopped ones out
  // afterwards.
  for (const auto& running : actions_) running->stopped |= running->tag == tag;
}

void Node::stopAllActions() {
  // Emptying the list is not enough: advance() may hold a copy of it, and a sequence under way
  // looks at the flag between its steps.
  for (const auto& running : std::exchange(actions_, {})) running->stopped = true;
}

int Node::actionCount() const { return static_cast<int>(std::ranges::count(actions_, false, &RunningAction::stopped)); }

void Node::advance(float seconds) {
  constexpr double kRounding = 1e-4;
  const auto step = [&](RunningAction& running) {
    if (running.stopped) return;
    // An action that never ends is an idle loop: what it changes is decoration.
    std::optional<Changes::Decorating> decorating;
    if (std::isinf(running.action.duration())) decorating.emplace();
    // Started at its first step rather than in run(), so that it reads the node's state as it is
    // by then.
    if (!running.seek) running.seek = running.action.start({*this, running.stopped});
    running.elapsed += seconds;
    // Sixty steps of a rounded 1/60 may add up to just under 1 second; the tolerance ends the
    // action then and not a frame later. An infinite duration is never reached.
    const bool ends = running.elapsed + kRounding >= running.action.duration();
    running.seek(ends ? running.action.duration() : static_cast<float>(running.elapsed));
    running.stopped |= ends;
  };
  // The actions that run now are those of the frame's start: what they start waits for the next. Most nodes run one,
  // which is held on its own, without a copy of the list.
  if (actions_.size() == 1) {
    const auto running = actions_.front();
    step(*running);
  } else if (!actions_.empty()) {
    const auto actions = actions_;
    for (const auto& running : actions) step(*running);
  }
  std::erase_if(actions_, [](const auto& running) { return running->stopped; });
  if (updating_ && onStage_) update(seconds);
}

// A timer may be armed in a constructor, before there is a shared pointer to give the scheduler as its lifetime. The
// destructor stops it instead.

void Node::every(TimerKey key, float interval, Scheduler::Callback callback) {
  // The address of this flag names the node to the scheduler, and its value says whether
  // stopAllTimers() has anything to stop.
  usesTimers_ = true;
  scheduler().every(&usesTimers_, std::move(key), interval, [this, callback = std::move(callback)](float seconds) {
    // The callback may drop the last other reference to the node.
    const NodePtr keepAlive = weak_from_this().lock();
    callback(seconds);
  });
}

void Node::after(TimerKey key, float delay, std::function<void()> callback) {
  usesTimers_ = true;
  scheduler().once(&usesTimers_, std::move(key), delay, [this, callback = std::move(callback)](float) {
    const NodePtr keepAlive = weak_from_this().lock();
    callback();
  });
}

void Node::stopTimer(const TimerKey& key) { scheduler().stop(&usesTimers_, key); }

void Node::stopAllTimers() {
  if (std::exchange(usesTimers_, false)) scheduler().stopAll(&usesTimers_);
}

bool Node::hasTimer(const TimerKey& key) const { return scheduler().isPending(&usesTimers_, key); }

void Node::listenToTouches(TouchListener listener) {
  // A listener without `began` clears the current one. Otherwise each call makes a new object, so
  // a touch claimed with the old listener is no longer delivered.
  touchListener_ = listener.began ? std::make_shared<TouchListener>(std::move(listener)) : nullptr;
}

void Node::setSwallowTouches(bool swallow) {
  if (touchListener_) touchListener_->swallow = swallow;
}

void Node::listenToBackKey(std::function<bool()> listener) { backListener_ = std::move(listener); }

std::shared_ptr<Layer> Layer::create() { return std::make_shared<Layer>(); }

Layer::Layer() {
  setSize(stage().size());
  // With its position at the corner, the layer scales and rotates about its middle without having
  // to be placed there.
  setAnchor(anchor::kCentre);
  setPositionedByCorner(true);
}

std::shared_ptr<ColourLayer> ColourLayer::create(Colour colour, std::optional<Size> size) {
  return std::make_shared<ColourLayer>(colour, size);
}

ColourLayer::ColourLayer(Colour colour, std::optional<Size> size) {
  setColour(colour);
  setOpacity(colour.a);
  if (size) setSize(*size);
}

void ColourLayer::draw(Canvas& canvas, const Paint& paint) { canvas.drawQuad(paint, {{}, size()}); }

}  // namespace quorvel
