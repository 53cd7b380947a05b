#pragma once

#include "app/core/model.h"

namespace quorvel {

// The cursor of the panels that follow a login, one at a time. Each step is an event; whoever serves it moves the
// cursor on, at once if there is nothing to show, or else when the panel closes.
class LMVAutoPopModel : public LMVModel {
 public:
  LMVAutoPopModel() : LMVModel("LMVAutoPopModel") {}

  // Goes back to before the first step.
  void resetPopInfo();
  // Raises the next step, unless the newcomer guide is running.
  void doNextAutoPopPanel();
  void skipOneAutoPop() { ++position_; }

 private:
  int position_ = -1;
};

}  // namespace quorvel
