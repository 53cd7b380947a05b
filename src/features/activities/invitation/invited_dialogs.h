#pragma once

#include "app/util/modal_layer.h"
#include "model/records/activities.h"
#include "model/records/user.h"
#include "widgets/edit_dialog.h"

namespace quorvel {

// How far the bar of an invitation target is filled, out of its full 250: nothing before the first, a sliver at least
// once begun, and all of it at the target. A target of 0 counts as reached.
float invitationBarWidth(int done, int target);

// "红包一起享": the player's own code, its level and the two targets, or the picture that asks to activate it.
class LMVInvitedDialog : public LMVBaseDialog {
 public:
  enum Type : int { kShare = 0, kRewards = 1, kEnterCode = 2, kActivate = 3, kLevelHelp = 4 };

  void verifySucceed();
  void rewardSucceed();
  static bool isValidLevel(int level) { return level >= 1 && level <= 3; }

 private:
  void initSize() override;
  void initContent() override;
  void initActivateView();
  void initInactiveView();
  NodePtr createCumulationCell(bool payments) const;
  void onMenuClick(Type type);

  KKINVITEDINFO info_;
  KKDISPLAYEDINFO me_;
  bool canClaim_ = false;
  ButtonPtr input_, myRewards_, claim_;
};

// Takes an inviter's code.
class LMVInvitedInputDialog : public LMVBaseEditDialog {
 private:
  void initSize() override;
  void initContent() override;
  void onMenuClick();
  void updateEditBoxInput(int tag, const std::string& text) override;

  std::string typed_;
};

// The picture that explains the levels.
class LMVInvitedLevelDialog : public LMVBaseDialog {
 private:
  void initSize() override;
  void initContent() override;
};

// The answer to activating the own code: what it brings now, or what is still missing.
class LMVInvitedActivationDialog : public LMVBaseDialog {
 public:
  enum Type : int { kPlay = 0, kPay = 1, kInvite = 2 };

 private:
  void initSize() override;
  void initContent() override;
  void initSucceedView();
  void initFailedView();
  void addMarkLine(const char* mark, Point at, const std::string& text, const std::string& current);
  void onMenuClick(Type type);

  KKINVITEDACTIVATEINFO info_;
};

// A card of what inviting has earned, with a QR code of the share link, to be shared as a picture.
class LMVInvitedRewardDialog : public Listening<util::LMVModalLayer> {
 public:
  LMVInvitedRewardDialog();
  void setUnCanClose(bool unCanClose);
  void onMenuShare();
  void onShareShot(int state);

 private:
  void leftView();
  void rightView();
  void onClose(bool sound);
  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  KKINVITEDINFO info_;
  KKDISPLAYEDINFO me_;
  NodePtr panel_, hint_;
  ButtonPtr close_;
  bool touchBeganInside_ = false;
  bool unCanClose_ = false;
};

// The share text of the player's own code.
std::string inviteShareText(std::uint64_t userId);

}  // namespace quorvel
