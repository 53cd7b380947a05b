#pragma once

#include "widgets/base_dialog.h"

namespace quorvel {

// The chosen cloth, large, with every card face on it in the chosen lettering. It shows at once, without the opening.
class LMVDeskShowDialog : public LMVBaseDialog {
 private:
  void initSize() override;
  void initContent() override;
  void enterSceneAnimation() override {}
};

}  // namespace quorvel
