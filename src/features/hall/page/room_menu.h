#pragma once

#include "features/hall/page/rule_set_menu.h"

namespace quorvel {

// The landscape hall's three big buttons, with the offers at their sides.
class LMVRoomMenu : public RuleSetMenu {
 public:
  void initAttachGame();
  void updateRightBtn();

 private:
  void initView() override;
  void initBigBtn();
  NodePtr createMenuItem(int index);
  void initRightBtn();
  void updateExtarBtnShow();
  void updatePlayTypeBtn();

  NodePtr dailyCard_, weekCard_, attachedGames_, earnBeans_;
};

}  // namespace quorvel
