#pragma once

#include "rules/meld.h"
#include "widgets/base_dialog.h"

namespace quorvel {

// Columns of cards over the table, of which the player picks one. The choice is raised for the hand's controller to
// keep.
class ChoicePanel : public LMVBaseDialogNoBackground {
 public:
  // As it appears on the screen.
  Size panelSize() const;

 protected:
  struct Look {
    const char* title;
    float pitch = 58;
    float margins = 23;
    float height = 186;
  };
  ChoicePanel(const Look& look, Columns columns);

  virtual void pick(std::size_t column) = 0;
  // Takes back what the panel has chosen, when it is closed without a pick.
  virtual void cancel() = 0;

  float columnCount() const { return static_cast<float>(columns_.size()); }
  // The offset that puts another panel right against this one's left or right side.
  float besideOffset(const ChoicePanel& other) const;

 private:
  void initSize() override;
  void initBg() override {}
  void initMenu() override {}
  void initContent() override;
  void onEnter() override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchBlank() override;
  void onPressKeyBack() override { onTouchBlank(); }
  void keepOnScreen();

  Look look_;
  Columns columns_;
  std::vector<Rect> hitRects_;
};

// The ways to eat the card in play.
class LMVEatDialog : public ChoicePanel {
 public:
  LMVEatDialog();

 private:
  void pick(std::size_t column) override;
  void cancel() override;
};

// The groups that an eat may be compared with, in the stage that the game model is in. It is a child of the panel
// whose pick led to it.
class LMVCompareDialog : public ChoicePanel {
 public:
  LMVCompareDialog();

 private:
  void pick(std::size_t column) override;
  void cancel() override;
  void pickFirst(const CardIds& group);
  void pickSecond(const CardIds& group);
  void openSecondStage();
};

class LMVSleekDialog : public ChoicePanel {
 public:
  LMVSleekDialog();

 private:
  void pick(std::size_t column) override;
  void cancel() override;
};

}  // namespace quorvel
