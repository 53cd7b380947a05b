#pragma once

#include "app/util/modal_layer.h"
#include "model/records/session.h"
#include "widgets/view.h"

namespace quorvel {

// The login bar: a band across the bottom of a dimmed screen with the ways to log in, and the consent box that has to
// be ticked before any of them. Its opener removes it on NTF_SWITCH_LOGIN_FINISH.
class LMVSwitchAccountDialog : public Listening<util::LMVModalLayer> {
 public:
  LMVSwitchAccountDialog();

 private:
  void addLoginButtons();
  void addConsentRow();
  void resetPrivacyNode();
  void toggleConsent();
  void showPricacyTip();
  void onLogin(LOGIN_TYPE type);
  bool onPressKeyBack();
  void onTouchEnded(const Touch& touch) override;

  NodePtr bar_;
  NodePtr consentRow_;
  NodePtr tick_;
  NodePtr highlight_;
};

// Opens the dialog for the maker's own account, or has the channel switch accounts where it does that itself.
void logInWithOwnAccount();

}  // namespace quorvel
