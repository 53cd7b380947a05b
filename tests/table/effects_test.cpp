/*
 * Plays the animations over the table and checks what they show, how long they run and that
 * nothing stays behind. The fixture seats three players and opens one action layer; some effects
 * are drawn inside it and others beside it on the same screen layer, so both places have to be
 * empty at the end. Settings such as the time allowed for a win and the card in play go into the
 * game model before an effect starts. Tests then let game time pass and look at the nodes, the
 * messages and the model.
 */
#include <algorithm>
#include <cmath>

#include "app/events/table.h"
#include "app/util/props.h"
#include "engine/animation/armature.h"
#include "engine/base/files.h"
#include "model/game_model.h"
#include "support/app_test.h"
#include "support/seated_table.h"
#include "table/views/cards/card.h"
#include "table/views/effects/action_layer.h"
#include "table/views/social/anim_exp_node.h"

namespace quorvel {
namespace {

using Names = std::vector<std::string>;

class TableEffects : public AppTest {
 protected:
  TableEffects() {
    start();
    seatThreePlayers(PLAYTYPE::kBloodFlow);
    actions = openView<LMVActionLayer>(LAYER::kEffects);
  }

  static LMVGameModel& game() { return getModel<LMVGameModel>(); }
  static const std::vector<NodePtr>& onEffectsLayer() { return appView->getLayer(LAYER::kEffects)->children(); }
  // The one child left on the layer is the action layer itself, so this holds only while that is
  // still open.
  bool isBare() const { return onEffectsLayer().size() == 1 && actions->children().empty(); }

  // The animations that come up until the layer is bare again.
  Names watchPatterns() {
    Names seen;
    // Keeping the previous animation alive means a new one can never have the same address, so two
    // in a row are told apart even if they share a name.
    NodePtr last;
    const auto drained = [&] {
      // With no animation running, the last child is the action layer and the cast gives null.
      const auto playing = std::dynamic_pointer_cast<Armature>(onEffectsLayer().back());
      if (playing && playing != std::exchange(last, playing)) seen.push_back(playing->animationName());
      // Called on every check, so the run of patterns has to survive it.
      actions->clearAction();  // as every announcement does meanwhile
      return isBare();
    };
    EXPECT_TRUE(player.waitUntil(drained, 60));
    return seen;
  }

  void beginExchange() {
    game().setMyCardIdsNoRefresh({101, 101, 102, 103, 204}, false);
    game().setSwitchCards({101, 102, 103});
    game().setSwitchResult({207, 208, 209});
    actions->showChangeThreeTurnAction(-1);
    for (SEAT seat = 0; seat < 3; ++seat) actions->playChangeThreeOver(seat);
    // Only the cards given away are gone: of the two 101s one is left, and the three received are
    // not in the hand yet.
    EXPECT_TRUE(CardsUtil::yzJudageVec(game().getMyCardIds(), {101, 204}));
    actions->startChangeThreeCardAction(-1);
  }

  std::shared_ptr<LMVActionLayer> actions;
};

// Upright the own seat and the right seat sit in the screen's corners; their money figures stay whole on the screen.
TEST_F(TableEffects, AMoneyFigureStaysOnTheScreen) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    // Seated again after the turn, before the layer under test is opened.
    seatThreePlayers(PLAYTYPE::kBloodFlow);
    const auto layer = openView<LMVActionLayer>(LAYER::kEffects);
    layer->ShowMoneyChange({.money = 1'234'000, .seat = kOwnSeat});
    layer->ShowMoneyChange({.money = -8600, .seat = 1});
    const float width = stage().size().width;
    for (const NodePtr& figure : layer->children()) {
      // The pieces are measured one by one, so a single sign or digit over the edge is enough to
      // fail.
      for (const NodePtr& piece : figure->children()) {
        const Rect box = piece->worldBox();
        EXPECT_GE(box.left(), 0) << figure->name() << ", direction " << static_cast<int>(direction);
        EXPECT_LE(box.right(), width) << figure->name() << ", direction " << static_cast<int>(direction);
      }
    }
    layer->removeFromParent();
  }
}

TEST_F(TableEffects, EveryPatternEndsAndHandsOnToTheNext) {
  std::vector<int> patterns;
  for (int id = 0; id <= 25; ++id) patterns.push_back(id);
  // Long enough that no pattern is dropped for want of time.
  game().setHuActionTime(100);
  player.setFrameLength(0.1f);
  for (const SEAT seat : {0, 1}) {
    actions->playXueLiuHuActionList(seat, patterns, 0);
    // 26 ids bring up 22 animations, so not every id has one of its own.
    EXPECT_EQ(watchPatterns().size(), 22u);
  }
  EXPECT_EQ(files::takeUnusable().size(), 0u);
}

