#pragma once

namespace quorvel {

// One screen: registers that screen's mediators, and removes them again.
class LMVSceneCommon {
 public:
  virtual ~LMVSceneCommon() = default;

  virtual bool init() { return true; }
  virtual void onRegister() {}
  virtual void onRemove() {}
};

}  // namespace quorvel
