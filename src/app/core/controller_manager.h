#pragma once

#include <memory>
#include <vector>

#include "app/core/controller.h"
#include "app/core/event_wrapper.h"

namespace quorvel {

// Owns the controllers and hands each event to those that serve it, in the order of their registration.
class LMVControllerManager : public LMVEventWrapper {
 public:
  // Creates the app's controllers; the list is in boot/controller_list.cpp.
  void initialize();

  void registerController(std::shared_ptr<LMVController> controller);

  template <class Controller>
  void add() {
    registerController(std::make_shared<Controller>());
  }

 private:
  void mapController(const bus::Handler& served);
  void onEventReceived(std::string_view event, const void* payload);

  std::vector<std::shared_ptr<LMVController>> controllers_;
};

}  // namespace quorvel
