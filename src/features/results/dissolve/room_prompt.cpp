#include "features/results/dissolve/room_prompt.h"

#include "app/core/app_model.h"
#include "app/events/rooms.h"
#include "app/util/node_factories.h"
#include "model/friend_model.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/user_model.h"
#include "widgets/head.h"

namespace quorvel {

bool ownsFriendRoom() { return getModel<LMVFriendModel>().getOwner() == getModel<LMVUserModel>().getMyUserId(); }

bool isFriendRoomUnplayed() {
  const GameStatus status = getModel<LMVRemoteModel>().getGameStatus();
  return status == GameStatus::kNone ||
         (status == GameStatus::kReady && getModel<LMVRoomModel>().getGameSchedule().current == 0);
}

void askToDissolve() { dispatchEvent(EVT_DISSOLVE_GAME, {.agree = true}); }

void RoomPrompt::setUp(Size size, std::string title) {
  style_ = {.size = size, .frame = DialogFrame::kLeaf, .title = std::move(title), .unCanClose = true};
}

std::vector<Point> RoomPrompt::addPlayers(const std::vector<UserId>& players, const PlayerRow& row, float top) {
  constexpr float kFontSize = 32;
  const bool pair = players.size() < 3;
  const float step = pair ? row.pairStep : row.step;
  float x = pair ? row.pairX : row.middleX - step * static_cast<float>(players.size() - 1) / 2;

  std::vector<Point> feet;
  for (const UserId player : players) {
    const KKDISPLAYEDINFO info = getModel<LMVUserModel>().getDisplayedInfo(player);
    const auto head = container_->add(LMVHead::create(info.faceId, info.avatarUrl, {row.faceSize, row.faceSize}),
                                      {.at = {x, top}, .anchor = anchor::kTop});
    const auto name = container_->add(LMVNickname::create("", kFontSize, kDialogBrown),
                                      {.at = {x, head->boundingBox().bottom() - 10}, .anchor = anchor::kTop});
    // A name that fits between its neighbours shows whole; a longer one is cut to leave room for its dots.
    const int whole = static_cast<int>(step / kFontSize);
    const bool fits = util::getCutStringByLength(info.nickname, kFontSize, kFontSize * whole) == info.nickname;
    name->update(info.nickname, fits ? whole : whole - 1);
    feet.emplace_back(x, name->boundingBox().bottom());
    x += step;
  }
  return feet;
}

}  // namespace quorvel