TEST_F(TableEffects, SpecialPatternsComeFirstWithinTheTimeAllowed) {
  // The time allowed limits how many are shown: four patterns in five seconds come down to two,
  // and one second is too short for even a single one. The layer must end up bare in that case
  // too.
  const struct {
    std::vector<int> patterns;
    int seconds;
    Names shown;
  } cases[]{{{2, 7}, 4, {"Anim_lmv_xzh", "lmv_hu"}},
            {{2, 4, 9, 1}, 5, {"Anim_wuhu", "lmv_honghu"}},
            {{3, 15, 16}, 8, {"lmv_hu"}},
            {{1}, 1, {}}};
  for (const auto& each : cases) {
    game().setHuActionTime(each.seconds);
    actions->playXueLiuHuActionList(kOwnSeat, each.patterns, 0);
    EXPECT_EQ(watchPatterns(), each.shown);
  }
}

TEST_F(TableEffects, AnExchangeRedrawsTheHandOnceWhateverIsClearedMeanwhile) {
  // Fifteen moments from 0 to 4.9 seconds, each tried with both ways of clearing, so the cut falls
  // into different stages of the exchange.
  for (float moment = 0; moment < 5; moment += 0.35f) {
    for (const auto clear : {&LMVActionLayer::clearAction, &LMVActionLayer::clearChangeThreeAction}) {
      SCOPED_TRACE(moment);
      beginExchange();
      // Listens only from here on, after the exchange has begun.
      const Heard redraws(NTF_ME_DECK_RESET);
      player.wait(moment);
      (*actions.*clear)();
      // Long enough for a second redraw to arrive, if one were still pending.
      player.wait(6);
      EXPECT_EQ(redraws.count(), 1);
      EXPECT_TRUE(isBare());
    }
  }
}

TEST_F(TableEffects, ClearingOrLeavingTheTableInMidFlightLeavesNothing) {
  for (const bool leave : {false, true}) {
    game().setHuActionTime(10);
    beginExchange();
    actions->playHuAction(kOwnSeat);
    actions->playFangpaoAction(1);
    actions->playXueLiuHuActionList(2, {7, 1, 2}, 0);
    actions->addActionByType(ACTIONTYPE::kFindingPlayers);
    player.wait(1.2f);
    // Counts from 1.2 seconds into the effects: from then on neither clearing nor leaving may send
    // a redraw.
    const Heard redraws(NTF_ME_DECK_RESET);
    if (leave) {
      actions->playExpAction(1, 4);
      // Empties the fixture's pointer as well, so the test does not keep the layer alive while its
      // animations are in flight.
      std::exchange(actions, nullptr)->removeFromParent();
      EXPECT_TRUE(onEffectsLayer().empty());
    } else {
      // Both calls are needed, since clearAction() alone lets the win patterns play on.
      actions->clearArmature();
      actions->clearAction();
      EXPECT_TRUE(isBare());
    }
    player.wait(6);
    EXPECT_EQ(redraws.count(), 0);
  }
}

