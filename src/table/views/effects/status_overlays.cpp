/*
 * Builds what the table shows while it waits and says where that goes. statusOverlay picks the
 * content by type and statusPosition picks the place separately, so a new type has to be
 * considered in both, or it gets an empty node and the default place. The animations are set
 * running while the nodes are built, so no later call has to start them.
 */
#include "table/views/effects/status_overlays.h"

#include "app/core/app_model.h"
#include "model/seat_model.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

using util::GetSpriteFromFile;

NodePtr findingPlayers() {
  const NodePtr words = waitingWords("txt/txt_find_player.png");
  const auto glass = words->add(GetSpriteFromFile("icon/icon_glass.png"));
  glass->setPosition({-glass->width() / 2 - 10, glass->height() / 2 - 10});
  // The four steps add up to zero, so the glass is back where it began every 0.8 seconds instead
  // of drifting away.
  const auto step = [](Point by) { return sequence(delay(0.2f), moveBy(0, by)); };
  glass->run(forever(sequence(step({3, 3}), step({-3, 3}), step({-3, -3}), step({3, -3}))));
  return words;
}

// The hint comes to rest at the top, so that a table which waits for the player has nothing to draw.
Action slidingUp(Point to, float restartY) {
  const Action slide = moveTo(1.5f, to);
  // Two slides, each with a pause and a jump back, then a last one that stays: three slides in 5.1
  // seconds.
  return sequence(repeat(sequence(slide, delay(0.3f), place({to.x, restartY})), 2), slide);
}

NodePtr slideHint() {
  const NodePtr hint = Node::create();
  const auto card = hint->add(GetSpriteFromFile("icon/icon_slide_card.png"));
  const auto hand =
      card->add(GetSpriteFromFile("icon/icon_slide_hand.png"), {.at = {-2, 0}, .anchor = anchor::kTopLeft});
  hint->add(sprite("txt/txt_slider.png"), {.at = {-17, -62}, .anchor = anchor::kTopLeft});
  card->run(slidingUp({0, 40}, 0));
  hand->run(slidingUp({card->width() / 2 - 2, card->height() + 10}, 5));
  return hint;
}

}  // namespace

NodePtr waitingWords(std::string_view picture) {
  const NodePtr words = GetSpriteFromFile(picture);
  for (int i = 0; i < 3; ++i) {
    const auto dot = words->add(GetSpriteFromFile("icon/icon_find_dot.png"));
    dot->setPosition({words->width() + dot->width() + 20 * i, 8});
    // The dots wait 0.2, 0.5 and 0.8 seconds, and the closing delay makes up the difference: each
    // cycle takes 1.2 seconds, so the dots keep their stagger.
    const float before = 0.2f + 0.3f * i;
    dot->run(forever(sequence(fadeOut(0.1f), delay(before), fadeIn(0.1f), delay(1 - before))));
  }
  return words;
}

NodePtr statusOverlay(ACTIONTYPE type) {
  switch (type) {
    case ACTIONTYPE::kFindingPlayers:
      return findingPlayers();
    case ACTIONTYPE::kReadying:
      return waitingWords("txt/txt_readying.png");
    case ACTIONTYPE::kWaitingForDaTuo:
      return waitingWords("txt/txt_wait_datuo.png");
    case ACTIONTYPE::kSlideToPlay:
      return slideHint();
    default:
      return Node::create();
  }
}

Point statusPosition(ACTIONTYPE type) {
  const Point middle = stage().centre();
  const bool four = getModel<LMVSeatModel>().getSeats() == 4;
  // The first height counts from the middle of the stage in landscape; the second is absolute and
  // used in portrait.
  const auto centred = [&](float aboveMiddle, float portraitY) {
    return Point{middle.x, oriented(middle.y + aboveMiddle, portraitY)};
  };
  switch (type) {
    case ACTIONTYPE::kFindingPlayers:
      return centred(four ? -80 : -10, 558);
    case ACTIONTYPE::kReadying:
      return centred(four ? -70 : 10, 562);
    case ACTIONTYPE::kSlideToPlay:
      return oriented<Point>({1050, middle.y - 80}, {594, 590});
    // kWaitingForDaTuo takes this place too.
    default:
      return centred(10, 562);
  }
}

}  // namespace quorvel
