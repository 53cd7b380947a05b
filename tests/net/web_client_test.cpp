#include <sys/stat.h>

#include "app/events/account.h"
#include "app/events/app.h"
#include "app/util/codecs.h"
#include "app/util/profile.h"
#include "app/util/settings.h"
#include "engine/base/files.h"
#include "engine/http/http_client.h"
#include "engine/scene/sprite.h"
#include "net/web/image_loader.h"
#include "net/web/ip_lookup.h"
#include "net/web/online_params.h"
#include "net/web/results/account.h"
#include "net/web/results/config.h"
#include "net/web/results/hall.h"
#include "net/web/server_host.h"
#include "net/web/web_manager.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

using Codes = std::vector<int>;

class WebClientTest : public JourneyTest {
 protected:
  WebClientTest() { start(); }

  // The code of every callback that one request gets.
  Codes askForAddress() {
    // Codes are collected in a list so that no callback, one callback and a repeated one can be
    // told apart. The callback holds a reference to this local list, so it may run only until the
    // function returns.
    Codes codes;
    app->webManager().doGetMyIpInfo([&](const LMVMyIpResult& result) { codes.push_back(result.code); });
    EXPECT_EQ(codes, Codes()) << "a callback inside the call";
    player.wait(0.2f);
    return codes;
  }

  HttpResponse fetch(const std::string& url) {
    std::optional<HttpResponse> response;
    // Goes past the web manager and its queue, so it gets through even while a queued request
    // hangs.
    HttpClient::getInstance().sendImmediate({HttpMethod::kGet, url}, [&](const HttpResponse& got) { response = got; });
    player.expect([&] { return response.has_value(); }, url);
    return *response;
  }
};

TEST_F(WebClientTest, ARequestIsTriedThreeTimesAndAnswersOnce) {
  // Two failures leave the third try to succeed, which makes three requests but one callback.
  // Three failures use up the tries, and as the server's count runs on, it then stands at six.
  web.fail("/getip", 2);
  EXPECT_EQ(askForAddress(), Codes{kWebOk});
  EXPECT_EQ(web.requests("/getip").size(), 3);

  web.fail("/getip", 3, 404);
  EXPECT_EQ(askForAddress(), Codes{kWebNetworkError});
  EXPECT_EQ(web.requests("/getip").size(), 6);

  developer::setServerHost("http://127.0.0.1:1");
  EXPECT_EQ(askForAddress(), Codes{kWebNetworkError});
}

