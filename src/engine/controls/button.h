#pragma once

#include "engine/scene/input_router.h"
#include "engine/scene/node.h"

namespace quorvel {

enum class ButtonEvent { kBegan, kMoved, kEnded, kCancelled };

// Anything that can be pressed, a menu's item as well. It is anchored at its centre, has the size of its normal look,
// swallows its touches, and passes its colour and opacity on. Hidden or disabled it takes no touch; transparent it
// does.
class Button : public Node, public Pressable {
 public:
  // Without a pressed look the whole button darkens; without a disabled one it keeps the normal look.
  struct Looks {
    NodePtr normal, pressed, disabled;
  };
  static std::shared_ptr<Button> create(Looks looks, std::function<void()> onClick = {});
  explicit Button(Looks looks = {}, std::function<void()> onClick = {});

  const Looks& looks() const { return looks_; }
  void setLooks(Looks looks);
  // The button lives until a handler returns, even if the handler removes it.
  void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
  void setOnEvent(std::function<void(ButtonEvent, const Touch&)> handler) { onEvent_ = std::move(handler); }
  void setPressedScale(float scale) { pressedScale_ = scale; }

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool takesTouches() const;  // shown and enabled, and so is any menu that it is in
  bool isPressed() const { return pressed_; }
  void setPressed(bool pressed);
  void click();

 protected:
  void drawTree(Canvas& canvas, const Paint& paint) override;
  void onExit() override;

 private:
  bool began(const Touch& touch);
  void ended(const Touch& touch);
  void report(ButtonEvent event, const Touch& touch);
  void showLook();

  Looks looks_;
  std::function<void()> onClick_;
  std::function<void(ButtonEvent, const Touch&)> onEvent_;
  float pressedScale_ = 1;
  bool enabled_ = true, pressed_ = false;
};

// A group of buttons that is switched on and off as one. It has no size, and lies at its parent's origin.
class Menu : public Node {
 public:
  static std::shared_ptr<Menu> create();
  Menu();

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

 private:
  bool enabled_ = true;
};

}  // namespace quorvel
