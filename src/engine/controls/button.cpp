/*
 * Turns touches into a pressed state, events and clicks. began() decides whether the button takes
 * a touch; the later callbacks keep pressed_ in step with the finger, and ended() makes a click
 * only if the touch is still over a button that accepts it. showLook() has to run after each
 * change of state or looks, as it chooses which one is visible. Handlers are copied before they
 * are called, so they may be replaced while they run.
 */
#include "engine/controls/button.h"

#include "engine/draw/canvas.h"

namespace quorvel {
namespace {

constexpr Colour kPressedShade{166, 166, 166};
constexpr int kBehindCaptions = -1;

}  // namespace

std::shared_ptr<Button> Button::create(Looks looks, std::function<void()> onClick) {
  return std::make_shared<Button>(std::move(looks), std::move(onClick));
}

Button::Button(Looks looks, std::function<void()> onClick) : onClick_(std::move(onClick)) {
  setAnchor(anchor::kCentre);
  setCascading(true);
  setLooks(std::move(looks));
  listenToTouches({
      .began = [this](const Touch& touch) { return began(touch); },
      .moved =
          [this](const Touch& touch) {
            // Sliding off releases the button and sliding back presses it again, while the touch
            // stays with it.
            setPressed(takesTouches() && contains(touch.position));
            report(ButtonEvent::kMoved, touch);
          },
      .ended = [this](const Touch& touch) { ended(touch); },
      .cancelled =
          [this](const Touch& touch) {
            setPressed(false);
            report(ButtonEvent::kCancelled, touch);
          },
      .swallow = true,
  });
}

void Button::setLooks(Looks looks) {
  for (const NodePtr& old : {looks_.normal, looks_.pressed, looks_.disabled}) {
    if (old) old->removeFromParent();
  }
  looks_ = std::move(looks);
  // The normal look gives the button its size, before the looks are placed at its centre. Without
  // one the size stays as it was.
  if (looks_.normal) setSize(looks_.normal->boundingBox().size);
  for (const NodePtr& look : {looks_.normal, looks_.pressed, looks_.disabled}) {
    if (!look) continue;
    look->setPositionedByCorner(false);
    look->setCascading(true);
    add(look, {.at = centre(), .anchor = anchor::kCentre, .z = kBehindCaptions});
  }
  showLook();
}

void Button::showLook() {
  // Disabled goes before pressed, and a look that wasn't given falls back to the normal one.
  const NodePtr& special = !enabled_ ? looks_.disabled : pressed_ ? looks_.pressed : looks_.normal;
  const NodePtr& shown = special ? special : looks_.normal;
  for (const NodePtr& look : {looks_.normal, looks_.pressed, looks_.disabled}) {
    if (look) look->setVisible(look == shown);
  }
}

void Button::setEnabled(bool enabled) {
  change(enabled_, enabled);
  // Disabling releases a held button. This also refreshes the look when the pressed state stays
  // the same.
  setPressed(pressed_ && enabled);
}

void Button::setPressed(bool pressed) {
  change(pressed_, pressed);
  showLook();
}

bool Button::takesTouches() const {
  // A disabled menu at any height above blocks the button, not just a direct parent.
  for (const Node* above = parent(); above; above = above->parent()) {
    const auto* menu = dynamic_cast<const Menu*>(above);
    if (menu && !menu->isEnabled()) return false;
  }
  return enabled_ && isShown();
}

void Button::click() {
  // The handler usually belongs to a dialog above the button, which may close itself and go on.
  std::vector<NodePtr> keepAlive;
  // For a node that no shared_ptr owns, lock() gives null where shared_from_this() would throw.
  for (Node* node = this; node; node = node->parent()) keepAlive.push_back(node->weak_from_this().lock());
  if (const auto handler = onClick_) handler();
}

bool Button::began(const Touch& touch) {
  if (!takesTouches() || !contains(touch.position)) return false;
  setPressed(true);
  report(ButtonEvent::kBegan, touch);
  return true;
}

void Button::ended(const Touch& touch) {
  setPressed(false);
  // Asked again, since the button may have been disabled or hidden during the touch. A touch that
  // ends outside is reported as cancelled.
  const bool clicked = takesTouches() && contains(touch.position);
  report(clicked ? ButtonEvent::kEnded : ButtonEvent::kCancelled, touch);
  if (clicked) click();
}

void Button::report(ButtonEvent event, const Touch& touch) {
  if (const auto handler = onEvent_) handler(event, touch);
}

void Button::drawTree(Canvas& canvas, const Paint& paint) {
  if (!pressed_) return Node::drawTree(canvas, paint);
  Paint pressed = paint;
  // Darkened only where no pressed look was given to show the difference.
  if (!looks_.pressed) pressed.tint = paint.tint * kPressedShade;
  // Keeps the centre in place while scaling: at width 100 and scale 0.9 the shift is 5, so 50 maps
  // to 45 + 5 = 50 and the left edge moves to 5.
  const Point shift = centre() * (1 - pressedScale_);
  pressed.transform = paint.transform * Transform{pressedScale_, 0, 0, pressedScale_, shift.x, shift.y};
  Node::drawTree(canvas, pressed);
}

// Otherwise a button that leaves while held would still be drawn pressed when it comes back.
void Button::onExit() { setPressed(false); }

std::shared_ptr<Menu> Menu::create() { return std::make_shared<Menu>(); }

Menu::Menu() { setCascading(true); }

}  // namespace quorvel
