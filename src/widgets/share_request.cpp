#include "widgets/share_request.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/social.h"
#include "app/platform/platform_function.h"
#include "features/social/share/share_model.h"
#include "model/local_storage_model.h"
#include "net/web/online_params.h"

namespace quorvel {

void shareAppLink(Event<ShareOutcome> followUp) {
  dispatchEvent(EVT_SHARE, {.platform = PlatformFunction::kWeChatFriends,
                            .link = app->onlineParams().getDynamicRedirectLink(),
                            .text = LMVLocalStorageModel::randOneGetShareTxt(),
                            .title = "Quorvel",
                            .event = std::string(followUp.name)});
}

void shareForReward(const KKSHARDATA& pending) {
  getModel<LMVShareModel>().setShareParameter(pending);
  shareAppLink(EVT_QUERY_SHAREAWARD);
}

}  // namespace quorvel
