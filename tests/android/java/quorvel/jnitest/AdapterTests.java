package quorvel.jnitest;

import com.kestu.jniutil.CheckUpdate;
import com.kestu.jniutil.PlatformFunction;
import com.kestu.lumvarhd.AppActivity;
import com.kestu.lumvarhd.PermissionsUtil;
import com.kestu.sdk.channel.ChannelSdkUtil;
import com.kestu.sdk.wechat.WeChatSdkUtil;
import com.kestu.sdk.x5.X5WebViewUtil;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Objects;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.function.Supplier;

/** The adapter between the game and its Java part, driven from Java as the phone's Java part drives it. */
public final class AdapterTests {
  private static final String EMOJI = "中文😀";
  private static final String DEVICE = "device-0123456789";

  private static int passed;
  private static int failed;

  private AdapterTests() {}

  /** Runs every test and says how many failed. */
  public static int run(String library) throws Exception {
    System.load(Path.of(library).toAbsolutePath().toString());
    // A callback before the engine runs waits for it.
    inThread(() -> AppActivity.onPromptChange());
    Engine.start();
    test("a callback that came before the start arrives once it runs", AdapterTests::callbackBeforeTheStart);
    test("every call reaches its Java method and brings back its answer", AdapterTests::callsReachTheirMethods);
    test("texts cross both ways unchanged, and broken ones as U+FFFD", AdapterTests::textsCross);
    test("a missing class or method, another signature and a throw give the default", AdapterTests::failures);
    test("the utility queries reject null objects and short ids", AdapterTests::utilityQueries);
    test("a returned object keeps one handle", AdapterTests::objectHandles);
    test("callbacks raise their events on the engine thread", AdapterTests::callbacksArriveOnTheEngineThread);
    test("the getters answer on the calling thread", AdapterTests::gettersAnswerAtOnce);
    test("a page's call is answered on the engine thread", AdapterTests::pageCalls);
    test("a callback inside a call runs after the call", AdapterTests::callbackInsideACall);
    test("callbacks from many threads at once all arrive", AdapterTests::manyThreads);
    test("texts answered by 100,000 calls can all be collected", AdapterTests::referencesAreReleased);
    test("the thread that the adapter attached leaves when it ends", AdapterTests::shutdown);
    System.out.println(passed + " passed, " + failed + " failed");
    return failed;
  }

  // The frame of the tests.

  private interface Body {
    void run() throws Exception;
  }

  private static void test(String name, Body body) {
    Calls.forget();
    try {
      body.run();
      ++passed;
    } catch (Throwable problem) {
      ++failed;
      System.out.println("FAILED: " + name);
      problem.printStackTrace(System.out);
    } finally {
      Engine.hold(false);
    }
  }

  private static void expect(Object expected, Object actual, String what) {
    if (!Objects.equals(expected, actual)) {
      throw new AssertionError(what + ": expected <" + expected + "> but was <" + actual + ">");
    }
  }

  private static void expect(boolean condition, String what) {
    if (!condition) throw new AssertionError(what);
  }

  private static void inThread(Runnable body) throws InterruptedException {
    final Thread thread = new Thread(body, "java part");
    thread.start();
    thread.join();
  }

  private static List<String> events() {
    return Arrays.asList(Engine.events());
  }

  private static Calls.Call onlyCall(String method) {
    final List<Calls.Call> calls = Calls.of(method);
    expect(1, calls.size(), "calls of " + method);
    return calls.get(0);
  }

  // The tests.

  private static void callbackBeforeTheStart() {
    expect(List.of("NTF_PROMPT_SCREEN_CHANGE @engine"), events(), "events");
  }

  /** One operation of the game's side, the Java method it must reach, with what, and the answer that comes back. */
  private record Row(String operation, List<String> given, String method, List<Object> passed, String answer) {}

  private static Row row(String operation, List<String> given, String method, List<Object> passed, String answer) {
    return new Row(operation, given, method, passed, answer);
  }

  private static Row row(String operation, String method) {
    return new Row(operation, List.of(), method, List.of(), "");
  }

