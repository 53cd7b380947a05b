package com.kestu.sdk.launcher;

import quorvel.jnitest.Calls;

/** Stands for the Java part's privacy pages. */
public final class KestuLauncherUtil {
  private KestuLauncherUtil() {}

  public static void setPrivacyVersion(String version) {
    Calls.answer("KestuLauncherUtil.setPrivacyVersion", null, version);
  }

  public static void setPrivacyFlag(int agreed) {
    Calls.answer("KestuLauncherUtil.setPrivacyFlag", null, agreed);
  }

  public static void showPrivacyAgreement() {
    Calls.answer("KestuLauncherUtil.showPrivacyAgreement", null);
  }

  public static void showPrivacyGuide() {
    Calls.answer("KestuLauncherUtil.showPrivacyGuide", null);
  }

  public static void showPrivacyGuideChildren() {
    Calls.answer("KestuLauncherUtil.showPrivacyGuideChildren", null);
  }
}
