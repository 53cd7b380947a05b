/*
 * Runs whole logins and registrations against a scripted web server and checks the requests sent,
 * the events raised, what is stored and what the player sees. Most tests script a reply, raise an
 * event and look at the outcome; the last one taps the login bar instead. Logins go to
 * kChannelLogin unless useOwnAccounts() has been called, so a test must script the path that fits
 * its mode.
 */
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/util/profile.h"
#include "features/account/login/switch_account_dialog.h"
#include "model/local_storage_model.h"
#include "model/room_model.h"
#include "model/user_model.h"
#include "support/journey_test.h"
#include "widgets/prompts/account_dialogs.h"
#include "widgets/prompts/error_dialogs.h"

namespace quorvel {
namespace {

constexpr const char* kChannelLogin = "/tarvek/login";

class LoginTest : public JourneyTest {
 protected:
  LoginTest() { restart(); }

  // Starts the app anew in the hall. A stored login outlives this, as the test of the typed
  // account relies on.
  void restart() {
    start();
    showScene(SCENE::kHall);
  }

  static void useOwnAccounts() { profile::overrideLevel("isSDKAccountEnabled", ProfileLevel::kNever); }
  static LMVLocalStorageModel& storage() { return getModel<LMVLocalStorageModel>(); }
};

TEST_F(LoginTest, TheAutomaticLoginFollowsWhatIsStored) {
  struct Case {
    const char* stored;
    void (*store)(LMVLocalStorageModel&);
    std::string expected;  // a path, or the event that asks the player
  };
  // The cases share one storage and build on each other, so their order counts: the token type
  // without a token has to come before the case that stores one.
  const Case cases[] = {
      {"nothing", [](auto&) {}, "bar"},
      {"a guest", [](auto& s) { s.setLoginType(kLoginGuest); }, "bar"},
      {"the channel", [](auto& s) { s.setLoginType(kLoginChannel); }, "/guestlogin/v2"},
      {"an account without password", [](auto& s) { s.setLoginType(kLoginAccount), s.setGuest(false); }, "dialog"},
      {"an account", [](auto& s) { s.setRecordLogin("13800000000", "pw"); }, "/login/v2"},
      {"no token", [](auto& s) { s.setLoginType(kLoginToken); }, ""},
      {"a token", [](auto& s) { s.setVerifyToken("t", "7"); }, "/verifytoken/login"},
      {"WeChat", [](auto& s) { s.setLoginType(kLoginWeChat), s.setWeChatVerifyToken("t"); },
       "/wechat/login/app/verifytoken"},
  };
  useOwnAccounts();
  for (const Case& c : cases) {
    // Where the expected value is no path but bar, dialog or empty, this reply is simply never
    // fetched.
    web.answerWith(c.expected, R"({"code":1})");
    c.store(storage());
    const Heard bar(NTF_SWITCH_LOGIN), dialog(NTF_ACCOUNT_LOGIN);
    const std::size_t before = askedPaths().size();
    raise(EVT_AUTO_LOGIN);
    const std::string asked = bar.count() > 0 ? "bar" : dialog.count() > 0 ? "dialog" : "";
    // A new request counts first, and its path is compared. Without one the event that was heard
    // is compared, and an empty text means that neither happened.
    EXPECT_EQ(askedPaths().size() > before ? askedPaths().back() : asked, c.expected) << c.stored;
  }
}

TEST_F(LoginTest, ATypedAccountIsCheckedSentOnceAndRemembered) {
  useOwnAccounts();
  // Each row reports the first fault met. The name with a space is reported although the password
  // is empty too, a Chinese name passes on to the password check, and a tab is refused like a
  // space.
  const std::pair<AccountLogin, const char*> faults[] = {{{"", "pw"}, "用户名不能为空"},
                                                         {{"a b", ""}, "用户名不能包含空格或特殊字符"},
                                                         {{"张三", ""}, "密码不能为空"},
                                                         {{"1", "p\tw"}, "密码不能包含空格或特殊字符"}};
  for (const auto& [login, message] : faults) {
    raise(EVT_COMMON_LOGIN, login);
    EXPECT_TRUE(player.sees(message)) << message;
  }

  // The second login follows before the first is answered. It is dropped, so one request is made
  // and the name stored is 1st.
  dispatchEvent(EVT_COMMON_LOGIN, {"1st", "pw"});
  raise(EVT_COMMON_LOGIN, {"2nd", "pw"});
  EXPECT_EQ(web.requests("/login/v2").size(), 1);
  EXPECT_TRUE(isOnline());
  EXPECT_EQ(storage().getAccountInfo(kMyUserId).accountName, "1st");

  restart();
  raise(EVT_AUTO_LOGIN);
  // The password was not typed again, so it can only come from storage.
  EXPECT_EQ(web.requests("/login/v2").back().value("passwd"), "pw");
  EXPECT_TRUE(isOnline());
}

TEST_F(LoginTest, GuestsAndMinorsAreTurnedAway) {
  const Heard barred(NTF_SHOW_ACCOUNT_ERROR);
  web.amend(kChannelLogin, R"({"userinfo":{"realnameinfo":{"adult":false}}})");
  raise(EVT_AUTO_LOGIN);
  // Going on after the minor was turned away must not get round the bar: it adds no payload below,
  // and the game server sees no connection.
  raise(EVT_DO_LOGIN_V2);
  useOwnAccounts();
  raise(EVT_GUEST_LOGIN);
  web.answerWith("/guestlogin/v2", R"({"code":1015})");
  raise(EVT_GUEST_LOGIN);

  // Four events give three refusals, in this order: the minor, the guest login, and the guest
  // login that the server answers with 1015.
  EXPECT_EQ(barred.payloads, (std::vector<int>{kMinorMayNotPlay, kGuestMayNotPlay, kGuestLoginClosed}));
  EXPECT_TRUE(player.find<LMVCloseGuestLoginDialog>());
  EXPECT_FALSE(storage().isLoggedIn);
  EXPECT_EQ(game.connectionsAccepted(), 0);
}

TEST_F(LoginTest, TheRealNameFormHoldsTheLoginAndReleasesItOnce) {
  const Heard forms(EVT_REALNAME_REGISTER);
  const Heard refreshes(EVT_GET_CHEST_PROGRESS);
  // Without real-name details the form is asked for with no payload; the second reply, with a
  // status and experience details, asks for it with kFormWithAllowance.
  web.amend(kChannelLogin, R"({"userinfo":{"realnamelevel":3,"realnameinfo":null}})");
  raise(EVT_AUTO_LOGIN);
  web.amend(kChannelLogin,
            R"({"userinfo":{"realnamelevel":4,"realnameinfo":{"status":3},"experienceinfo":{"status":0}}})");
  raise(EVT_AUTO_LOGIN);
  EXPECT_EQ(forms.payloads, (std::vector<std::optional<int>>{std::nullopt, kFormWithAllowance}));
  // No refresh yet: the login is held while the form is open.
  EXPECT_EQ(refreshes.count(), 0);

  // The first event releases the held login and the second finds nothing left to release, hence
  // one refresh.
  raise(EVT_DO_LOGIN_V2);
  raise(EVT_DO_LOGIN_V2);
  EXPECT_EQ(refreshes.count(), 1);
  EXPECT_TRUE(isOnline());
}

TEST_F(LoginTest, AWaitingTableIsRejoined) {
  const Heard rejoins(EVT_RECCONE);
  // The reply's room id 1202 must end up in the room model, and its room type 3 as the play type
  // kBloodFlow.
  web.amend(kChannelLogin, R"({"reconninfo":{"isplay":1,"roomid":1202,"roomtype":3}})");
  dispatchEvent(EVT_AUTO_LOGIN);
  player.expect([&] { return rejoins.count() > 0; }, "the rejoining");
  EXPECT_EQ(getModel<LMVRoomModel>().getCurrentRoomId(), 1202);
  EXPECT_EQ(appModel->getPlayType(), PLAYTYPE::kBloodFlow);
}

TEST_F(LoginTest, RegistrationEndsInALoginAndSurvivesAnEmptyReply) {
  const Heard forms(EVT_REALNAME_REGISTER);
  web.answerWith("/register/user/verify", R"({"code":7,"reason":"验证码错误"})");
  // This attempt is refused, so its password, old, must not be the one used at the end.
  raise(EVT_VERIFY_REGISTER, {"138", "old", "0000"});
  EXPECT_TRUE(player.sees("验证码错误"));
  web.answerWith("/register/user/verify", R"({"code":0,"mobile":"138","authcode":"a"})");
  raise(EVT_VERIFY_REGISTER, {"138", "new", "1234"});
  EXPECT_EQ(forms.payloads, std::vector<std::optional<int>>{kFormForRegistration});
  EXPECT_EQ(getModel<LMVUserModel>().getAuthCode(), "a");

  const Registration form{"138", "a", "id", "name"};
  web.answerWith("/register/user/commit", "");
  // The second commit comes while the first is unsettled and sends nothing. The empty reply then
  // ends in the network error dialog, after which a commit is accepted again.
  raise(EVT_ACCOUNT_RESISTER, form);
  raise(EVT_ACCOUNT_RESISTER, form);
  EXPECT_EQ(web.requests("/register/user/commit").size(), 1);
  player.waitFor<LMVNetErrorDialog>();

  web.answerWith("/register/user/commit", R"({"code":0})");
  raise(EVT_ACCOUNT_RESISTER, form);
  // The form carries no password. The login takes the one from the verification that succeeded.
  EXPECT_EQ(web.requests("/login/v2").at(0).value("passwd"), "new");
  EXPECT_TRUE(isOnline());
}

TEST_F(LoginTest, EachErrorCodeHasItsDialogAndReplacesTheLast) {
  const std::pair<int, const char*> cases[] = {
      {-105, "该设备被冻结"}, {-100, "该账号被冻结"}, {-101, "离开的太久"}, {-11, "请重新登录"}, {0, "网络实在太差"}};
  // A code without a dialog of its own shows nothing.
  raise(EVT_COMMON_ERROR, 77);
  EXPECT_FALSE(player.find<LMVNetErrorDialog>());
  for (const auto& [code, text] : cases) {
    raise(EVT_COMMON_ERROR, code);
    EXPECT_TRUE(player.seesTextWith(text)) << code;
    EXPECT_EQ(player.findAll<LMVNetErrorDialog>().size(), 1) << code;
  }

  // The dialog left by the loop is closed first, or the search below would find it.
  raise(NTF_CLOSE_WEB_TIP);
  appModel->setRoomType(ROOMTYPE::kOffline);
  raise(EVT_COMMON_ERROR, -101);
  EXPECT_FALSE(player.find<LMVNetErrorDialog>()) << "an offline game is left in peace";
}

TEST_F(LoginTest, ARefusalIsExplainedByTheServerOrByTheMissingNetwork) {
  web.answerWith(kChannelLogin, R"({"code":9,"reason":"服务器维护中"})");
  raise(EVT_AUTO_LOGIN);
  EXPECT_TRUE(player.sees("服务器维护中"));

  // The scripted refusal still stands, but with a connection type of 0 the player gets the dialog
  // instead of the server's reason.
  javaPart.answer("getConnectedType", 0);
  raise(EVT_AUTO_LOGIN);
  EXPECT_TRUE(player.find<LMVTipGotoSetDialog>());
}

TEST_F(LoginTest, TheBarLetsNobodyLogInWithoutConsent) {
  profile::overrideLevel("isSDKSwitchEnabled", ProfileLevel::kAlways);
  // Consent is withdrawn in storage before the bar is made. The first tap then only brings the
  // reminder and no login event; after the box is ticked the same button leads all the way online.
  storage().setAgreePrivacy(false);
  const Heard logins(EVT_AUTO_LOGIN);
  addAboveLayers(makeView<LMVSwitchAccountDialog>());
  player.tap("button/btn_login_now.png");
  EXPECT_TRUE(player.sees("请先勾选用户协议和隐私保护指引"));
  EXPECT_EQ(logins.count(), 0);

  player.tap("bg/bg_privacy_kuang.png");
  player.tap("button/btn_login_now.png");
  waitUntilOnline();
}

}  // namespace
}  // namespace quorvel
