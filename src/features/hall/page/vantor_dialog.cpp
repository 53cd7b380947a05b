/*
 * Covers the stage with one picture that works as a button: a press opens the partner's game and
 * closes the dialog, and a corner button only closes it. The picture's address comes from the
 * model's entry for that game, in the version for the current layout.
 */
#include "features/hall/page/vantor_dialog.h"

#include "app/events/minigames.h"
#include "app/util/settings.h"
#include "engine/base/log.h"
#include "model/attached_game_model.h"
#include "model/lobby.h"
#include "net/web/image_loader.h"

namespace quorvel {

std::string LMVVantorDialog::pictureUrl(PartnerGame game) {
  const auto& games = getModel<LMVAttachedGameModel>();
  // A generic lambda, because the two entries come from different getters and need only share
  // these two field names.
  const auto pictureOf = [](const auto& entry) { return oriented(entry.popimg, entry.popverticalimg); };
  return game == kPartnerH5 ? pictureOf(games.getAttachedH5Info(VANTOR_ID))
                            : pictureOf(games.getAttachedGameInfo(lobby::FISH_SMALLGAME_ID));
}

LMVVantorDialog::LMVVantorDialog(PartnerGame game) : game_(game) {
  const Size screen = stage().size();
  container_ = add(Node::create(screen), {.at = screen.centre(), .anchor = anchor::kCentre});

  // The button's look has the full screen size by itself, so a press works even before the picture
  // has loaded.
  const NodePtr look = Node::create(screen);
  const NodePtr picture = look->add(Node::create(), {.at = look->centre()});
  ImageLoader::getInstance()->loadImage(picture, pictureUrl(game), {.size = screen});
  container_->add(button(look, [this] { openVantor(); }), {.at = screen.centre()});

  closeButton_ = container_->add(button(
                                     "baseRes/button_common_close.png", [this] { onClose(); }, kTouchMargin),
                                 {.at = {screen.width - 50, screen.height - 50}, .name = "close"});
}

void LMVVantorDialog::openVantor() {
  logInfo("打开 {}", static_cast<int>(game_));
  game_ == kPartnerH5 ? getModel<LMVAttachedGameModel>().openVantorH5() : dispatchEvent(NTF_OPEN_KESTU_FISH);
  onClose();
}

void LMVVantorDialog::onClose() {
  resetBackKeyCount();
  // Kept last, because removal may release the final reference to this dialog, and no member may
  // be used afterwards.
  removeFromParent();
}

}  // namespace quorvel
