#pragma once

namespace quorvel::util {

struct LMVRandomUtil {
  // A whole number between the two, in either order, both included.
  static int RandomNumber(int from, int to);
};

}  // namespace quorvel::util
