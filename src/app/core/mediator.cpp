#include "app/core/mediator.h"

#include "app/events/app.h"
#include "engine/base/log.h"

namespace quorvel {

void LMVMediator::handleEvent(bus::Handler handler) {
  // That one arrives in every frame of a scroll.
  if (handler.event != VIEW_SCROLLVIEW_PAGE_MOVING.name) {
    handler.call = [this, event = handler.event, handleEventData = std::move(handler.call)](const void* payload) {
      logInfo("--{} >>> {}", getName(), event);
      handleEventData(payload);
    };
  }
  listen(std::move(handler));
}

}  // namespace quorvel
