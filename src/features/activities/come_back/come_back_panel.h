#pragma once

#include <array>
#include <vector>

#include "app/util/modal_layer.h"
#include "model/records/activities.h"
#include "model/records/tasks.h"
#include "widgets/view.h"

namespace quorvel {

class ScrollView;

// The width of the row of a gift pack's items: none for no items.
float giftRowWidth(int items);
// The row to scroll to when a list opens: on the seven-day page the last claimable day, on the task page the first
// claimable task; -1 for none.
int rowToClaim(const std::vector<KKCOMEBACKDAYSINFO>& days);
int rowToClaim(const std::vector<KKTASKDATAINFO>& tasks);

// One item of the gift pack, and one of a day's or a task's reward.
class LMVComeBackGiftItem : public Sprite {
 public:
  explicit LMVComeBackGiftItem(const KKAWARDPROPINFO& award);
};
class LMVComeBackAwardItem : public Sprite {
 public:
  explicit LMVComeBackAwardItem(const KKAWARDPROPINFO& award);
};

// The gift pack: its items and the claim or start button.
class LMVComeBackGiftView : public Listening<Node> {
 public:
  LMVComeBackGiftView();

 private:
  void onEnter() override;
  void onUpdateView();
  static void onClickAward();
  static void onClickStart();

  NodePtr claim_, start_;
};

// One row of the seven-day ladder or of the tasks.
class LMVComeBackRow : public Node {
 public:
  LMVComeBackRow(float width, const AwardList& awards, const std::string& text);

 protected:
  void setButton(const char* picture, float y, bool active, std::function<void()> action);

 private:
  void onEnter() override;

  NodePtr button_;
  bool active_ = false;
  std::function<void()> action_;
};

class LMVComeBackSevenItem : public LMVComeBackRow {
 public:
  LMVComeBackSevenItem(float width, const KKCOMEBACKDAYSINFO& day, int today);
  void upDateView(const KKCOMEBACKDAYSINFO& day);
};

class LMVComeBackTaskItem : public LMVComeBackRow {
 public:
  LMVComeBackTaskItem(float width, const KKTASKDATAINFO& task);
};

// The seven days or the tasks, as a list that opens on the row to claim.
class LMVComeBackListView : public Listening<Node> {
 public:
  enum Kind { kSevenDays, kTasks };
  explicit LMVComeBackListView(Kind kind);

 private:
  void onEnter() override;
  void buildList(bool scrollToClaim);

  Kind kind_;
  NodePtr background_;
  std::shared_ptr<ScrollView> scroll_;
  std::vector<std::shared_ptr<LMVComeBackSevenItem>> days_;
};

class LMVComeBackSevenView : public LMVComeBackListView {
 public:
  LMVComeBackSevenView() : LMVComeBackListView(kSevenDays) {}
};

class LMVComeBackTaskView : public LMVComeBackListView {
 public:
  LMVComeBackTaskView() : LMVComeBackListView(kTasks) {}
};

// The window of the returning-player activity, with a tab for each page and a red dot where something waits.
class LMVComeBackPanel : public Listening<util::LMVModalLayer> {
 public:
  explicit LMVComeBackPanel(int tab);

  void selectBtn(int tab);

 private:
  void initLandscape();
  void initPortrait();
  void onUpdateRedDot();
  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  NodePtr root_, background_, pageHolder_;
  std::array<NodePtr, 3> tabs_, selectedTabs_, redDots_;
  int pressedTab_ = 0;
  int currentTab_ = -1;
};

}  // namespace quorvel
