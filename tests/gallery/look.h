#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {
class Node;
}

namespace quorvel::look {

// What a player would see wrong with the text of a picture.
enum class Kind { kSmall, kOutside, kClipped, kOverlap, kWrap, kContrast, kCovered, kOrientation };
const char* nameOf(Kind kind);

struct Finding {
  Kind kind;
  std::string text;  // the label's
  std::string detail;
};

// Looks at the text on the stage as it is drawn now, at one pixel to the design unit:
// - glyphs under 14 px tall, also those that a picture's recipe paints into it, as a button's caption;
// - text off the screen, off every picture of its dialog, across the edge of the panel that it lies on, or cut by a
//   clip that it lies in;
// - text whose glyphs touch another's, text over a button that it is not part of, and text that a picture drawn over
//   it hides in part;
// - a wrapped line of one character, or a line broken inside a number, between a number and its unit, or inside one
//   of the game's words (game_words.txt);
// - text whose contrast with the pixels under it is under 3:1;
// - at a table, a seat's head, name or counts, or a card of the own hand, under anything but its own marks.
// Only what lies above the topmost dimmed layer counts: what is below is shaded off on purpose, as is text seen through
// a picture laid over it. Only what its scroll windows show of a text counts, and text over a button counts only where
// no panel lies between them. What a pop-up covers, from a panel or a layer of its own drawn over it, lies under it,
// and a text's contrast is judged on its own glyphs. Text that is `moving` through a window, as a ticker's does, may be
// cut at its ends.
// `items` receives the texts shown, without their spaces, for comparing the two orientations of a screen.
std::vector<Finding> inspect(const std::set<const Node*>& moving, std::set<std::string>* items = nullptr);

// Marks an item that a scroll view holds: the other orientation may show it at once, where this one shows it on
// scrolling.
inline constexpr std::string_view kHeld = "held:";

// What one orientation of a screen shows and the other does not, neither at once nor in a scroll view.
std::vector<Finding> compareOrientations(const std::set<std::string>& lyingDown, const std::set<std::string>& upright);

// Whether a row (by name, without its orientation) shows the item in one orientation only because its two layouts
// differ there: the halls carry other buttons, a page lying down has a header or a strip that upright it has not.
bool isLaidOutSoByDesign(const std::string& row, const std::string& item);

// Rows whose pictures still show findings, as "<row>_<orientation>". Their findings are printed, not failed; a row that
// shows none fails until it is taken off the list.
bool isStillBeingMended(const std::string& picture);

}  // namespace quorvel::look
