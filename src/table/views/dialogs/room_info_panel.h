#pragma once

#include "engine/scene/node.h"

namespace quorvel {

// The rules of the room, at the bottom right of the table. A tap beside it asks for its removal.
class LMVRoomInfoPanel : public Layer {
 public:
  LMVRoomInfoPanel();

 private:
  void addLines(const std::vector<std::string>& lines);
  void onTouchEnded(const Touch& touch);

  NodePtr background_;
};

}  // namespace quorvel
