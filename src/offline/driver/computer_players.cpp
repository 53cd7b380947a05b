#include "offline/driver/computer_players.h"

#include <array>
#include <numeric>

#include "app/core/app_model.h"
#include "engine/base/clock.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "model/seat_model.h"
#include "model/user_model.h"

namespace quorvel {
namespace {

constexpr int kFirstComputerFace = 15;
constexpr std::array kComputerNames{"湘江渔翁", "辣妹子",   "岳麓书生", "洞庭采莲", "衡山樵夫",
                                    "桃源阿婆", "茶馆掌柜", "潇湘夜雨", "浏阳老表"};

constexpr UserId kStrangerId = 10001;
constexpr int kStrangerFace = 716;

const char* getRootName(int faceId) { return kComputerNames[faceId - kFirstComputerFace]; }

int getRandHead(std::vector<int>& unusedFaces) {
  const auto chosen = unusedFaces.begin() + nextSeed() % unusedFaces.size();
  const int face = *chosen;
  unusedFaces.erase(chosen);
  return face;
}

// As much of the player as is known: the one logged in, the last one on this device, or a stranger.
KKUSERINFO ownUser() {
  // A connection that is down for a moment comes back without a new login, so the player must stay who he is.
  if (getModel<LMVRemoteModel>().getIsOnline() || getModel<LMVLocalStorageModel>().isLoggedIn) {
    const auto& users = getModel<LMVUserModel>();
    const KKUSERINFO me = users.getMyUserInfo();
    return {.userId = users.getMyUserId(), .faceId = me.faceId, .gender = me.gender, .avatarUrl = me.avatarUrl};
  }
  const auto accounts = getModel<LMVLocalStorageModel>().getRecordAccountInfo();
  if (accounts.empty()) {
    return {.userId = kStrangerId, .nickname = "黄河四鬼", .faceId = kStrangerFace, .gender = GENDER::kFemale};
  }
  const KKACCOUNTINFO& last = accounts.front();
  return {.userId = last.userId, .faceId = last.faceId, .gender = GENDER::kFemale, .avatarUrl = last.avatarUrl};
}

}  // namespace

std::vector<KKUSERINFO> makeOfflineUsers() {
  std::vector<KKUSERINFO> users{ownUser()};
  const GENDER gender = getModel<LMVRemoteModel>().getIsOnline() ? GENDER::kMale : GENDER::kFemale;
  std::vector<int> faces(kComputerNames.size());
  std::iota(faces.begin(), faces.end(), kFirstComputerFace);
  for (int seat = 1; seat < getModel<LMVSeatModel>().getSeats(); ++seat) {
    const int face = getRandHead(faces);
    users.push_back(
        {.userId = users[0].userId + seat, .nickname = getRootName(face), .faceId = face, .gender = gender});
  }
  return users;
}

}  // namespace quorvel
