#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"

namespace quorvel {

class LMVFreeBeanDialog;
class LMVTaskLayer;

// Owns the task page of the task screen and the free-bean dialog of the lobby's screens.
class LMVTaskMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVTaskMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

 private:
  void onRequestTaskInfo(int list);
  void refreshFreeBeans();

  Held<> container_;
  Held<LMVFreeBeanDialog> freeBeans_;
  Held<LMVTaskLayer> page_;
};

}  // namespace quorvel
