/*
 * Adds up the spare shares of the sharing entries in the stored allowance; while sharing is off it
 * gives 0.
 */
#include "model/earn_model.h"

#include "app/util/profile.h"

namespace quorvel {
namespace {

constexpr int kBySharing = 1;

}  // namespace

std::int64_t LMVEarnModel::sharesLeft() const {
  if (!profile::isShareEnabled()) return 0;
  std::int64_t left = 0;
  for (const KKGETEARNDATA& way : allowance_.list) {
    if (way.type == kBySharing) left += way.spare;
  }
  return left;
}

}  // namespace quorvel
