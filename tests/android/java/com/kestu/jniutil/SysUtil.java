package com.kestu.jniutil;

import quorvel.jnitest.Calls;

/** Stands for the Java part's system utilities. Two of its queries go to the object that rtnObject hands out. */
public final class SysUtil {
  private static final SysUtil instance = new SysUtil();

  private SysUtil() {}

  public static Object rtnObject() {
    return Calls.answer("SysUtil.rtnObject", instance);
  }

  public static String getMobileID() {
    return Calls.answer("SysUtil.getMobileID", "device-0123456789");
  }

  public String getVersionName() {
    return Calls.answer("SysUtil.getVersionName", "2.0.9", this);
  }

  public String getBuildModel() {
    return Calls.answer("SysUtil.getBuildModel", "test phone", this);
  }

  public static int getConnectedType() {
    return Calls.answer("SysUtil.getConnectedType", 2);
  }

  public static void doOpenSetting() {
    Calls.answer("SysUtil.doOpenSetting", null);
  }

  public static void doOpenComment() {
    Calls.answer("SysUtil.doOpenComment", null);
  }

  public static boolean openWeChat() {
    return Calls.answer("SysUtil.openWeChat", true);
  }

  public static void reportPageEvent(
      String event, String extra1, String extra2, String extra3, String deviceId, String userId) {
    Calls.answer("SysUtil.reportPageEvent", null, event, extra1, extra2, extra3, deviceId, userId);
  }

  public static void reportClickEvent(String event, String deviceId, String userId) {
    Calls.answer("SysUtil.reportClickEvent", null, event, deviceId, userId);
  }
}
