package quorvel.jnitest;

/** A class with a method of the right name and another signature than the game expects. */
public final class Odd {
  private Odd() {}

  public static int getBatteryLevel() {
    return 7;
  }
}
