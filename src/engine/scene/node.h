#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/colour.h"
#include "engine/base/geometry.h"
#include "engine/base/scheduler.h"
#include "engine/scene/action.h"
#include "engine/scene/changes.h"
#include "engine/scene/touch.h"

namespace quorvel {

class Canvas;
class Node;
struct Paint;
using NodePtr = std::shared_ptr<Node>;

// An optional point that can also be written {x, y}.
struct OptionalPoint : std::optional<Point> {
  using optional::optional;
  constexpr OptionalPoint(std::optional<Point> point) : optional(point) {}
  template <class X, class Y>
  constexpr OptionalPoint(X x, Y y) : optional(Point{x, y}) {}
};

// Where and how a child is added. What is left out stays as the child has it.
struct Placement {
  OptionalPoint at;
  OptionalPoint anchor;
  std::optional<float> scale;
  std::optional<int> z;
  std::optional<int> tag;
  std::string_view name;
  std::optional<bool> visible;
};

// A place in the scene: a box with children, whose own space starts at its bottom left corner. Everything but
// shared_from_this() may be used in a constructor.
class Node : public std::enable_shared_from_this<Node> {
 public:
  static constexpr int kNoTag = -1;
  static NodePtr create(Size size = {});

  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // The tree. Children are drawn by z, those below 0 behind the node itself, and equal z in the order of adding.

  // A null child (a picture that is missing) is passed over. A child that has a parent is moved here.
  template <class T>
  std::shared_ptr<T> add(std::shared_ptr<T> child, const Placement& placement = {}) {
    addChild(child, placement);
    return child;
  }
  // Removal ends the actions and timers of the node and all below it; detach() keeps them.
  void removeFromParent();
  void detach();
  void removeChildByName(std::string_view name);
  void removeAllChildren();

  Node* parent() const { return parent_; }
  const std::vector<NodePtr>& children() const { return children_; }
  NodePtr childByTag(int tag) const;
  NodePtr childByName(std::string_view name) const;
  template <class T>
  std::shared_ptr<T> childByTag(int tag) const {
    return std::dynamic_pointer_cast<T>(childByTag(tag));
  }
  template <class T>
  std::shared_ptr<T> childByName(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(childByName(name));
  }
  bool isOnStage() const { return onStage_; }
  bool isWithin(const Node& ancestor) const;  // true for the node itself too

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& name() const { return name_; }
  void setName(std::string_view name) { name_ = name; }
  int z() const { return z_; }
  void setZ(int z);  // a changed z puts the node above its new equals

  // Space. The position is where the anchor lies in the parent; rotation is clockwise, in degrees.

  Point position() const { return position_; }
  void setPosition(Point position) { change(position_, position); }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  void setX(float x) { change(position_.x, x); }
  void setY(float y) { change(position_.y, y); }
  Size size() const { return size_; }
  float width() const { return size_.width; }
  float height() const { return size_.height; }
  Point centre() const { return size_.centre(); }  // in the node's own space
  void setSize(Size size);
  Point anchor() const { return anchor_; }
  void setAnchor(Point anchor) { change(anchor_, anchor); }
  // The position is then that of the bottom left corner, and the anchor only the pivot for scale and rotation.
  void setPositionedByCorner(bool byCorner) { change(positionedByCorner_, byCorner); }
  float scale() const { return scale_.x; }
  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  void setScale(float scale) { change(scale_, {scale, scale}); }
  void setScale(float scaleX, float scaleY) { change(scale_, {scaleX, scaleY}); }
  void setScaleX(float scale) { change(scale_.x, scale); }
  void setScaleY(float scale) { change(scale_.y, scale); }
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { change(rotation_, degrees); }
  Point skew() const { return skew_; }
  void setSkew(Point degrees) { change(skew_, degrees); }
  void setTurn(float degrees) { change(turn_, degrees); }  // about the upright axis

  Transform toParentTransform() const;
  Transform toWorldTransform() const;
  Point toWorld(Point local) const { return toWorldTransform().apply(local); }
  Point toLocal(Point world) const { return toWorldTransform().inverse().apply(world); }
  Rect boundingBox() const;  // in the parent's space
  Rect worldBox() const;
  // Whether the point lies in the node's box, and is not cut off by a scroll view or clip that the node is in.
  bool contains(Point world) const;

