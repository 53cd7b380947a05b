/*
 * Raises the event that lets the next screen in, and centres a backdrop chosen by orientation on a
 * page.
 */
#include "widgets/page.h"

#include "app/events/app.h"
#include "widgets/view.h"

namespace quorvel {

void enterNextScreen() { dispatchEvent(EVT_SCENE_ENTER); }

void addPageBackground(Node& page) {
  page.add(sprite(oriented("baseRes/bg_hall.jpg", "vertical/bg/bg_subpage_vertical.jpg")), {.at = page.centre()});
}

}  // namespace quorvel
