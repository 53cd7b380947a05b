#pragma once

#include "widgets/prompts/prompt_dialog.h"

namespace quorvel {

// The resources could not be unpacked. The only way on is to try again.
class LMVResErrorDialog : public PromptDialog {
 public:
  static constexpr const char* kName = "reserrordialog";

 private:
  void initSize() override;
  void initContent() override;
};

// The account has logged in on another device.
class LMVRegisterDialog : public PromptDialog {
 public:
  static constexpr const char* kName = "registerdialog";

 private:
  void initSize() override;
  void initContent() override;
  void closeAttch() override;
};

// A network error, with a button that logs in again. The opener calls one of the three variants.
class LMVNetErrorDialog : public PromptDialog {
 public:
  static constexpr const char* kName = "neterrordialog";

  // The back key and a blank touch dismiss only the first.
  void showError(std::string_view message);
  void showLogin(std::string_view message);
  void showReconnect(std::string_view message) { showLogin(message); }

 private:
  void initSize() override;
  void initContent() override;

  std::shared_ptr<Label> message_;
};

// The network is too poor; leads to the device's settings.
class LMVTipGotoSetDialog : public PromptDialog {
 public:
  static constexpr const char* kName = "webLinkErroDialog";

 private:
  void initSize() override;
  void initContent() override;
};

}  // namespace quorvel
