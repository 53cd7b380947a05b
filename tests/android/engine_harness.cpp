// The natives of the test class quorvel.jnitest.Engine: the app, started as the tests start it, on a native thread
// whose Java part is the adapter, with the game's side of the bridge to be run there by name.

#include <fmt/format.h>
#include <jni.h>
#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "android/jni_java_part.h"
#include "android/jni_text.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/platform/check_update.h"
#include "app/platform/platform_function.h"
#include "app/platform/sys_util.h"
#include "net/web/web_view.h"
#include "support/app_test.h"

namespace quorvel {
namespace {

using Arguments = std::vector<std::string>;
using Operation = std::function<std::string(const Arguments&)>;

std::string said(bool value) { return value ? "true" : "false"; }

// Turns an answer from Java into text for the test class: null for no value, true or false, the
// text itself, or the handle of an object. The last branch takes what remains, the numbers.
std::string described(const JavaValue& value) {
  return std::visit(
      [](const auto& answer) -> std::string {
        using Type = std::decay_t<decltype(answer)>;
        if constexpr (std::is_same_v<Type, std::monostate>) {
          return "null";
        } else if constexpr (std::is_same_v<Type, bool>) {
          return said(answer);
        } else if constexpr (std::is_same_v<Type, std::string>) {
          return answer;
        } else if constexpr (std::is_same_v<Type, JavaObject>) {
          return fmt::format("object {}", answer.handle);
        } else {
          return fmt::format("{}", answer);
        }
      },
      value);
}

// Reads one parameter from its text. The branch for bool has to come before the integral one,
// since bool is integral too and stoll would throw on the word true. A text that is no number
// throws from stoi or stoll. A floating-point parameter fits no branch and does not compile.
template <class Type>
Type parsed(const std::string& text) {
  if constexpr (std::is_same_v<Type, bool>) {
    return text == "true";
  } else if constexpr (std::is_enum_v<Type>) {
    return static_cast<Type>(std::stoi(text));
  } else if constexpr (std::is_integral_v<Type>) {
    return static_cast<Type>(std::stoll(text));
  } else {
    // A view made here points into the argument list, which the caller keeps alive until the
    // function has returned.
    return Type(text);  // a text, or a view of the argument
  }
}

// Enumerations come out as their numbers, which is also how parsed takes them in, so a result can
// be handed back as an argument.
template <class Result>
std::string formatted(const Result& result) {
  if constexpr (std::is_same_v<Result, bool>) {
    return said(result);
  } else if constexpr (std::is_enum_v<Result>) {
    return std::to_string(static_cast<int>(result));
  } else {
    return fmt::format("{}", result);
  }
}

// Any static function whose parameters can be read from texts.
template <class Result, class... Parameters>
Operation operation(Result (*function)(Parameters...)) {
  // Hides the function's signature behind one common type: the lambda keeps the pointer, and the
  // parameter types are unpacked again at each call.
  return [function](const Arguments& arguments) {
    // Checked first, because the unpacking below indexes the arguments without a check of its own.
    if (arguments.size() != sizeof...(Parameters)) return std::string("wrong number of arguments");
    return [&]<size_t... Index>(std::index_sequence<Index...>) {
      if constexpr (std::is_void_v<Result>) {
        // Decay strips const and reference, so a parameter of const std::string& is parsed as a
        // std::string. That temporary lives until the end of the call's statement, long enough for
        // the function to use it.
        function(parsed<std::decay_t<Parameters>>(arguments[Index])...);
        return std::string();
      } else {
        return formatted(function(parsed<std::decay_t<Parameters>>(arguments[Index])...));
      }
    }
    (std::index_sequence_for<Parameters...>{});
  };
}

// The query is a template argument, so each one yields a plain function that fits the table
// without a capture.
template <bool (*query)(std::string&)>
std::string sysUtilQuery(const Arguments&) {
  // A marker rather than an empty text, so the answer shows whether the query wrote anything: one
  // that fails and leaves its argument alone gives "false unchanged".
  std::string text = "unchanged";
  const bool found = query(text);
  return said(found) + " " + text;
}

// The type of the value is what counts, as it tells the call which kind of result to expect. A
// kind not listed gives the empty alternative, for methods without a result.
JavaValue resultLike(const std::string& kind) {
  if (kind == "bool") return false;
  if (kind == "int") return int32_t{};
  if (kind == "float") return 0.f;
  if (kind == "text") return std::string();
  return {};
}

X5WebViewUtil& webView() { return *X5WebViewUtil::getInstance(); }

const std::map<std::string, Operation, std::less<>>& operations() {
  using P = PlatformFunction;
  // Built once, at the first call, and the same map afterwards. The entry repeat calls
  // operations() again, which is harmless because its lambda runs only after the map is complete.
  static const std::map<std::string, Operation, std::less<>> table = {
      {"openURL", operation(&P::openURL)},
      {"setPrivacyVersion", operation(&P::setPrivacyVersion)},
      {"setPrivacyFlag", operation(&P::setPrivacyFlag)},
      {"showPrivacyAgreement", operation(&P::showPrivacyAgreement)},
      {"showPrivacyGuide", operation(&P::showPrivacyGuide)},
      {"showPrivacyGuideChildren", operation(&P::showPrivacyGuideChildren)},
      {"canOpenApplication", operation(&P::canOpenApplication)},
      {"getBatteryLevel", operation(&P::getBatteryLevel)},
      {"share", operation(&P::share)},
      {"shareWechatMiniGame", operation(&P::shareWechatMiniGame)},
      {"shareImage", operation(&P::shareImage)},
      {"copyText", operation(&P::copyText)},
      {"getCopyText", operation(&P::getCopyText)},
      {"joinQQGroup", operation(&P::joinQQGroup)},
      {"getNetType", operation(&P::getNetType)},
      {"openSetting", operation(&P::openSetting)},
      {"showComment", operation(&P::showComment)},
      {"openWeChat", operation(&P::openWeChat)},
      {"doManualCheckUpdate", operation(&P::doManualCheckUpdate)},
      {"doManualUpdate", operation(&P::doManualUpdate)},
      {"channelSdkLogin", operation(&P::channelSdkLogin)},
      {"channelGetVerifiedInfo", operation(&P::channelGetVerifiedInfo)},
      {"channelSdkSwitchAccount", operation(&P::channelSdkSwitchAccount)},
      {"channelSdkQuit", operation(&P::channelSdkQuit)},
      {"getAppid", operation(&P::getAppid)},
      {"startPay",
       [](const Arguments& order) {
         // A key given no value is left out of the order.
         P::Order fields;
         // Names and values alternate. For the texts a, 1, b the loop sets a to 1 and stops at
         // index 2, because 3 is no longer below the size.
         for (size_t index = 0; index + 1 < order.size(); index += 2) fields[order[index]] = order[index + 1];
         P::startPay(fields, 7);
         return std::string();
       }},
      {"exitGame", operation(&P::exitGame)},
      {"addLocalNotification", operation(&P::addLocalNotification)},
      {"removeAllLocalNotification", operation(&P::removeAllLocalNotification)},
      {"isEmulator", operation(&P::isEmulator)},
      {"shake", operation(&P::shake)},
      {"getSaveWritePath", operation(&P::getSaveWritePath)},
      {"getSaveSpritePath", operation(&P::getSaveSpritePath)},
      {"hasNotch", operation(&P::hasNotch)},
      {"onSaveImage", operation(&P::onSaveImage)},
      {"doWeChatAuth",
       [](const Arguments&) {
         // Gives the event that the harness listens for, so the outcome of the authorisation turns
         // up among the recorded events.
         P::doWeChatAuth(NTF_WECHAT_LOGIN_AUTH);
         return std::string();
       }},
      {"isInstallWeChat", operation(&P::isInstallWeChat)},
      {"isMusicActive", operation(&P::isMusicActive)},
      {"doReportPageEvent", operation(&P::doReportPageEvent)},
      {"doReportClickEvent", operation(&P::doReportClickEvent)},
      {"doScreenChange", operation(&P::doScreenChange)},
      {"getScreenDir", operation(&P::getScreenDir)},
      {"checkStoragePermissions", operation(&P::checkStoragePermissions)},
      {"requestStoragePermissions", operation(&P::requestStoragePermissions)},
      {"setPermissionsCanShowTip", operation(&P::setPermissionsCanShowTip)},
      {"getSchemePath", operation(&P::getSchemePath)},
      {"getSchemeData", operation(&P::getSchemeData)},

      {"openWebView", [](const Arguments& a) { return webView().openWebView(a.at(0), std::stoi(a.at(1))), ""; }},
      {"closeWebView", [](const Arguments&) { return said(webView().closeWebView()); }},
      {"openCoinShop", [](const Arguments&) { return webView().openCoinShop(), ""; }},
      {"closeCoinShop", [](const Arguments&) { return webView().closeCoinShop(), ""; }},
      {"showDialog", [](const Arguments& a) { return webView().showDialog(a.at(0)), ""; }},
      {"callJs", [](const Arguments& a) { return webView().callJs(a.at(0), a.at(1)), ""; }},
      {"onPageCallComplete", [](const Arguments& a) { return webView().onPageCallComplete(a.at(0), a.at(1)), ""; }},

      {"GetMobileID", sysUtilQuery<&CSysUtil::GetMobileID>},
      {"GetVersionName", sysUtilQuery<&CSysUtil::GetVersionName>},
      {"GetBuildModel", sysUtilQuery<&CSysUtil::GetBuildModel>},

      {"updateInfo",
       [](const Arguments&) {
         return app->checkUpdate().getNewVersionName() + " " + app->checkUpdate().getNewUpdateLog();
       }},
      // Any static method: class path, name, the kind of its result and its one text argument, if any.
      {"call",
       [](const Arguments& a) {
         JavaCall call{a.at(0), a.at(1)};
         // With three texts the method is called without an argument; a fourth, even an empty one,
         // is passed on.
         if (a.size() > 3) call.arguments.emplace_back(a[3]);
         return described(java::invoke(std::move(call), resultLike(a.at(2))));
       }},
      // Bytes in hexadecimal, for texts that no Java string can carry.
      {"copyBytes",
       [](const Arguments& a) {
         std::string bytes;
         // Two digits make one byte, so "e998" gives two bytes; a single digit left at the end is
         // ignored.
         for (size_t at = 0; at + 1 < a.at(0).size(); at += 2) {
           bytes += static_cast<char>(std::stoi(a[0].substr(at, 2), nullptr, 16));
         }
         PlatformFunction::copyText(bytes);
         return std::string();
       }},
      {"repeat",
       [](const Arguments& a) {
         // The first two texts are the count and the name, and the rest go to the named operation
         // on each round. Only the last answer is returned, and it is empty when the count is 0.
         const Arguments rest(a.begin() + 2, a.end());
         const Operation& repeated = operations().at(a.at(1));
         std::string last;
         for (int count = std::stoi(a.at(0)); count > 0; --count) last = repeated(rest);
         return last;
       }},
      {"rtnObjectTwice",
       [](const Arguments&) {
         // Asks Java twice for an object and puts both handles in one answer, so the caller can
         // compare them.
         const auto ask = [] { return described(java::invoke({java::kSysUtil, "rtnObject"}, JavaObject{})); };
         const std::string first = ask();
         return first + ", " + ask();
       }},
  };
  return table;
}

// The app of the tests with the adapter for its Java part. It notes the events that Java's callbacks raise, with the
// thread on which each was dispatched.
class EngineHarness : public AppTest {
 public:
  // The adapter must be attached before begin() starts the app. By the time this body runs the
  // member has been constructed.
  EngineHarness() { attachedPart = &adapter_; }
  // Shut down here and not left to the base class, whose destructor runs only after the adapter
  // and the listener have been destroyed.
  ~EngineHarness() override { shutDown(); }

