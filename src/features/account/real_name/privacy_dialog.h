#pragma once

#include "widgets/base_dialog.h"

namespace quorvel {

// Asks for consent to the user agreement and the privacy guide before the login; also after either has changed. Only
// its buttons close it.
class LMVPrivacyDialog : public LMVBaseDialog {
 public:
  void onUpdatePrivacy(bool updated);

 private:
  void initSize() override;
  void initContent() override;
  void onClose() override;
  void onAgreeClick();
  void onRefuseClick();
  void refuse(std::string_view report);
};

}  // namespace quorvel
