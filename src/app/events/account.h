#pragma once

#include "app/core/event.h"
#include "app/core/gender.h"
#include "app/events/payloads.h"

// The events of the player's account.
namespace quorvel {

// What the real-name form is opened for: the payload of EVT_REALNAME_REGISTER.
enum RealNameFormKind : int {
  kFormForRegistration = 1,
  kFormForUpgrade = 2,
  kFormWithAllowance = 3,  // The player may put it off and play for a while.
};

// The player's consent to the privacy policy. The one given in the policy's own dialog is to its present version.
struct PrivacyConsent {
  bool agreed = false;
  bool toThisVersion = false;
};

// What the player chose in the settings; whatever is absent stays as it was.
struct SettingsChoice {
  std::optional<std::string> cloth{};  // The picture of the table's cloth.
  std::optional<int> cardFont{};
  std::optional<int> voice{};
  bool newVoicesSeen = false;       // The settings have shown the new dialects.
  std::optional<bool> tenThrows{};  // Props are thrown ten at a time.
  std::optional<bool> superExpressions{};
};

struct Registration {
  std::string mobile{};
  std::string authcode{};
  std::string sId{};  // The identity card number.
  std::string name{};
};

struct MobileVerification {
  std::string mobile{};
  std::string password{};
  std::string verifyCode{};
};

struct AccountLogin {
  std::string username{};
  std::string password{};
};

struct ChannelLogin {
  std::string token{};
  std::string ssoid{};
};

struct KKWECHATAUTH {
  bool failed = false;
  std::string accessToken{};
  std::string refreshToken{};
  std::string openId{};
  std::string code{};
};

struct RealNameForm {
  std::string name{};
  std::string idCard{};
};

struct PermissionTip {
  std::string sDes{};
  int nType = 0;
};

struct PlayerOptionReport {
  int eventId = 0;
  std::string descontent{};
};

// The player
inline constexpr Event<std::string> EVT_MODIFY_FACE{"EVT_MODIFY_FACE"};  // Avatar name.
inline constexpr Event<GENDER> EVT_MODIFY_GENDER{"EVT_MODIFY_GENDER"};
inline constexpr Event<std::string> EVT_MODIFY_NICK{"EVT_MODIFY_NICK"};
inline constexpr Event<std::uint64_t> NTF_INFO_UPDATE{"NTF_INFO_UPDATE"};  // User id.
inline constexpr Event<> NTF_MODIFY_FACE_BEGIN{"NTF_MODIFY_FACE_BEGIN"};
inline constexpr Event<Failure> NTF_MODIFY_FACE_FAILED{"NTF_MODIFY_FACE_FAILED"};
inline constexpr Event<> NTF_MODIFY_FACE_FINISH{"NTF_MODIFY_FACE_FINISH"};
inline constexpr Event<> NTF_MODIFY_GENDER_BEGIN{"NTF_MODIFY_GENDER_BEGIN"};
inline constexpr Event<Failure> NTF_MODIFY_GENDER_FAILED{"NTF_MODIFY_GENDER_FAILED"};
inline constexpr Event<> NTF_MODIFY_GENDER_FINISH{"NTF_MODIFY_GENDER_FINISH"};
inline constexpr Event<int> NTF_MODIFY_INFO{"NTF_MODIFY_INFO"};  // What the server says has changed.
inline constexpr Event<> NTF_MODIFY_NICK_BEGIN{"NTF_MODIFY_NICK_BEGIN"};
inline constexpr Event<Failure> NTF_MODIFY_NICK_FAILED{"NTF_MODIFY_NICK_FAILED"};
inline constexpr Event<> NTF_MODIFY_NICK_FINISH{"NTF_MODIFY_NICK_FINISH"};
inline constexpr Event<Failure> NTF_MODIFY_NICK_VALIDATE_FALIED{"NTF_MODIFY_NICK_VALIDATE_FALIED"};
inline constexpr Event<> NTF_MY_INFO_UPDATE{"NTF_MY_INFO_UPDATE"};
inline constexpr Event<> NTF_SHOW_USER_CENTER_PANEL{"NTF_SHOW_USER_CENTER_PANEL"};
inline constexpr Event<DialogLayer> EVT_OPEN_USER_CENTRE{"EVT_OPEN_USER_CENTRE"};
inline constexpr Event<ViewHold> EVT_SHOW_USER_CARD{"EVT_SHOW_USER_CARD"};  // In the hall's top left corner.
inline constexpr Event<> NTF_UPDATE_SETING_TIP{"NTF_UPDATE_SETING_TIP"};
inline constexpr Event<> NTF_USERINFO_UPDATADAOJU{"NTF_USERINFO_UPDATADAOJU"};

// Real name, privacy and the play-time allowance
inline constexpr Event<> EVT_EXPMODE_INFO{"EVT_EXPMODE_INFO"};
inline constexpr Event<int> EVT_EXPMODE_REPORT{"EVT_EXPMODE_REPORT"};  // Seconds played.
// A hand's result has been left at a table: the real-name guide is shown there while it has prompts left.
inline constexpr Event<> EVT_GUIDE_REALNAME_AT_TABLE{"EVT_GUIDE_REALNAME_AT_TABLE"};
inline constexpr Event<> EVT_OPEN_REALNAME{"EVT_OPEN_REALNAME"};
inline constexpr Event<int> EVT_REALNAME_CLOSE_TIP{"EVT_REALNAME_CLOSE_TIP"};  // The kind of form.
inline constexpr Event<RealNameForm> EVT_REALNAME_COMMIT{"EVT_REALNAME_COMMIT"};
inline constexpr Event<> EVT_REALNAME_POP_NUM{"EVT_REALNAME_POP_NUM"};
inline constexpr Event<std::optional<int>> EVT_REALNAME_REGISTER{"EVT_REALNAME_REGISTER"};  // The kind of form.
// 0 a minor, 1 an adult, above that not verified.
inline constexpr Event<int> EVT_VERIFIED_RESULT{"EVT_VERIFIED_RESULT"};
inline constexpr Event<> NTF_AUTOSHOW_REALNAME{"NTF_AUTOSHOW_REALNAME"};
inline constexpr Event<> NTF_CLOSE_EXPTIP{"NTF_CLOSE_EXPTIP"};
inline constexpr Event<> NTF_CLOSE_REALNAME{"NTF_CLOSE_REALNAME"};
inline constexpr Event<> NTF_CLOSE_REALNAME_GUIDE{"NTF_CLOSE_REALNAME_GUIDE"};
inline constexpr Event<> NTF_EXPMODE_PROMPT{"NTF_EXPMODE_PROMPT"};
inline constexpr Event<int> NTF_PERMISSIONS_COMPLETE{"NTF_PERMISSIONS_COMPLETE"};
inline constexpr Event<> NTF_REALNAME_REGISTER{"NTF_REALNAME_REGISTER"};
inline constexpr Event<> NTF_REMOVE_PERMISSIONS_DIALOG{"NTF_REMOVE_PERMISSIONS_DIALOG"};
inline constexpr Event<> NTF_REMOVE_PRIVACY_DIALOG{"NTF_REMOVE_PRIVACY_DIALOG"};
// The kind of permission.
inline constexpr Event<std::optional<int>> NTF_SHOW_PERMISSIONS_DIALOG{"NTF_SHOW_PERMISSIONS_DIALOG"};
inline constexpr Event<PermissionTip> NTF_SHOW_PERMISSTIP{"NTF_SHOW_PERMISSTIP"};
inline constexpr Event<bool> NTF_SHOW_PRIVACY_DIALOG{"NTF_SHOW_PRIVACY_DIALOG"};                // The text was updated.
inline constexpr Event<std::optional<int>> NTF_SHOW_REALNAME_GUIDE{"NTF_SHOW_REALNAME_GUIDE"};  // The kind of guide.
inline constexpr Event<> NTF_UPDATA_REALNAME_STATUS{"NTF_UPDATA_REALNAME_STATUS"};
inline constexpr Event<int> NTF_UPDATA_REALNAME_TIP{"NTF_UPDATA_REALNAME_TIP"};  // Count.

// Login and registration
inline constexpr Event<Registration> EVT_ACCOUNT_RESISTER{"EVT_ACCOUNT_RESISTER"};
inline constexpr Event<> EVT_APPLE_LOGIN{"EVT_APPLE_LOGIN"};
inline constexpr Event<> EVT_AUTO_LOGIN{"EVT_AUTO_LOGIN"};
inline constexpr Event<ChannelLogin> EVT_CHSNNEL_LOGIN{"EVT_CHSNNEL_LOGIN"};
inline constexpr Event<std::string> EVT_CHSNNEL_LOGINERROR{"EVT_CHSNNEL_LOGINERROR"};  // Message.
inline constexpr Event<AccountLogin> EVT_COMMON_LOGIN{"EVT_COMMON_LOGIN"};
inline constexpr Event<> EVT_DO_LOGIN_V2{"EVT_DO_LOGIN_V2"};
inline constexpr Event<std::string> EVT_GET_CODE_REGISTER{"EVT_GET_CODE_REGISTER"};  // Mobile number.
inline constexpr Event<> EVT_GET_CODE_REGISTER_BACK{"EVT_GET_CODE_REGISTER_BACK"};
inline constexpr Event<std::string> EVT_GET_CODE_UPGRADE{"EVT_GET_CODE_UPGRADE"};  // Mobile number.
inline constexpr Event<> EVT_GET_CODE_UPGRADE_BACK{"EVT_GET_CODE_UPGRADE_BACK"};
inline constexpr Event<Registration> EVT_GUEST_ACCOUNT_UP{"EVT_GUEST_ACCOUNT_UP"};
inline constexpr Event<> EVT_GUEST_LOGIN{"EVT_GUEST_LOGIN"};
inline constexpr Event<> EVT_SAVE_LOGININFO{"EVT_SAVE_LOGININFO"};
inline constexpr Event<MobileVerification> EVT_VERIFY_REGISTER{"EVT_VERIFY_REGISTER"};
inline constexpr Event<MobileVerification> EVT_VERIFY_UPGRADE{"EVT_VERIFY_UPGRADE"};
inline constexpr Event<> EVT_WECHAT_LOGIN_AUTH{"EVT_WECHAT_LOGIN_AUTH"};
inline constexpr Event<> NTF_ACCOUNT_LOGIN{"NTF_ACCOUNT_LOGIN"};
inline constexpr Event<> NTF_ACCOUNT_LOSEPASSWOED{"NTF_ACCOUNT_LOSEPASSWOED"};
inline constexpr Event<> NTF_ACCOUNT_RESISTER{"NTF_ACCOUNT_RESISTER"};
inline constexpr Event<> NTF_ACCOUNT_SWITCH{"NTF_ACCOUNT_SWITCH"};
inline constexpr Event<> NTF_ACCOUNT_UP{"NTF_ACCOUNT_UP"};
inline constexpr Event<> NTF_ACCOUNT_UP_PROMPT{"NTF_ACCOUNT_UP_PROMPT"};
inline constexpr Event<> NTF_ACCOUNT_USERRULE{"NTF_ACCOUNT_USERRULE"};
inline constexpr Event<> NTF_APPLE_LOGIN{"NTF_APPLE_LOGIN"};
inline constexpr Event<> NTF_CHANGE_SERVER{"NTF_CHANGE_SERVER"};
inline constexpr Event<> EVT_OPEN_CHANGE_SERVER{"EVT_OPEN_CHANGE_SERVER"};  // Where the hall's bars hear the gesture.
inline constexpr Event<> NTF_DELETEGUEST_PROMPT{"NTF_DELETEGUEST_PROMPT"};
inline constexpr Event<> NTF_GET_MYCONFIG{"NTF_GET_MYCONFIG"};
inline constexpr Event<> NTF_GUESTLOGIN_TIP{"NTF_GUESTLOGIN_TIP"};
inline constexpr Event<> EVT_OPEN_GUEST_TIP{"EVT_OPEN_GUEST_TIP"};  // Over the lobby's screens.
// On the splash, in its layer of menus, below the dialogs that the loading may raise.
inline constexpr Event<> EVT_OPEN_SPLASH_GUEST_TIP{"EVT_OPEN_SPLASH_GUEST_TIP"};
inline constexpr Event<ViewHold> EVT_SHOW_SPLASH_ACCOUNT_BAR{"EVT_SHOW_SPLASH_ACCOUNT_BAR"};
inline constexpr Event<> NTF_LOGIN_BEGIN{"NTF_LOGIN_BEGIN"};
inline constexpr Event<> NTF_LOGIN_FINISH{"NTF_LOGIN_FINISH"};
inline constexpr Event<Failure> NTF_LOGIN_VALIDATE_FALIED{"NTF_LOGIN_VALIDATE_FALIED"};
inline constexpr Event<PlayerOptionReport> NTF_REPORT_PLAYEROPT{"NTF_REPORT_PLAYEROPT"};
inline constexpr Event<> NTF_RESET_ON_LOGIN{"NTF_RESET_ON_LOGIN"};
inline constexpr Event<int> NTF_SHOW_ACCOUNT_ERROR{"NTF_SHOW_ACCOUNT_ERROR"};  // The kind of tip.
inline constexpr Event<> NTF_SWITCH_LOGIN{"NTF_SWITCH_LOGIN"};
// Until NTF_SWITCH_LOGIN_FINISH, when the asker resets its hold.
inline constexpr Event<ViewHold> EVT_OPEN_SWITCH_ACCOUNT{"EVT_OPEN_SWITCH_ACCOUNT"};
inline constexpr Event<> NTF_SWITCH_LOGIN_FINISH{"NTF_SWITCH_LOGIN_FINISH"};
inline constexpr Event<> NTF_USER_RELOGIN{"NTF_USER_RELOGIN"};
inline constexpr Event<KKWECHATAUTH> NTF_WECHAT_LOGIN_AUTH{"NTF_WECHAT_LOGIN_AUTH"};
inline constexpr Event<KKWECHATAUTH> NTF_WECHAT_LOGIN_CODE_AUTH{"NTF_WECHAT_LOGIN_CODE_AUTH"};

// Settings and help
inline constexpr Event<> EVT_OPEN_HELP{"EVT_OPEN_HELP"};
inline constexpr Event<> EVT_OPEN_SETTINGS{"EVT_OPEN_SETTINGS"};
inline constexpr Event<DialogLayer> EVT_OPEN_SETTINGS_IN{"EVT_OPEN_SETTINGS_IN"};
inline constexpr Event<SettingsChoice> EVT_CHOOSE_SETTINGS{"EVT_CHOOSE_SETTINGS"};
inline constexpr Event<PrivacyConsent> EVT_AGREE_PRIVACY{"EVT_AGREE_PRIVACY"};

}  // namespace quorvel
