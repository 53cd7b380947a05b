/*
 * Books claimed awards into the player's models and opens the reward pop-up, two separate steps
 * for the caller. A list goes through either creditAwards or creditAndCountAwards, since the
 * second calls the first and using both would pay twice.
 */
#include "features/activities/rewards.h"

#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/util/amount.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "features/activities/invitation/invited_model.h"
#include "model/props_model.h"
#include "model/share_model.h"
#include "model/user_model.h"
#include "widgets/awards_popup.h"
#include "widgets/share_request.h"

namespace quorvel {

void creditBeans(std::int64_t beans) {
  auto& users = getModel<LMVUserModel>();
  users.updateMyMoney(addAmounts(users.getMyDisplayedInfo().money, beans));
}

void creditAwards(const AwardList& awards) {
  for (const KKAWARDPROPINFO& award : awards) {
    if (award.propId == kPropBean) {
      creditBeans(award.count);
    } else {
      getModel<LMVPropsModel>().increasePropNum(award.propId, award.count);
    }
  }
}

void creditAndCountAwards(const AwardList& awards) {
  auto& invited = getModel<LMVInvitedModel>();
  for (const KKAWARDPROPINFO& award : awards) {
    // Counting does not replace crediting: 100 beans and 2 tickets raise the invitation totals by
    // those numbers, and creditAwards then adds them to the money and the props.
    if (award.propId == kPropBean) invited.updateAwardMoney(award.count);
    if (award.propId == kPropExchangeTicket) invited.updateAwardTicket(award.count);
  }
  creditAwards(awards);
}

void showAwards(const AwardList& awards, LAYER layer) { openView(layer, LMVGetAwardsAction::create(awards)); }

void showAwardsWithShare(const AwardList& awards, SHARETYPE share, LAYER layer) {
  const KKSHAREINFO config = getModel<LMVShareModel>().getShareCfgByType(share);
  KKGETAWARDACTIONSHARE offer;
  // Unless sharing is enabled and still pays, the offer keeps its default values and the pop-up
  // opens all the same.
  if (profile::isShareEnabled() && stillPays(config)) offer = {.type = share, .awardId = -1, .awards = config.award};
  openView(layer, LMVGetAwardsAction::create(awards, offer));
}

}  // namespace quorvel
