package com.kestu.jniutil;

import quorvel.jnitest.Calls;

/** Stands for the Java part's platform functions. */
public final class PlatformFunction {
  private PlatformFunction() {}

  public static void openURL(String url) {
    Calls.answer("PlatformFunction.openURL", null, url);
  }

  public static boolean canOpenApplication(String packageName) {
    return Calls.answer("PlatformFunction.canOpenApplication", true, packageName);
  }

  public static float getBatteryLevel() {
    return Calls.answer("PlatformFunction.getBatteryLevel", 0.75f);
  }

  public static void share(int platform, String link, String text, String title, String taskId) {
    Calls.answer("PlatformFunction.share", null, platform, link, text, title, taskId);
  }

  public static void shareMiniGame(int platform, String link, String text, String title, String taskId) {
    Calls.answer("PlatformFunction.shareMiniGame", null, platform, link, text, title, taskId);
  }

  public static void shareImage(int platform, String link, String imagePath) {
    Calls.answer("PlatformFunction.shareImage", null, platform, link, imagePath);
  }

  public static void copyText(String text) {
    Calls.answer("PlatformFunction.copyText", null, text);
  }

  public static String getCopyText() {
    return Calls.answer("PlatformFunction.getCopyText", "clipboard");
  }

  public static boolean joinQQGroup(String key) {
    return Calls.answer("PlatformFunction.joinQQGroup", true, key);
  }

  public static void exitGame() {
    Calls.answer("PlatformFunction.exitGame", null);
  }

  public static void addLocalNotification(String text, String title, long seconds, String ticker) {
    Calls.answer("PlatformFunction.addLocalNotification", null, text, title, seconds, ticker);
  }

  public static void removeAllLocalNotification() {
    Calls.answer("PlatformFunction.removeAllLocalNotification", null);
  }

  public static boolean isEmulator() {
    return Calls.answer("PlatformFunction.isEmulator", true);
  }

  public static void shake() {
    Calls.answer("PlatformFunction.shake", null);
  }

  public static String getSaveWritePath() {
    return Calls.answer("PlatformFunction.getSaveWritePath", "/sdcard/shots");
  }

  public static String getSaveSpritePath() {
    return Calls.answer("PlatformFunction.getSaveSpritePath", "/sdcard/picked");
  }

  public static boolean hasNotch() {
    return Calls.answer("PlatformFunction.hasNotch", true);
  }

  public static void onSaveImage(String path) {
    Calls.answer("PlatformFunction.onSaveImage", null, path);
  }

  public static void doWeChatAuth() {
    Calls.answer("PlatformFunction.doWeChatAuth", null);
  }

  public static boolean isInstallWeChat() {
    return Calls.answer("PlatformFunction.isInstallWeChat", true);
  }

  public static boolean isMusicActive() {
    return Calls.answer("PlatformFunction.isMusicActive", true);
  }

  public static native void onAuthFinish(String accessToken, String refreshToken, String openId, boolean failed);

  public static native void onShareResult(boolean success, int taskId);

  public static native void screenShotComplete();

  public static native void onSaveSchemesData(String path, String data);

  public static native String getUmengAppKey();

  public static native String getUmengChannelId();

  public static native String getWechatAppId();

  public static native String getWechatAppSecret();

  public static native String getQQAppId();

  public static native String getQQAppSecret();

  public static native String getUdeskDomain();

  public static native String getUdeskAppId();

  public static native String getUdeskAppKey();

  public static native String getChannelPackage();

  public static native String getServerHost();

  public static native String getReportEventVersion();
}
