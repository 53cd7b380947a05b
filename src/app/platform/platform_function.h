#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/core/event.h"
#include "app/core/scene_id.h"

namespace quorvel {

struct KKWECHATAUTH;

// The services of the Java part. One that is missing does nothing and yields false, 0 or an empty text.
// Engine thread only; slow results come back as events.
struct PlatformFunction {
  enum SocialPlatform : int { kWeChatFriends = 1, kWeChatMoments = 2, kQQ = 3, kQQSpace = 4 };
  using Order = std::map<std::string, std::string>;

  // Analytics. The reports carry the device id that start-up tells them where to find; none before.
  static void setReportsDeviceId(std::function<std::string()> deviceId);
  static void doReportPageEvent(const std::string& event, const std::string& extra1 = {},
                                const std::string& extra2 = {}, const std::string& extra3 = {});
  static void doReportClickEvent(const std::string& name);

  // The screen.
  static SCREENDIR getScreenDir();
  static void doScreenChange(SCREENDIR direction);
  static bool hasNotch();

  // The device.
  static float getBatteryLevel();  // 0 to 1
  static int getNetType();         // 0 is no connection
  static bool isEmulator();
  static bool isMusicActive();  // in another app
  static void shake();
  static void copyText(const std::string& text);
  static std::string getCopyText();
  static void exitGame();
  static void addLocalNotification(const std::string& text, const std::string& title, int64_t seconds,
                                   const std::string& ticker);
  static void removeAllLocalNotification();

  // Pictures. The folders end in "/".
  static std::string getSaveWritePath();
  static std::string getSaveSpritePath();
  static void onSaveImage(const std::string& path);
  static bool checkStoragePermissions();
  static void requestStoragePermissions();
  static void setPermissionsCanShowTip(bool show);

  // Other apps and pages.
  static void openURL(const std::string& url);
  static bool canOpenApplication(const std::string& package);
  static bool joinQQGroup(const std::string& key);
  static void openSetting();
  static void showComment();
  static bool openWeChat();
  static bool isInstallWeChat();
  static void showFeedBack();

  // Privacy.
  static void setPrivacyVersion(const std::string& version);
  static void setPrivacyFlag(bool agreed);
  static void showPrivacyAgreement();
  static void showPrivacyGuide();
  static void showPrivacyGuideChildren();

  // Sharing. `resultEvent`, which may be empty, comes back in EVT_SHARE_RESULT. A link's share raises
  // NTF_SHARE_STARTED as it leaves.
  static void share(SocialPlatform platform, const std::string& link, const std::string& text, const std::string& title,
                    std::string_view resultEvent, int taskId);
  static void shareWechatMiniGame(SocialPlatform platform, const std::string& link, const std::string& text,
                                  const std::string& title, std::string_view resultEvent, int taskId);
  static void shareImage(SocialPlatform platform, const std::string& link, const std::string& imagePath, int taskId,
                         std::string_view resultEvent);

  // Logging in and paying.
  static void doWeChatAuth(Event<KKWECHATAUTH> resultEvent);
  static void channelSdkLogin();
  static void channelGetVerifiedInfo();
  static void channelSdkSwitchAccount();
  static void channelSdkQuit();
  static std::string getAppid();
  // The order has "orderid", "count" and "productid". The channel chooses the way to pay itself.
  static void startPay(const Order& order, int payType);

  // Updates.
  static void doManualCheckUpdate();
  static void doManualUpdate();

  // The link with which the app was opened.
  static void onSaveSchemesData(std::string path, std::string data);
  static std::string getSchemePath();
  static std::string getSchemeData();

  // Android has nothing to do for these.
  static void addScreenshotNotification() {}
  static void doAppleLogin() {}
};

}  // namespace quorvel
