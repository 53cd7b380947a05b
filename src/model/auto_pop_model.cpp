/*
 * Walks through a fixed table of events, raising one per call. The cursor starts at -1 and is
 * moved before it is used, so the first call after resetPopInfo raises entry 0, and a
 * skipOneAutoPop in between makes it entry 1.
 */
#include "model/auto_pop_model.h"

#include <iterator>

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "model/activity_model.h"
#include "model/raradire_model.h"
#include "model/sign_model.h"

namespace quorvel {
namespace {

// The order here is the order in which the panels appear.
constexpr void (*kSteps[])() = {
    [] { dispatchEvent(NTF_CHECK_VERSION); },     [] { dispatchEvent(EVT_QUERY_COMEBACK_GIFTS, std::nullopt); },
    [] { dispatchEvent(NTF_AUTOSHOW_REALNAME); }, [] { dispatchEvent(NTF_AUTOSHOW_SIGN); },
    [] { dispatchEvent(NTF_AUTOSHOW_WEEKCARD); }, [] { dispatchEvent(NTF_AUTOSHOW_DAILYCARD); },
    [] { dispatchEvent(NTF_AUTOSHOW_ACTIVITY); }, [] { dispatchEvent(NTF_AUTOPOP_CONTINUEIN_RANK_GIFT); },
};

}  // namespace

void LMVAutoPopModel::resetPopInfo() {
  position_ = -1;
  getModel<LMVSignModel>().setIsAutoShow(false);
  getModel<LMVActivityModel>().setIsAutoShow(false);
}

void LMVAutoPopModel::doNextAutoPopPanel() {
  // Returns before the cursor moves, so no step is lost to the guide.
  if (getModel<LMVRaradireModel>().getInRaradireGuide()) return;
  // Once past the last entry the cursor keeps counting but raises nothing until resetPopInfo.
  if (++position_ < std::ssize(kSteps)) kSteps[position_]();
}

}  // namespace quorvel
