#pragma once

#include "engine/scene/node.h"

// What the panels over the table have in common.
namespace quorvel {

// The colour of counts and multiples.
inline constexpr Colour kFigureRed{185, 87, 37};

// Lays cream paper on a frame, of which `border` in all stays in view. Returns the paper.
NodePtr addPaper(Node& frame, Size border);
// A wooden frame of that size with such paper on it, anchored at its centre.
NodePtr paperPanel(Size size, Size border);

// The layer keeps the touches that begin on the panel, which it must own, and lets all others through.
void swallowTouchesOn(Node& layer, const NodePtr& panel);

// The highest multiple that the room pays; 0 or less if it has no cap.
int roomMultipleCap();

}  // namespace quorvel
