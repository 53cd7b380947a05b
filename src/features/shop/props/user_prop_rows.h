#pragma once

#include <string>
#include <vector>

#include "model/records/prop.h"

// What the props page of the user centre lists, in which order, and what its texts and its one button say.
namespace quorvel::userprops {

// Lower first; an unknown prop goes last.
int sortProp(int propId);

// The catalogue's rows with the counts and times of the props owned, without those that the switches hide and without
// exchange tickets while there are none, stably sorted by rank.
std::vector<KKPROPINFO> shownProps(const std::vector<KKPROPINFO>& owned, bool betEnabled, bool vipEnabled);

// The count in the corner of a grid item: days or hours of a timed prop, else the number.
std::string countText(const KKPROPINFO& prop);
// The line of the detail pane, with the time left of a timed prop.
std::string detailText(const KKPROPINFO& prop, int secondsLeft);

// What the action button of the detail pane does.
enum class Effect {
  kBuy,            // the buy dialog of the prop's pack
  kTip,            // a confirmation, whose button starts the effect
  kQuickExchange,  // the exchange of beans for the prop
  kTicketLess,     // how to come by tickets
};
struct PropAction {
  Effect effect = Effect::kBuy;
  std::string button;     // the action button's text
  std::string tipButton;  // the confirmation's button, for kTip
};
// `owned`: a count of at least 1, or time left on a timed prop.
PropAction actionFor(int propId, bool owned);

}  // namespace quorvel::userprops
