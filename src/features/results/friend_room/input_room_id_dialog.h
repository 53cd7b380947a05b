#pragma once

#include "widgets/base_dialog.h"

namespace quorvel {

// The pad on which a room's number is typed. It stays open until the lobby has the room's information.
class LMVInputRoomIdDialog : public LMVBaseDialog {
 private:
  void initSize() override;
  void initContent() override;
  void addKey(int place, const NodePtr& face, std::string_view name, Click click);
  void addDigitKey(int place, char digit);

  void setInputNumAssigned(char digit);
  void deleteInputNumAssigned();
  void confirmInputNum();
  void showDigits();

  std::string digits_;
  NodePtr field_;
};

}  // namespace quorvel
