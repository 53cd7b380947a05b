#pragma once

#include <set>
#include <string>
#include <vector>

namespace quorvel {
class Node;
}

namespace quorvel::look {

// What a player would see wrong with the text of a picture.
enum class Kind { kSmall, kOutside, kClipped, kOverlap, kWrap, kContrast };
const char* nameOf(Kind kind);

struct Finding {
  Kind kind;
  std::string text;  // the label's
  std::string detail;
};

// Looks at the text on the stage as it is drawn now, at one pixel to the design unit:
// - glyphs under 14 px tall;
// - text off the screen, off every picture of its dialog, or cut by a clip that it lies in;
// - text whose glyphs touch another's, or text over a button that it is not part of;
// - a wrapped line of one character, or a line broken inside a number or between a number and its unit;
// - text whose contrast with the pixels under it is under 3:1.
// Only what lies above the topmost dimmed layer counts: what is below is shaded off on purpose, as is text seen through
// a picture laid over it. Only what its scroll windows show of a text counts, and text over a button counts only where
// no panel lies between them. Text that is `moving` through a window, as a ticker's does, may be cut at its ends.
std::vector<Finding> inspect(const std::set<const Node*>& moving);

// Rows whose pictures still show findings, as "<row>_<orientation>". Their findings are printed, not failed; a row that
// shows none fails until it is taken off the list.
bool isStillBeingMended(const std::string& picture);

}  // namespace quorvel::look
