/*
 * Calls Java methods named by class path, method name and signature, and turns their answers into
 * native values. A call first parses the signature and checks the arguments against it, then
 * resolves receiver, class and method, and only then converts the arguments and invokes. Classes,
 * methods and returned objects are kept between calls, so that a lookup, even a failed one,
 * happens once and an object's handle stays valid as long as this part lives. An exception is
 * cleared before the next step that could not run with one pending.
 */
#include "android/jni_java_part.h"

#include <optional>

#include "android/jni_text.h"
#include "android/jni_vm.h"

namespace quorvel {
namespace {

// Both keep the closing semicolon, because nextType returns it with the type and the comparisons
// are on the whole text.
constexpr std::string_view kString = "Ljava/lang/String;";
constexpr std::string_view kObject = "Ljava/lang/Object;";
// Room in a call's local frame beyond one reference for each argument.
constexpr jint kSpareReferences = 4;

// The type codes of a signature: one letter, or a whole "L...;".
struct Shape {
  // The views point into the signature that was parsed, so that string must outlive the shape.
  std::vector<std::string_view> parameters;
  std::string_view result;
};

// Cuts the first type off `rest`: "Ljava/lang/String;I)V" yields the 18 characters up to the
// semicolon and leaves "I)V". On failure `rest` is unchanged.
std::optional<std::string_view> nextType(std::string_view& rest) {
  if (rest.empty()) return std::nullopt;
  size_t length = 1;
  if (rest.front() == 'L') {
    length = rest.find(';') + 1;
    // Without a semicolon find gives npos, and adding one wraps to 0. A length of 2 is "L;", which
    // names no class.
    if (length == 0 || length < 3) return std::nullopt;
  } else if (std::string_view("VZIJF").find(rest.front()) == std::string_view::npos) {
    return std::nullopt;  // arrays and the other primitives are never passed
  }
  const std::string_view type = rest.substr(0, length);
  rest.remove_prefix(length);
  return type;
}

// "(ILjava/lang/String;)V" gives the parameters "I" and "Ljava/lang/String;" and the result "V". A
// missing ')' ends the loop too, since nextType fails on the empty rest; anything left after the
// result is refused.
std::optional<Shape> shapeOf(std::string_view signature) {
  if (!signature.starts_with('(')) return std::nullopt;
  signature.remove_prefix(1);
  Shape shape;
  while (!signature.starts_with(')')) {
    const auto type = nextType(signature);
    // Void is a type for a result only.
    if (!type || *type == "V") return std::nullopt;
    shape.parameters.push_back(*type);
  }
  signature.remove_prefix(1);
  const auto result = nextType(signature);
  if (!result || !signature.empty()) return std::nullopt;
  shape.result = *result;
  return shape;
}

// A jvalue is a union from which the VM reads the member that the signature names, so nothing is
// widened here: an int32_t does not fit "J". A text fits String or Object, but no other class or
// interface.
bool fits(const JavaValue& argument, std::string_view type) {
  if (std::holds_alternative<bool>(argument)) return type == "Z";
  if (std::holds_alternative<int32_t>(argument)) return type == "I";
  if (std::holds_alternative<int64_t>(argument)) return type == "J";
  if (std::holds_alternative<float>(argument)) return type == "F";
  if (std::holds_alternative<std::string>(argument)) return type == kString || type == kObject;
  return type.starts_with('L');  // an object, or null
}

}  // namespace

JniJavaPart::~JniJavaPart() {
  JNIEnv* env = jni::environment();
  if (!env) return;
  for (const auto& [path, owner] : classes_) {
    // A class that was not found is kept as null and has no reference to delete. Method IDs are
    // not references and need no release.
    if (owner) env->DeleteGlobalRef(owner);
  }
  for (const jobject object : objects_) env->DeleteGlobalRef(object);
}

jclass JniJavaPart::classOf(JNIEnv* env, const std::string& classPath) {
  // This also returns the null of an earlier failure, so a missing class is not looked for again.
  if (const auto known = classes_.find(classPath); known != classes_.end()) return known->second;
  const jclass found = jni::findClass(env, classPath);
  jclass& kept = classes_[classPath];
  if (found) {
    kept = static_cast<jclass>(env->NewGlobalRef(found));
    // The global reference keeps the class loaded, which in turn keeps the method IDs taken from
    // it valid.
    env->DeleteLocalRef(found);
  }
  return kept;
}

jmethodID JniJavaPart::methodOf(JNIEnv* env, const JavaCall& call, jclass owner) {
  const bool isStatic = !call.receiver;
  // Whether static is part of the key because the two lookups differ: one finds only static
  // methods, the other only instance methods.
  const auto key = std::tuple(call.classPath, call.method, call.signature, isStatic);
  if (const auto known = methods_.find(key); known != methods_.end()) return known->second;
  const jmethodID found = isStatic ? env->GetStaticMethodID(owner, call.method.c_str(), call.signature.c_str())
                                   : env->GetMethodID(owner, call.method.c_str(), call.signature.c_str());
  // A failed lookup leaves a NoSuchMethodError pending, which must go before further JNI calls;
  // the null is kept as the answer for next time.
  return methods_[key] = jni::cleared(env) ? nullptr : found;
}

// The same object always has the same handle.
JavaValue JniJavaPart::objectValue(JNIEnv* env, jobject object) {
  if (!object) return {};
  for (size_t index = 0; index < objects_.size(); ++index) {
    // Two references to one object may differ in value, so only IsSameObject can compare them. The
    // search is linear and grows with each distinct object returned.
    if (env->IsSameObject(objects_[index], object)) return JavaObject{static_cast<intptr_t>(index + 1)};
  }
  objects_.push_back(env->NewGlobalRef(object));
  return JavaObject{static_cast<intptr_t>(objects_.size())};
}

jobject JniJavaPart::objectOf(const JavaObject& object) const {
  const auto handle = static_cast<size_t>(object.handle);
  // Handle 1 is objects_[0]. Zero fails the first test, and a negative handle becomes a huge
  // size_t that fails the second.
  return handle > 0 && handle <= objects_.size() ? objects_[handle - 1] : nullptr;
}

bool JniJavaPart::convert(JNIEnv* env, const JavaValue& argument, jvalue& value) const {
  return std::visit(
      [&](const auto& given) {
        using Type = std::decay_t<decltype(given)>;
        if constexpr (std::is_same_v<Type, bool>) {
          value.z = given ? JNI_TRUE : JNI_FALSE;
        } else if constexpr (std::is_same_v<Type, int32_t>) {
          value.i = given;
        } else if constexpr (std::is_same_v<Type, int64_t>) {
          value.j = given;
        } else if constexpr (std::is_same_v<Type, float>) {
          value.f = given;
        } else if constexpr (std::is_same_v<Type, std::string>) {
          value.l = jni::newText(env, given);
          // Stops the call when the string could not be made, as Java must not be entered with an
          // exception pending.
          return !jni::cleared(env);
        } else if constexpr (std::is_same_v<Type, JavaObject>) {
          value.l = objectOf(given);
        } else {
          value.l = nullptr;
        }
        return true;
      },
      argument);
}

// A receiver selects the instance family of calls, its absence the static one. After a throw the
// primitive cases return a meaningless value, which call() replaces once it finds the exception.
JavaValue JniJavaPart::invoke(JNIEnv* env, const Target& target, std::string_view result, const jvalue* arguments,
                              const std::string& what) {
  const auto [owner, receiver, method] = target;
  switch (result.front()) {
    case 'V':
      receiver ? env->CallVoidMethodA(receiver, method, arguments)
               : env->CallStaticVoidMethodA(owner, method, arguments);
      return {};
    case 'Z':
      return (receiver ? env->CallBooleanMethodA(receiver, method, arguments)
                       : env->CallStaticBooleanMethodA(owner, method, arguments)) == JNI_TRUE;
    case 'I':
      return static_cast<int32_t>(receiver ? env->CallIntMethodA(receiver, method, arguments)
                                           : env->CallStaticIntMethodA(owner, method, arguments));
    case 'J':
      return static_cast<int64_t>(receiver ? env->CallLongMethodA(receiver, method, arguments)
                                           : env->CallStaticLongMethodA(owner, method, arguments));
    case 'F':
      return static_cast<float>(receiver ? env->CallFloatMethodA(receiver, method, arguments)
                                         : env->CallStaticFloatMethodA(owner, method, arguments));
    default: {
      const jobject object = receiver ? env->CallObjectMethodA(receiver, method, arguments)
                                      : env->CallStaticObjectMethodA(owner, method, arguments);
      // Checked here and not left to call(), because the lines below make JNI calls that are not
      // allowed while an exception is pending.
      if (jni::cleared(env, what)) return {};
      // The declared type decides: a string returned by a method declared to return Object becomes
      // a handle. A null string falls through to objectValue and gives the empty value, not an
      // empty text.
      if (result == kString && object) return jni::text(env, static_cast<jstring>(object));
      return objectValue(env, object);
    }
  }
}

std::optional<JniJavaPart::Target> JniJavaPart::targetOf(JNIEnv* env, const JavaCall& call) {
  Target target;
  if (call.receiver && !(target.receiver = objectOf(*call.receiver))) return std::nullopt;
  target.owner = classOf(env, call.classPath);
  // A method ID may only be used on an instance of its class, so a receiver of another class is
  // turned away before the lookup.
  if (!target.owner || (target.receiver && !env->IsInstanceOf(target.receiver, target.owner))) return std::nullopt;
  target.method = methodOf(env, call, target.owner);
  if (!target.method) return std::nullopt;
  return target;
}

JavaValue JniJavaPart::call(const JavaCall& call) {
  JNIEnv* env = jni::environment();
  const auto shape = shapeOf(call.signature);
  if (!env || !shape || shape->parameters.size() != call.arguments.size()) return {};
  for (size_t index = 0; index < call.arguments.size(); ++index) {
    if (!fits(call.arguments[index], shape->parameters[index])) return {};
  }
  // This runs before the local frame exists, which is why classOf deletes its local reference
  // itself.
  const auto target = targetOf(env, call);
  if (!target) return {};

  // The frame takes every local reference that the call makes, the answer's too.
  if (env->PushLocalFrame(static_cast<jint>(call.arguments.size()) + kSpareReferences) != 0) {
    jni::cleared(env);
    return {};
  }
  std::vector<jvalue> values(call.arguments.size());
  bool made = true;
  for (size_t index = 0; index < call.arguments.size() && made; ++index) {
    made = convert(env, call.arguments[index], values[index]);
  }
  JavaValue answer;
  if (made) {
    const std::string what = "JniJavaPart::call >>> " + call.classPath + '.' + call.method;
    answer = invoke(env, *target, shape->result, values.data(), what);
    // Catches what the primitive and void cases threw; for an object the exception is already
    // cleared and the answer already empty.
    if (jni::cleared(env, what)) answer = {};
  }
  // Nothing has to survive the frame: a text was copied, and an object is held by its global
  // reference.
  env->PopLocalFrame(nullptr);
  return answer;
}

}  // namespace quorvel
