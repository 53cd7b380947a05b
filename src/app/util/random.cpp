#include "app/util/random.h"

#include <algorithm>
#include <random>

#include "engine/base/clock.h"

namespace quorvel::util {

// Each draw takes a seed of its own, so that the numbers follow the seed source also after it has been fixed anew.
int LMVRandomUtil::RandomNumber(int from, int to) {
  if (from == to) return from;
  std::mt19937 generator(nextSeed());
  return std::uniform_int_distribution(std::min(from, to), std::max(from, to))(generator);
}

}  // namespace quorvel::util
