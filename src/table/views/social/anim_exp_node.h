#pragma once

#include "engine/scene/node.h"
#include "model/records/chat.h"
#include "model/records/table.h"

namespace quorvel {

// What the props do to the charm of their target. The thrower gains as much, whichever way that goes.
int charmOfThrow(const KKCHARMCHANGE& thrown);

// The props of one chat record on their way from one seat to another. The charm of both players changes at once;
// when the last prop has landed the node removes itself and raises NTF_EXEC_CHARM.
class LMVAnimExpNode : public Layer {
 public:
  static std::shared_ptr<LMVAnimExpNode> create(const KKCHATINFO& chat);
  explicit LMVAnimExpNode(const KKCHATINFO& chat);

 private:
  void throwOne();
  void updateCharm() const;

  KKCHATINFO chatInfo_;
  SEAT fromSeat_, toSeat_;
  KKCHARMCHANGE charmChange_;
  int thrown_ = 0;
};

}  // namespace quorvel
