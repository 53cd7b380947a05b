#pragma once

#include <glib-object.h>

#include <memory>

namespace quorvel::artgen {

struct Unref {
  void operator()(void* object) const { g_object_unref(object); }
};

// An object of Pango or librsvg.
template <class T>
using Owned = std::unique_ptr<T, Unref>;

}  // namespace quorvel::artgen
