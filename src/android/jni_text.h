#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// Texts cross to Java as UTF-16. The modified UTF-8 of NewStringUTF and GetStringUTFChars writes a character outside
// the basic plane as two three-byte halves, cannot read our four-byte form, and is refused by a device's checked JNI.
namespace quorvel::jni {

// Bytes that form no character become U+FFFD, one for each broken sequence.
std::u16string toUtf16(std::string_view text);
// A surrogate without its other half becomes U+FFFD.
std::string toUtf8(std::u16string_view text);

// A new local reference, or null with an OutOfMemoryError pending.
jstring newText(JNIEnv* env, std::string_view text);
// Null is an empty text.
std::string text(JNIEnv* env, jstring string);

}  // namespace quorvel::jni
