#pragma once

#include "app/core/controller.h"

namespace quorvel {

struct KKCHATINFO;

// Sends what the player says or throws at the table. Keeps the chat's draft and tab for the next time it opens, and
// the charm that a thrown prop brings.
class LMVChatController : public LMVController {
 public:
  LMVChatController() : LMVController("LMVChatController") {}
  void listEventNames() override;

 private:
  void sendNormalChatMsg(const KKCHATINFO& chat);
};

}  // namespace quorvel
