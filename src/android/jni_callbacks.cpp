// The native methods of the Java part. Each copies its arguments before it returns; what it sets off happens on the
// engine thread. Whether Java declares them static does not matter: none uses its second parameter.

#include <jni.h>

#include "android/jni_text.h"
#include "app/platform/java_callbacks.h"

namespace {

using quorvel::jni::text;
namespace java = quorvel::java;

// Only JNI_TRUE, which is 1, counts as true; another nonzero byte, such as 2, reads as false.
bool flag(jboolean value) { return value == JNI_TRUE; }

// The string is a new local reference, which the VM releases once the native method has returned
// it to Java.
jstring setting(JNIEnv* env, const char* getter) { return quorvel::jni::newText(env, *java::buildSetting(getter)); }

}  // namespace

// The VM finds a native method by its symbol: the package and class with underscores for dots,
// then the method. A class in a subpackage therefore has an owner like jniutil_PlatformFunction,
// and renaming either side alone breaks the link at the first call. extern "C" keeps the symbol
// unmangled, and __VA_OPT__ adds the comma only where parameters follow.
#define QUORVEL_NATIVE(type, owner, method, ...)                                                    \
  extern "C" JNIEXPORT type JNICALL Java_com_kestu_##owner##_##method([[maybe_unused]] JNIEnv* env, \
                                                                      jobject __VA_OPT__(, ) __VA_ARGS__)

// One spelling serves twice, as the end of the exported symbol and, through #method, as the text
// that buildSetting receives, so a rename changes both.
#define QUORVEL_SETTING_GETTER(method) \
  QUORVEL_NATIVE(jstring, jniutil_PlatformFunction, method) { return setting(env, #method); }

// A null string from Java arrives as an empty text, so the receiver cannot tell a missing token
// from an empty one.
QUORVEL_NATIVE(void, jniutil_PlatformFunction, onAuthFinish, jstring accessToken, jstring refreshToken, jstring openId,
               jboolean failed) {
  java::onAuthFinish(text(env, accessToken), text(env, refreshToken), text(env, openId), flag(failed));
}

QUORVEL_NATIVE(void, jniutil_PlatformFunction, onShareResult, jboolean success, jint taskId) {
  java::onShareResult(flag(success), taskId);
}

QUORVEL_NATIVE(void, jniutil_PlatformFunction, screenShotComplete) { java::screenShotComplete(); }

QUORVEL_NATIVE(void, jniutil_PlatformFunction, onSaveSchemesData, jstring path, jstring data) {
  java::onSaveSchemesData(text(env, path), text(env, data));
}

// This line, for example, defines the native method getUmengAppKey, which returns setting(env,
// "getUmengAppKey").
QUORVEL_SETTING_GETTER(getUmengAppKey)
QUORVEL_SETTING_GETTER(getUmengChannelId)
QUORVEL_SETTING_GETTER(getWechatAppId)
QUORVEL_SETTING_GETTER(getWechatAppSecret)
QUORVEL_SETTING_GETTER(getQQAppId)
QUORVEL_SETTING_GETTER(getQQAppSecret)
QUORVEL_SETTING_GETTER(getUdeskDomain)
QUORVEL_SETTING_GETTER(getUdeskAppId)
QUORVEL_SETTING_GETTER(getUdeskAppKey)
QUORVEL_SETTING_GETTER(getChannelPackage)
QUORVEL_SETTING_GETTER(getServerHost)
QUORVEL_SETTING_GETTER(getReportEventVersion)

QUORVEL_NATIVE(jint, lumvarhd_AppActivity, getSceneDirectionKey) { return java::getSceneDirectionKey(); }

QUORVEL_NATIVE(void, lumvarhd_AppActivity, onScreenChangeEnd, jboolean nowPortrait) {
  java::onScreenChangeEnd(flag(nowPortrait));
}

QUORVEL_NATIVE(void, lumvarhd_AppActivity, onPromptChange) { java::onPromptChange(); }
QUORVEL_NATIVE(void, lumvarhd_AppActivity, onX5OpenShop) { java::onX5OpenShop(); }

QUORVEL_NATIVE(void, jniutil_CheckUpdate, onCheckVersionUpdateResult, jstring versionName, jstring updateLog) {
  java::onCheckVersionUpdateResult(text(env, versionName), text(env, updateLog));
}

// Two Java classes report a finished payment through the same function, and no argument says which
// of them it was.
QUORVEL_NATIVE(void, sdk_wechat_WeChatSdkUtil, onPayComplete) { java::onPayComplete(); }
QUORVEL_NATIVE(void, sdk_channel_ChannelSdkUtil, onPayComplete) { java::onPayComplete(); }

QUORVEL_NATIVE(void, sdk_channel_ChannelSdkUtil, onLoginComplete, jstring token, jstring ssoid) {
  java::onLoginComplete(text(env, token), text(env, ssoid));
}

QUORVEL_NATIVE(void, sdk_channel_ChannelSdkUtil, onLoginError, jstring message) {
  java::onLoginError(text(env, message));
}

QUORVEL_NATIVE(void, sdk_channel_ChannelSdkUtil, onVerifiedResult, jint state) { java::onVerifiedResult(state); }

QUORVEL_NATIVE(void, lumvarhd_PermissionsUtil, onShowPermissTip, jstring description, jint type) {
  java::onShowPermissTip(text(env, description), type);
}

QUORVEL_NATIVE(void, sdk_x5_X5WebViewUtil, onPageCall, jstring name, jstring data, jstring callId) {
  java::onPageCall(text(env, name), text(env, data), text(env, callId));
}
