/*
 * Maps each scene to a screen object, which is a list of mediators to register together and remove
 * together. createScreen only builds the object; the mediators are added when the scene mediator
 * calls onRegister and go when it calls onRemove. The hall and the game table have classes of
 * their own because they also start music, and the table picks its mediators by room type.
 */
#include "boot/screens.h"

#include <optional>
#include <vector>

#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/core/event_wrapper.h"
#include "app/core/time_tick.h"
#include "app/events/app.h"
#include "app/util/music.h"
#include "boot/mediator_list.h"
#include "model/continue_win_model.h"
#include "model/remote_model.h"
#include "model/scene_model.h"
#include "widgets/page.h"

namespace quorvel {
namespace {

using namespace mediators;

// A screen is its mediators, in the order of their registration. One of them owns the page.
class Screen : public LMVSceneCommon, public LMVEventWrapper {
 public:
  // The page is named twice: page_ only records that there is one, while the mediator itself is
  // registered from the list and so must be in it too.
  Screen(std::optional<Kind> page, std::vector<Kind> mediators) : page_(page), mediators_(std::move(mediators)) {}

  void onRegister() override {
    // Registering again starts from a clean slate, with no listener or mediator doubled. It must
    // precede the next line, because onRemove clears showing_.
    onRemove();
    showing_ = true;
    // A mediator may ask for the next screen while it registers.
    for (auto kind = mediators_.begin(); showing_ && kind != mediators_.end(); ++kind) kind->add();
    // Without its page, nobody else would let the next screen in.
    if (showing_ && !page_) addEventListener(NTF_SCENE_EXIT, enterNextScreen);
  }

  void onRemove() override {
    // Lowered first, which ends the loop in onRegister if the removal was set off by a mediator
    // being added there. The names are then all removed, including those the loop had not reached.
    showing_ = false;
    removeAllEventListeners();
    for (const Kind& kind : mediators_) appView->removeMediator(kind.name);
  }

 private:
  std::optional<Kind> page_;
  std::vector<Kind> mediators_;
  // True from the start of onRegister until onRemove.
  bool showing_ = false;
};

class LMVSceneHall : public Screen, public LMVTimeTick {
 public:
  LMVSceneHall()
      : Screen(kHall, {kHall, kTopBar, kLogin, kTask, kSign, kMail, kShop, kNoticeDialog, kInvited, kRedPacket,
                       kComeBack, kContinueWin}) {}

  void onRegister() override {
    // The mediators are registered before the music's timer is set, so the hall's music starts
    // 0.15 seconds after them.
    Screen::onRegister();
    tickOnce(
        "music", [] { util::LMVMusicUtil::PlayNoVolumeBackgroundMusic(); }, 0.15f);
  }
};

class LMVSceneGame : public Screen {
 public:
  // The room's mediators are worked out once, here, and passed to the private constructor. Room
  // type and play type must therefore be set before the scene change is dispatched, as
  // openOfflineTable does.
  LMVSceneGame() : LMVSceneGame(mediatorsOfRoom()) {}

  void onRegister() override {
    Screen::onRegister();
    // A table rebuilt in place, as after a turn of the screen, keeps its music going; a table
    // entered from another screen starts it.
    const bool rebuilt = getModel<LMVRemoteModel>().getReconnectSceneChange() &&
                         getModel<LMVSceneModel>().getLastScene() == SCENE::kGame;
    if (!rebuilt) util::LMVMusicUtil::PlayBackgroundMusic(kBackgroundMusic, true, true);
  }

 private:
  // The room's first mediator owns the page. A table without a room has no page, so the screen itself lets the next
  // one in.
  explicit LMVSceneGame(const std::vector<Kind>& room)
      : Screen(room.empty() ? std::nullopt : std::optional(room.front()), withEverything(room)) {}

  // Takes a copy, so the room's own list stays as it was. An offline Yueyang table ends up with
  // kOfflineGame, kCrookDriver, kNoticeDialog and, if there is a win streak, kContinueWin. With no
  // room, kNoticeDialog still comes first here, yet it is not taken for the page, which is read
  // from the room's list.
  static std::vector<Kind> withEverything(std::vector<Kind> kinds) {
    kinds.push_back(kNoticeDialog);
    if (getModel<LMVContinueWinModel>().isHaveContinueWin()) kinds.push_back(kContinueWin);
    return kinds;
  }

  static std::vector<Kind> mediatorsOfRoom() {
    switch (appModel->getRoomType()) {
      case ROOMTYPE::kMatched:
      case ROOMTYPE::kEarnBean:
        return {kOnlineGame};
      case ROOMTYPE::kFriend:
        return {kFriendGame};
      case ROOMTYPE::kOffline:
        return {kOfflineGame, appModel->getPlayType() == PLAYTYPE::kYueyang ? kCrookDriver : kOfflineDriver};
      default:
        return {};
    }
  }
};

std::shared_ptr<Screen> screen(Kind page, std::vector<Kind> mediators) {
  return std::make_shared<Screen>(page, std::move(mediators));
}

}  // namespace

std::shared_ptr<LMVSceneCommon> createScreen(SCENE scene) {
  // The shop, task and win-streak mediators serve several screens; a flag tells each to show its page.
  auto& remote = getModel<LMVRemoteModel>();
  // The order within a list is the order of registration, and the page need not come first: the
  // room level screen adds kTopBar before its page.
  switch (scene) {
    case SCENE::kSplash:
      return screen(kSplash, {kSplash, kLogin});
    case SCENE::kHall:
      return std::make_shared<LMVSceneHall>();
    case SCENE::kGame:
      return std::make_shared<LMVSceneGame>();
    case SCENE::kRoomLevel:
      return screen(kRoomLevel, {kTopBar, kRoomLevel, kMail, kShop, kLogin, kNoticeDialog});
    case SCENE::kAttached:
      return screen(kAttachedGame, {kTopBar, kMail, kTask, kAttachedGame, kShop, kInvited, kNoticeDialog, kLogin});
    case SCENE::kAttachedGame:
      return screen(kShop, {kShop});
    case SCENE::kStore:
      // Set while the screen is being built, so the flag is up before kShop registers.
      remote.setShowStoreLayer(true);
      return screen(kShop, {kTopBar, kMail, kTask, kShop, kInvited, kNoticeDialog, kLogin});
    case SCENE::kTask:
      remote.setShowTaskLayer(true);
      return screen(kTask, {kTopBar, kMail, kTask, kShop, kInvited, kNoticeDialog, kSign, kLogin});
    case SCENE::kContinueWinRank:
      remote.setShowContinueWinRankLayer(true);
      return screen(kContinueWin, {kTopBar, kContinueWin});
    case SCENE::kPlayCollection:
      return screen(kPlayCollection, {kTopBar, kPlayCollection, kNoticeDialog, kLogin});
    case SCENE::kFriend:
      return screen(kFriend, {kTopBar, kFriend, kNoticeDialog, kLogin});
    // SCENE::kLevel has no case because requestScene turns it into kHall. The scene mediator
    // accepts the null and shows no screen.
    default:
      return nullptr;
  }
}

}  // namespace quorvel
