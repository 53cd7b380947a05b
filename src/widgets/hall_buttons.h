#pragma once

#include "engine/scene/node.h"

// Both are nodes without a size, with their picture centred on their position.
namespace quorvel {

// The way into the shop.
class LMVSkeletonCat : public Node {
 public:
  static std::shared_ptr<LMVSkeletonCat> create();
  LMVSkeletonCat();
};

// The way to the attached games, from the hall or from a hand's result.
class LMVSkeletonAttach : public Node {
 public:
  static std::shared_ptr<LMVSkeletonAttach> create();
  LMVSkeletonAttach();
};

}  // namespace quorvel
