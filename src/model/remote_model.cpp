#include "model/remote_model.h"

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/util/profile.h"
#include "model/local_storage_model.h"
#include "model/scene_model.h"

namespace quorvel {

bool LMVRemoteModel::checkOnline() {
  const auto& storage = getModel<LMVLocalStorageModel>();
  if (storage.isLoggedIn && isOnline_) return true;

  if (!storage.getAgreePrivacy() || getModel<LMVSceneModel>().getCurrentScene() == SCENE::kHall) {
    dispatchEvent(NTF_SWITCH_LOGIN);
  } else if (profile::isSDKAccountEnabled() || storage.isGuestEnabled() || storage.getLoginType() == kLoginWeChat) {
    dispatchEvent(EVT_AUTO_LOGIN);
  } else {
    dispatchEvent(NTF_ACCOUNT_LOGIN);
  }
  return false;
}

}  // namespace quorvel