  void begin() {
    start();
    // Whichever thread calls begin() counts as the engine's. The id is set before the first
    // listener is added, so no event can be compared with an unset one.
    engineThread_ = std::this_thread::get_id();
    // Listening starts after the app has started, so events of the start are not in the record.
    note(NTF_WECHAT_LOGIN_AUTH, [](const KKWECHATAUTH& auth) {
      return fmt::format("{} {} {} {} [{}]", auth.failed, auth.accessToken, auth.refreshToken, auth.openId, auth.code);
    });
    note(EVT_SHARE_RESULT, [](const ShareResult& result) {
      return fmt::format("{} {} [{}]", result.success, result.taskid, result.event);
    });
    note(NTF_SCREENSHOT_DIALOGS);
    note(NTF_SCREEN_DIR_CHANGE_COMPLETE, [](bool portrait) { return said(portrait); });
    note(NTF_PROMPT_SCREEN_CHANGE);
    note(NTF_X5_OPEN_SHOP);
    note(EVT_COMMON_CHECK_DELIVER);
    note(EVT_CHSNNEL_LOGIN, [](const ChannelLogin& login) { return login.token + " " + login.ssoid; });
    note(EVT_CHSNNEL_LOGINERROR, [](const std::string& message) { return "[" + message + "]"; });
    note(EVT_VERIFIED_RESULT, [](int state) { return std::to_string(state); });
    note(NTF_SHOW_PERMISSTIP, [](const PermissionTip& tip) { return fmt::format("[{}] {}", tip.sDes, tip.nType); });
  }

