/*
 * Keeps the VM and the class loader that JNI_OnLoad receives or finds, and serves the other JNI
 * code from them. environment() gives a thread its JNIEnv, findClass() looks classes up through
 * the kept loader, and cleared() ends an exception after a call that may throw. The shared state
 * is written during loading and only read afterwards.
 */
#include "android/jni_vm.h"

#include <pthread.h>

#include <string>
#include <type_traits>

#include "android/jni_text.h"
#include "app/platform/java_part.h"
#include "engine/base/log.h"

#if defined(__ANDROID__)
#include <android/log.h>
#endif

namespace quorvel::jni {
namespace {

constexpr jint kVersion = JNI_VERSION_1_4;

// Written once, while the library loads and before any other thread can call it.
struct Loaded {
  JavaVM* vm = nullptr;
  jobject classLoader = nullptr;  // a global reference
  jmethodID loadClass = nullptr;
  jmethodID className = nullptr;
} loaded;

void deviceLog(const char* tag, const char* text) {
#if defined(__ANDROID__)
  __android_log_write(ANDROID_LOG_DEBUG, tag, text);
#else
  logInfo("{}: {}", tag, text);
#endif
}

// One of the platforms declares the environment as void**, the other as JNIEnv**.
template <class VM>
jint attach(VM* vm, JNIEnv** env, JavaVMAttachArgs* arguments) {
  // The condition depends on VM, so only the branch that fits the platform's declaration is
  // compiled.
  if constexpr (std::is_invocable_v<decltype(&VM::AttachCurrentThread), VM*, JNIEnv**, void*>) {
    return vm->AttachCurrentThread(env, arguments);
  } else {
    return vm->AttachCurrentThread(reinterpret_cast<void**>(env), arguments);
  }
}

struct Attachment {
  Attachment() = default;
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;
  ~Attachment() {
    // Only environment() sets `vm`, and only on a thread it has attached itself; a thread that
    // belongs to Java is never detached here.
    if (vm) vm->DetachCurrentThread();
  }
  JavaVM* vm = nullptr;
};

thread_local Attachment attachment;

// loadClass expects dots where FindClass expects slashes: "java/lang/String" becomes
// "java.lang.String".
std::string dotted(std::string_view classPath) {
  std::string name(classPath);
  for (char& character : name) {
    if (character == '/') character = '.';
  }
  return name;
}

// FindClass, called here, uses the loader of the class that loaded the library; a class of the Java part tells which.
void keepClassLoader(JNIEnv* env) {
  const jclass classClass = env->FindClass("java/lang/Class");
  loaded.className = env->GetMethodID(classClass, "getName", "()Ljava/lang/String;");
  const jmethodID getClassLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  env->DeleteLocalRef(classClass);
  const jclass known = env->FindClass(java::kPlatformFunction);
  // On this return classLoader stays null, and findClass falls back to the plain FindClass.
  if (cleared(env)) return;
  const jobject loader = env->CallObjectMethod(known, getClassLoader);
  env->DeleteLocalRef(known);
  if (cleared(env) || !loader) return;
  const jclass loaderClass = env->FindClass("java/lang/ClassLoader");
  loaded.loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  env->DeleteLocalRef(loaderClass);
  // findClass tests classLoader alone, so loadClass has to be set whenever this is.
  loaded.classLoader = env->NewGlobalRef(loader);
  env->DeleteLocalRef(loader);
}

}  // namespace

JNIEnv* environment() {
  if (!loaded.vm) return nullptr;
  JNIEnv* env = nullptr;
  const jint known = loaded.vm->GetEnv(reinterpret_cast<void**>(&env), kVersion);
  if (known == JNI_OK) return env;
  // Only a detached thread can be helped by attaching; another error, such as an unsupported
  // version, yields null.
  if (known != JNI_EDETACHED) return nullptr;
  // Sixteen bytes hold the longest thread name Linux allows with its terminator. The VM gives the
  // attached thread this name.
  char name[16] = "native";
  pthread_getname_np(pthread_self(), name, sizeof name);
  JavaVMAttachArgs arguments{kVersion, name, nullptr};
  if (attach(loaded.vm, &env, &arguments) != JNI_OK) return nullptr;
  attachment.vm = loaded.vm;
  return env;
}

jclass findClass(JNIEnv* env, std::string_view classPath) {
  if (!loaded.classLoader) {
    const jclass found = env->FindClass(std::string(classPath).c_str());
    return cleared(env) ? nullptr : found;
  }
  const jstring name = newText(env, dotted(classPath));
  if (cleared(env)) return nullptr;
  // A missing class makes loadClass throw, which the last line turns into null.
  const auto found = static_cast<jclass>(env->CallObjectMethod(loaded.classLoader, loaded.loadClass, name));
  env->DeleteLocalRef(name);
  return cleared(env) ? nullptr : found;
}

bool cleared(JNIEnv* env, std::string_view what) {
  if (!env->ExceptionCheck()) return false;
  if (what.empty() || !loaded.className) {
    env->ExceptionClear();
    return true;
  }
  const jthrowable thrown = env->ExceptionOccurred();
  // The exception must be cleared before the calls below; `thrown` is a reference of its own and
  // stays usable.
  env->ExceptionClear();
  const jclass thrownClass = env->GetObjectClass(thrown);
  const auto name = static_cast<jstring>(env->CallObjectMethod(thrownClass, loaded.className));
  // getName may itself throw. That second exception is dropped without a log line, and the result
  // is still true.
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
  } else {
    logWarning("{} threw {}", what, text(env, name));
  }
  env->DeleteLocalRef(name);
  env->DeleteLocalRef(thrownClass);
  env->DeleteLocalRef(thrown);
  return true;
}

}  // namespace quorvel::jni

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  using namespace quorvel::jni;
  deviceLog("main", "JNI_OnLoad");
  loaded.vm = vm;
  JNIEnv* env = nullptr;
  // If this fails, loading still succeeds and class lookups go without the kept loader.
  if (vm->GetEnv(reinterpret_cast<void**>(&env), kVersion) == JNI_OK) keepClassLoader(env);
  // Tells the VM which JNI version the library needs; one it does not support makes the load fail.
  return kVersion;
}
