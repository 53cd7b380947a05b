/*
 * Turns a score into a level from 1 to 18, and a level into its title, by one table.
 */
#include "app/util/levels.h"

#include <algorithm>
#include <iterator>

namespace quorvel::config {
namespace {

struct Level {
  int64_t fromScore;
  const char* title;
};

// Must stay in ascending order of score, as the binary search relies on it.
constexpr Level kLevels[] = {
    {0, "萌新3级"},     {10, "萌新2级"},    {50, "萌新1级"},     {100, "熟手3级"},   {500, "熟手2级"},
    {1000, "熟手1级"},  {2000, "行家3级"},  {3000, "行家2级"},   {5000, "行家1级"},  {7000, "大师3级"},
    {10000, "大师2级"}, {15000, "大师1级"}, {20000, "至尊5级"},  {25000, "至尊4级"}, {30000, "至尊3级"},
    {35000, "至尊2级"}, {40000, "至尊1级"}, {50000, "牌神之巅"},
};

}  // namespace

int getDegreeLevel(int64_t score) {
  // Counts the rows whose threshold is reached: a score of 10 reaches two, so level 2. A negative
  // score reaches none and is raised to 1.
  const auto reached = std::ranges::upper_bound(kLevels, score, {}, &Level::fromScore) - std::begin(kLevels);
  return std::max(1, static_cast<int>(reached));
}

std::string getDegreeName(int level) { return kLevels[std::clamp<int>(level, 1, std::size(kLevels)) - 1].title; }

}  // namespace quorvel::config
