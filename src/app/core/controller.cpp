/*
 * Runs the controller's handlers for one event in the order `on` added them, logging each call.
 */
#include "app/core/controller.h"

#include "engine/base/log.h"

namespace quorvel {

void LMVController::execute(std::string_view event, const void* payload) {
  for (const bus::Handler& handler : handlers_) {
    if (handler.event != event) continue;
    logInfo("{}::execute >>> {}", getName(), event);
    handler.call(payload);
  }
}

}  // namespace quorvel
