#pragma once

#include "widgets/common_menu.h"

namespace quorvel {

// The buttons in the hall's top right corner.
class LMVHeaderMenu : public LMVCommonMenu {
 public:
  void updateBet();
  void updateMailUnReadNum();

 private:
  void initView() override;
  void createBtns();
  NodePtr addButton(MENU id, NodePtr look);
  void onEnterAnimation();

  NodePtr buttons_, mail_;
};

// The row of offers under the portrait header.
class LMVTopMenuVertical : public LMVCommonMenu {
 private:
  void initView() override;
  void updateMenu();

  NodePtr offers_, attachedGames_;
};

// What the hall has across its top, apart from the player's card.
class LMVHeaderLayer : public Layer {
 public:
  LMVHeaderLayer();
  LMVHeaderMenu& menu() const { return *menu_; }

 private:
  std::shared_ptr<LMVHeaderMenu> menu_;
};

}  // namespace quorvel
