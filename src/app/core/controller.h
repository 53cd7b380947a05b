#pragma once

#include <vector>

#include "app/core/event_handler.h"
#include "app/core/participant.h"
#include "app/core/time_tick.h"

namespace quorvel {

// Serves requests: calls the servers, updates models and raises notifications. The controller manager routes its
// events to it.
class LMVController : public Participant, public LMVTimeTick {
 public:
  using Participant::Participant;

  // Calls `on` for each event that the controller serves.
  virtual void listEventNames() = 0;

  const std::vector<bus::Handler>& getHandlers() const { return handlers_; }
  void execute(std::string_view event, const void* payload);

 protected:
  // `handler` is a member function or a lambda, with or without the payload.
  template <class Payload, class Function>
  void on(Event<Payload> event, Function handler) {
    handlers_.push_back(bus::makeHandler(event, this, std::move(handler)));
  }

 private:
  std::vector<bus::Handler> handlers_;
};

}  // namespace quorvel
