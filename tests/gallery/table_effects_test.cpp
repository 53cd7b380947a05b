/*
 * Plays the table's announcements, winning effects, exchanges, card flights and thrown props over
 * a plain cloth. openActions seats three players and returns the action layer, on which the cases
 * start their effects. As the effects move, each case sets how long to let them run before its
 * picture. Where many effects share one picture, cell spreads them over a grid.
 */
#include "app/events/table.h"
#include "app/util/props.h"
#include "gallery/gallery.h"
#include "model/game_model.h"
#include "support/seated_table.h"
#include "table/views/effects/action_layer.h"
#include "table/views/effects/pattern_shows.h"
#include "table/views/social/anim_exp_node.h"

namespace quorvel {
namespace {

constexpr const char* kCloth = "bg/bg_blue_gradient.jpg";

std::shared_ptr<LMVActionLayer> openActions(PLAYTYPE playType = PLAYTYPE::kBloodFlow) {
  // The players are seated before the layer opens, so the effects find their seats.
  seatThreePlayers(playType);
  return openView<LMVActionLayer>(LAYER::kEffects);
}

// Cell `index` of a grid that fills the stage.
Point cell(int index, int columns, int rows) {
  // Cells run from left to right and from the top down, hence the 1 - for the height. With 5
  // columns and 4 rows, index 7 is column 2, row 1: x is 2.5 / 5 = 0.5 and y is 1 - 1.5 / 4 =
  // 0.625 of the stage. An index of columns * rows or more falls below the stage.
  return stage().size().at((index % columns + 0.5f) / columns, 1 - (index / columns + 0.5f) / rows);
}

}  // namespace

GALLERY(table_announcements) {
  setBackdrop(kCloth);
  const auto actions = openActions();
  using enum PLAYTYPE;
  // The four lists hold 10 + 3 + 5 + 1 = 19 calls, which fit the grids of 20 and 21 cells; a
  // longer list needs a larger grid.
  const std::pair<PLAYTYPE, std::vector<int>> calls[]{{kChangde, {1, 2, 3, 4, 5, 6, 9, 10, 11, 16}},
                                                      {kYongzhou, {3, 5, 6}},
                                                      {kQuorvel, {3, 4, 5, 6, 9}},
                                                      {kHengyangTen, {5}}};
  int shown = 0;
  for (const auto& [playType, types] : calls) {
    appModel->setPlayType(playType);
    for (const int type : types) {
      actions->addAction(kOwnSeat, static_cast<ACTIONTYPE>(type));
      // The announcement just added is the last child, so it must be moved before the next one is
      // added. shown runs on across the games, so no cell is used twice.
      actions->children().back()->setPosition(cell(shown++, oriented(5, 3), oriented(4, 7)));
    }
  }
}

GALLERY(table_statuses) {
  setBackdrop(kCloth);
  const auto actions = openActions();
  actions->addActionByType(ACTIONTYPE::kFindingPlayers);
  openView<LMVActionLayer>(LAYER::kEffects)->addActionByType(ACTIONTYPE::kSlideToPlay);
  for (const ACTIONTYPE type : {ACTIONTYPE::kReadying, ACTIONTYPE::kWaitingForDaTuo}) {
    // Each further status has a layer of its own, and these two are raised by 80 and 160 so that
    // the texts do not cover one another.
    const auto another = openView<LMVActionLayer>(LAYER::kEffects);
    another->addActionByType(type);
    another->setY(type == ACTIONTYPE::kReadying ? 80 : 160);
  }
  actions->playExpAction(kOwnSeat, 3);
  actions->playExpAction(1, 16);
  dispatchEvent(NTF_EXEC_CHARM, {kPropEgg, 10, false, {100, 400}, {250, 400}});
}

GALLERY(table_win) {
  setBackdrop(kCloth);
  const auto actions = openActions();
  actions->playHuAction(kOwnSeat);
  actions->playFangpaoAction(2);
  actions->ShowMoneyChange({.money = 1'234'000, .seat = kOwnSeat});
  actions->ShowMoneyChange({.money = -8600, .seat = 1});
  // Catches the win, the discard and both changes of money while they are still under way.
  settleSeconds = 0.7f;
}

GALLERY(table_patterns) {
  setBackdrop(kCloth);
  const auto actions = openActions();
  getModel<LMVGameModel>().setHuActionTime(2);
  actions->playXueLiuHuActionList(kOwnSeat, {6}, 0);
  snapshot("own");
  actions->playXueLiuHuActionList(1, {5}, 0);
  snapshot("other");
  actions->clearArmature();
  // The coins of 金玉满堂 fly wide of its badge: packed among the others they would fall on the next ribbons.
  actions->playXueLiuHuActionList(kOwnSeat, {22}, 0);
  snapshot("spray");
  actions->clearArmature();
  int shown = 0;
  // Nineteen patterns for grids of 20 and 21 cells. 5 and 22 are left out, having had their own
  // pictures above. The empty callback means that nothing follows when a show ends.
  for (const int pattern : {0, 1, 4, 6, 7, 8, 9, 10, 11, 12, 14, 17, 18, 19, 20, 21, 23, 24, 13}) {
    actions->add(patternShow(pattern, kOwnSeat, [] {}),
                 {.at = cell(shown++, oriented(5, 3), oriented(4, 7)), .scale = 0.42f});
  }
}

GALLERY(table_exchange) {
  setBackdrop(kCloth);
  const auto actions = openActions();
  auto& game = getModel<LMVGameModel>();
  // The cards given and received are stored before the exchange starts, as the calls below do not
  // carry them.
  game.setSwitchCards({102, 205, 109});
  game.setSwitchResult({207, 103, 210});
  actions->showChangeThreeTurnAction(-1);
  actions->playChangeThreeThink(1);
  actions->playChangeThreeOver(2);
  actions->playChangeThreeOver(kOwnSeat);
  snapshot("choosing");
  actions->startChangeThreeCardAction(-1);
  settleSeconds = 1.7f;
}

GALLERY(table_flights) {
  setBackdrop(kCloth);
  const auto actions = openActions();
  auto& game = getModel<LMVGameModel>();
  game.setCurCardData({.seat = 2, .cardId = 102, .shown = true});
  // Each seat has its melds in the model before a flight starts.
  for (SEAT seat = 0; seat < 3; ++seat) game.setEnterCards(userAt(seat), Melds(3));
  // The current card 102, lying with seat 2, completes the pair 107 and 110 that the own seat
  // takes it with.
  actions->playEatAction({kOwnSeat, userAt(kOwnSeat), {107, 110}, {101, 102, 103, 102, 202, 202}});
  actions->playDoAction({1, userAt(1), 0, {205, 205}, ACTIONTYPE::kChouWei});
  actions->playBrightTiAction({2, userAt(2), 2, {208, 208, 208, 208}, ACTIONTYPE::kTi});
  settleSeconds = 0.2f;
}

GALLERY(table_thrown_props) {
  setBackdrop(kCloth);
  seatThreePlayers(PLAYTYPE::kBloodFlow);
  const auto throwProp = [](int prop, SEAT from, SEAT to) {
    openView<LMVAnimExpNode>(LAYER::kEffects, KKCHATINFO{userAt(from), userAt(to), kChatProp, prop, 1});
  };
  throwProp(kPropKiss, 0, 2);
  throwProp(kPropBrick, 2, 1);
  throwProp(kPropArrow, 1, 2);
  settleSeconds = 0.45f;
  snapshot("wound_up");
  // Thrown after the first picture, so the egg lags behind the other three props in the pictures
  // that follow.
  throwProp(kPropEgg, 1, 0);
  settleSeconds = 0.9f;
  snapshot("flying");
  settleSeconds = 1;
}

}  // namespace quorvel
