#pragma once

#include "app/core/controller.h"

namespace quorvel {

// Opens the settings and the help where the hall's menu asks for them.
class LMVSettingsController : public LMVController {
 public:
  LMVSettingsController() : LMVController("LMVSettingsController") {}
  void listEventNames() override;
};

}  // namespace quorvel