  // Looks.

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { change(visible_, visible); }
  bool isShown() const;  // on the stage, and visible with all its ancestors
  Colour colour() const { return tint_.withAlpha(255); }
  void setColour(Colour colour) { change(tint_, colour.withAlpha(tint_.a)); }  // multiplies what the node draws
  int opacity() const { return tint_.a; }
  void setOpacity(int opacity);
  // Whether the children take on the node's opacity and colour. Off at first, except in controls.
  void setCascadeOpacity(bool on) { change(cascadeOpacity_, on); }
  void setCascadeColour(bool on) { change(cascadeColour_, on); }
  void setCascading(bool on);  // both, for the node and all that is below it now
  // What the draw pass multiplies the node's drawing by: its own colour and opacity, and those that the nodes above it
  // pass on.
  Colour drawnTint() const;
  bool isGrey() const { return grey_; }
  void setGrey(bool grey) { change(grey_, grey); }  // for the node and all below it

  // Time. Actions run while the node is on the stage, shown or not; timers follow the scheduler's rules.

  void run(Action action, int tag = kNoTag);
  void stopAction(int tag);
  void stopAllActions();
  int actionCount() const;
  void every(TimerKey key, float interval, Scheduler::Callback callback);
  void after(TimerKey key, float delay, std::function<void()> callback);
  void stopTimer(const TimerKey& key);
  void stopAllTimers();
  bool hasTimer(const TimerKey& key) const;

  // Input goes to the topmost node first. A node has at most one listener of each kind; an empty one removes it.

  void listenToTouches(TouchListener listener);
  void setSwallowTouches(bool swallow);
  void listenToBackKey(std::function<bool()> listener);  // true stops the key

 protected:
  virtual void onEnter() {}  // before the children's
  virtual void onExit() {}   // after the children's, on any removal
  virtual void onResize() {}
  // Called every frame on the stage after setUpdating(true).
  virtual void update(float /*seconds*/) {}
  void setUpdating(bool updating);

  // Sets a field that the node's looks depend on, and marks the change if there is one.
  template <class T>
  static void change(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return;
    field = value;
    Changes::mark();
  }

  // Draws the node itself, in its own space.
  virtual void draw(Canvas& /*canvas*/, const Paint& /*paint*/) {}
  // Draws the node and its children; clipping nodes wrap it.
  virtual void drawTree(Canvas& canvas, const Paint& paint);
  // Whether a point of the node's own space is cut off from its children.
  virtual bool clipsAway(Point /*local*/) const { return false; }

 private:
  friend class Stage;
  friend class Canvas;
  friend class InputRouter;
  struct RunningAction;

  void addChild(const NodePtr& child, const Placement& placement);
  void insertByZ(NodePtr child);
  void visit(Canvas& canvas, const Paint& inherited);
  // What the node hands its children of the tint that it is drawn with.
  Colour passedOn(Colour tint) const;
  void enter();
  void exit();
  void stopTree();
  void advance(float seconds);
  bool isActive() const { return updating_ || !actions_.empty(); }
  void joinActive();

  Node* parent_ = nullptr;
  std::vector<NodePtr> children_;
  std::vector<std::shared_ptr<RunningAction>> actions_;
  std::shared_ptr<TouchListener> touchListener_;
  std::function<bool()> backListener_;
  std::string name_;
  Point position_, anchor_, skew_, scale_{1, 1};
  Size size_;
  float rotation_ = 0, turn_ = 0;
  int tag_ = kNoTag, z_ = 0;
  Colour tint_;
  bool visible_ = true, grey_ = false, cascadeOpacity_ = false, cascadeColour_ = false;
  bool positionedByCorner_ = false, onStage_ = false, updating_ = false, usesTimers_ = false;
  bool listedActive_ = false;  // in the stage's list of nodes that move
};

// A node as large as the stage, placed by its corner and scaled about its centre.
class Layer : public Node {
 public:
  static std::shared_ptr<Layer> create();
  Layer();
};

// A layer filled with a colour, whose alpha becomes the layer's opacity.
class ColourLayer : public Layer {
 public:
  static std::shared_ptr<ColourLayer> create(Colour colour, std::optional<Size> size = {});
  explicit ColourLayer(Colour colour, std::optional<Size> size = {});

 protected:
  void draw(Canvas& canvas, const Paint& paint) override;
};

}  // namespace quorvel
