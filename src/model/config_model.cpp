/*
 * Answers how often a super gift may be offered, with 2 for a gift that the configuration does not
 * list.
 */
#include "model/config_model.h"

#include "model/lookup.h"

namespace quorvel {

int LMVConfigModel::getSuperGiftsPopCount(int giftId) const {
  constexpr int kUnlessConfigured = 2;
  return valueOr(superGiftPops_, giftId, kUnlessConfigured);
}

}  // namespace quorvel
