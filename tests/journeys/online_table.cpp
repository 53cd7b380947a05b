#include "journeys/online_table.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "app/events/rooms.h"
#include "app/util/window_util.h"
#include "model/game_model.h"
#include "model/local_storage_model.h"
#include "net/socket/connect_proxy.h"
#include "table/views/cards/deck.h"

namespace quorvel {
namespace {

constexpr float kLongestHand = 900;

bool hasBacklog() { return app->connectProxy().socketProxy().hasBacklog(); }

CardIds sorted(CardIds cards) {
  std::ranges::sort(cards);
  return cards;
}

// Discards and melds come from the server's state, the hu cards from the app's model by the seat's
// user id. Sorting drops the order of seats and rows, so the lists differ only if a card is
// missing, extra or another one.
CardIds cardsLaidOut(const standin::TableState& table) {
  CardIds cards;
  const auto add = [&](const CardIds& more) { cards.insert(cards.end(), more.begin(), more.end()); };
  for (const auto& seat : table.seats) {
    add(seat.discards);
    add(getModel<LMVGameModel>().getHuCards(seat.userId));
    for (const CardsType& meld : seat.melds) add(meld.cards);
  }
  return sorted(cards);
}

CardIds cardsLaidOut(const Player& player) {
  CardIds cards;
  for (const auto& card : player.findAll<LMVCard>()) {
    // Only a card with the table look that hangs directly in a deck counts as laid out; the same
    // look under another parent does not.
    const bool inRow = card->getCardType() == CardLook::kTable && dynamic_cast<LMVDeck*>(card->parent());
    if (inRow) cards.push_back(card->getCardId());
  }
  return sorted(cards);
}

std::string describe(const CardIds& hand, const CardIds& laidOut, int stock, bool mustPlay, std::size_t buttons) {
  return fmt::format("hand {}, laid out {}, stock {}, must play {}, {} buttons", hand, laidOut, stock, mustPlay,
                     buttons);
}

}  // namespace

OnlineTableTest::OnlineTableTest() { player.setFrameLength(0.1f); }

void OnlineTableTest::setSeed(unsigned seed) {
  game.changeOptions([seed](standin::GameOptions& options) { options.seed = seed; });
  me.setSeed(seed);
}

void OnlineTableTest::sitDown(PLAYTYPE playType, SCREENDIR direction, bool turnable) {
  join(playType, direction, turnable);
  waitForDeal();
}

void OnlineTableTest::join(PLAYTYPE playType, SCREENDIR direction, bool turnable) {
  setHandsWon(1);
  startAndLogIn(direction);
  // Marked as seen beforehand, so that the introduction does not wait for a tap; the way from the
  // hall taps it away instead.
  getModel<LMVLocalStorageModel>().setXueLiuIntroduceShowed();
  if (turnable) getModel<LMVLocalStorageModel>().setShowVerticalButton(true);
  dispatchEvent(NTF_QUICK_START_GAME, static_cast<int>(playType));
}

// A series begins once everybody has said whether they raise.
void OnlineTableTest::waitForDeal() {
  player.expect(
      [this] {
        // The condition runs again until it holds, so the button is tapped only once it is on the
        // screen, even if the server has been waiting for longer.
        if (table().awaited == Awaited::kRaise && player.sees("打 坨")) player.tap("打 坨");
        return table().inHand && !me.cards().empty();
      },
      "the deal");
}

void OnlineTableTest::sitDownInBloodFlowFromTheHall() {
  player.tap("button/btn_qvrl_hall_game2.png");
  waitForScene(SCENE::kRoomLevel);
  player.tap("txt/txt_quick_start.png");
  player.tap("知道了");
  player.tap("准 备");
  waitForDeal();
}

void OnlineTableTest::settle() {
  // One frame passes before the backlog is looked at, so that an empty one is not merely the state
  // from before the last tap.
  player.frame();
  player.expect([] { return !hasBacklog(); }, "the messages to be handled");
}

void OnlineTableTest::dropConnection(float seconds) {
  // Listening stops before the connections drop; otherwise the app could be back at once instead
  // of staying away for `seconds`.
  game.setListening(false);
  game.dropConnections();
  player.wait(seconds);
  game.setListening(true);
  player.expect(isOnline, "the login");
}

void OnlineTableTest::playUntil(const std::function<bool()>& done, Style style) {
  const auto step = [&] {
    if (done()) return true;
    const Awaited awaited = table().awaited;
    // False lets more frames run. With messages still waiting, an older screen would be compared
    // with a newer table.
    if (awaited == Awaited::kNothing || hasBacklog()) return false;
    if (const auto shown = showsServersTable(); !shown) throw std::runtime_error(shown.message());
    if (awaited == Awaited::kSwitch) {
      player.tap("换三张");
    } else {
      me.move(style);
    }
    settle();
    return done();
  };
  player.expect(step, "the play to get there", kLongestHand);
}

void OnlineTableTest::playToTheEnd(Style style) {
  playUntil([this] { return !table().inHand; }, style);
  // The server's hand can end without a move by the player, and then playUntil() returns before
  // the app has handled the last messages.
  settle();
}

void OnlineTableTest::playFor(float seconds) {
  const double end = clock->steadySeconds() + seconds;
  // The hand's end stops the play too, as no further move would come to reach the time.
  playUntil([&] { return clock->steadySeconds() >= end || !table().inHand; });
}

// The last hand of a series leads to its totals first.
void OnlineTableTest::waitForResult() {
  player.expect([this] { return player.sees("继续游戏") || player.sees("查看战绩"); }, "the result");
}

void OnlineTableTest::continueFromResult() {
  waitForResult();
  if (!player.sees("继续游戏")) {
    player.tap("查看战绩");
    player.waitFor("累计胡息:");
  }
  player.tap("继续游戏");
  waitForDeal();
}

void OnlineTableTest::tapInMenu(std::string_view picture) {
  player.tap(isPortraitLayout() ? "vertical/button/btn_shrink_vertical.png" : "button/btn_shrink.png");
  player.wait(2);
  player.tap(picture);
}

testing::AssertionResult OnlineTableTest::showsServersTable() const {
  if (auto agreed = game.agreesWithApp(); !agreed) return agreed;
  const standin::TableState state = table();
  const std::string truth = describe(state.seats[0].hand, cardsLaidOut(state), state.stock,
                                     state.awaited == Awaited::kPlay, state.offered.size());
  // The hands are compared in the order they come, unlike the laid-out cards. Both sides pass
  // through describe(), so one comparison covers all five values and a failure shows them side by
  // side.
  const std::string shown = describe(me.cards(), cardsLaidOut(player), getModel<LMVGameModel>().getLeftCardNum(),
                                     me.mustPlay(), me.offer().size());
  if (shown == truth) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "\nserver: " << truth << "\nscreen: " << shown;
}

}  // namespace quorvel
