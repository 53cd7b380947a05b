/*
 * Subscribes the manager itself to the events of each controller and passes an arriving event on
 * to all of them.
 */
#include "app/core/controller_manager.h"

namespace quorvel {

void LMVControllerManager::registerController(std::shared_ptr<LMVController> controller) {
  if (!controller) return;
  controller->listEventNames();
  for (const bus::Handler& served : controller->getHandlers()) mapController(served);
  controllers_.push_back(std::move(controller));
}

// `listen` replaces the earlier listener of an event, so two controllers that serve the same one
// each run once, not twice.
void LMVControllerManager::mapController(const bus::Handler& served) {
  const auto route = [this, event = served.event](const void* payload) { onEventReceived(event, payload); };
  listen({served.event, route, served.dispatchLoose});
}

void LMVControllerManager::onEventReceived(std::string_view event, const void* payload) {
  for (const auto& controller : controllers_) controller->execute(event, payload);
}

}  // namespace quorvel
