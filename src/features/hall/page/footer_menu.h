#pragma once

#include "widgets/common_menu.h"

namespace quorvel {

class FoldOutPanel;

// The strip at the foot of the landscape hall: the shop, a row of buttons with their red dots, and quick start.
class LMVFooterMenu : public LMVCommonMenu {
 public:
  void onEnterAnimation();
  void onUpdateQuickStartDesc();

 protected:
  void initView() override;
  // Fills the row, and the panel that its last button folds out.
  virtual void addButtons();

  NodePtr addToRow(NodePtr item);
  NodePtr addToRow(MENU id, std::string picture) { return addToRow(menuButton({id, std::move(picture)})); }
  // Adds the button to the row, and returns its panel.
  NodePtr addMore(std::string icon, std::string_view panelPicture, const std::vector<NodePtr>& items);
  static NodePtr addRedDot(Node& item);

  NodePtr activityDot_;

 private:
  void addQuickStart();
  void setBtnsEquidistance();
  void onUpdateShowRedPoint();
  void onUpdateShowGetBeanRedPoint();

  std::vector<NodePtr> row_;
  NodePtr shop_, moreButton_, morePanel_, quickStart_, freeBeanDot_, taskDot_;
  std::shared_ptr<Sprite> realNameTip_;
  NodePtr quickRoomPlate_;
  std::shared_ptr<Label> quickRoom_;
};

// In portrait there is no quick start, and more of the buttons are in the panel.
class LMVFooterMenuVertical : public LMVFooterMenu {
 private:
  void addButtons() override;
  static NodePtr makeCalendar();
};

}  // namespace quorvel