  private static void callsReachTheirMethods() {
    final String pf = "PlatformFunction.";
    final String sys = "SysUtil.";
    final String channel = "ChannelSdkUtil.";
    final String web = "X5WebViewUtil.";
    final List<Row> rows = List.of(
        row("openURL", List.of("https://h/" + EMOJI), pf + "openURL", List.of("https://h/" + EMOJI), ""),
        row("setPrivacyVersion", List.of("3"), "KestuLauncherUtil.setPrivacyVersion", List.of("3"), ""),
        row("setPrivacyFlag", List.of("true"), "KestuLauncherUtil.setPrivacyFlag", List.of(1), ""),
        row("showPrivacyAgreement", "KestuLauncherUtil.showPrivacyAgreement"),
        row("showPrivacyGuide", "KestuLauncherUtil.showPrivacyGuide"),
        row("showPrivacyGuideChildren", "KestuLauncherUtil.showPrivacyGuideChildren"),
        row("canOpenApplication", List.of("com.tarvek.market"), pf + "canOpenApplication",
            List.of("com.tarvek.market"), "true"),
        row("getBatteryLevel", List.of(), pf + "getBatteryLevel", List.of(), "0.75"),
        row("share", List.of("3", "link", "text", "title", "EVT_AFTER", "12"), pf + "share",
            List.of(3, "link", "text", "title", "12"), ""),
        row("shareWechatMiniGame", List.of("1", "link", "text", "title", "EVT_AFTER", "-4"), pf + "shareMiniGame",
            List.of(1, "link", "text", "title", "-4"), ""),
        row("shareImage", List.of("2", "link", "/shot.jpg", "9", "EVT_AFTER"), pf + "shareImage",
            List.of(2, "link", "/shot.jpg"), ""),
        row("copyText", List.of(EMOJI), pf + "copyText", List.of(EMOJI), ""),
        row("getCopyText", List.of(), pf + "getCopyText", List.of(), "clipboard"),
        row("joinQQGroup", List.of("key"), pf + "joinQQGroup", List.of("key"), "true"),
        row("getNetType", List.of(), sys + "getConnectedType", List.of(), "2"),
        row("openSetting", sys + "doOpenSetting"),
        row("showComment", sys + "doOpenComment"),
        row("openWeChat", List.of(), sys + "openWeChat", List.of(), "true"),
        row("doManualCheckUpdate", "CheckUpdate.doManualCheckUpdate"),
        row("doManualUpdate", "CheckUpdate.doManualUpdate"),
        row("channelSdkLogin", channel + "doSdkLogin"),
        row("channelGetVerifiedInfo", channel + "doGetVerifiedInfo"),
        row("channelSdkSwitchAccount", channel + "doSdkSwitchAccount"),
        row("channelSdkQuit", channel + "doSdkQuit"),
        row("getAppid", List.of(), channel + "getAppid", List.of(), "channel-app"),
        row("startPay", List.of("productid", "p1", "orderid", "o1"), channel + "doSdkPay", List.of("o1", "", "p1"), ""),
        row("exitGame", pf + "exitGame"),
        row("addLocalNotification", List.of("text", "title", "5000000000", "ticker"), pf + "addLocalNotification",
            List.of("text", "title", 5000000000L, "ticker"), ""),
        row("removeAllLocalNotification", pf + "removeAllLocalNotification"),
        row("isEmulator", List.of(), pf + "isEmulator", List.of(), "true"),
        row("shake", pf + "shake"),
        row("getSaveWritePath", List.of(), pf + "getSaveWritePath", List.of(), "/sdcard/shots/"),
        row("getSaveSpritePath", List.of(), pf + "getSaveSpritePath", List.of(), "/sdcard/picked/"),
        row("hasNotch", List.of(), pf + "hasNotch", List.of(), "true"),
        row("onSaveImage", List.of("/shot.jpg"), pf + "onSaveImage", List.of("/shot.jpg"), ""),
        row("doWeChatAuth", pf + "doWeChatAuth"),
        row("isInstallWeChat", List.of(), pf + "isInstallWeChat", List.of(), "true"),
        row("isMusicActive", List.of(), pf + "isMusicActive", List.of(), "true"),
        row("doReportPageEvent", List.of("进入进度条页面", "a", "", EMOJI), sys + "reportPageEvent",
            List.of("进入进度条页面", "a", "", EMOJI, DEVICE, ""), ""),
        row("doReportClickEvent", List.of("点击"), sys + "reportClickEvent", List.of("点击", DEVICE, ""), ""),
        row("doScreenChange", List.of("1"), "AppActivity.doScreenChange", List.of(1), ""),
        row("getScreenDir", List.of(), "AppActivity.getScreenDir", List.of(), "0"),
        row("checkStoragePermissions", List.of(), "PermissionsUtil.checkStoragePermissions", List.of(), "true"),
        row("requestStoragePermissions", "PermissionsUtil.requestStoragePermissions"),
        row("setPermissionsCanShowTip", List.of("true"), "PermissionsUtil.setPermissionsCanShowTip", List.of(true),
            ""),
        row("openWebView", List.of("https://h5/" + EMOJI, "1"), web + "openWebView",
            List.of("https://h5/" + EMOJI, 1), ""),
        row("closeWebView", List.of(), web + "closeWebView", List.of(), "true"),
        row("openCoinShop", web + "openCoinShop"),
        row("closeCoinShop", web + "showWebView"),
        row("showDialog", List.of("确认"), web + "showDialog", List.of("确认"), ""),
        row("callJs", List.of("coinNumChange", "{\"newCoin\":3}"), web + "callJs",
            List.of("coinNumChange", "{\"newCoin\":3}"), ""),
        row("onPageCallComplete", List.of("{}", "7"), web + "onPageCallComplete", List.of("{}", "7"), ""),
        row("GetMobileID", List.of(), sys + "getMobileID", List.of(), "true " + DEVICE),
        row("GetVersionName", List.of(), sys + "getVersionName", List.of(), "true 2.0.9"),
        row("GetBuildModel", List.of(), sys + "getBuildModel", List.of(), "true test phone"));
    // No frame runs, so nothing but the operation calls Java.
    Engine.hold(true);
    for (final Row row : rows) {
      Calls.forget();
      final String answer = Engine.run(row.operation(), row.given().toArray(new String[0]));
      final List<Calls.Call> calls = Calls.of(row.method());
      expect(1, calls.size(), row.operation() + " reaches " + row.method());
      final List<Object> passed = new ArrayList<>(calls.get(0).arguments());
      if (row.method().startsWith(sys + "get") && !passed.isEmpty()) passed.remove(0);  // the utility object
      expect(row.passed(), passed, row.operation() + " passes");
      expect(row.answer(), answer, row.operation() + " answers");
      expect("engine", calls.get(0).thread().getName(), row.operation() + " runs on");
    }
  }

