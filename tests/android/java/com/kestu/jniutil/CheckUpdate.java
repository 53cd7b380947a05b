package com.kestu.jniutil;

import quorvel.jnitest.Calls;

/** Stands for the Java part's update check. */
public final class CheckUpdate {
  private CheckUpdate() {}

  public static void doManualCheckUpdate() {
    Calls.answer("CheckUpdate.doManualCheckUpdate", null);
  }

  public static void doManualUpdate() {
    Calls.answer("CheckUpdate.doManualUpdate", null);
  }

  public static native void onCheckVersionUpdateResult(String versionName, String updateLog);
}
