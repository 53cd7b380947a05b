/*
 * Tells whether another earn-bean game can be had: a free one settles it at once, otherwise spare
 * shares must remain and sharing be enabled.
 */
#include "features/activities/earn/earn_model.h"

#include "app/util/profile.h"

namespace quorvel {
namespace {

constexpr int kBySharing = 1;

}  // namespace

bool LMVEarnModel::getCanPlayEarn() const {
  if (getCanPlayFreeEarn()) return true;
  std::int64_t sharesLeft = 0;
  for (const KKGETEARNDATA& way : allowance_.list) {
    if (way.type == kBySharing) sharesLeft += way.spare;
  }
  return sharesLeft > 0 && profile::isShareEnabled();
}

}  // namespace quorvel
