#pragma once

#include <string_view>

namespace quorvel {

class Node;

inline constexpr float kToastSeconds = 3;

// Shows a line in the middle of the screen, in place of the one before. An empty text only hides that one.
void toast(std::string_view text, float seconds = kToastSeconds);
// The same on a second bar, which can stand beside the first.
void blackToast(std::string_view text, float seconds = kToastSeconds);

// The same with the bar's centre at (x, y) in a node, which has bars of its own. A null node is ignored.
void promptText(Node* node, float y, std::string_view text, float seconds, float x);
void blackPromptText(Node* node, float y, std::string_view text, float seconds, float x);

}  // namespace quorvel
