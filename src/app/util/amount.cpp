#include "app/util/amount.h"

#include <cmath>
#include <limits>

namespace quorvel {
namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kSmallest = std::numeric_limits<std::int64_t>::min();

}  // namespace

std::optional<std::int64_t> readAmount(Json value) {
  if (!value.isNumber()) return std::nullopt;
  const double approximately = value.toDouble();
  if (approximately < 0 || approximately != std::floor(approximately)) return std::nullopt;
  // A whole number that the reader holds as an integer comes back the same whatever the fallback.
  const std::uint64_t exact = value.toUint64(0);
  if (exact != value.toUint64(1)) return approximately >= 0x1p63 ? kLargest : static_cast<std::int64_t>(approximately);
  return exact > static_cast<std::uint64_t>(kLargest) ? kLargest : static_cast<std::int64_t>(exact);
}

std::optional<std::int64_t> readAmountOrNothing(Json value) {
  return value.exists() ? readAmount(value) : std::optional<std::int64_t>(0);
}

std::int64_t addAmounts(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kLargest : kSmallest;
  return sum;
}

std::int64_t multiplyAmounts(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) return (a < 0) == (b < 0) ? kLargest : kSmallest;
  return product;
}

}  // namespace quorvel
