#pragma once

#include "widgets/edit_dialog.h"

namespace quorvel {

// For developers: points the web client at the test server, the production server or a typed address, and asks the
// player to log in again.
class LMVChangeServerDialog : public LMVBaseEditDialog {
 private:
  void initSize() override;
  void initContent() override;
  void updateEditBoxInput(int tag, const std::string& text) override;
  void onMenuCall(int tag);

  std::string address_;
};

}  // namespace quorvel
