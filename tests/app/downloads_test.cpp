/*
 * Runs the downloader, the static configuration, the address lookup and the partner games' web
 * view against replies that each test sets with serve(). Work is started by a call, an event or a
 * page call, and the outcome shows after the player has run some frames, so a reply must be served
 * before the step that asks for it. The web view tests share one logged-in fixture and read what
 * crossed to the Java part, what the server was asked and what the models hold.
 */
#include <httplib.h>
#include <zip.h>

#include <mutex>
#include <thread>

#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/util/assets_downloader.h"
#include "app/util/json.h"
#include "app/util/settings.h"
#include "engine/base/files.h"
#include "model/attached_game_model.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "model/user_model.h"
#include "net/web/server_host.h"
#include "net/web/web_view.h"
#include "support/app_test.h"
#include "support/served_test.h"

namespace quorvel {
namespace {

class DownloaderTest : public ServedTest {
 protected:
  // Returns "success" or "error " with the code. The callbacks append to a local by reference, so
  // the method has to keep the frames running until one of them has reported. Appending instead of
  // assigning makes a second report seen before the return spoil the text.
  std::string download(const std::string& address, const std::string& path) {
    std::string outcome;
    const auto downloader = AssetsDownloader::create();
    downloader->setSuccessCallback([&](auto...) { outcome += "success"; });
    downloader->setErrorCallback([&](auto code, auto...) { outcome += "error " + std::to_string(int(code)); });
    downloader->setProgressCallback([&](double, double now, auto...) { received = now; });
    downloader->downloadAsync(address, path, "id");
    EXPECT_EQ(outcome, "") << "reported inside the call";
    player.expect([&] { return !outcome.empty(); }, "the download to end");
    return outcome;
  }

