#pragma once

#include "engine/scene/node.h"
#include "model/records/table_enums.h"

namespace quorvel {

class DigitStrip;

// Counts down the seconds that a player has left: as a dark patch over a head, or as an alarm clock. It stops at 1.
class LMVClock : public Node {
 public:
  static std::shared_ptr<LMVClock> create() { return std::make_shared<LMVClock>(); }
  LMVClock();

  // At (0, 0) the clock stays where it is.
  void start(int seconds, Point position, KKCLOCKTYPE type);
  // Moves it over a head, without starting anew.
  void setPos(Point position);
  using Node::isVisible;
  void isVisible(bool visible) { setVisible(visible); }
  void clear();

 private:
  void showLook(KKCLOCKTYPE type);
  void showRemaining();
  void onSecond();

  NodePtr icon_, disc_;
  std::shared_ptr<DigitStrip> greenNumber_, whiteNumber_;
  int remaining_ = 0;
};

}  // namespace quorvel
