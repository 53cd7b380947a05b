#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The small payloads that events of several areas carry.
namespace quorvel {

class Node;
template <class T>
class Held;

// Why a request was refused, in words for the player.
struct Failure {
  std::optional<int> code{};  // None when the server was not asked.
  std::string message{};
};

// Asks for a tip dialog.
struct TipRequest {
  std::string leftbtnname{};  // No button when empty.
  std::string rightbtnname{};
  std::string tip{};
  int tag = 0;  // What the last button does.
};

// What every event that can follow a share carries.
struct ShareOutcome {
  bool success = false;
  int taskid = 0;
};

// Where a screen keeps a view that it asks the view's feature to open. The feature shows the view in the hold, and the
// screen takes it away by resetting the hold.
struct ViewHold {
  Held<Node>& held;
};

// The layer of dialogs that a screen clears when its menu opens another. The feature adds the view to it.
struct DialogLayer {
  Node& layer;
};

// The buttons of a menu, to which a feature adds its own.
struct MenuEntries {
  std::vector<std::shared_ptr<Node>>& entries;
};

struct SeatCard {
  int seat = 0;
  int cardId = 0;
};

}  // namespace quorvel
