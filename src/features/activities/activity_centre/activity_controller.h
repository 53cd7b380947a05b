#pragma once

#include "app/core/controller.h"
#include "app/events/activities.h"

namespace quorvel {

struct LMVActivityInfoCommandResult;

// Fetches the activities, and opens the activity centre where a screen asks for it: on an activity's page, once the
// activities have come for the player's tap, or in its turn among the hall's pop-ups, where a new lobby notice takes
// the place of the activities.
class LMVActivityController : public LMVController {
 public:
  LMVActivityController() : LMVController("LMVActivityController") {}
  void listEventNames() override;

 private:
  static void openCentre(const ActivityCentreRequest& request);
  void autoShowActivity(const ActivityCentreHold& hold);
  void doGetActivityInfo(int mode, const ActivityCentreHold& hold);
  static void onGetActivityInfoBack(const LMVActivityInfoCommandResult& result, int mode,
                                    const ActivityCentreHold& hold);
};

}  // namespace quorvel
