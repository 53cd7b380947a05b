/*
 * Gives the offline tests their table: it starts the app, stacks decks, plays hands out and checks
 * the screen against the referee. The constructor stands in for the Java side's screen turn,
 * answering after a delay as a device would. The checks compare three things that must agree, the
 * cards drawn, the game model and the referee. The list of results is emptied at the start of a
 * hand and after a result dialog, so that exactly one can be expected per hand.
 */
#include "journeys/offline_table.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/stage.h"
#include "model/game_model.h"
#include "offline/driver/offline_game.h"
#include "support/cards.h"
#include "support/offline_room.h"
#include "table/views/cards/deck.h"

namespace quorvel {
namespace {

constexpr float kTurnSeconds = 0.4f;

void append(CardIds& cards, const CardIds& more) { cards.insert(cards.end(), more.begin(), more.end()); }

CardIds sorted(CardIds cards) {
  std::ranges::sort(cards);
  return cards;
}

}  // namespace

OfflineTableTest::OfflineTableTest() {
  player.setFrameLength(0.05f);
  // Each turn gets a timer name of its own, so a second turn asked for during the first does not
  // replace it. An argument of 1 means upright, and the new state is stored before the app hears
  // of it.
  javaPart.define("doScreenChange", [this, turn = 0](const JavaCall& call) mutable {
    ++turnsUnderWay_;
    scheduler().once(this, std::to_string(++turn), kTurnSeconds, [this, upright = call.integer(0) == 1](float) {
      --turnsUnderWay_;
      java::onScreenChangeEnd(javaPart.portrait = upright);
    });
    return JavaValue();
  });
}

void OfflineTableTest::sitDown(PLAYTYPE playType, SCREENDIR direction) {
  // Only the first call starts the app; later ones change the room, and their direction has no
  // effect.
  if (!std::exchange(started_, true)) start(direction);
  chooseOfflineRoom(playType);
  showScene(SCENE::kGame);
}

void OfflineTableTest::stackDeck(int banker, std::initializer_list<std::string_view> hands, std::string_view stock) {
  // Takes the play type from the app, so the room must be chosen first.
  OfflineGame::fixNextDeal(stackedDeck(appModel->getPlayType(), hands, stock), banker);
}

void OfflineTableTest::startHand() {
  results.payloads.clear();
  player.tap("开始游戏");
}

void OfflineTableTest::playOut(TablePlayer::Style style) {
  me.playUntil(
      [this] {
        // Compared at every turn to play, and a failed check ends the hand early.
        if (me.mustPlay()) expectHandIsReferees();
        return handIsOver() || HasFailure();
      },
      style);
  expectOneSoundResult();
}

void OfflineTableTest::waitForResultDialog() {
  player.expect([this] { return player.sees("继续游戏") || player.sees("查看战绩"); }, "the result");
  expectOneSoundResult();
  // A series deals on without startHand, so the next hand's count has to start from zero here.
  results.payloads.clear();
}

void OfflineTableTest::tapTurnButton() {
  player.tap(oriented("vertical/button/btn_screen_change.png", "vertical/button/btn_screen_change_vertical.png"));
}

const Rules& OfflineTableTest::referee() { return OfflineGame::current()->referee(); }

KKGAMERESULT OfflineTableTest::result() { return getModel<LMVGameModel>().getGameResult(); }

void OfflineTableTest::expectHandIsReferees() const {
  EXPECT_EQ(me.cards(), sorted(referee().getPlayerCards(kOwnSeat)));
  // Catches a card that the hand knows of but the screen does not show.
  EXPECT_EQ(player.findAll<LMVTouchCard>().size(), me.cards().size()) << "a card of the hand is hidden";
  EXPECT_EQ(getModel<LMVGameModel>().getLeftCardNum(), std::ssize(referee().getHeapCards()));
}

void OfflineTableTest::expectOneSoundResult() const {
  EXPECT_EQ(OfflineGame::current()->faults(), std::vector<std::string>{});
  EXPECT_EQ(results.count(), 1);
  const std::vector<KKPLAYINFO> seats = result().player_list;
  // Without a winner the length of the list is left open, but the money must still add up to zero.
  if (result().winSeat != kNoSeat) {
    EXPECT_EQ(std::ssize(seats), referee().getPlayerNum());
  }
  std::int64_t sum = 0;
  for (const KKPLAYINFO& seat : seats) sum += seat.moneyChange;
  EXPECT_EQ(sum, 0);
}

void OfflineTableTest::expectRowsAreReferees() const {
  CardIds laid;
  for (SEAT seat = kOwnSeat; seat < referee().getPlayerNum(); ++seat) {
    append(laid, referee().getPlayer(seat).getDiscardIds());
    // The referee regroups a winner's cards, while the player's own stay as they lie.
    const bool regrouped = seat == kOwnSeat && handIsOver() && result().winSeat == kOwnSeat;
    const Melds melds = regrouped ? getModel<LMVGameModel>().getEnterCard(result().player_list.at(seat).userId)
                                  : referee().getPlayerEnterCardsInfo(seat);
    append(laid, CardsUtil::transformHandCardsToVector(melds));
    // Once the hand is over, the other players' remaining cards lie open too.
    if (handIsOver() && seat != kOwnSeat) append(laid, referee().getPlayerCards(seat));
  }
  CardIds shown;
  for (const auto& card : player.findAll<LMVCard>()) {
    // Counts only cards with the table look that sit directly in a deck, which leaves out the hand
    // and cards held elsewhere.
    if (card->getCardType() != CardLook::kTable || !dynamic_cast<LMVDeck*>(card->parent())) continue;
    shown.push_back(card->getCardId());
    EXPECT_TRUE(Rect({}, stage().size()).contains(centreOf(*card))) << card->getCardId() << " is off the screen";
  }
  // Sorting makes the order irrelevant while duplicates still count, and as text a failure shows
  // both full lists.
  EXPECT_EQ(fmt::to_string(fmt::join(sorted(shown), " ")), fmt::to_string(fmt::join(sorted(laid), " ")));
}

}  // namespace quorvel
