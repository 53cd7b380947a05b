/*
 * Plays the part of the phone's Java side on a desktop: the game's calls are looked up by class
 * path and method name in a table of C++ functions. The constructor fills that table through the
 * define functions, and call only reads it. Results that a phone delivers later, such as a login,
 * a share or a turned screen, go back to the game through the java callbacks, some at once and
 * shares that succeed after a delay.
 */
#include "desktop/desktop_java_part.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <random>
#include <ranges>
#include <string_view>
#include <vector>

#include "app/platform/java_callbacks.h"
#include "app/util/codecs.h"
#include "app/util/reader_writer.h"
#include "app/util/settings.h"
#include "desktop/quit_question.h"
#include "engine/backend/browser.h"
#include "engine/backend/window.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "engine/draw/texture.h"
#include "engine/scene/stage.h"
#include "widgets/web_panel.h"

namespace quorvel {
namespace {

using namespace java;

constexpr int kWifi = 1;
constexpr int kVerifiedAdult = 1;

// Versions are compared number by number, a missing or unreadable one counting as 0: 2.0.10 is newer than 2.0.9.
bool isNewerVersion(std::string_view candidate, std::string_view current) {
  const auto numbers = [](std::string_view version) {
    std::vector<int> parts;
    for (const auto part : std::views::split(version, '.')) {
      int number = 0;
      std::from_chars(part.data(), part.data() + part.size(), number);
      parts.push_back(number);
    }
    return parts;
  };
  std::vector<int> newer = numbers(candidate), older = numbers(current);
  const std::size_t length = std::max(newer.size(), older.size());
  // Vectors compare element by element and a longer one wins a tie, so without the padding 2.1.0
  // would count as newer than 2.1. Padded, both are 2, 1, 0 and neither is newer. An empty version
  // becomes all zeros.
  newer.resize(length);
  older.resize(length);
  return newer > older;
}

// Each data folder is a device of its own. The id is a credential, so it does not come from the game's seeds.
std::string deviceId() {
  constexpr const char* kKey = "desktop_device_id";
  std::string id = util::LMVReaderWriter::LoadCredential(kKey);
  if (!id.empty()) return id;
  std::random_device entropy;
  // Each draw gives 32 bits, padded to eight hex digits, so the id always has 32 characters. It is
  // saved before it is returned, so that later calls and later runs find the same one.
  id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
  util::LMVReaderWriter::SaveCredential(kKey, id);
  return id;
}

// Both values are derived from the device id alone, so a data folder logs in as the same user each
// time, even after a switch of account.
void logInToChannel() { onLoginComplete(MD5("token" + deviceId()).toString(), MD5("user" + deviceId()).toString()); }

std::string pictureFolder() {
  // The path has no closing slash; whoever appends a file name adds it, as takeScreenshot does.
  const std::string folder = files::writableFolder() + "pictures";
  files::makeFolders(folder);
  return folder;
}

}  // namespace

DesktopJavaPart::DesktopJavaPart(Window* window, bool portrait, DesktopTrials trials)
    : window_(window), portrait_(portrait), trials_(std::move(trials)) {
  defineDevice();
  defineSdks();
  defineShares();
  defineWebView();
}

JavaValue DesktopJavaPart::call(const JavaCall& call) {
  // An undefined method gives an empty JavaValue and no error.
  const auto method = methods_.find({call.classPath, call.method});
  return method == methods_.end() ? JavaValue() : method->second(call);
}

// `function` may leave out the call, and may return nothing.
template <class Function>
void DesktopJavaPart::define(const char* classPath, const char* name, Function function) {
  // Wraps the function one step at a time until it takes a call and returns a value.
  // logInToChannel has neither, so it passes through all three branches: first it gains the
  // parameter, then the empty JavaValue, and then it is stored. This test must come first, because
  // asking for the result of a call with a JavaCall does not compile for a function without
  // parameters.
  if constexpr (std::is_invocable_v<Function>) {
    define(classPath, name, [function](const JavaCall&) { return function(); });
  } else if constexpr (std::is_void_v<std::invoke_result_t<Function, const JavaCall&>>) {
    define(classPath, name, [function](const JavaCall& call) { return function(call), JavaValue(); });
  } else {
    methods_[{classPath, name}] = function;
  }
}

void DesktopJavaPart::takeScreenshot() const {
  const std::optional<Image> screen = stage().capture();
  // The game hears of the screenshot only once the file has been written, since it goes on to look
  // for it there.
  if (!screen || !screen->saveJpeg(pictureFolder() + "/LmvScreenShot.jpg"))
    return logWarning("cannot take a screenshot");
  screenShotComplete();
}

void DesktopJavaPart::defineDevice() {
  define(kSysUtil, "rtnObject", [] { return JavaObject{}; });
  define(kSysUtil, "getMobileID", deviceId);
  define(kSysUtil, "getVersionName", [] { return CLIENT_VERSION; });
  define(kSysUtil, "getBuildModel", [] { return std::string("desktop"); });
  define(kSysUtil, "getConnectedType", [] { return kWifi; });
  // The same coding as the argument of doScreenChange: 1 is portrait.
  define(kActivity, "getScreenDir", [this] { return portrait_ ? 1 : 0; });
  define(kActivity, "doScreenChange", [this](const JavaCall& call) { turn(call.integer(0) == 1); });
  define(kPlatformFunction, "getBatteryLevel", [] { return 1.0f; });
  define(kPlatformFunction, "copyText", [this](const JavaCall& call) {
    // The cast gives the lambda a void return type on both paths, which is what sends it through
    // the void branch of define.
    if (!window_) return void(clipboard_ = call.text(0));
    window_->setClipboard(call.text(0));
  });
  define(kPlatformFunction, "getCopyText", [this] { return window_ ? window_->clipboard() : clipboard_; });
  define(kPlatformFunction, "openURL", [](const JavaCall& call) { openInBrowser(call.text(0)); });
  define(kPlatformFunction, "getSaveWritePath", pictureFolder);
  define(kPlatformFunction, "getSaveSpritePath", pictureFolder);
  // A desktop grants the app its own folders.
  define(kPermissions, "checkStoragePermissions", [] { return true; });
  define(kPlatformFunction, "exitGame", [] { stage().quit(); });
}

void DesktopJavaPart::defineSdks() {
  define(kChannelSdk, "getAppid", [] { return std::string("desktop"); });
  define(kChannelSdk, "doSdkLogin", logInToChannel);
  define(kChannelSdk, "doSdkSwitchAccount", logInToChannel);
  define(kChannelSdk, "doGetVerifiedInfo", [] { onVerifiedResult(kVerifiedAdult); });
  define(kChannelSdk, "doSdkQuit", &QuitQuestionDialog::ask);
  // No money moves; whether anything is delivered is for the server to say.
  define(kChannelSdk, "doSdkPay", onPayComplete);
  define(kPlatformFunction, "doWeChatAuth", [] { onAuthFinish("", "", "", true); });
  // As a store does, the check finds only a version newer than the app's own.
  if (isNewerVersion(trials_.updateVersion, CLIENT_VERSION)) {
    // Defined only when there is something to find; otherwise the call comes back empty and no
    // callback follows. The choice is made once, in the constructor, so trials_ must be set by
    // then.
    define(kCheckUpdate, "doManualCheckUpdate",
           [this] { onCheckVersionUpdateResult(trials_.updateVersion, "修复了已知问题，体验更流畅。"); });
  }
}

void DesktopJavaPart::defineShares() {
  define(kPlatformFunction, "shareImage", [this] { reportShare(0); });
  for (const char* share : {"share", "shareMiniGame"}) {
    // The task id is the fifth argument. Text that is not a number gives 0, the id that shareImage
    // uses.
    define(kPlatformFunction, share, [this](const JavaCall& call) { reportShare(std::atoi(call.text(4).c_str())); });
  }
}

// As a phone reports the player's return from the social app.
void DesktopJavaPart::reportShare(int taskId) {
  // This tests whether a delay was given, not its value, so a delay of 0 seconds still succeeds.
  if (!trials_.sharesSucceedAfter) return onShareResult(false, taskId);
  // The counter gives each share a key of its own, share 1, share 2 and so on, so shares that
  // overlap are told apart.
  scheduler().once(this, fmt::format("share {}", ++shares_), *trials_.sharesSucceedAfter,
                   [taskId](float) { onShareResult(true, taskId); });
}

void DesktopJavaPart::defineWebView() {
  define(kWebView, "openWebView", [this](const JavaCall& call) {
    // Removes the panel that is still open, so that webPanel_ can follow the new one. The scene
    // owns the panel; the weak pointer expires with it.
    closeWebPanel();
    webPanel_ = stage().scene()->add(createWebPanel(call.text(0), [] { onPageCall("closeWeb", "{}", ""); }));
  });
  define(kWebView, "closeWebView", [this] { closeWebPanel(); });
}

void DesktopJavaPart::closeWebPanel() {
  if (const NodePtr panel = webPanel_.lock()) panel->removeFromParent();
}

void DesktopJavaPart::turn(bool portrait) {
  // Set before the game is told, so that a getScreenDir call made in response already gives the
  // new direction.
  portrait_ = portrait;
  if (window_) window_->reshape(portrait);
  onScreenChangeEnd(portrait);
}

}  // namespace quorvel
