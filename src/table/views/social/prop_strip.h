#pragma once

#include "engine/controls/scroll_view.h"

namespace quorvel {

// The props that can be thrown at another player. A tap on one raises NTF_SEND_INTERACTION or, if the player owns too
// few, opens the way to more; either is followed by NTF_EXP_CLOSE_USER_INFO.
class LMVScrollInterActionDialog : public ScrollView {
 public:
  LMVScrollInterActionDialog();
};

}  // namespace quorvel