  void frame() { player.frame(); }
  std::string keptLog() const { return log(); }

  // Hands over the lines and leaves the list empty in one locked step, so each event is reported
  // once even while another thread adds to it.
  std::vector<std::string> takeEvents() {
    const std::scoped_lock lock(eventsMutex_);
    return std::exchange(events_, {});
  }

 private:
  // The fixture is used as a plain object here, and without a body for this pure virtual method it
  // could not be created.
  void TestBody() override {}

  // The description is made during the dispatch, on the dispatching thread, so the payload need
  // not outlive the event.
  template <class Payload, class Describe>
  void note(Event<Payload> event, Describe describe) {
    listener_.addEventListener(event, [this, event, describe](const Payload& payload) {
      keep(std::string(event.name) + " " + describe(payload));
    });
  }

  void note(Event<> event) {
    listener_.addEventListener(event, [this, event] { keep(std::string(event.name)); });
  }

  // The thread is judged before the lock is taken, and the lock covers only the list. Listeners
  // may run on a thread other than the engine's, hence the mutex.
  void keep(std::string line) {
    line += std::this_thread::get_id() == engineThread_ ? " @engine" : " @other";
    const std::scoped_lock lock(eventsMutex_);
    events_.push_back(std::move(line));
  }

  JniJavaPart adapter_;
  LMVEventWrapper listener_;
  std::thread::id engineThread_;
  std::mutex eventsMutex_;
  std::vector<std::string> events_;
};

// The engine thread. It runs what is handed to it, and otherwise frames, unless held.
struct Engine {
  // Has to be joined before this object goes, since destroying a thread that is still joinable
  // ends the process.
  std::thread thread;
  std::mutex mutex;
  std::condition_variable wake;
  // Guarded by the mutex, like the stopping flag.
  std::deque<std::packaged_task<std::string()>> work;
  bool stopping = false;
  // Set from a Java thread and read by the loop without the lock, therefore atomic.
  std::atomic<bool> held = false;
  EngineHarness* harness = nullptr;  // engine thread only
};

// Null means not started. It is filled by the start and emptied by the stop, and the other entry
// points test it first.
std::unique_ptr<Engine> engine;

// The harness lives on this thread's stack, so the app is built, run and destroyed on one thread.
void runEngine(std::promise<void>& started) {
  pthread_setname_np(pthread_self(), "engine");
  EngineHarness harness;
  harness.begin();
  // Published before the promise is fulfilled, so whoever waited for the start finds it set.
  engine->harness = &harness;
  // The promise belongs to the function that waits on it and may be gone right after this line, so
  // it must not be touched again.
  started.set_value();
  for (bool stopping = false; !stopping;) {
    std::deque<std::packaged_task<std::string()>> ready;
    {
      std::unique_lock lock(engine->mutex);
      // Wakes early for work or for the stop, and otherwise after 2 milliseconds, which lets
      // frames go on when nobody asks for anything.
      engine->wake.wait_for(lock, std::chrono::milliseconds(2),
                            [] { return !engine->work.empty() || engine->stopping; });
      // Takes the whole queue, so the tasks run without the lock and other threads can add work
      // meanwhile.
      ready.swap(engine->work);
      // Read under the same lock as the queue: tasks queued before the stop are still run in this
      // last round, and their callers get an answer.
      stopping = engine->stopping;
    }
    for (auto& task : ready) task();
    // A held engine still runs the tasks handed to it; only the frames of its loop cease.
    if (!stopping && !engine->held) harness.frame();
  }
  engine->harness = nullptr;
}

// Runs the work on the engine thread and blocks until its answer is there, so lambdas may refer to
// the caller's locals. An exception thrown by the work comes out of get() on the calling thread.
// Called from the engine thread itself it would wait for ever, as nobody else empties the queue.
std::string onEngineThread(std::function<std::string()> work) {
  if (!engine) return "the engine has not started";
  std::packaged_task<std::string()> task(std::move(work));
  auto result = task.get_future();
  {
    const std::scoped_lock lock(engine->mutex);
    engine->work.push_back(std::move(task));
  }
  engine->wake.notify_one();
  return result.get();
}

Arguments texts(JNIEnv* env, jobjectArray array) {
  Arguments result;
  // A null array counts as one without elements.
  const jsize length = array ? env->GetArrayLength(array) : 0;
  for (jsize index = 0; index < length; ++index) {
    const auto element = static_cast<jstring>(env->GetObjectArrayElement(array, index));
    result.push_back(jni::text(env, element));
    // Each element is a new local reference, and a long array would fill the table of them if they
    // were kept until the native method returns.
    env->DeleteLocalRef(element);
  }
  return result;
}

}  // namespace
}  // namespace quorvel

