#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"
#include "features/activities/sign_in/sign_layer.h"

namespace quorvel {

// Turns the sign-in notifications into the page, the spinner, toasts and the reward pop-up.
class LMVSignMadiator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVSignMadiator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

 private:
  void showView(SIGN_TYPE type);
  void autoShowView();
  void onSigned(bool resigned);
  void refresh();

  Held<> container_;
  Held<LMVSignLayer> layer_;
};

}  // namespace quorvel
