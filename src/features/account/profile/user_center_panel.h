#pragma once

#include <array>

#include "app/core/gender.h"
#include "app/util/modal_layer.h"
#include "model/records/user.h"
#include "widgets/view.h"

namespace quorvel {

class EditBox;
class Label;
class LMVCurrencyPanel;
class Sprite;

// The player's own profile, full screen, on two tabs: my info (face, ids, account line, nickname, gender, amounts,
// record, score and real name) and my props. It slides in from the left and out again to the left.
class LMVUserCenterPanel : public Listening<util::LMVModalLayer> {
 public:
  enum Page : int { kNoPage = -1, kMyInfo = 0, kMyProps = 1 };

  LMVUserCenterPanel();

  void SelectPage(int page);
  void doBackToScene();

 private:
  enum Tag : int { kAvatar = 0, kSwitchAccount = 1, kUpgradeAccount = 2, kClearScore = 7, kClearRecord = 8 };

  // user_center_panel.cpp: the frame.
  void initLandscape();
  void initPortrait();
  void addTab(int tag, Point at);
  void showTab(int tag, bool chosen);
  void initUI();
  void initItemLayer();
  void onEnter() override;
  void doMoveToScene();

  // my_info_page.cpp: the page.
  void initUserInfoLeft();
  void InitUserInfoRight();
  void addGenderChoices(float y);
  void addRecordLine(Point at, float size);
  void InitUserInfoBind();
  void initAccountMenu();
  void initUserInfo(const KKDISPLAYEDINFO& info);
  void onUpdateUserInfo();
  void onUpdateRealNameUI();
  void resetUserInfo(bool masked);
  void updateDisplayFace(int faceId, const std::string& url);
  void updateDisplayGender(GENDER gender);
  void updateDisplayInfo(const KKDISPLAYEDINFO& info);
  void updateDisplayScore(int score);
  void updateUserId();
  std::string accountLine() const;
  static bool readIsOpen();

  // my_info_actions.cpp: what the buttons do.
  void onMenuCall(int tag);
  void onMenuGender(GENDER gender);
  void onBuy(int kind);
  void onMenuAccountSafe();
  void useOrBuy(int prop);
  void listenToChanges();

  int currentPage_ = kNoPage;
  GENDER shownGender_ = GENDER::kMale;
  NodePtr content_;
  std::array<ButtonPtr, 2> tabs_;
  std::array<NodePtr, 2> pages_;
  std::shared_ptr<Label> title_;
  NodePtr tabMarker_, tabFace_;
  std::shared_ptr<Label> beansAmount_, coinsAmount_;

  NodePtr body_;
  std::shared_ptr<Sprite> face_;
  NodePtr avatarHolder_;
  std::shared_ptr<EditBox> nickname_;
  std::shared_ptr<Label> idLabel_, accountLabel_;
  NodePtr maskedLine_;
  ButtonPtr openEye_, closedEye_;
  std::array<NodePtr, 3> genderFrames_;
  NodePtr genderMark_;
  NodePtr recordLine_;
  std::shared_ptr<Label> winRate_, wins_, losses_, draws_, score_, charm_;
  ButtonPtr clearScore_;
  NodePtr realNameRow_;
  bool leaving_ = false;
};

}  // namespace quorvel
