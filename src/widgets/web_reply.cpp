/*
 * Sorts web replies into success, common errors and other refusals, and tells the player as the
 * Tell value allows.
 */
#include "widgets/web_reply.h"

#include "app/events/app.h"
#include "widgets/toast.h"
#include "widgets/waiting_layer.h"

namespace quorvel {

bool passOnCommonError(const LMVWebResult& result) {
  if (!isCommonError(result.code)) return false;
  dispatchEvent(EVT_COMMON_ERROR, result.code);
  return true;
}

bool checkReply(const LMVWebResult& result, Tell tell) {
  if (result.succeeded()) return true;
  // Returning here keeps a common error from showing its reason as a toast besides its dialog.
  if (tell != Tell::kReason && passOnCommonError(result)) return false;
  if (tell != Tell::kCommonErrors && !result.reason.empty()) toast(result.reason);
  return false;
}

bool finishWaiting(const LMVWebResult& result, Tell tell) {
  hideWaiting();
  return checkReply(result, tell);
}

}  // namespace quorvel