TEST_F(WebClientTest, AReplyThatIsNotJsonGetsNoCallback) {
  const std::string deep(200'000, '[');
  // This one is a complete object followed by blanks, which is valid JSON, so it has to be refused
  // for its length of 2,000,002 bytes.
  const std::string endless = "{}" + std::string(2'000'000, ' ');
  for (const std::string& reply : {std::string(), std::string("<html>"), std::string(R"({"code":0)"), deep, endless}) {
    web.answerWith("/getip", reply);
    EXPECT_EQ(askForAddress(), Codes()) << reply.substr(0, 20);
  }
  // Closed properly, the 200,000 nested arrays are valid JSON of 400,000 bytes. The reply is
  // therefore parsed and reported, but as one without a code, and the depth must not exhaust the
  // stack.
  web.answerWith("/getip", deep + std::string(deep.size(), ']'));
  EXPECT_EQ(askForAddress(), Codes{kWebNoCode});
}

TEST_F(WebClientTest, OnlyTheKnownServersGetScrambledRequests) {
  standin::WebServer other;
  for (standin::WebServer* server : {&web, &other}) {
    developer::setServerHost(server->url());
    std::size_t rooms = 0;
    app->webManager().doGuestLogin(nullptr);
    // The login is queued just before and the address just after. Waiting for the address
    // therefore gives the room reply time to arrive while rooms is still alive.
    app->webManager().doGetRoomInfo([&](const LMVRoomResult& result) { rooms = result.rooms.size(); });
    EXPECT_EQ(askForAddress(), Codes{kWebOk});
    EXPECT_GT(rooms, 0) << "the login's cookie comes back with the next request";
    for (const standin::WebRequest& request : server->requests()) {
      EXPECT_EQ(request.scrambled, server == &web) << request.path;
      EXPECT_EQ(request.value("channelid"), CHANNEL_TYPE) << request.path;
    }
  }
}

TEST_F(WebClientTest, AResendGoesToTheSpareServerUntilTheNextReset) {
  standin::WebServer spare;
  SERVER_HOST_SPARE = spare.url();
  web.fail("/getip", 1);
  app->webManager().doGetMyIpInfo(nullptr);
  dispatchEvent(NTF_WEB_INIT_ERROR);
  EXPECT_EQ(askForAddress(), Codes{kWebOk});
  // The spare server gets the resent request and the address asked for next. The main server has
  // seen the failed request, and after the reset it gets its second.
  EXPECT_EQ(spare.requests().size(), 2);

  app->webManager().reset();
  askForAddress();
  EXPECT_EQ(web.requests().size(), 2);
}

TEST_F(WebClientTest, NoSecretReachesTheLog) {
  // The marker sits at the top, inside an array and in nested objects. The key "id" appears twice
  // with different duties: the user's 4242 must stay readable in the log while the one under
  // realnameinfo must not, so the key alone cannot decide.
  const std::string nested = R"({"code":0,"session_key":"SECRET","authcode":"SECRET","a":[{"accesstoken":"SECRET"}],
      "userinfo":{"id":4242,"wxuserinfo":{"verifytoken":"SECRET"},"realnameinfo":{"id":"SECRET","name":"SECRET"}}})";
  for (const char* path : {"/login/v2", "/tarvek/login", "/wechat/login/app/code", "/register/user/verify"}) {
    web.answerWith(path, nested);
  }
  web.answerWith("/realname/auth", R"({"id":"SECRET","name":"SECRET"})");
  // The closing brace is missing, so the secret has to be hidden even in a reply that cannot be
  // parsed.
  web.answerWith("/appstore/deliver", R"({"receipt":"SECRET")");
  web.fail("/login/v2", 1);

  LMVWebManager& manager = app->webManager();
  manager.doCommonLogin("player", "SECRET", nullptr);
  manager.doChannelSdkLogin("SECRET", "SECRET", nullptr);
  manager.doWeChatCodeLogin("SECRET", nullptr);
  manager.doVerifyRegister("1", "SECRET", "SECRET", nullptr);
  manager.doRegisterRealname("SECRET", "SECRET", nullptr);
  manager.doAppStoreDeliver("t", "SECRET", "", nullptr);
  player.wait(0.2f);

  // These two finds prove that requests and replies are logged at all; without them the absence of
  // the marker would mean nothing.
  EXPECT_NE(log().find("user=player"), std::string::npos);
  EXPECT_NE(log().find(R"("id":4242)"), std::string::npos);
  EXPECT_EQ(log().find("SECRET"), std::string::npos);
  // The ROT47 form counts as a leak too, because anyone can turn it back without a key.
  EXPECT_EQ(log().find(util::getRot47Encode("SECRET")), std::string::npos);
}

TEST_F(WebClientTest, TheClientRefusesOtherProtocolsAndEndlessBodies) {
  // The file really exists and has content, so an empty body means that the protocol was refused
  // and not that nothing was found.
  files::write(dataFolder + "private", "text");
  EXPECT_EQ(fetch("file://" + dataFolder + "private").body, "");

  web.answerWith("/huge", std::string(HttpClient::kMaxBodySize + 1, 'x'));
  EXPECT_FALSE(fetch(web.url() + "/huge").succeeded);
}

TEST_F(WebClientTest, ShuttingDownAbandonsARequestThatHangs) {
  web.hold("/getip");
  EXPECT_EQ(askForAddress(), Codes());
  EXPECT_TRUE(fetch(web.url() + "/onlineparams").succeeded) << "an immediate request does not queue behind it";
  // Shutting down comes before the held reply is let go. The count staying at one shows that the
  // abandoned request is not tried again.
  shutDown();
  web.release("/getip");
  player.wait(0.2f);
  EXPECT_EQ(web.requests("/getip").size(), 1);
}

