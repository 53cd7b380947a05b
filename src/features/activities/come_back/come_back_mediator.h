#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"
#include "features/activities/come_back/come_back_panel.h"

namespace quorvel {

// Opens and closes the panel on the returning-player controller's word.
class LMVComeBackMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVComeBackMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

 private:
  Held<> holder_;
  Held<LMVComeBackPanel> panel_;
};

}  // namespace quorvel
