#include "model/rewards.h"

#include "app/core/app_model.h"
#include "app/util/amount.h"
#include "app/util/props.h"
#include "model/invited_model.h"
#include "model/props_model.h"
#include "model/user_model.h"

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
    if (award.propId == kPropBean) invited.updateAwardMoney(award.count);
    if (award.propId == kPropExchangeTicket) invited.updateAwardTicket(award.count);
  }
  creditAwards(awards);
}

}  // namespace quorvel
