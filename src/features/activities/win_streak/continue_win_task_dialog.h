#pragma once

#include "engine/controls/button.h"
#include "model/records/win_streak.h"
#include "widgets/base_dialog.h"

namespace quorvel {

class DigitStrip;
class ScrollView;

// One streak task as a card: the streak to reach, its first reward and a button that claims it once reached.
class LMVContinueWinTaskItem : public Listening<Sprite> {
 public:
  static std::shared_ptr<LMVContinueWinTaskItem> create(const KKCONTINUEWINTASKINFO& task);

  const KKCONTINUEWINTASKINFO& task() const { return task_; }

 private:
  void initView();
  void onClicked() const;

  KKCONTINUEWINTASKINFO task_;
};

// The player's week of streaks: the current streak, the place in the ranking, the week's best, the tasks and the
// protection switch.
class LMVContinueWinTaskDialog : public LMVBaseDialog {
 public:
  LMVContinueWinTaskDialog();

  void refreshTaskView();
  void refreshContinueWin();
  void refreshBtnShow();

 private:
  void initSize() override;
  void initContainer() override;
  void initBg() override;
  void initMenu() override;
  void initContent() override;
  void onEnter() override;
  void switchProtection();

  NodePtr title_;
  std::shared_ptr<Label> hint_, best_, rank_, protectionCaption_, protectionText_;
  ButtonPtr recover_;
  std::shared_ptr<ScrollView> tasks_;
};

// The rules of the weekly streak.
class LMVContinueWinStrategyDialog : public LMVBaseDialog {
 private:
  void initSize() override;
  void initContent() override;
};

// Whether the cards of a hand are out: from the ready to the end, the three-card exchange included.
bool isHandInPlay();

}  // namespace quorvel
