#pragma once

#include <map>

#include "rules/play_type.h"
#include "widgets/common_menu.h"

namespace quorvel {

// What the two panels of game buttons share: the number of players in each rule set.
class RuleSetMenu : public LMVCommonMenu {
 protected:
  struct CountStyle {
    Point icon;
    Point count;
    float size = 22;
    Colour colour = kWhite;
  };

  static MENU menuOf(PLAYTYPE playType) { return kRuleSetMenus[static_cast<int>(playType)]; }
  void addCount(Node& look, PLAYTYPE playType, const CountStyle& style);
  // The other rule sets keep their text.
  void initPepoleNum(std::span<const PLAYTYPE> counted);

 private:
  std::multimap<PLAYTYPE, std::shared_ptr<Label>> counts_;
};

}  // namespace quorvel
