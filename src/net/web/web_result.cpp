#include "net/web/web_result.h"

namespace quorvel {

void LMVWebResult::parseFromJson(Json reply) {
  code = readJsonValueInt32(reply, "code", kWebNoCode);
  reason = readJsonValueString(reply, "reason");
  for (const auto& [name, value] : reply["erroptions"].members()) erroptions.emplace(name, value.toString());
}

}  // namespace quorvel
