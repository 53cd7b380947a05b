package com.kestu.lumvarhd;

import quorvel.jnitest.Calls;

/** Stands for the permission prompts. */
public final class PermissionsUtil {
  private PermissionsUtil() {}

  public static boolean checkStoragePermissions() {
    return Calls.answer("PermissionsUtil.checkStoragePermissions", true);
  }

  public static void requestStoragePermissions() {
    Calls.answer("PermissionsUtil.requestStoragePermissions", null);
  }

  public static void setPermissionsCanShowTip(boolean show) {
    Calls.answer("PermissionsUtil.setPermissionsCanShowTip", null, show);
  }

  public static native void onShowPermissTip(String description, int type);
}
