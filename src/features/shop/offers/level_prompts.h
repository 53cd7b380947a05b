#pragma once

#include "widgets/base_dialog.h"

namespace quorvel {

// The player has too many beans for the room: it names the room and sends the player to a higher one.
class LMVUpgradeDialog : public LMVBaseDialog {
 public:
  static constexpr const char* kName = "UpgradeDialog";

  void onClose() override;

 private:
  void initSize() override;
  void initContent() override;
};

// The player has too few beans for the room: it names the room and sells the 6-yuan beans.
class LMVDegradeDialog : public LMVBaseDialog {
 public:
  static constexpr const char* kName = "DegradeDialog";

  void onClose() override;

 private:
  void initSize() override;
  void initContent() override;
  void buy();
};

}  // namespace quorvel
