#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "app/util/json.h"

namespace quorvel {

// The result codes that mean the same for every request.
enum WebCode : int {
  kWebOk = 0,
  kWebNoCode = -1,
  kWebNetworkError = -10,
  kWebAccountFrozen = -100,
  kWebSessionExpired = -101,
  kWebDeviceFrozen = -105,
};

// What every web reply says. A derived result adds its fields and hides `read` with the reader for them.
struct LMVWebResult {
  static constexpr int kCodeWhenAbsent = kWebNoCode;

  int code = kWebNoCode;
  std::string reason;  // For the player to read.
  std::unordered_map<std::string, std::string> erroptions;

  bool succeeded() const { return code == kWebOk; }

  // Reads the code, the reason and the error options.
  void parseFromJson(Json reply);
  void read(Json) {}
};

// The base of the results whose server sends no code when all is well.
struct LMVWebResultOkByDefault : LMVWebResult {
  static constexpr int kCodeWhenAbsent = kWebOk;
};

template <class Result>
Result parseResult(Json reply) {
  Result result;
  result.code = readJsonValueInt32(reply, "code", Result::kCodeWhenAbsent);
  result.reason = readJsonValueString(reply, "reason");
  result.read(reply);
  return result;
}

template <class Result>
using WebCallback = std::function<void(const Result&)>;

}  // namespace quorvel
