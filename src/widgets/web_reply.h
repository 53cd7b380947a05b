#pragma once

#include "net/web/web_result.h"

namespace quorvel {

// Whether the common error controller answers this code with a dialog: a bad network, a frozen account or an
// expired session.
constexpr bool isCommonError(int code) {
  return code == kWebNetworkError || code == kWebAccountFrozen || code == kWebSessionExpired;
}

// What the player learns of a request that did not succeed.
enum class Tell {
  kEverything,    // A common error gets its dialog; any other refusal shows its reason as a toast.
  kCommonErrors,  // Other refusals pass in silence.
  kReason,        // Every failure shows its reason, if it has one.
};

// True if the reply failed with a common error, which is then passed on to the common error controller.
bool passOnCommonError(const LMVWebResult& result);
// True on success; otherwise tells the player.
bool checkReply(const LMVWebResult& result, Tell tell = Tell::kEverything);
// The same for a request that was sent under the waiting layer, which goes first.
bool finishWaiting(const LMVWebResult& result, Tell tell = Tell::kEverything);

}  // namespace quorvel
