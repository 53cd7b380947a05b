#pragma once

#include <memory>
#include <utility>

#include "app/core/app_view.h"
#include "engine/scene/node.h"

namespace quorvel {

// A node that a mediator has put on the screen. It leaves the screen when it is replaced, reset or destroyed. Its
// parent owns it, so one that closes itself is gone at once and tests false.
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
  T* show(Node& parent, const std::shared_ptr<T>& node, const Placement& placement = {}) {
    reset();
    node_ = node;
    parent.add(node, placement);
    return get();
  }
  T* show(LAYER layer, const std::shared_ptr<T>& node, const Placement& placement = {}) {
    return show(*appView->getLayer(layer), node, placement);
  }

  void reset() {
    if (const NodePtr node = std::exchange(node_, {}).lock()) node->removeFromParent();
  }
  // Lets go of a node that will remove itself.
  void forget() { node_.reset(); }

  T* get() const { return static_cast<T*>(node_.lock().get()); }
  // The node lives to the end of the call, whatever that sets off.
  std::shared_ptr<T> operator->() const { return std::static_pointer_cast<T>(node_.lock()); }
  T& operator*() const { return *get(); }
  explicit operator bool() const {
    const NodePtr node = node_.lock();
    return node && node->parent();
  }

 private:
  std::weak_ptr<Node> node_;  // Not of T, so that a header can hold a class that it only declares.
};

}  // namespace quorvel
