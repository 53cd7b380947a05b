#pragma once

#include "app/core/controller.h"

namespace quorvel {

// Follows an invitation to a friends' room that has come by the app's URL scheme or on the clipboard, once.
class LMVInnerLinkController : public LMVController {
 public:
  LMVInnerLinkController() : LMVController("LMVInnerLinkController") {}
  void listEventNames() override;
};

}  // namespace quorvel
