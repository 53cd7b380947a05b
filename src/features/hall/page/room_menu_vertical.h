#pragma once

#include <array>

#include "features/hall/page/rule_set_menu.h"

namespace quorvel {

struct KKRECOMMEND;

// The portrait hall's game buttons. The server and the player's city decide which rule set the second one offers.
class LMVRoomMenuVertical : public RuleSetMenu {
 public:
  using RuleSets = std::array<PLAYTYPE, 3>;

  static RuleSets chooseRuleSets(const std::vector<KKRECOMMEND>& recommended, PLAYTYPE ofCity);

 private:
  void initView() override;
  NodePtr createChangdeMenuItem();
  NodePtr createGameMenuItem(PLAYTYPE playType);
  void addBottomRow();
  void initXueLiuShow();

  RuleSets ruleSets_{};
  NodePtr bloodFlow_, narrowCollection_, wideCollection_;
};

}  // namespace quorvel
