#pragma once

#include <array>

#include "app/core/menu_id.h"
#include "app/util/modal_layer.h"
#include "rules/play_type.h"
#include "widgets/view.h"

namespace quorvel {

// A short shield against touches while the hall settles; then it asks for the picker and goes.
class LMVRaradirePanel : public util::LMVBaseLayerUtil {
 public:
  static constexpr float kSeconds = 1;

  LMVRaradirePanel();

 private:
  void onEnter() override;
};

// The newcomer's first choice: three recommended rule sets, offline play and friends' rooms. It opens once, until the
// newcomer model is reset; closing it leads to the questionnaire.
class LMVRaradireQuickGameDialog : public Listening<util::LMVModalLayer> {
 public:
  using RuleSets = std::array<PLAYTYPE, 3>;

  LMVRaradireQuickGameDialog();

  // The city's rule set takes the third place unless it is one of the first two, or unknown (-1), or no rule set.
  static RuleSets withCityRuleSet(RuleSets ruleSets, int cityPlayType);
  // What the city's entry of the static configuration names: 0 when it names nothing, -1 without an entry.
  static int cityPlayType();
  // The button of a rule set; kNone for a number that is none.
  static MENU menuOf(PLAYTYPE playType);
  // What the pickers offer; a city's rule set stays once it is in.
  static RuleSets& ruleSets();

 private:
  NodePtr bigButton(PLAYTYPE playType);
  NodePtr smallButton(int place, PLAYTYPE playType);
  void onEnter() override;
  void onClose();
  void onMenu(MENU menu);

  NodePtr container_;
};

}  // namespace quorvel
