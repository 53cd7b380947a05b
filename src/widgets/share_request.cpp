#include "widgets/share_request.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/social.h"
#include "app/platform/platform_function.h"
#include "model/local_storage_model.h"
#include "model/share_model.h"
#include "net/web/online_params.h"

namespace quorvel {

void shareAppLink(Event<ShareOutcome> followUp, std::string_view title) {
  dispatchEvent(EVT_SHARE, {.platform = PlatformFunction::kWeChatFriends,
                            .link = app->onlineParams().getDynamicRedirectLink(),
                            .text = LMVLocalStorageModel::randOneGetShareTxt(),
                            .title = std::string(title),
                            .event = std::string(followUp.name)});
}

bool stillPays(const KKSHAREINFO& reward) {
  constexpr int kNoLimit = -1;
  return reward.cnt == kNoLimit || reward.spare > 0;
}

void shareForReward(const KKSHARDATA& pending, std::string_view title) {
  dispatchEvent(EVT_SHARE_FOR_REWARD, {.reward = pending, .title = std::string(title)});
}

}  // namespace quorvel
