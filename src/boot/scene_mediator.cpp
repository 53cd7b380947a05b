/*
 * Puts the current scene's screen up and takes the old one down, as the scene controller's events
 * ask. A change arrives as NTF_SCENE_CLEAR and then NTF_SCENE_CHANGE; the scene itself is read
 * from the scene model, so it must be set there first. The scrolling notice is chosen anew with
 * each screen.
 */
#include "boot/scene_mediator.h"

#include <utility>

#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/events/app.h"
#include "app/util/profile.h"
#include "boot/screens.h"
#include "model/scene_model.h"
#include "widgets/scroll_notice.h"

namespace quorvel {

void AppView::initialize() {
  createLayers();
  registerMediator<LMVSceneMediator>();
}

void LMVSceneMediator::listEventNames() {
  on(NTF_SCENE_CLEAR, &LMVSceneMediator::clearScreen);
  on(NTF_SCENE_CHANGE, &LMVSceneMediator::showScreen);
  // An offline table that redraws itself after a turn gets no scene change, so its notice is
  // remade here.
  on(NTF_OFFLINE_GAME_SCREENCHANGE, [this] { showNotice(NoticePlace::kTable, true); });
}

void LMVSceneMediator::clearScreen() {
  // The member is emptied before onRemove runs, so a nested call finds nothing to remove, while
  // the local pointer keeps the screen alive until onRemove returns.
  if (const auto screen = std::exchange(screen_, nullptr)) screen->onRemove();
}

void LMVSceneMediator::showScreen() {
  clearScreen();
  const SCENE scene = getModel<LMVSceneModel>().getCurrentScene();
  // The screen is stored before it registers, so a clear that comes during onRegister can reach
  // it; the local copy keeps it alive meanwhile. A screen whose init fails stays held but is not
  // registered.
  if (const auto screen = screen_ = createScreen(scene); screen && screen->init()) screen->onRegister();

  if (!profile::isChatAndBroadCastEnable() || scene < SCENE::kHall || scene == SCENE::kAttachedGame) {
    return removeNotice();
  }
  // The task and win-streak rank screens get a notice too, but a hidden one.
  showNotice(scene == SCENE::kGame ? NoticePlace::kTable : NoticePlace::kLobby,
             scene != SCENE::kTask && scene != SCENE::kContinueWinRank);
}

// The notice goes on LAYER::kNotice, in place of the one before.
void LMVSceneMediator::showNotice(NoticePlace place, bool visible) {
  // The number is handed over as it is, so NoticePlace must keep in step with
  // SCROLLNOTICEPOSITION.
  const auto notice = LMVScrollNotice::create(static_cast<SCROLLNOTICEPOSITION>(place));
  notice_.show(LAYER::kNotice, notice);
  notice->setVisible(visible);
}

void LMVSceneMediator::removeNotice() { notice_.reset(); }

}  // namespace quorvel
