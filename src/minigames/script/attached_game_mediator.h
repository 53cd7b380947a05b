#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"

namespace quorvel {

class LMVAttachedGameList;

// Screen 6: the hall's landscape with the strip of mini-games, and the badges of their downloads.
class LMVAttachedGameMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVAttachedGameMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

 private:
  void showList();

  Held<> page_;
  Held<LMVAttachedGameList> list_;
};

}  // namespace quorvel
