#pragma once

#include "engine/scene/node.h"

namespace quorvel {

class Armature;

// The mascot, who waves now and then, and when she is touched.
class LMVSkeletonGirl : public Node {
 public:
  static std::shared_ptr<LMVSkeletonGirl> create();
  LMVSkeletonGirl();

  bool isWaving() const { return waving_; }

 private:
  void idle();
  void wave();
  void onLoopComplete();

  std::shared_ptr<Armature> skeleton_;
  int loopsUntilWave_;
  bool waving_ = false;
};

}  // namespace quorvel