  // A member rather than a local, so that a test can still read the last progress figure after
  // download() has returned.
  double received = 0;
};

TEST_F(DownloaderTest, StoresAFileAndUnpacksAnArchive) {
  serve("/a.txt", "hello");
  // The target folder does not exist yet, and the slash in the query must not confuse the handling
  // of the address.
  EXPECT_EQ(download(url + "/a.txt?v=1/2", dataFolder + "new/folder/a.txt"), "success");
  EXPECT_EQ(files::read(dataFolder + "new/folder/a.txt"), "hello");
  EXPECT_EQ(received, 5);

  // The archive's entry lands beside the archive, under game/src/, and the archive itself is gone
  // after a successful download.
  serve("/game.zip", zipWith("src/main.lua", std::string(20'000, 'x')));
  EXPECT_EQ(download(url + "/game.zip", dataFolder + "game/game.zip"), "success");
  EXPECT_EQ(files::read(dataFolder + "game/src/main.lua"), std::string(20'000, 'x'));
  EXPECT_FALSE(files::exists(dataFolder + "game/game.zip"));
}

TEST_F(DownloaderTest, ReportsEveryFailure) {
  serve("/a.txt", "hello");
  files::write(dataFolder + "file.txt", "a file, where a folder is needed");
  const std::string path = dataFolder + "a.txt";
  // Each pair spoils one thing: the address in the first four, the target in the last two, namely
  // a relative path and a path that runs through a plain file.
  const std::pair<std::string, std::string> failures[] = {
      {"", path},
      {url + "/page?name=a.txt", path},
      {url + "/missing.txt", path},
      {"file://" + dataFolder + "file.txt", path},
      {url + "/a.txt", "a.txt"},
      {url + "/a.txt", dataFolder + "file.txt/a.txt"},
  };
  for (const auto& [address, target] : failures) EXPECT_EQ(download(address, target), "error 0") << address << target;
  EXPECT_FALSE(files::exists(path));

  // These downloads arrive whole but cannot be unpacked, hence code 1 instead of 0, and the
  // archive stays on the disk. An entry named ../escaped, unpacked in game/, would land directly
  // in the data folder, which the last check rules out.
  for (const std::string& bad : {std::string("no archive"), zipWith("../escaped", "x"), zipWith("/absolute", "x")}) {
    serve("/bad.zip", bad);
    EXPECT_EQ(download(url + "/bad.zip", dataFolder + "game/bad.zip"), "error 1");
    EXPECT_TRUE(files::exists(dataFolder + "game/bad.zip"));
  }
  EXPECT_FALSE(files::exists(dataFolder + "escaped"));
}

TEST_F(ServedTest, ReadersGetTheNewestSoundStaticConfiguration) {
  const auto version = [] {
    const JsonDocument config(files::read("config/static_config.json").value());
    return config.root()["version"].toInt32();
  };
  // The event carries the version on offer apart from the body, so a test can let the two
  // disagree.
  const auto offer = [&](int offered, const char* body) {
    serve("/config.json", body);
    dispatchEvent(EVT_DOWNLOAD_STATIC_CONFIG, {url + "/config.json", offered});
    player.frame();
    return version();
  };
  launch();
  const int packaged = version();
  EXPECT_EQ(offer(7, R"({"version":7})"), 7);
  // Version 7 is already held, so an offer of 7 changes nothing, whatever the body says. The next
  // offer is newer but its body is no JSON, and 7 stays again.
  EXPECT_EQ(offer(7, R"({"version":8})"), 7);
  EXPECT_EQ(offer(9, "<html>"), 7);
  // A new launch still finds the downloaded copy.
  launch();
  EXPECT_EQ(version(), 7);

  // A downloaded copy cut off in the middle must not win over the packaged configuration at the
  // next launch.
  files::write(dataFolder + "upd/config/static_config.json", "{\"vers");
  launch();
  EXPECT_EQ(version(), packaged);
}

TEST_F(ServedTest, AddressLookupChoosesOnlyANewPlayersOrientation) {
  const auto lookUp = [&](const char* reply) {
    serve("/getip", reply);
    dispatchEvent(NTF_GET_IP);
    player.wait(0.5f);
  };
  start();
  developer::setServerHost(url);
  const auto& storage = getModel<LMVLocalStorageModel>();
  lookUp(R"({"code":1})");
  // One event whose reply reports a failure leads to seven requests within the half second, and no
  // orientation is chosen.
  EXPECT_EQ(targets().size(), 7u);
  EXPECT_FALSE(storage.getChangeDirection());

  lookUp(R"({"code":0,"ip":"10.0.0.1","iptype":2})");
  EXPECT_EQ(storage.getSceneDirection(), SCREENDIR::kPortrait);
  // The first good reply chose portrait. A later reply with another iptype must leave that choice
  // alone.
  lookUp(R"({"code":0,"ip":"10.0.0.1","iptype":0})");
  EXPECT_EQ(storage.getSceneDirection(), SCREENDIR::kPortrait);
}

class WebViewTest : public ServedTest {
 protected:
  // The game's domain is the test server, and the login reply is served before the game opens
  // because opening it asks for that reply. The user id does not fit in 32 bits, the session holds
  // a slash that needs escaping, and both credentials contain one word that the log can be
  // searched for.
  WebViewTest() {
    start();
    getModel<LMVUserModel>().setMyUserInfo({.userId = 5'000'000'000, .coins = 30});
    getModel<LMVLocalStorageModel>().isLoggedIn = true;
    getModel<LMVRemoteModel>().setIsOnline(true);
    getModel<LMVRemoteModel>().setSession("secret/session");
    getModel<LMVAttachedGameModel>().setH5GameConfig({{.id = VANTOR_ID, .domainUrl = url}});
    serve("/sdk/v1/login", R"({"code":0,"clientId":"secret-client","gameUrl":"https://game/","rotate":1})");
    openGame();
  }

  void openGame() {
    X5WebViewUtil::getInstance()->login(VANTOR_ID);
    player.frame();
  }

  // The answer that the page gets, if any.
  std::string pageCalls(const char* name, const char* data = "") {
    // Forgetting earlier calls makes the first reply found belong to this page call. It also means
    // that a test must look at other recorded calls before its next pageCalls().
    javaPart.forgetCalls();
    java::onPageCall(name, data, "call-1");
    player.wait(0.1f);
    const auto replies = javaPart.callsOf("onPageCallComplete");
    // The call's id comes first and the JSON after it, as in call-1{"code":0,"err":""}. An empty
    // text means that the page got no answer.
    return replies.empty() ? "" : replies[0].text(1) + replies[0].text(0);
  }
};

TEST_F(WebViewTest, PageBuysWithCoinsAndWithMoney) {
  // Both arguments come from the login reply, its gameUrl and rotate. The check stands before the
  // first pageCalls(), which would forget the call.
  EXPECT_EQ(javaPart.callsOf("openWebView").at(0).arguments, (std::vector<JavaValue>{"https://game/", 1}));
  EXPECT_NE(targets().at(0).find("sessionid=secret%2Fsession&userid=5000000000"), std::string::npos);
  EXPECT_EQ(pageCalls("getCoin"), R"(call-1{"code":0,"err":"无","coin":30})");
  EXPECT_EQ(pageCalls("unheardOf"), "");

  // The page gets no answer to payInCoin itself. The server's message goes into a dialog, and the
  // answer follows with confirmBuy.
  serve("/coin/prepay", R"({"code":0,"msg":"买吗？"})");
  EXPECT_EQ(pageCalls("payInCoin", R"({"prepayId":"p&1"})"), "");
  EXPECT_EQ(javaPart.callsOf("showDialog").at(0).text(0), "买吗？");
  // A refused payment hands the server's reply to the page unchanged and keeps the prepayId, so
  // the next confirmBuy can succeed with it.
  serve("/coin/pay", R"({"code":3,"clientId":"secret-client"})");
  EXPECT_EQ(pageCalls("confirmBuy"), R"(call-1{"code":3,"clientId":"secret-client"})");
  serve("/coin/pay", R"({"code":0,"newCoin":12})");
  EXPECT_EQ(pageCalls("confirmBuy"), R"(call-1{"code":0,"err":""})");
  // The ampersand in p&1 must be escaped as %26, or the server would read it as the start of
  // another parameter.
  EXPECT_EQ(targets().back(), "/sdk/v1/coin/pay?clientId=secret-client&prepayId=p%261");
  EXPECT_EQ(getModel<LMVUserModel>().getMyUserInfo().coins, 12);

  // A reply that is no JSON leaves the page without an answer and does not stop the next attempt.
  serve("/money/pay", "<html>");
  EXPECT_EQ(pageCalls("payInRMB", "[]"), "");
  serve("/money/pay", R"({"code":0,"orderid":"o","productid":"p"})");
  EXPECT_EQ(pageCalls("payInRMB"), R"(call-1{"code":0,"err":""})");
  EXPECT_EQ(javaPart.callsOf("doSdkPay").at(0).arguments, (std::vector<JavaValue>{"o", "0", "p"}));
  EXPECT_EQ(log().find("secret"), std::string::npos);
}

TEST_F(WebViewTest, ThreeMinutesInThePartnersGameCompleteItsTaskOnce) {
  const Heard reported(EVT_POST_TASKINFOR);
  // Returns the reports counted since the test began, not those of this visit alone.
  const auto playFor = [&](double seconds) {
    openGame();
    clock->advance(seconds);
    EXPECT_TRUE(X5WebViewUtil::getInstance()->closeWebView());
    return reported.count();
  };
  X5WebViewUtil::getInstance()->setPartnerTaskId(42);
  // The limit is inclusive: 179 seconds report nothing, 180 seconds report the task, and another
  // 180 leave the count at one.
  EXPECT_EQ(playFor(179), 0);
  EXPECT_EQ(playFor(180), 1);
  EXPECT_EQ(playFor(180), 1);
  EXPECT_EQ(reported.payloads.at(0).taskid, 42);
  EXPECT_FALSE(X5WebViewUtil::getInstance()->closeWebView());
}

}  // namespace
}  // namespace quorvel
