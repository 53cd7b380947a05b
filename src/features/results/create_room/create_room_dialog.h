#pragma once

#include "rules/play_type.h"
#include "widgets/base_dialog.h"

namespace quorvel {

class RoomOptionsPanel;
class RuleSetChooser;
class ScrollView;

// The rule set and the options of a new friends' room. It only raises events: its controller removes it.
class LMVCreateRoomDialog : public LMVBaseDialog {
 public:
  // Shows the options that the friend model holds as those of this rule set.
  void selectBtn(PLAYTYPE playType);
  void onClose() override;

 private:
  void initSize() override;
  void initContent() override;
  void initLeftView(PLAYTYPE preselected);
  void initLeftViewVertical();
  void initRightView(PLAYTYPE playType);
  void onPressKeyBack() override;
  void onCreateRoom();

  PLAYTYPE playType_ = PLAYTYPE::kNone;
  std::shared_ptr<RuleSetChooser> chooser_;
  std::shared_ptr<ScrollView> scroll_;
  std::shared_ptr<RoomOptionsPanel> options_;
};

}  // namespace quorvel
