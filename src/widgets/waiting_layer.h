#pragma once

#include <memory>
#include <string_view>

namespace quorvel {

class Node;

// The spinner that blocks touches and the back key while a request runs.
class LMVWaitingLayer {
 public:
  static constexpr float kRequestSeconds = 15;
  static LMVWaitingLayer* sharedInstance();

  // Unless it is hidden in time, it raises the bad-network error and goes. With 0 seconds it waits for ever.
  void show(float seconds = kRequestSeconds, std::string_view text = {});
  void hide();
  bool isShown() const;

 private:
  std::weak_ptr<Node> shown_;
};

// A line of text on a dimmed screen that takes no touches.
class LMVConnectingLayer {
 public:
  static LMVConnectingLayer* getInstance();

  // It goes by itself after the seconds, unless they are 0.
  void show(std::string_view text, float seconds);
  void hide();

 private:
  std::weak_ptr<Node> shown_;
};

inline void showWaiting() { LMVWaitingLayer::sharedInstance()->show(); }
inline void hideWaiting() { LMVWaitingLayer::sharedInstance()->hide(); }

}  // namespace quorvel
