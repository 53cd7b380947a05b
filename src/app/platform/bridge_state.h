#pragma once

#include <optional>
#include <string>

#include "app/platform/platform_function.h"

namespace quorvel::java {

// What a call into the Java part leaves for its callback, and a callback for a later call. Engine thread only.
struct BridgeState {
  std::string shareResultEvent;
  std::optional<Event<KKWECHATAUTH>> authResultEvent;
  std::string schemePath;
  std::string schemeData;
};

BridgeState& bridgeState();

}  // namespace quorvel::java
