#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"

namespace quorvel {

class LMVContinueWinRankLayer;

// Opens the streak dialogs of the hall, the ranking screen and a streak table, and owns the ranking screen's page.
class LMVContinueWinMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVContinueWinMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

  // Where the streak dialogs go; null while no screen holds the mediator.
  Node* dialogContainer() const { return container_.get(); }

 private:
  template <class Dialog>
  void open();
  void onExitComplete();

  Held<> container_;
  Held<LMVContinueWinRankLayer> page_;
};

}  // namespace quorvel