  private static void textsCross() {
    Engine.hold(true);
    final String[] given = {EMOJI, "a\uD800b", "\uDC00", "", null};
    final String[] received = {EMOJI, "a\uFFFDb", "\uFFFD", "", ""};
    for (int index = 0; index < given.length; ++index) {
      Calls.script("PlatformFunction.getCopyText", given[index] == null ? Calls.NULL : given[index]);
      expect(received[index], Engine.run("getCopyText"), "the clipboard holding " + given[index]);
    }
    // Ours: 中, a byte that starts nothing, a lead byte without its follower, an encoded surrogate, 😀, a cut 中.
    Engine.run("copyText", EMOJI);
    expect(EMOJI, onlyCall("PlatformFunction.copyText").arguments().get(0), "copied");
    Calls.forget();
    Engine.run("copyBytes", "e4b8ad" + "ff" + "c328" + "eda080" + "f09f9880" + "e4b8");
    expect("中\uFFFD\uFFFD(\uFFFD\uFFFD\uFFFD😀\uFFFD", onlyCall("PlatformFunction.copyText").arguments().get(0),
        "broken UTF-8");

    final String megabyte = "中".repeat(350_000) + "😀";
    Calls.forget();
    Engine.run("copyText", megabyte);
    expect(megabyte, onlyCall("PlatformFunction.copyText").arguments().get(0), "a 1 MB clipboard, copied");
    Calls.script("PlatformFunction.getCopyText", megabyte);
    expect(megabyte, Engine.run("getCopyText"), "a 1 MB clipboard, read");
  }

