package quorvel.jnitest;

/** The game's engine on a native thread of its own, which the adapter attaches when it first calls Java. */
final class Engine {
  private Engine() {}

  /** Starts the app as the tests start it, with the adapter for its Java part. */
  static native void start();

  static native void stop();

  /** Runs one operation of the game's side of the bridge on the engine thread, and gives what it returned. */
  static native String run(String operation, String... arguments);

  /**
   * The events raised since last asked, after a frame has run the calls handed to the engine thread: one line each,
   * the name, its payload and "@engine" or "@other" for the thread that raised it.
   */
  static native String[] events();

  /** While held, the engine thread runs operations but no frames. */
  static native void hold(boolean held);

  /** What the game has logged. */
  static native String log();
}
