/*
 * Keeps the one attached Java part and the state its callbacks share, and derives each call's JNI
 * signature from the values passed.
 */
#include "app/platform/java_part.h"

#include <array>

#include "app/platform/bridge_state.h"

namespace quorvel::java {
namespace {

JavaPart* attachedPart = nullptr;

const char* typeCode(const JavaValue& value) {
  // Must follow the order of JavaValue's alternatives, as index() selects the code; the
  // static_assert checks only the count.
  constexpr std::array kCodes{"V", "Z", "I", "J", "F", "Ljava/lang/String;", "Ljava/lang/Object;"};
  static_assert(kCodes.size() == std::variant_size_v<JavaValue>);
  return kCodes[value.index()];
}

}  // namespace

BridgeState& bridgeState() {
  static BridgeState state;
  return state;
}

void attach(JavaPart* part) {
  attachedPart = part;
  bridgeState() = {};
}

JavaPart* attached() { return attachedPart; }

JavaValue invoke(JavaCall call, const JavaValue& resultLike) {
  if (!attachedPart) return {};
  // An int and a string with a bool result give (ILjava/lang/String;)Z.
  call.signature.assign(1, '(');
  for (const JavaValue& argument : call.arguments) call.signature += typeCode(argument);
  call.signature.append(")").append(typeCode(resultLike));
  return attachedPart->call(call);
}

}  // namespace quorvel::java
