#pragma once

#include <jni.h>

#include <string_view>

// What the Java part hands over when it loads the library, and the threads that reach it.
namespace quorvel::jni {

// The calling thread's environment. A thread that the VM does not know yet is attached, and detached when it ends:
// a device ends a process whose attached thread exits. Null before the library was loaded, or when attaching fails.
JNIEnv* environment();

// Through the loader of the Java part's classes, which a thread attached from native code would not use: its FindClass
// sees only the system's classes. A new local reference, or null with nothing pending.
jclass findClass(JNIEnv* env, std::string_view classPath);

// Clears what the last call threw. With a `what`, a thrown exception is logged by its class: its message may quote an
// argument. True when something was thrown.
bool cleared(JNIEnv* env, std::string_view what = {});

}  // namespace quorvel::jni
