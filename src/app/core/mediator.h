#pragma once

#include "app/core/event_wrapper.h"
#include "app/core/participant.h"
#include "app/core/time_tick.h"

namespace quorvel {

// Owns the views of one part of a screen and turns notifications into updates of them. It listens only while it is
// registered with the view root, under the `NAME` that each concrete class declares.
class LMVMediator : public Participant, public LMVEventWrapper, public LMVTimeTick {
 public:
  LMVMediator() : Participant("Mediator") {}

  void initialize(std::string_view name) { setName(name); }
  void addObserver() { listEventNames(); }
  void removeObservser() { removeAllEventListeners(); }

  // Calls `on` for each event that the mediator hears.
  virtual void listEventNames() = 0;
  // Builds the views.
  virtual void onRegister() = 0;
  // Takes the views away.
  virtual void onRemove() = 0;

 protected:
  // `handler` is a member function or a lambda, with or without the payload.
  template <class Payload, class Function>
  void on(Event<Payload> event, Function handler) {
    handleEvent(bus::makeHandler(event, this, std::move(handler)));
  }

 private:
  void handleEvent(bus::Handler handler);
};

}  // namespace quorvel
