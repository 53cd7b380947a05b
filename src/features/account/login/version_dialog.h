#pragma once

#include "widgets/base_dialog.h"

namespace quorvel {

// A newer version is out: its update log, both version names, and the way to update. Closing it lets the hall's
// queue of pop-ups go on.
class LMVVersionDialog : public LMVBaseDialog {
 private:
  void onExit() override;
  void initSize() override;
  void initContent() override;
};

}  // namespace quorvel
