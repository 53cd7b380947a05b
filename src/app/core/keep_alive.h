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

}  // namespace quorvel
