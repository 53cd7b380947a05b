/*
 * Formats amounts by choosing a unit from the magnitude, then cutting the decimals to that unit's
 * limit. The sign is handled apart, so debts are shortened like credits.
 */
#include "app/util/number_text.h"

#include <fmt/format.h>

namespace quorvel::config {
namespace {

struct Unit {
  uint64_t value;
  size_t decimals;
  const char* word;
};

constexpr Unit kOne{1, 0, ""};
constexpr Unit kWan{10'000, 1, "万"};
constexpr Unit kYi{100'000'000, 4, "亿"};
constexpr Unit kCoarseYi{kYi.value, 2, "亿"};
constexpr uint64_t kMoneyInUnitsFrom = 100'000;
constexpr uint64_t kCoarseFrom = 10'000'000'000;

uint64_t magnitude(int64_t amount) {
  // Negating as unsigned also works for the lowest int64_t, whose positive value does not fit the
  // signed type.
  return amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
}

const Unit& unitFor(int64_t amount, uint64_t unitsFrom) {
  if (magnitude(amount) >= kYi.value) return kYi;
  return magnitude(amount) >= unitsFrom ? kWan : kOne;
}

std::string countIn(const Unit& unit, int64_t amount) {
  // Adding the unit keeps the fraction's leading zeros behind a 1.
  std::string decimals = std::to_string(magnitude(amount) % unit.value + unit.value).substr(1, unit.decimals);
  // Drops trailing zeros; if nothing else is left, the text becomes empty and the point is omitted
  // too, so 120,000 gives 12万.
  decimals.erase(decimals.find_last_not_of('0') + 1);
  return fmt::format("{}{}{}{}", amount < 0 ? "-" : "", magnitude(amount) / unit.value, decimals.empty() ? "" : ".",
                     decimals);
}

std::string withWord(const Unit& unit, int64_t amount) { return countIn(unit, amount) + unit.word; }

}  // namespace

std::string getCalculateMoney(int64_t amount) {
  // From 100亿 on two decimals are enough: 12,345,678,901 gives 123.45亿.
  return withWord(magnitude(amount) >= kCoarseFrom ? kCoarseYi : unitFor(amount, kMoneyInUnitsFrom), amount);
}

std::string getHuanSuanMoney(int64_t amount) { return countIn(unitFor(amount, kMoneyInUnitsFrom), amount); }

bool isMoneyFormat(int64_t amount) { return magnitude(amount) >= kMoneyInUnitsFrom; }

std::string getCalculateBasicScore(int64_t score) { return withWord(unitFor(score, kWan.value), score); }

std::string getCalculatePropNum(int64_t count) { return count < 100 ? std::to_string(count) : "99+"; }

}  // namespace quorvel::config
