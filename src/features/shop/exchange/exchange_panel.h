#pragma once

#include <array>

#include "widgets/base_dialog.h"

namespace quorvel {

class LMVScrollNotice;

// The exchange centre: goods for exchange tickets, for beans and for lottery tickets, and the records, under four tabs,
// with what the player owns of each currency. It opens with no tab chosen; the controller's reply chooses one.
class LMVExchangeNewPanel : public LMVBaseDialog {
 public:
  static constexpr int kTabCount = 4;
  static constexpr int kNoTab = -1;
  static constexpr const char* kTabNames[kTabCount] = {"兑换券兑换", "豆兑换", "奖券兑换", "兑换记录"};

  int currentTab() const { return currentTab_; }
  const NodePtr& content() const { return content_; }

 protected:
  struct Bar {
    NodePtr frame;
    std::shared_ptr<Label> amount;
  };

  void initSize() override;
  void initBg() override;
  void initMenu() override;
  void initContent() override;
  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  // What the two forms lay out differently.
  virtual void addTabs();
  virtual void showTabLook(int tab, bool selected);
  virtual void addBars();
  virtual void placeContent();
  virtual bool hearsRecordsRefresh() const { return true; }

  void onMenuTagCall(int tab);
  void selectBtn(int tab);
  void selectBtnEvent(int tab);
  void initSelectView(int tab);
  static NodePtr createShowPanel(int tab);
  static NodePtr createRecordPanel();
  void updateUserInfo();
  void refreshRecodePanel();
  void closePanel();
  void tintTab(int tab, Colour colour);

  int currentTab_ = kNoTab;
  int pressedTab_ = 0;
  std::array<NodePtr, kTabCount> tabs_;
  Bar beans_, tickets_, lottery_;
  NodePtr content_;
};

// The upright form: a whole page, with a marker under the chosen tab and the scrolling notice.
class LMVExchangeNewPanelVertical : public LMVExchangeNewPanel {
 private:
  void initSize() override;
  void initContainer() override;
  void initBg() override;
  void initMenu() override;
  void addTabs() override;
  void showTabLook(int tab, bool selected) override;
  void addBars() override;
  void placeContent() override;
  bool hearsRecordsRefresh() const override { return false; }

  NodePtr marker_;
  std::shared_ptr<Label> markerName_;
  std::shared_ptr<LMVScrollNotice> notice_;
};

}  // namespace quorvel
