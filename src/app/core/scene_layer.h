#pragma once

#include <functional>
#include <utility>

#include "engine/scene/node.h"

namespace quorvel {

// The full-screen page of a screen. It tells its mediator, once, when it has left.
class LMVSceneLayer : public Layer {
 public:
  template <class Page>
  static std::shared_ptr<Page> create(std::function<void()> onExit) {
    auto page = std::make_shared<Page>();
    page->init(std::move(onExit));
    return page;
  }

  void init(std::function<void()> onExit) {
    exitCallback_ = std::move(onExit);
    initView();
  }

  // Starts leaving; the page calls exitComplete when it has.
  virtual void exitScene() = 0;

 protected:
  virtual void initView() = 0;

  void exitComplete() {
    const NodePtr alive = shared_from_this();  // The callback changes the screen, which removes this page.
    if (const auto callback = std::exchange(exitCallback_, nullptr)) callback();
  }

 private:
  std::function<void()> exitCallback_;
};

}  // namespace quorvel
