#pragma once

#include <map>

#include "app/core/held.h"
#include "widgets/common_menu.h"

namespace quorvel {

class Armature;

// Every button of the table but the answers to a card. It decides nothing: each click is reported as NTF_MENU_CLICK.
// A menu has one orientation, and is built anew when the screen turns.
class LMVGameMenu : public LMVCommonMenu {
 public:
  static std::shared_ptr<LMVGameMenu> create() { return makeView<LMVGameMenu>(); }

  // These pass over a button that the menu does not have.
  void setMenuVisible(MENU id, bool visible);
  void setButtonEnabel(MENU id, bool enabled);
  void setButtonTexture(MENU id, const std::string& picture);
  // Where the button last enabled or disabled is.
  Point getPos() const { return lastPosition_; }
  std::vector<MENU> getMenuVisible() const;
  // Shows just the buttons that the menu before this one showed.
  void screenChangeUpdate(const std::vector<MENU>& visible);

  // The fold-out menu
  void setShrinkVisible();
  void hide();

  void updateAuto(bool on);
  void updateAutoHupai(bool on);

  // The panel of rewards and offers
  void showMoreAward();
  void hideMoreAward();
  bool isShowMoreAward() const { return awardsShown_; }

 private:
  void initView() override;
  void onEnter() override;
  void onExit() override;
  Button* find(MENU id) const;
  void addButtons();
  void initAutoView();
  void initAutoHupaiView();
  void onUpdateVerticalBottomBtn();

  // game_menu_fold.cpp
  void initShrinView();
  void updateRedDot();
  void startFolding(bool open, float turnSeconds);
  void stepFold();
  void showButtonsUnderFold(bool show);

  // game_menu_offers.cpp
  void onAddMoreAwardBtn();
  void updateChestProgress();
  void checkShowMoreAward();
  void buildAwardPanel();
  std::vector<NodePtr> awardEntries();
  void updateTaskRed();
  void onAddContinueWinBtn();
  void onUpdateContinueWinBtn();
  void onContinueWinProtectTip();
  void showExperienceBtn();
  void updateExperienceTime();
  void onShowBuyGiftBtn(bool flyIn);
  void updateBuyGiftTime();
  void onRemoveBuyGiftBtn();
  int emptyTopSlots() const { return !canTurnScreen_ + !moreAward_; }

  const bool portrait_ = isPortraitLayout();
  bool canTurnScreen_ = false;
  std::map<MENU, ButtonPtr> buttons_;
  Point lastPosition_;
  Held<> trusteeshipBar_, autoWinBar_;

  NodePtr foldPanel_, settingDot_;
  bool foldOpen_ = false;

  NodePtr moreAward_, awardPanel_, taskDot_;
  std::shared_ptr<Armature> moreAwardAnimation_;
  bool awardsShown_ = false, awardsOpenedThemselves_ = false;
  NodePtr streakButton_, streakDot_, streakBubble_;
  std::shared_ptr<Sprite> streakPicture_;
  NodePtr playTimeButton_, discountButton_;
  std::shared_ptr<Label> playTime_, discountTime_;
};

}  // namespace quorvel
