#pragma once

#include "widgets/base_dialog.h"

namespace quorvel {

// Says why the app needs something of the player: consent to the privacy text (kind 0), the storage permission (1)
// or a permission that the platform asks for (2). Only its two buttons close it.
class LMVPermissionsTipDialog : public LMVBaseDialog {
 public:
  enum Kind : int { kPrivacy = 0, kStorage = 1, kOther = 2 };

  LMVPermissionsTipDialog(int type, std::string description) : type_(type), description_(std::move(description)) {}

 private:
  void initSize() override;
  void initContent() override;
  void onEnter() override;
  void onExit() override;
  void onButtonClick(int tag);

  int type_;
  std::string description_;
};

}  // namespace quorvel
