#pragma once

#include "widgets/edit_dialog.h"
#include "widgets/prompts/prompt_dialog.h"

namespace quorvel {

// Logs in with the account name and password of the service.
class LMVAccountLoginDialog : public LMVBaseEditDialog {
 public:
  static constexpr const char* kName = "accountlogindialog";
  enum Box : int { kAccountBox = 1, kPasswordBox = 2 };

 private:
  void initSize() override;
  void initContent() override;
  void beginEditBoxInput(int tag) override;
  void updateEditBoxInput(int tag, const std::string& text) override;
  void finishEditBoxInput(int tag, const std::string& text) override;
  void onAccountLogin();
  void submit();

  bool loginPressed_ = false;
  int finishedEdits_ = 0;
};

// A mobile number, a password and a code by text message: for a new account, or for the guest's upgrade to one.
class LMVAccountResisterDialog : public LMVBaseEditDialog {
 public:
  enum Box : int { kMobileBox = 1, kPasswordBox = 2, kCodeBox = 3 };

  LMVAccountResisterDialog();

 protected:
  // The twin that upgrades a guest.
  explicit LMVAccountResisterDialog(bool upgrade);

 private:
  void initSize() override;
  void initContent() override;
  void addAgreement();
  void addGetCode();
  void onTouchEventListener();
  void onGetCode();
  void onTimeClick();
  void updateTime();
  void onAccountResister();

  bool upgrade_;
  NodePtr tick_;
  NodePtr bubble_;
  ButtonPtr getCode_;
  int countdown_ = 0;
};

class LMVGuestAccountUpDialog : public LMVAccountResisterDialog {
 public:
  LMVGuestAccountUpDialog() : LMVAccountResisterDialog(true) {}
};

// Four lines and one button: an invitation to upgrade the guest account, or the warning before leaving it.
class LMVAccountUpPromptDialog : public PromptDialog {
 private:
  void initSize() override;
  void initContent() override;
};

class LMVDeleteGuestPromptDialog : public PromptDialog {
 private:
  void initSize() override;
  void initContent() override;
};

}  // namespace quorvel
