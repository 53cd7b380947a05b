#pragma once

#include "engine/scene/node.h"

namespace quorvel {

enum class EditKey { kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kReturn };

// What has the keyboard.
class TextReceiver {
 public:
  virtual void insertText(std::string_view text) = 0;
  virtual void setComposition(std::string_view text) = 0;  // what the input method has not yet committed
  virtual void pressKey(EditKey key) = 0;
  virtual void focusLost() = 0;
  virtual Rect focusBox() const = 0;  // in the stage's space

 protected:
  ~TextReceiver() = default;
};

// A node that scrolls. It follows a touch even if one of the nodes in it swallows that.
class Scrollable {
 public:
  virtual bool scrollByWheel(Point position, float notches) = 0;

 protected:
  ~Scrollable() = default;
};

// A node whose touch is cancelled when a scroll view takes the touch for a drag.
class Pressable {
 protected:
  ~Pressable() = default;
};

// Takes input from the window, or from a test, to the nodes.
class InputRouter {
 public:
  void touchBegan(Point position);
  void touchMoved(Point position);
  void touchEnded(Point position);
  void cancelTouch();
  void cancelPresses();
  // Those who claimed the touch that is under way, topmost first.
  std::vector<NodePtr> claimants() const;

  void wheel(Point position, float notches);
  void backKey();

  TextReceiver* focus() const { return focus_; }
  void setFocus(TextReceiver* receiver);
  void forgetFocus(const TextReceiver& receiver);  // without telling it

  // Every node of the scene, hidden ones too.
  static std::vector<NodePtr> topmostFirst();

 private:
  struct Claim {
    std::weak_ptr<Node> node;
    std::shared_ptr<TouchListener> listener;
  };
  using Phase = std::function<void(const Touch&)> TouchListener::*;
  void deliver(const Claim& claim, Phase phase) const;

  Touch touch_;
  std::vector<Claim> claims_;
  TextReceiver* focus_ = nullptr;
};

}  // namespace quorvel