TEST_F(WebClientTest, TheAddressCannotChangeTheLookupsUrl) {
  LMVIpOnlineVars::sendIpHttpRequest("1.2.3.4&json=false#");
  player.frame();
  // The characters &, = and # arrive percent-encoded inside ip, so the json=true that follows is
  // still the only variable of that name.
  EXPECT_EQ(web.requests("/ipJson.jsp").at(0).form, "ip=1.2.3.4%26json%3Dfalse%23&json=true");

  app->webManager().doReportPlayerOption(1, "", nullptr);
  player.frame();
  // The area comes from the lookup's reply and goes into later reports.
  EXPECT_EQ(web.requests().back().value("areaid"), "430100");
}

class ImageLoaderTest : public WebClientTest {
 protected:
  std::string servePicture(const std::string& path, int side) {
    Image{side, side, std::vector<Colour>(side * side, kWhite)}.savePng(dataFolder + "served.png");
    web.answerWith(path, files::read(dataFolder + "served.png").value());
    return web.url() + path;
  }

  static NodePtr load(const std::string& url, const ImageOptions& options = {}, NodePtr head = Node::create({99, 99})) {
    ImageLoader::getInstance()->loadImage(head, url, options);
    return head;
  }

  static std::string pictureOf(const NodePtr& head) {
    // Gives an empty text unless the head has exactly one child, so a placeholder left behind next
    // to the loaded picture fails a test as well.
    return head->children().size() == 1 ? head->childByName<Sprite>("image")->picture() : "";
  }

  static constexpr std::string_view kPlaceholder = "face/face_lmv_1.png";
};

TEST_F(ImageLoaderTest, ThreeHeadsShareOneDownloadAndALaterOneUsesTheFile) {
  const std::string url = servePicture("/face", 200);
  const Heard shown(IMAGE_LOADED), fetched(EVT_INNER_LINK_IMAGEEND);
  const ImageOptions options{.placeholder = kPlaceholder,
                             .size = {100, 50},
                             .finishEvent = IMAGE_LOADED.name,
                             .secondFinishEvent = EVT_INNER_LINK_IMAGEEND.name};
  const NodePtr heads[] = {load(url, options), load(url, options), load(url)};
  EXPECT_EQ(pictureOf(heads[0]), kPlaceholder);
  player.wait(0.1f);

  const std::string file = dataFolder + "cache/" + MD5(url).toString();
  for (const NodePtr& head : heads) EXPECT_EQ(pictureOf(head), file);
  // A given size stretches the square picture to 100 by 50; the head loaded without options shows
  // it at its own 200 by 200.
  EXPECT_EQ(heads[1]->children()[0]->boundingBox().size, Size(100, 50));
  EXPECT_EQ(heads[2]->children()[0]->boundingBox().size, Size(200, 200));
  struct stat folder {};
  stat((dataFolder + "cache").c_str(), &folder);
  EXPECT_EQ(folder.st_mode & 0777, 0700);

  EXPECT_EQ(pictureOf(load(url, options)), file);
  EXPECT_EQ(web.requests("/face").size(), 1);
  // The first two heads and the later one carry the finish event, which makes three. The second
  // event comes only with a download, so the head served from the file adds none.
  EXPECT_EQ(shown.count(), 3);
  EXPECT_EQ(fetched.count(), 2);
}

