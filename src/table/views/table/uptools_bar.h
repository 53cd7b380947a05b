#pragma once

#include "engine/scene/node.h"

namespace quorvel {

class Label;

// The time of day.
class LMVCurrentTime : public Node {
 public:
  static std::shared_ptr<LMVCurrentTime> create(float fontSize) { return std::make_shared<LMVCurrentTime>(fontSize); }
  explicit LMVCurrentTime(float fontSize);

 private:
  void onEnter() override;
  void refresh();

  std::shared_ptr<Label> time_;
};

// The battery's charge, in four bars.
class LMVBattery : public Node {
 public:
  LMVBattery();

 private:
  void onEnter() override;
  void refresh();

  NodePtr case_;
};

// Stands in for the device's status bar, which the table hides.
class LMVUptoolsBar : public Node {
 public:
  static std::shared_ptr<LMVUptoolsBar> create() { return std::make_shared<LMVUptoolsBar>(); }
  LMVUptoolsBar();
};

}  // namespace quorvel