using namespace quorvel;

extern "C" JNIEXPORT void JNICALL Java_quorvel_jnitest_Engine_start(JNIEnv*, jclass) {
  if (engine) return;
  // Must exist before the thread does, because the loop reads it from the beginning. A second
  // start returns above and leaves the running engine alone.
  engine = std::make_unique<Engine>();
  std::promise<void> started;
  // A thread copies its arguments and a promise cannot be copied, so it goes by reference; the
  // wait below keeps it alive long enough.
  engine->thread = std::thread(runEngine, std::ref(started));
  started.get_future().wait();
}

extern "C" JNIEXPORT void JNICALL Java_quorvel_jnitest_Engine_stop(JNIEnv*, jclass) {
  if (!engine) return;
  {
    const std::scoped_lock lock(engine->mutex);
    // Set under the lock, so the change cannot fall between the loop's check of the flag and its
    // going to sleep.
    engine->stopping = true;
  }
  engine->wake.notify_one();
  // The loop uses the engine object until it ends, so the object is released only after the join.
  engine->thread.join();
  engine.reset();
}

extern "C" JNIEXPORT jstring JNICALL Java_quorvel_jnitest_Engine_run(JNIEnv* env, jclass, jstring name,
                                                                     jobjectArray arguments) {
  const std::string operation = jni::text(env, name);
  // The texts are converted on the calling thread, because a JNIEnv is valid only on its own
  // thread; the work handed over touches C++ strings alone.
  const Arguments given = texts(env, arguments);
  const std::string result = onEngineThread([&] {
    const auto found = operations().find(operation);
    // An unknown name is answered with a text, whereas an exception from a known operation would
    // travel on through get().
    return found == operations().end() ? "no operation " + operation : found->second(given);
  });
  return jni::newText(env, result);
}

