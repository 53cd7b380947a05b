#pragma once

#include "widgets/prompts/prompt_dialog.h"

namespace quorvel {

enum REALNAMETIP : int { kGuestLoginClosed = 0, kGuestMayNotPlay = 1, kMinorMayNotPlay = 2 };

// Policy keeps this account from playing.
class LMVCloseGuestLoginDialog : public PromptDialog {
 public:
  // `type` is a REALNAMETIP.
  explicit LMVCloseGuestLoginDialog(int type) : type_(type) {}

 private:
  void initSize() override;
  void initContent() override;
  void addLines(std::string_view first, std::string_view second, float size, float x);

  int type_;
};

// Asks whether the player really wants to leave the real-name form.
class LMVCloseRealNameTipDialog : public PromptDialog {
 public:
  // Any other type is the upgrade of a guest account.
  static constexpr int kRegistration = 1;

  explicit LMVCloseRealNameTipDialog(int type) : type_(type) {}

 private:
  void initSize() override;
  void initContent() override;

  int type_;
};

// Customer service is the app store's business.
class LMVGotoServiceDialog : public PromptDialog {
 private:
  void initSize() override;
  void initContent() override;
};

}  // namespace quorvel
