#pragma once

#include <optional>
#include <span>

#include "engine/draw/canvas.h"

namespace quorvel {

// A rectangle outside which the two frames come out the same. Nothing if they do everywhere.
std::optional<Rect> damageBetween(const Canvas& before, const Canvas& after);

Rect boundsOf(std::span<const Vertex> vertices);

}  // namespace quorvel