extern "C" JNIEXPORT jobjectArray JNICALL Java_quorvel_jnitest_Engine_events(JNIEnv* env, jclass) {
  std::vector<std::string> lines;
  onEngineThread([&] {
    // Runs a frame before the list is taken, so events raised in it are part of this answer. While
    // held, only what was recorded already is returned.
    if (!engine->held) engine->harness->frame();
    lines = engine->harness->takeEvents();
    return std::string();
  });
  const jclass stringClass = env->FindClass("java/lang/String");
  // Before the start no work is run, and the answer is an array of length 0.
  const jobjectArray result = env->NewObjectArray(static_cast<jsize>(lines.size()), stringClass, nullptr);
  env->DeleteLocalRef(stringClass);
  // The allocation failed and Java has an OutOfMemoryError pending, so no more calls are made
  // before returning.
  if (!result) return nullptr;
  for (size_t index = 0; index < lines.size(); ++index) {
    const jstring line = jni::newText(env, lines[index]);
    if (!line) return nullptr;
    env->SetObjectArrayElement(result, static_cast<jsize>(index), line);
    // Released in every round, so the number of local references does not grow with the number of
    // events.
    env->DeleteLocalRef(line);
  }
  return result;
}

extern "C" JNIEXPORT void JNICALL Java_quorvel_jnitest_Engine_hold(JNIEnv*, jclass, jboolean held) {
  // Does not wait for the engine: a frame that has already begun is finished, and the change
  // counts from the loop's next look at the flag.
  if (engine) engine->held = held == JNI_TRUE;
}

extern "C" JNIEXPORT jstring JNICALL Java_quorvel_jnitest_Engine_log(JNIEnv* env, jclass) {
  // The log is read between frames on the engine's own thread. Without an engine the lambda is not
  // run, and the answer is the message that it has not started.
  return jni::newText(env, onEngineThread([] { return engine->harness->keptLog(); }));
}
