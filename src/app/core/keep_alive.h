#pragma once

#include <memory>

#include "app/core/participant.h"
#include "engine/scene/node.h"

namespace quorvel {

// A share in the whole object that a mix-in is part of, for the length of a callback. Null if the object is not held
// by `shared_ptr`.
template <class MixIn>
std::shared_ptr<const void> keepAlive(const MixIn* part) {
  if (const auto* participant = dynamic_cast<const Participant*>(part)) return participant->weak_from_this().lock();
  if (const auto* node = dynamic_cast<const Node*>(part)) return node->weak_from_this().lock();
  return nullptr;
}

// keepAlive for one part, called again and again. Once the whole object is held, its share is kept as a weak pointer,
// which gives what the casts would give for as long as the object lives, and nothing after.
class KeepingAlive {
 public:
  template <class MixIn>
  std::shared_ptr<const void> share(const MixIn* part) {
    if (held_) return whole_.lock();
    std::shared_ptr<const void> share = keepAlive(part);
    if (share) {
      whole_ = share;
      held_ = true;
    }
    return share;
  }

 private:
  std::weak_ptr<const void> whole_;
  bool held_ = false;
};

}  // namespace quorvel
