#pragma once

#include "app/core/controller.h"

namespace quorvel {

// Tells a player whose button has asked for a feature that has no controller yet. A request leaves this list when its
// controller is built.
class UnservedRequests : public LMVController {
 public:
  UnservedRequests() : LMVController("UnservedRequests") {}
  void listEventNames() override;
};

}  // namespace quorvel
