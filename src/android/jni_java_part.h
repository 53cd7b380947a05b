#pragma once

#include <jni.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/platform/java_part.h"

namespace quorvel {

// The Java part over JNI, on the engine thread. A class, a method or an argument that does not fit the signature makes
// the call yield its default, as does a method that throws; nothing is left pending.
class JniJavaPart : public JavaPart {
 public:
  JniJavaPart() = default;
  JniJavaPart(const JniJavaPart&) = delete;
  JniJavaPart& operator=(const JniJavaPart&) = delete;
  ~JniJavaPart() override;

  JavaValue call(const JavaCall& call) override;

 private:
  jclass classOf(JNIEnv* env, const std::string& classPath);
  jmethodID methodOf(JNIEnv* env, const JavaCall& call, jclass owner);
  JavaValue objectValue(JNIEnv* env, jobject object);
  jobject objectOf(const JavaObject& object) const;  // null for a handle that no call returned

  // What a call goes to: the class, the object for an instance method, and the method.
  struct Target {
    jclass owner = nullptr;
    jobject receiver = nullptr;
    jmethodID method = nullptr;
  };
  std::optional<Target> targetOf(JNIEnv* env, const JavaCall& call);
  // False if a text could not be made.
  bool convert(JNIEnv* env, const JavaValue& argument, jvalue& value) const;
  JavaValue invoke(JNIEnv* env, const Target& target, std::string_view result, const jvalue* arguments,
                   const std::string& what);

  // Global references; null where the class is missing.
  std::map<std::string, jclass> classes_;
  // By class path, name, signature and whether static; null where the method is missing.
  std::map<std::tuple<std::string, std::string, std::string, bool>, jmethodID> methods_;
  // Global references to the objects that calls have returned; a handle is the index plus one.
  std::vector<jobject> objects_;
};

}  // namespace quorvel
