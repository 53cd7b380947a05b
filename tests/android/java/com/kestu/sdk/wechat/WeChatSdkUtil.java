package com.kestu.sdk.wechat;

/** Stands for the WeChat SDK, which the game knows only by its callback. */
public final class WeChatSdkUtil {
  private WeChatSdkUtil() {}

  public static native void onPayComplete();
}
