/*
 * Credits awards one at a time, reading the displayed money anew for each bean award instead of
 * once for the list; an empty list changes nothing.
 */
#include "features/social/credit.h"

#include "app/core/app_model.h"
#include "app/util/props.h"
#include "model/props_model.h"
#include "model/user_model.h"

namespace quorvel {

void creditAwards(const AwardList& awards) {
  auto& users = getModel<LMVUserModel>();
  for (const KKAWARDPROPINFO& award : awards) {
    if (award.propId == kPropBean) {
      users.updateMyMoney(users.getMyDisplayedInfo().money + award.count);
    } else {
      getModel<LMVPropsModel>().increasePropNum(award.propId, award.count, 0);
    }
  }
}

}  // namespace quorvel
