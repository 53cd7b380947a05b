#pragma once

#include "widgets/view.h"

namespace quorvel {

// The banner at the foot of the table, with a tip on how to play or a given text.
class LMVGameTips : public Listening<Node> {
 public:
  static std::shared_ptr<LMVGameTips> create() { return std::make_shared<LMVGameTips>(); }

  void onTips();
  void onRunTips(const std::string& text);
  bool showsRandomTip() const { return mode_ == Mode::kRandomTip; }

 private:
  enum class Mode { kNone, kRandomTip, kGivenText };
  void onEnter() override;
  void followScreen();

  NodePtr banner_;
  Mode mode_ = Mode::kNone;
};

}  // namespace quorvel
