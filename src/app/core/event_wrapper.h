#pragma once

#include <memory>
#include <vector>

#include "app/core/event_handler.h"

namespace quorvel {

namespace bus {
struct Listener;
}

// Lets a class listen to events: at most one listener per event, gone with the object. An object that is held by
// `shared_ptr` stays alive while one of its handlers runs.
class LMVEventWrapper {
 public:
  LMVEventWrapper();
  LMVEventWrapper(const LMVEventWrapper&) = delete;
  LMVEventWrapper& operator=(const LMVEventWrapper&) = delete;
  virtual ~LMVEventWrapper();

  // `handler` is a member function or a lambda, with or without the payload. It replaces an earlier one.
  template <class Payload, class Function>
  void addEventListener(Event<Payload> event, Function handler) {
    listen(bus::makeHandler(event, this, std::move(handler)));
  }

  template <class Payload>
  void removeEventListener(Event<Payload> event) {
    stopListening(event.name);
  }

  void removeAllEventListeners();

 protected:
  void listen(bus::Handler handler);

 private:
  void stopListening(std::string_view event);

  std::vector<std::shared_ptr<bus::Listener>> listeners_;
};

}  // namespace quorvel
