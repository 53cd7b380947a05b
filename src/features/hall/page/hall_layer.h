#pragma once

#include "app/core/scene_layer.h"
#include "widgets/view.h"

namespace quorvel {

class LMVFooterMenu;
class LMVRoomMenu;

// The hall's page: the landscape, the game buttons and the footer. It is also the backdrop of the attached games.
class LMVHallLayer : public Listening<LMVSceneLayer> {
 public:
  void exitScene() override { exitComplete(); }

  void showRoomMenu(bool shown) { games_->setVisible(shown); }
  void showFooterMenu(bool shown);
  void showVersionLabel(bool shown) { version_->setVisible(shown); }
  void showWoman(bool shown) { mascot_->setVisible(shown); }

  void resetPressKeyBackNums() { quitArmed_ = false; }
  void onUpdateAttachBtn();

 private:
  void initView() override;
  void addVersion();
  void onEnter() override;
  void onUpdateRightBtn();
  void onPressKeyBack();

  NodePtr games_, version_, mascot_;
  std::shared_ptr<LMVRoomMenu> landscapeGames_;
  std::shared_ptr<LMVFooterMenu> footer_;
  bool quitArmed_ = false;  // The next back key leaves the app.
};

}  // namespace quorvel
