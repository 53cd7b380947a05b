package quorvel.jnitest;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.function.Supplier;

/** What the stand-ins for the Java part were asked, on which thread, and what they are to answer. */
public final class Calls {
  /** One call: "Class.method" and its arguments. */
  public record Call(String method, List<Object> arguments, Thread thread) {}

  /** An answer of null, which a map cannot hold. */
  public static final Object NULL = new Object();

  private static final List<Call> calls = new ArrayList<>();
  private static final Map<String, Object> answers = new ConcurrentHashMap<>();
  private static final List<WeakReference<String>> handedOut = new ArrayList<>();
  private static volatile boolean keepingTexts;

  private Calls() {}

  /** Notes the call and gives the scripted answer, or throws it, or runs it, or gives the fallback. */
  @SuppressWarnings("unchecked")
  public static <T> T answer(String method, T fallback, Object... arguments) {
    synchronized (calls) {
      calls.add(new Call(method, Arrays.asList(arguments), Thread.currentThread()));
    }
    final Object answer = answers.getOrDefault(method, fallback);
    if (answer instanceof RuntimeException thrown) throw thrown;
    if (answer instanceof Supplier<?> body) return (T) body.get();
    if (answer == NULL) return null;
    if (answer instanceof String text && keepingTexts) {
      final String fresh = new String(text.toCharArray());
      synchronized (handedOut) {
        handedOut.add(new WeakReference<>(fresh));
      }
      return (T) fresh;
    }
    return (T) answer;
  }

  public static void script(String method, Object answer) {
    answers.put(method, answer);
  }

  public static void forget() {
    synchronized (calls) {
      calls.clear();
    }
    answers.clear();
    synchronized (handedOut) {
      handedOut.clear();
    }
  }

  public static List<Call> of(String method) {
    synchronized (calls) {
      return calls.stream().filter(call -> call.method().equals(method)).toList();
    }
  }

  /** From now on each text answered is a new string, watched by a weak reference. */
  public static void keepTexts(boolean keep) {
    keepingTexts = keep;
  }

  public static int textsHandedOut() {
    synchronized (handedOut) {
      return handedOut.size();
    }
  }

  public static long textsStillReachable() {
    synchronized (handedOut) {
      return handedOut.stream().filter(reference -> reference.get() != null).count();
    }
  }
}