TEST_F(ImageLoaderTest, AFailedFetchFallsBackAndIsTriedAgain) {
  const std::string url = web.url() + "/face";
  web.answerWith("/face", "no picture");
  // The cached file is no picture either, so both sources fail. The later load of a real picture
  // must then replace this file and not trust it.
  files::write(ImageLoader::cachePath(url), "nor is this");
  const NodePtr kept = load(url, {.placeholder = kPlaceholder});
  const NodePtr replaced = load(url, {.placeholder = kPlaceholder, .fallback = true});
  const NodePtr next = load(servePicture("/next", 8));
  player.wait(0.1f);
  EXPECT_EQ(pictureOf(kept), kPlaceholder);
  EXPECT_EQ(pictureOf(replaced), "face/face_lmv_0.png");
  EXPECT_NE(pictureOf(next), "");

  load(servePicture("/face", 8), {}, kept);
  player.wait(0.1f);
  EXPECT_EQ(pictureOf(kept), ImageLoader::cachePath(url));
}

TEST_F(ImageLoaderTest, AReusedContainerKeepsThePictureAskedForLast) {
  const std::string cached = servePicture("/cached", 8);
  load(cached);
  player.wait(0.1f);
  // The inner load starts the slow picture in a new head and the outer one asks for the cached
  // picture in the same head. The slow one arrives last and must not take the place.
  const NodePtr cell = load(cached, {}, load(servePicture("/slow", 8)));
  player.wait(0.1f);
  EXPECT_EQ(pictureOf(cell), ImageLoader::cachePath(cached));
}

class OnlineParamsTest : public WebClientTest {
 protected:
  OnlineParamsTest() { initVars(); }

  static LMVOnlineParams& params() { return app->onlineParams(); }
  static LMVAppOnlineVars& vars() { return *LMVAppOnlineVars::getInstance(); }
  static void initVars() { vars().doInit(KESTU_GAME_ID, CHANNEL_TYPE, &params()); }

  // The values are JSON texts without their quotation marks.
  void publish(const std::map<std::string, std::string>& values) {
    // Each entry brings its own leading comma after an empty first object. One variable a=1 gives
    // [{},{"name":"a","value":"1"}], and no variables give [{}], so both are valid arrays.
    std::string set;
    for (const auto& [name, value] : values) set += fmt::format(R"(,{{"name":"{}","value":"{}"}})", name, value);
    const std::string data = util::getBase64Encode(util::getXorEncode("[{}" + set + "]", REMOTE_VARS_KEY));
    web.answerWith("/remoteconfig", fmt::format(R"({{"code":0,"version":9,"data":"{}"}})", data));
    check(true);
  }

  void check(bool forced) {
    vars().doCheckVars(forced);
    player.frame();
  }

  const std::string token = CHANNEL_TYPE + '_' + CLIENT_VERSION;
};

TEST_F(OnlineParamsTest, TheSetIsCachedAndCheckedAtMostEveryQuarterHour) {
  // No frame passes between this check and the next, so the first is still waiting and the second
  // must not send another request.
  vars().doCheckVars(true);
  check(true);
  ASSERT_EQ(web.requests("/remoteconfig").size(), 1) << "a check while one is under way";
  // XOR with the same key undoes itself, so the encoding function also decodes the names once the
  // Base64 is off.
  const std::string names =
      util::getXorEncode(CBase64::UrlDecode(web.requests().back().value("vars")), REMOTE_VARS_KEY);
  EXPECT_TRUE(names.starts_with("server_host_resolve|support_versions|") && names.ends_with("|minigame_share"))
      << names;
  EXPECT_TRUE(profile::isFriendEnabled());

  clock->advance(10 * 60);
  check(false);
  EXPECT_EQ(web.requests("/remoteconfig").size(), 1);

  start();
  initVars();
  EXPECT_EQ(params().getPrivyGameLevel(), LMVOnlineParams::kNone);
  web.fail("/remoteconfig", 1);
  check(false);
  check(false);
  // One request from before the restart, one that failed and one that followed at once. Had the
  // failure counted as a check, the quarter hour would have held the last one back.
  EXPECT_EQ(web.requests("/remoteconfig").size(), 3) << "a failed check does not count";
  EXPECT_EQ(web.requests().back().value("version"), "2");
  EXPECT_EQ(params().getPrivyGameLevel(), 0) << "an unchanged set is read from the cache";
}

