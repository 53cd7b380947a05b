#pragma once

#include "app/core/controller.h"
#include "app/core/held.h"

namespace quorvel {

struct PermissionTip;
struct RealNameForm;
class LMVPermissionsTipDialog;
class LMVPrivacyDialog;

// Real-name registration: opens the form or the status page, submits the name and ID number and acts on the answer,
// and opens the allowance's warning and the permission tip.
class LMVRealnameController : public LMVController {
 public:
  LMVRealnameController() : LMVController("LMVRealnameController") {}

  void listEventNames() override;

 private:
  void openRegister(std::optional<int> kind);
  void openByState();
  void commit(const RealNameForm& form);
  void queryPopNum();
  void showGuide(std::optional<int> kind);
  void openRealName();
  void showExperienceTip();
  void showPermissionTip(int type, const std::string& description);
  void showPrivacy(bool updated);

  Held<LMVPermissionsTipDialog> permissionTip_;
  Held<LMVPrivacyDialog> privacy_;
};

}  // namespace quorvel
