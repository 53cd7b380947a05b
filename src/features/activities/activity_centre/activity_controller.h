#pragma once

#include "app/core/controller.h"

namespace quorvel {

struct ActivityCentreRequest;
struct LMVActivityInfoCommandResult;
struct ViewHold;

// Fetches the activities, and opens the activity centre where a screen asks for it: on an activity's page, or in its
// turn among the hall's pop-ups, where a new lobby notice takes the place of the activities.
class LMVActivityController : public LMVController {
 public:
  LMVActivityController() : LMVController("LMVActivityController") {}
  void listEventNames() override;

 private:
  static void openCentre(const ActivityCentreRequest& request);
  void autoShowActivity(const ViewHold& hold);
  void doGetActivityInfo(int mode);
  static void onGetActivityInfoBack(const LMVActivityInfoCommandResult& result, int mode);
};

}  // namespace quorvel
