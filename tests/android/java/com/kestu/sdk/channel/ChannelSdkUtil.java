package com.kestu.sdk.channel;

import quorvel.jnitest.Calls;

/** Stands for the channel SDK. */
public final class ChannelSdkUtil {
  private ChannelSdkUtil() {}

  public static void doSdkLogin() {
    Calls.answer("ChannelSdkUtil.doSdkLogin", null);
  }

  public static void doGetVerifiedInfo() {
    Calls.answer("ChannelSdkUtil.doGetVerifiedInfo", null);
  }

  public static void doSdkSwitchAccount() {
    Calls.answer("ChannelSdkUtil.doSdkSwitchAccount", null);
  }

  public static void doSdkQuit() {
    Calls.answer("ChannelSdkUtil.doSdkQuit", null);
  }

  public static String getAppid() {
    return Calls.answer("ChannelSdkUtil.getAppid", "channel-app");
  }

  public static void doSdkPay(String orderId, String count, String productId) {
    Calls.answer("ChannelSdkUtil.doSdkPay", null, orderId, count, productId);
  }

  public static native void onPayComplete();

  public static native void onLoginComplete(String token, String ssoid);

  public static native void onLoginError(String message);

  public static native void onVerifiedResult(int state);
}