TEST_F(OnlineParamsTest, ReviewLastsWhileTheVersionIsListedAndNeverReturns) {
  // The version counts where an entry begins with it, at the start of the list or after a space or
  // line break, and more characters may follow it. With an x in front it does not count. The
  // doubled backslash leaves a JSON escape, which becomes a line break.
  for (const std::string& list : {token, "a " + token + "1", "x" + token + "\\n" + token}) {
    publish({{"support_versions", list}, {"lobby_problem_notice", "text"}});
    EXPECT_TRUE(params().inReview()) << list;
    EXPECT_EQ(params().getProblemDetails(), "");
  }
  publish({{"support_versions", "x" + token}, {"lobby_problem_notice", "text"}});
  EXPECT_FALSE(params().inReview());
  EXPECT_EQ(params().getProblemDetails(), "text");

  // The version is listed again after a restart and still makes no difference, so the end of that
  // state has to outlast the running app.
  start();
  initVars();
  publish({{"support_versions", token}});
  EXPECT_FALSE(params().inReview());
}

TEST_F(OnlineParamsTest, SettingsFollowTheVariables) {
  EXPECT_TRUE(params().getForceRealnameSdk());
  publish({{"force_realname_sdk", "0"},
           {"force_realname_level", "3rd"},
           {"display_bet", "-1"},
           {"display_morepay", "2"},
           {"in_privy_game_channel", "not JSON"},
           {"lobby_global_notice_quorvel", "news"},
           {"template_redirect_link", R"([\"http://a/%d%n?%s&%s\"])"},
           {"minigame_share", R"({\"hallShare\":[{\"title\":\"t\"}]})"},
           {"server_host_resolve", "game.invalid:" + web.url().substr(web.url().rfind(':') + 1) + ":127.0.0.1"}});
  EXPECT_FALSE(params().getForceRealnameSdk());
  EXPECT_EQ(params().getRealNameLevel(), 3);
  EXPECT_FALSE(params().displayBet());
  EXPECT_TRUE(params().displayMorePay());
  EXPECT_EQ(params().getPrivyGameLevel(), LMVOnlineParams::kNone);
  // Only the first %s is filled in. The %d, the %n and the second %s come through untouched, so
  // the published text cannot be used as a format string.
  EXPECT_EQ(params().getDynamicRedirectLink(), "http://a/%d%n?channel=" + CHANNEL_TYPE + "&%s");
  EXPECT_EQ(params().getMiniGameShareData().title, "t");
  // Keeps a proxy set in the environment from taking the request, which would leave the published
  // address for game.invalid unused.
  setenv("no_proxy", "*", true);
  EXPECT_TRUE(fetch("http://game.invalid" + web.url().substr(web.url().rfind(':')) + "/getip").succeeded);

  EXPECT_TRUE(params().hasNewNoticePanel());
  params().saveNoticePanel();
  EXPECT_FALSE(params().hasNewNoticePanel());
  // A set that leaves a variable out does not clear it: the notice published before is still
  // there.
  publish({});
  EXPECT_EQ(params().getLobbyGlobalNotice(), "news");
}

TEST_F(OnlineParamsTest, TheLoginStartsOnceAfterThreeSecondsWithoutAReply) {
  const Heard logins(EVT_AUTO_LOGIN);
  const Heard downloads(EVT_DOWNLOAD_STATIC_CONFIG);
  web.answerWith("/config", "{}");
  web.amend("/onlineparams", fmt::format(R"({{"sysconfig":{{"url":"{}/config","version":5}}}})", web.url()));
  web.hold("/onlineparams");
  params().doGetOnlineConfig();
  player.wait(2.9f);
  EXPECT_EQ(logins.count(), 0);
  player.wait(0.2f);
  EXPECT_EQ(logins.count(), 1);

  web.release("/onlineparams");
  // The late reply must not log in a second time, but its static configuration is still used,
  // which the version 5 download shows.
  player.wait(0.2f);
  EXPECT_EQ(logins.count(), 1);
  EXPECT_EQ(downloads.payloads.at(0).version, 5);
}

}  // namespace
}  // namespace quorvel