  private static void failures() {
    Engine.hold(true);
    expect("null", Engine.run("call", "quorvel/jnitest/Missing", "getBatteryLevel", "float"), "a missing class");
    expect("null", Engine.run("call", "com/kestu/jniutil/PlatformFunction", "noSuchMethod", "text"), "a missing method");
    expect("7", Engine.run("call", "quorvel/jnitest/Odd", "getBatteryLevel", "int"), "the odd method itself");
    expect("null", Engine.run("call", "quorvel/jnitest/Odd", "getBatteryLevel", "float"), "another signature");
    Calls.script("PlatformFunction.getSaveWritePath", Calls.NULL);
    expect("/", Engine.run("getSaveWritePath"), "a null folder");

    Calls.script("PlatformFunction.isEmulator", new IllegalStateException("secret argument"));
    Calls.script("PlatformFunction.getCopyText", new UnsupportedOperationException("secret clipboard"));
    Calls.script("ChannelSdkUtil.doSdkLogin", new IllegalStateException("secret login"));
    Calls.script("SysUtil.getConnectedType", new IllegalStateException("secret network"));
    Calls.script("PlatformFunction.getBatteryLevel", new IllegalStateException("secret battery"));
    expect("false", Engine.run("isEmulator"), "a throwing method's answer");
    expect("0", Engine.run("getNetType"), "a throwing method's number");
    expect("0", Engine.run("getBatteryLevel"), "a throwing method's fraction");
    expect("", Engine.run("getCopyText"), "a throwing method's text");
    expect("", Engine.run("channelSdkLogin"), "a throwing method without an answer");
    Calls.forget();
    // Were anything still pending, the next call would fail, and the JVM would warn.
    expect("true", Engine.run("isEmulator"), "the next call");
    expect("clipboard", Engine.run("getCopyText"), "the next text");

    final String log = Engine.log();
    expect(1, count(log, "com/kestu/jniutil/PlatformFunction.isEmulator threw java.lang.IllegalStateException"),
        "lines on the throw in\n" + log);
    expect(1, count(log, "PlatformFunction.getCopyText threw java.lang.UnsupportedOperationException"), "the text");
    expect(1, count(log, "ChannelSdkUtil.doSdkLogin threw java.lang.IllegalStateException"), "the void method");
    expect(0, count(log, "secret"), "messages logged");
    expect(0, count(log, "noSuchMethod") + count(log, "Missing") + count(log, "Odd"), "lines on missing things");
  }

