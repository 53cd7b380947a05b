package com.kestu.sdk.x5;

import quorvel.jnitest.Calls;

/** Stands for the web view, and hands on the calls of its pages. */
public final class X5WebViewUtil {
  private X5WebViewUtil() {}

  public static void openWebView(String url, int rotate) {
    Calls.answer("X5WebViewUtil.openWebView", null, url, rotate);
  }

  public static void closeWebView() {
    Calls.answer("X5WebViewUtil.closeWebView", null);
  }

  public static void openCoinShop() {
    Calls.answer("X5WebViewUtil.openCoinShop", null);
  }

  public static void showWebView() {
    Calls.answer("X5WebViewUtil.showWebView", null);
  }

  public static void showDialog(String message) {
    Calls.answer("X5WebViewUtil.showDialog", null, message);
  }

  public static void callJs(String function, String json) {
    Calls.answer("X5WebViewUtil.callJs", null, function, json);
  }

  public static void onPageCallComplete(String json, String callId) {
    Calls.answer("X5WebViewUtil.onPageCallComplete", null, json, callId);
  }

  public static native void onPageCall(String name, String data, String callId);
}
