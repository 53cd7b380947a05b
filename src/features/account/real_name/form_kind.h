#pragma once

namespace quorvel {

// What the real-name form is opened for: the payload of EVT_REALNAME_REGISTER.
enum RealNameFormKind : int {
  kFormForRegistration = 1,
  kFormForUpgrade = 2,
  kFormWithAllowance = 3,  // The player may put it off and play for a while.
};

}  // namespace quorvel
