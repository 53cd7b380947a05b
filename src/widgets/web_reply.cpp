#include "widgets/web_reply.h"

#include "app/events/app.h"
#include "widgets/toast.h"
#include "widgets/waiting_layer.h"

namespace quorvel {

bool checkReply(const LMVWebResult& result, Tell tell) {
  if (result.succeeded()) return true;
  if (tell != Tell::kReason && isCommonError(result.code)) {
    dispatchEvent(EVT_COMMON_ERROR, result.code);
  } else if (tell != Tell::kCommonErrors && !result.reason.empty()) {
    toast(result.reason);
  }
  return false;
}

bool finishWaiting(const LMVWebResult& result, Tell tell) {
  hideWaiting();
  return checkReply(result, tell);
}

}  // namespace quorvel
