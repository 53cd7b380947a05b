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
    // The middle of the dark plate that the button's picture paints under the count.
    Point plate;
    float size = 22;
    Colour colour = kWhite;
  };

  static MENU menuOf(PLAYTYPE playType) { return kRuleSetMenus[static_cast<int>(playType)]; }
  void addCount(Node& look, PLAYTYPE playType, const CountStyle& style);
  // The other rule sets keep their text. Before the room list has come there is no count to show: the plate says
  // where it will be.
  void initPepoleNum(std::span<const PLAYTYPE> counted);

 private:
  struct Count {
    NodePtr icon;
    std::shared_ptr<Label> label;
    Point at;
    Point plate;
  };
  std::multimap<PLAYTYPE, Count> counts_;
};

}  // namespace quorvel
