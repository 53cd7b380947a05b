package com.kestu.lumvarhd;

import quorvel.jnitest.Calls;

/** Stands for the activity. */
public final class AppActivity {
  private AppActivity() {}

  public static void doScreenChange(int direction) {
    Calls.answer("AppActivity.doScreenChange", null, direction);
  }

  public static int getScreenDir() {
    return Calls.answer("AppActivity.getScreenDir", 0);
  }

  public static native int getSceneDirectionKey();

  public static native void onScreenChangeEnd(boolean done);

  public static native void onPromptChange();

  public static native void onX5OpenShop();
}
