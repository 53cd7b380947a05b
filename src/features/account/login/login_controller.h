#pragma once

#include <string>

#include "app/core/controller.h"
#include "model/records/session.h"

namespace quorvel {

struct ChannelLogin;
struct KKWECHATAUTH;
struct LMVLoginResult;
struct LMVWebResult;
struct MobileVerification;
struct Registration;

// Logs the player in: picks the kind of login, stores what the reply brings, and sets the rest of the app going.
class LMVLoginController : public LMVController {
 public:
  LMVLoginController() : LMVController("LMVLoginController") {}

  void listEventNames() override;

 private:
  // login_controller.cpp: the requests.
  void doAutoLogin();
  void doStoredLogin();
  void doGuestLogin();
  void doCommonLogin(std::string account, std::string password);
  void doChannelSdkLogin(const ChannelLogin& login);
  void onWechatAuth(const KKWECHATAUTH& auth);
  void onWechatCodeAuth(const KKWECHATAUTH& auth);
  template <class Send>
  void doWeChatLogin(std::string_view logText, Send send);
  void onPermissionsComplete(int result);
  void executeLogin(std::string account = {}, std::string password = {});
  void resetOnLogin();
  auto completionOf(LOGIN_TYPE kind);

  // login_completion.cpp: the reply.
  void listCompletionEvents();
  void onLoginComplete(const LMVLoginResult& result, LOGIN_TYPE kind);
  void onWeChatLoginComplete(const LMVLoginResult& result);
  void rememberAccount(const LMVLoginResult& result);
  void loginResult(const LMVLoginResult& result, LOGIN_TYPE kind);
  void loginResultV1(const LMVLoginResult& result);
  void loginResultV2();
  void onAfterLogin();

  // registration.cpp: a new account, or a guest's upgrade to one.
  void listRegistrationEvents();
  void doRegistAccountpCode(const std::string& mobile);
  void doGuestAccountUpCode(const std::string& mobile);
  void doRegistAccountVerify(const MobileVerification& form);
  void doGuestVerifyUpgrade(const MobileVerification& form);
  void doRegistAccount(const Registration& form);
  void doGuestAccountUp(const Registration& form);
  void onRegisterComplete(const LMVWebResult& result);
  void onGuestAccountUpComplete(const LMVWebResult& result);

  bool loggingIn_ = false;
  bool registering_ = false;
  bool upgrading_ = false;
  std::string account_;  // Of the attempt, like the password; empty for the kinds that have none.
  std::string password_;
  bool tableWaits_ = false;
  bool secondStageDue_ = false;  // A reply has been accepted and waits for the real-name form.
};

}  // namespace quorvel
