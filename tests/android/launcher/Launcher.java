import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Path;

/**
 * Loads the tests, and the classes that stand for the Java part, through a class loader of their own, as an app's
 * classes are loaded: the system's loader knows none of them. Arguments: their folder and the library to test.
 */
public final class Launcher {
  private Launcher() {}

  public static void main(String[] arguments) throws Exception {
    final URL classes = Path.of(arguments[0]).toUri().toURL();
    try (URLClassLoader loader = new URLClassLoader(new URL[] {classes}, ClassLoader.getPlatformClassLoader())) {
      final Class<?> tests = loader.loadClass("quorvel.jnitest.AdapterTests");
      final Object failed = tests.getMethod("run", String.class).invoke(null, arguments[1]);
      System.exit((Integer) failed == 0 ? 0 : 1);
    }
  }
}
