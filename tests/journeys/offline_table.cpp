#include "journeys/offline_table.h"

#include <algorithm>

#include "app/util/window_util.h"
#include "engine/scene/stage.h"
#include "model/game_model.h"
#include "offline/driver/offline_game.h"
#include "table/views/cards/deck.h"
#include "table/views/table/option_layer.h"

namespace quorvel {

void OfflineTableTest::sitDown(PLAYTYPE playType, SCREENDIR direction) {
  launch({.staysUpright = direction == SCREENDIR::kPortrait, .offlineTable = playType});
  waitForScene(SCENE::kGame);
}

void OfflineTableTest::startHand() {
  results_.payloads.clear();
  player.tap("开始游戏");
}

std::shared_ptr<LMVDeck> OfflineTableTest::hand() const {
  for (const auto& deck : player.findAll<LMVDeck>()) {
    if (!deck->getCards().empty()) return deck;
  }
  return nullptr;
}

bool OfflineTableTest::mustPlay() const { return hand() && hand()->getPlayCard(); }

std::vector<OPTION> OfflineTableTest::offer() const { return player.find<LMVOptionLayer>()->options(); }

bool OfflineTableTest::isOffered(OPTION option) const { return std::ranges::count(offer(), option) > 0; }

bool OfflineTableTest::waitToBeAsked() {
  player.expect([this] { return results_.count() > 0 || !offer().empty() || mustPlay(); }, "the player's turn", 120);
  EXPECT_EQ(OfflineGame::current()->faults(), std::vector<std::string>{});
  return std::exchange(results_.payloads, {}).empty();
}

void OfflineTableTest::choose(OPTION option) { player.tap(LMVOptionLayer::getOptionResBg(option)); }

void OfflineTableTest::playCard(std::optional<int> cardId) {
  // From the last, because the top card of a column is the one that lies free.
  const auto cards = hand()->getCards();
  const auto card = std::find_if(cards.rbegin(), cards.rend(), [&](const auto& held) {
    return cardId ? held->getCardId() == cardId : held->getTouch() && held->getCardId() != kWildCard;
  });
  ASSERT_NE(card, cards.rend()) << "no such card in the hand";
  const Point from = hand()->toWorld((*card)->getTouchRect().centre());
  player.drag(from, stage().size().at(0.5f, 0.7f));
}

void OfflineTableTest::playOut() {
  while (!HasFailure() && waitToBeAsked()) {
    if (offer().empty()) {
      expectHandIsReferees();
      playCard();
      ASSERT_FALSE(mustPlay()) << "the card was not played";
    } else {
      choose(isOffered(OPTION::kHu) ? OPTION::kHu : isOffered(OPTION::kPeng) ? OPTION::kPeng : OPTION::kPass);
    }
  }
}

void OfflineTableTest::expectHandIsReferees() const {
  CardIds shown;
  for (const auto& card : hand()->getCards()) shown.push_back(card->getCardId());
  CardIds held = OfflineGame::current()->referee().getPlayerCards(kOwnSeat);
  std::ranges::sort(shown);
  std::ranges::sort(held);
  EXPECT_EQ(shown, held);
}

}  // namespace quorvel
