#pragma once

namespace quorvel {

// A static object whose destructor never runs, so that it can be used whatever the order of destruction at exit.
template <class T>
union Immortal {
  Immortal() : value() {}
  ~Immortal() {}

  T value;
};

}  // namespace quorvel
