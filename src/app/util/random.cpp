#include "app/util/random.h"

#include <algorithm>
#include <random>

#include "engine/base/clock.h"

namespace quorvel::util {

int LMVRandomUtil::RandomNumber(int from, int to) {
  if (from == to) return from;
  static std::mt19937 generator(nextSeed());
  return std::uniform_int_distribution(std::min(from, to), std::max(from, to))(generator);
}

}  // namespace quorvel::util
