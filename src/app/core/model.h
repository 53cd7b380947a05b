#pragma once

#include "app/core/event_wrapper.h"
#include "app/core/participant.h"

namespace quorvel {

// The base of the long-lived state. `getModel<M>()` reaches a model.
class LMVModel : public Participant, public LMVEventWrapper {
 public:
  using Participant::Participant;

  // Runs once, right after construction; the models created earlier can be used.
  virtual void init() {}
  virtual void destroy() {}
  // Forgets what belongs to the account that is logged in.
  virtual void reset() {}
};

}  // namespace quorvel