TEST_F(TableEffects, HiddenMeldsFlyFaceDown) {
  using enum ACTIONTYPE;
  const CardIds pair{205, 205}, three{205, 205, 205}, four{205, 205, 205, 205};
  // Each row gives the cards in flight and how many of them are face down. A pair and the card in
  // play make three; for a wei of that kind the pair is hidden. Seat 3 does not exist at a table
  // of three, so nothing flies. The last two rows differ only in the play type, which decides
  // whether the fourth card is shown.
  const struct {
    void (LMVActionLayer::*play)(const KKGAMEACTIONINFO&);
    PLAYTYPE playType;
    KKGAMEACTIONINFO meld;
    int flying, faceDown;
  } cases[]{{&LMVActionLayer::playDoAction, PLAYTYPE::kChangde, {1, 501, 0, pair, kPeng}, 3, 0},
            {&LMVActionLayer::playDoAction, PLAYTYPE::kChangde, {1, 501, 0, pair, kChouWei}, 3, 2},
            {&LMVActionLayer::playDoAction, PLAYTYPE::kChangde, {3, 503, 0, pair, kPeng}, 0, 0},
            {&LMVActionLayer::playPaoAction, PLAYTYPE::kChangde, {2, 502, 0, three, kTi}, 4, 3},
            {&LMVActionLayer::playPaoAction, PLAYTYPE::kChangde, {2, 502, 1, three, kPao}, 1, 0},
            {&LMVActionLayer::playPaoAction, PLAYTYPE::kChangde, {2, 502, 1, {}, kPao}, 0, 0},
            {&LMVActionLayer::playBrightTiAction, PLAYTYPE::kChangde, {0, 500, 2, four, kTi}, 4, 3},
            {&LMVActionLayer::playBrightTiAction, PLAYTYPE::kQuorvel, {0, 500, 2, four, kTi}, 4, 4}};
  game().setCurCardData({.seat = 1, .cardId = 205, .shown = true});
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    appModel->setPlayType(each.playType);
    (*actions.*each.play)(each.meld);
    const auto cards = player.findAll<LMVCard>();
    EXPECT_EQ(std::ssize(cards), each.flying);
    EXPECT_EQ(std::ranges::count_if(cards, &LMVCard::isFaceHidden), each.faceDown);
    // The cards must be gone before the next row, because the search counts every card on the
    // screen.
    player.wait(0.45f);
    EXPECT_TRUE(isBare());
  }
}

TEST_F(TableEffects, CompareGroupsLandBesideTheEatenSentence) {
  game().setCurCardData({.seat = 2, .cardId = 102, .shown = true});
  game().setEnterCards(500, Melds(3));
  // 102 is eaten with 107 and 110, and the six other cards are two compare groups, so nine cards
  // land in three columns of three.
  actions->playEatAction({kOwnSeat, 500, {107, 110}, {101, 102, 103, 102, 202, 202}});
  // Collected while they are in flight; the pointers keep their positions readable after the
  // flight.
  const auto cards = player.findAll<LMVCard>();
  player.wait(0.35f);
  const Point newest = util::LMVPostionUtil::getEnterPos(kOwnSeat, 500, 0);
  for (int slot = 0; slot < 9; ++slot) {
    // Groups go leftwards and cards downwards in steps of 41. Slot 7 is two columns to the left
    // and one card down, at (82, 41) from the newest place.
    const Point at = newest - Point{41 * (slot / 3), 41 * (slot % 3)};
    const auto liesThere = [at](const auto& card) { return std::hypot(card->x() - at.x, card->y() - at.y) < 1; };
    EXPECT_EQ(std::ranges::count_if(cards, liesThere), 1) << slot;
  }
}

TEST_F(TableEffects, ThrownPropsChangeCharmAtOnceAndShowItAfterTheLastHit) {
  // Charm expected for thrower and target, and the seconds until it is shown. Ten super bricks
  // move it by 200 each way and take longer than a single prop. An unknown prop changes nothing,
  // while a target who is not at the table still leaves the thrower his 5.
  const struct {
    KKCHATINFO chat;
    int thrower, target;
    float seconds;
  } cases[]{{{501, 502, kChatProp, kPropBrick, 10, 0, "", true}, 200, -200, 5.8f},
            {{501, 502, kChatProp, kPropArrow, 1}, 5, 5, 4},
            {{501, 502, kChatProp, 77, 1}, 0, 0, 4},
            {{501, 999, kChatProp, kPropEgg, 1}, 5, 0, 4}};
  auto& users = getModel<LMVUserModel>();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.chat.id);
    users.updateUserCharm(501, 0);
    users.updateUserCharm(502, 0);
    const Heard shown(NTF_EXEC_CHARM);
    appView->addTo(LAYER::kEffects, LMVAnimExpNode::create(each.chat));
    // Checked before any time has passed: the model changes at once, only the display waits.
    EXPECT_EQ(users.getDisplayedInfo(501).charm, each.thrower);
    EXPECT_EQ(users.getDisplayedInfo(502).charm, each.target);
    // The message has to fall within 0.15 seconds either side of the expected moment.
    player.wait(each.seconds - 0.15f);
    EXPECT_EQ(shown.count(), 0);
    player.wait(0.3f);
    EXPECT_EQ(shown.count(), 1);
    player.wait(2);
    EXPECT_TRUE(isBare());
    // A hit may shake the scene, which has to come back to its place.
    EXPECT_NEAR(stage().scene()->x(), 0, 0.01f);
  }
}

}  // namespace
}  // namespace quorvel
