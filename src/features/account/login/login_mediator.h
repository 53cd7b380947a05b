#pragma once

#include <string>

#include "app/core/held.h"
#include "app/core/mediator.h"

namespace quorvel {

struct Failure;
class LMVAccountLoginDialog;

// The view side of the login, present on every screen but the table: it owns the account dialogs and turns a failed
// login into what the player should see next.
class LMVLoginMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVLoginMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

 private:
  void onLoginBegin();
  void onLoginFinish();
  void onLoginFailed(const Failure& failure);
  void onChannelLoginError(const std::string& message);
  void recoverFrom(int code);
  void showAccountLogin();
  void showDialog(const NodePtr& dialog);
  void removeAllDialog();

  Held<> dialogLayer_;
  Held<LMVAccountLoginDialog> accountLogin_;
};

}  // namespace quorvel
