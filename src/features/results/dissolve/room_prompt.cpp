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
  // Three or more in a row leave a name less room than a long one takes: it gives way in size as far as this before
  // it is cut.
  constexpr float kSmallestFontSize = 24;
  constexpr float kGap = 12;  // between two names
  const bool pair = players.size() < 3;
  const float step = pair ? row.pairStep : row.step;
  float x = pair ? row.pairX : row.middleX - step * static_cast<float>(players.size() - 1) / 2;

  std::vector<Point> feet;
  for (const UserId player : players) {
    const KKDISPLAYEDINFO info = getModel<LMVUserModel>().getDisplayedInfo(player);
    const auto head = container_->add(LMVHead::create(info.faceId, info.avatarUrl, {row.faceSize, row.faceSize}),
                                      {.at = {x, top}, .anchor = anchor::kTop});
    // A name that fits between its neighbours shows whole, in a smaller size where it must; a longer one is cut to
    // leave room for its dots.
    const auto wholeAt = [&](float size) { return static_cast<int>((step - kGap) / size); };
    const auto fitsAt = [&](float size) {
      const float room = size * static_cast<float>(wholeAt(size));
      return util::getCutStringByLength(info.nickname, size, room) == info.nickname;
    };
    float size = kFontSize;
    while (size > kSmallestFontSize && !fitsAt(size)) --size;
    if (!fitsAt(size)) size = kFontSize;
    const int whole = wholeAt(size);
    const auto name = container_->add(LMVNickname::create("", size, kDialogBrown),
                                      {.at = {x, head->boundingBox().bottom() - 10}, .anchor = anchor::kTop});
    name->update(info.nickname, fitsAt(size) ? whole : whole - 1);
    // A smaller name stands in the middle of the line that the others take, and what follows keeps to their foot.
    const float line = name->height() * kFontSize / size;
    name->setY(name->y() - (line - name->height()) / 2);
    feet.emplace_back(x, head->boundingBox().bottom() - 10 - line);
    x += step;
  }
  return feet;
}

}  // namespace quorvel
