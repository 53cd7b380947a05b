#pragma once

#include <memory>
#include <utility>

#include "app/core/app_view.h"
#include "engine/scene/node.h"

namespace quorvel {

// A node that a mediator has put on the screen. It leaves the screen when it is replaced, reset or destroyed.
template <class T = Node>
class Held {
 public:
  Held() = default;
  Held(Held&& other) noexcept = default;
  Held& operator=(Held&& other) noexcept {
    reset();
    node_ = std::move(other.node_);
    return *this;
  }
  ~Held() { reset(); }

  // Takes the place of the node held before.
  T* show(LAYER layer, std::shared_ptr<T> node, const Placement& placement = {}) {
    reset();
    node_ = node;
    appView->getLayer(layer)->add(std::move(node), placement);
    return get();
  }

  void reset() {
    if (const NodePtr node = std::exchange(node_, nullptr)) node->removeFromParent();
  }
  // Lets go of a node that will remove itself.
  void forget() { node_.reset(); }

  T* get() const { return static_cast<T*>(node_.get()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return node_ != nullptr; }

 private:
  NodePtr node_;  // Not of T, so that a header can hold a class that it only declares.
};

}  // namespace quorvel
