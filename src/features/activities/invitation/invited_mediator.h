#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"
#include "features/activities/invitation/invited_dialogs.h"

namespace quorvel {

// Opens the invitation dialogs on the controller's word.
class LMVInvitedMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVInvitedMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

 private:
  Held<> container_;
  Held<LMVInvitedDialog> main_;
  Held<LMVInvitedInputDialog> input_;
};

}  // namespace quorvel