  private static int count(String text, String part) {
    int found = 0;
    for (int at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1)) ++found;
    return found;
  }

  private static void utilityQueries() {
    Engine.hold(true);
    for (final String id : new String[] {"a", "ab", "é"}) {
      Calls.script("SysUtil.getMobileID", id);
      expect("false unchanged", Engine.run("GetMobileID"), "the device id " + id);
    }
    Calls.script("SysUtil.getMobileID", "abc");
    expect("true abc", Engine.run("GetMobileID"), "a three-byte id");
    Calls.script("SysUtil.getMobileID", Calls.NULL);
    expect("false unchanged", Engine.run("GetMobileID"), "a null id");
    expect(5, Calls.of("SysUtil.rtnObject").size(), "utility objects asked for with the ids");

    Calls.forget();
    Calls.script("SysUtil.rtnObject", Calls.NULL);
    expect("false unchanged", Engine.run("GetVersionName"), "the version without a utility object");
    expect("false unchanged", Engine.run("GetBuildModel"), "the model without a utility object");
    expect(0, Calls.of("SysUtil.getVersionName").size() + Calls.of("SysUtil.getBuildModel").size(), "calls on null");
    Calls.forget();
    Calls.script("SysUtil.getVersionName", "");
    expect("false unchanged", Engine.run("GetVersionName"), "an empty version");
  }

  private static void objectHandles() {
    Engine.hold(true);
    final String[] both = Engine.run("rtnObjectTwice").split(", ");
    expect(both[0], both[1], "the handles of one object");
    expect(both[0].startsWith("object "), "a handle: " + both[0]);
    Calls.script("SysUtil.rtnObject", new Object());
    final String[] other = Engine.run("rtnObjectTwice").split(", ");
    expect(other[0], other[1], "the handles of another object");
    expect(!other[0].equals(both[0]), "two objects with one handle");
  }

  private static void callbacksArriveOnTheEngineThread() throws Exception {
    Engine.run("doWeChatAuth");
    Engine.run("share", "1", "link", "text", "title", "EVT_QUERY_SHAREAWARD", "5");
    events();
    Engine.hold(true);
    inThread(() -> {
      PlatformFunction.onAuthFinish("access", EMOJI, null, false);
      PlatformFunction.onAuthFinish("nobody", "asked", "again", false);
      PlatformFunction.onShareResult(true, 5);
      PlatformFunction.screenShotComplete();
      PlatformFunction.onSaveSchemesData("room/123", null);
      AppActivity.onScreenChangeEnd(true);
      AppActivity.onPromptChange();
      AppActivity.onX5OpenShop();
      CheckUpdate.onCheckVersionUpdateResult("3.0", EMOJI);
      WeChatSdkUtil.onPayComplete();
      ChannelSdkUtil.onPayComplete();
      ChannelSdkUtil.onLoginComplete(EMOJI, null);
      ChannelSdkUtil.onLoginError(null);
      ChannelSdkUtil.onVerifiedResult(1);
      PermissionsUtil.onShowPermissTip("存储", 2);
    });
    // Held, the engine has run no frame: nothing has happened yet.
    expect(List.of(), events(), "events before a frame");
    expect("", Engine.run("getSchemePath"), "the scheme before a frame");
    expect(" ", Engine.run("updateInfo"), "the update before a frame");
    Engine.hold(false);
    final List<String> expected = new ArrayList<>(List.of(
        "NTF_WECHAT_LOGIN_AUTH false access " + EMOJI + "  [] @engine",
        "EVT_SHARE_RESULT true 5 [EVT_QUERY_SHAREAWARD] @engine",
        "NTF_SCREENSHOT_DIALOGS @engine",
        "NTF_SCREEN_DIR_CHANGE_COMPLETE true @engine",
        "NTF_PROMPT_SCREEN_CHANGE @engine",
        "NTF_PROMPT_SCREEN_CHANGE @engine",  // the end of a turn raises it too
        "NTF_X5_OPEN_SHOP @engine",
        "EVT_COMMON_CHECK_DELIVER @engine",
        "EVT_COMMON_CHECK_DELIVER @engine",
        "EVT_CHSNNEL_LOGIN " + EMOJI + "  @engine",
        "EVT_CHSNNEL_LOGINERROR [] @engine",
        "EVT_VERIFIED_RESULT 1 @engine",
        "NTF_SHOW_PERMISSTIP [存储] 2 @engine"));
    final List<String> arrived = new ArrayList<>(events());
    expected.sort(null);
    arrived.sort(null);
    expect(expected, arrived, "events");
    expect("room/123", Engine.run("getSchemePath"), "the scheme's path");
    expect("", Engine.run("getSchemeData"), "the scheme's data");
    expect("3.0 " + EMOJI, Engine.run("updateInfo"), "the update");
  }

  private static void gettersAnswerAtOnce() throws Exception {
    final List<String> answers = new ArrayList<>();
    Engine.hold(true);
    inThread(() -> answers.addAll(List.of(
        PlatformFunction.getUmengAppKey(), PlatformFunction.getUmengChannelId(), PlatformFunction.getWechatAppId(),
        PlatformFunction.getWechatAppSecret(), PlatformFunction.getQQAppId(), PlatformFunction.getQQAppSecret(),
        PlatformFunction.getUdeskDomain(), PlatformFunction.getUdeskAppId(), PlatformFunction.getUdeskAppKey(),
        PlatformFunction.getChannelPackage(), PlatformFunction.getServerHost(),
        PlatformFunction.getReportEventVersion(), String.valueOf(AppActivity.getSceneDirectionKey()))));
    final String zeros = "0".repeat(32);
    expect(List.of(zeros.substring(8), "rovar_tarvek", "wx" + zeros.substring(16), zeros, zeros.substring(22),
        zeros.substring(16), "localhost", zeros.substring(16), zeros, "com.tarvek.market", "http://127.0.0.1:1", "1",
        "1"), answers, "the settings, in their order");
  }

  private static void pageCalls() throws Exception {
    inThread(() -> X5WebViewUtil.onPageCall("getVersion", null, "7"));
    events();
    final Calls.Call reply = onlyCall("X5WebViewUtil.onPageCallComplete");
    expect("7", reply.arguments().get(1), "the call id");
    expect(reply.arguments().get(0).toString().contains("\"version\":2"), "the reply " + reply.arguments());
    expect("engine", reply.thread().getName(), "the thread of the reply");
  }

  private static void callbackInsideACall() {
    events();
    Engine.hold(true);
    Calls.script("ChannelSdkUtil.doSdkLogin", (Supplier<Object>) () -> {
      ChannelSdkUtil.onLoginComplete("token", "user");
      return null;
    });
    Engine.run("channelSdkLogin");
    expect(List.of(), events(), "events during the call");
    Engine.hold(false);
    expect(List.of("EVT_CHSNNEL_LOGIN token user @engine"), events(), "events after it");
  }

  private static void manyThreads() throws Exception {
    final int threads = 8;
    final int each = 250;
    final CountDownLatch ready = new CountDownLatch(threads);
    final List<Thread> started = new ArrayList<>();
    for (int t = 0; t < threads; ++t) {
      final int number = t;
      final Thread thread = new Thread(() -> {
        ready.countDown();
        try {
          ready.await();
        } catch (InterruptedException stopped) {
          return;
        }
        for (int i = 0; i < each; ++i) {
          PermissionsUtil.onShowPermissTip(i % 2 == 0 ? EMOJI : null, number);
          PlatformFunction.getWechatAppId();
        }
      });
      thread.start();
      started.add(thread);
    }
    for (final Thread thread : started) thread.join();
    final List<String> arrived = events();
    expect(threads * each, arrived.size(), "events");
    for (int t = 0; t < threads; ++t) {
      final String plain = "NTF_SHOW_PERMISSTIP [" + EMOJI + "] " + t + " @engine";
      final String empty = "NTF_SHOW_PERMISSTIP [] " + t + " @engine";
      expect(each / 2, (int) arrived.stream().filter(plain::equals).count(), "events of thread " + t);
      expect(each / 2, (int) arrived.stream().filter(empty::equals).count(), "empty events of thread " + t);
    }
  }

  private static void referencesAreReleased() throws Exception {
    final int calls = 100_000;
    Engine.hold(true);
    Calls.script("PlatformFunction.getCopyText", "剪贴板");
    Calls.keepTexts(true);
    expect("剪贴板", Engine.run("repeat", String.valueOf(calls), "getCopyText"), "the last answer");
    Calls.keepTexts(false);
    expect(calls, Calls.textsHandedOut(), "texts handed out");
    for (int tries = 0; tries < 20 && Calls.textsStillReachable() > 0; ++tries) {
      System.gc();
      Thread.sleep(50);
    }
    expect(0L, Calls.textsStillReachable(), "texts that something still holds");
  }

  private static void shutdown() throws Exception {
    Engine.run("shake");
    final Thread engine = onlyCall("PlatformFunction.shake").thread();
    expect(Thread.getAllStackTraces().containsKey(engine), "the engine thread among the VM's threads");
    // Callbacks go on while the engine stops.
    final List<Thread> callers = new ArrayList<>();
    final AtomicBoolean done = new AtomicBoolean();
    for (int t = 0; t < 4; ++t) {
      final Thread caller = new Thread(() -> {
        for (int i = 0; !done.get() && i < 100_000; ++i) {
          ChannelSdkUtil.onVerifiedResult(i);
          if (i % 100 == 0) X5WebViewUtil.onPageCall("getVersion", "{}", String.valueOf(i));
          AppActivity.getSceneDirectionKey();
          PlatformFunction.getUdeskDomain();
        }
      });
      caller.start();
      callers.add(caller);
    }
    Thread.sleep(100);
    Engine.stop();
    done.set(true);
    for (final Thread caller : callers) caller.join();
    expect(!engine.isAlive(), "the engine thread alive after its end");
    expect(!Thread.getAllStackTraces().containsKey(engine), "the engine thread among the VM's threads after its end");
  }
}
