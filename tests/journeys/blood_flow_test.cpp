#include <algorithm>
#include <set>

#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/util/number_text.h"
#include "features/results/xue_liu_share_layer.h"
#include "features/shop/offers/buy_gift_dialog.h"
#include "journeys/online_table.h"
#include "model/game_model.h"
#include "model/local_storage_model.h"
#include "model/room_model.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "standin/web/service.h"
#include "support/cards.h"
#include "table/views/cards/deck.h"
#include "table/views/dialogs/introduce_dialogs.h"
#include "table/views/dialogs/water_list_detail_dialog.h"
#include "table/views/dialogs/water_list_dialog.h"

namespace quorvel {
namespace {

class BloodFlow : public OnlineTableTest {
 protected:
  void waitToChangeThree() {
    sitDown(PLAYTYPE::kBloodFlow);
    player.waitFor("换三张");
    player.wait(1);
  }

  LMVDeck::Cards cardsMarked(bool marked) const {
    LMVDeck::Cards cards = me.hand()->getCards();
    std::erase_if(cards, [&](const auto& card) { return card->getSelectVisible() != marked; });
    return cards;
  }

  void tapCard(const LMVTouchCard& card) { player.tapAt(me.hand()->toWorld(card.getTouchRect().centre())); }

  // Lets the marked cards go by `confirm`, and expects the next player to get just those.
  void expectExchange(const std::function<void()>& confirm) {
    CardIds given, kept = me.cards();
    for (const auto& card : cardsMarked(true)) given.push_back(card->getCardId());
    ASSERT_EQ(given.size(), 3u);
    std::ranges::sort(given);
    CardsUtil::delCard(kept, given);
    confirm();
    player.expect([&] { return me.cards() == kept; }, "the cards to leave the hand");
    player.expect([&] { return me.cards() != kept; }, "three others to come");
    EXPECT_EQ(me.cards(), table().seats[0].hand);
    EXPECT_TRUE(std::ranges::includes(me.cards(), kept));
    EXPECT_TRUE(std::ranges::includes(table().seats[1].hand, given));
  }
};

// The introduction opens as the room is entered, and a turn upright that was asked for before, as the close of a web
// page asks for one, ends behind it.
TEST_F(BloodFlow, AnIntroductionThatOutlastsATurnUprightFitsTheScreenAndCloses) {
  setHandsWon(1);
  startAndLogIn();
  getModel<LMVLocalStorageModel>().setShowVerticalButton(true);
  dispatchEvent(NTF_QUICK_START_GAME, static_cast<int>(PLAYTYPE::kBloodFlow));
  const auto introduction = player.waitFor<LMVXueLiuIntroduceDialog>();
  dispatchEvent(NTF_SCREEN_DIR_CHANGE, SCREENDIR::kPortrait);
  player.expect(isPortraitLayout, "the turn");
  player.wait(1);
  for (const char* button : {"close", "知道了"}) {
    const NodePtr shown = player.waitFor(button);
    EXPECT_TRUE(Rect({}, stage().size()).contains(centreOf(*shown))) << button;
  }
  player.tap("知道了");
  player.expect([&] { return !introduction->isOnStage(); }, "the introduction to close");
}

// The three cards marked for the change at the start are loose ones of the hand, never a wild card.
TEST_F(BloodFlow, TheCardsMarkedForTheChangeAreNoWildCards) {
  // The deck of the room's two wild cards is Yongzhou's.
  game.changeOptions([](standin::GameOptions& options) {
    options.stackedDeck = stackedDeck(PLAYTYPE::kYongzhou, {"王王 一一一 二二二 三三三 四四四 五五五 六六"}, "");
  });
  waitToChangeThree();
  const LMVDeck::Cards marked = cardsMarked(true);
  ASSERT_EQ(marked.size(), 3u);
  for (const auto& card : marked) EXPECT_NE(card->getCardId(), kWildCard);
}

TEST_F(BloodFlow, ThreeCardsOfThePlayersChoiceAreChanged) {
  waitToChangeThree();
  tapCard(*cardsMarked(true).at(0));
  player.tap("换三张");
  EXPECT_TRUE(player.sees("请选择三张牌"));

  // A fourth card takes the place of the one that was chosen first.
  tapCard(*cardsMarked(false).at(0));
  tapCard(*cardsMarked(false).at(0));
  expectExchange([this] { player.tap("换三张"); });
  playFor(20);
  EXPECT_EQ(rejoins(), 0);
}

TEST_F(BloodFlow, TheMarkedCardsAreChangedForAPlayerWhoDoesNotAnswer) {
  waitToChangeThree();
  expectExchange([] {});
  player.tap("取消托管");
  playFor(20);
  EXPECT_EQ(rejoins(), 0);
}

TEST_F(BloodFlow, TwoWinsAreCelebratedListedAndAddedUpInTheResult) {
  sitDown(PLAYTYPE::kBloodFlow);
  playUntil([this] { return me.mustPlay(); });
  game.scriptWin(kMyUserId, 0, {{.id = 2, .value = 4, .name = "点胡"}, {.id = 9, .value = 2, .name = "自摸"}});
  player.waitFor("txt/MingTangAction/txt_mingtang_2.png", 2);
  player.waitFor("+160");
  game.scriptWin(kMyUserId, 2, {{.id = 5, .value = 5, .name = "对对胡"}});
  player.waitFor("txt/MingTangAction/txt_mingtang_5.png", 2);
  player.waitFor("+100");
  EXPECT_TRUE(player.sees("-50"));
  EXPECT_TRUE(showsServersTable());

  const auto expectBothWins = [this] {
    for (const char* text : {"【本家胡】", "点胡、自摸", "8倍", "+160", "【上家胡】", "对对胡", "5倍", "-50", "+110"}) {
      EXPECT_TRUE(player.sees(text)) << text;
    }
  };
  player.wait(2);
  player.tap("button/btn_water_list.png");
  player.waitFor<LMVWaterListDialog>();
  expectBothWins();
  player.tap("点胡、自摸");
  player.waitFor<LMVWaterListDetailDialog>();
  player.back();

  game.scriptHandEnd(kMyUserId);
  waitForResult();
  EXPECT_FALSE(player.find<LMVWaterListDialog>());
  expectBothWins();
  EXPECT_TRUE(game.agreesWithApp());

  player.back();
  player.waitFor("准 备");
  EXPECT_FALSE(player.sees("bg/bg_black.png")) << "the clock of the last turn is back";
  player.tap("准 备");
  waitForDeal();
  playFor(15);
  EXPECT_EQ(rejoins(), 0);
}

// Real wins, as the referee finds them: after each the winner plays on and the next player draws, and the totals that
// close the hand list every win, the running score's rows as the server counted them.
TEST_F(BloodFlow, PlayGoesOnAfterEachWinUntilTheTotalsCloseTheHand) {
  const unsigned seed = std::getenv("QUORVEL_SEED") ? std::atoi(std::getenv("QUORVEL_SEED")) : 1;
  setSeed(seed);
  sitDown(PLAYTYPE::kBloodFlow);
  std::vector<std::int64_t> winners;
  std::size_t listed = 0;
  playUntil([&] {
    const standin::TableState now = table();
    if (!now.inHand) return true;
    winners = now.winners;
    // The running score, asked for by tap whenever a new win has been shown.
    if (winners.size() > listed && !player.find<LMVWaterListDialog>() && player.sees("button/btn_water_list.png")) {
      player.wait(3);
      player.tap("button/btn_water_list.png");
      player.waitFor<LMVWaterListDialog>();
      listed = getModel<LMVGameModel>().getWaterList().size();
      EXPECT_EQ(listed, table().winners.size());
      player.tapAt({640, 700});  // beside it, which puts it away
      player.expect([this] { return !player.find<LMVWaterListDialog>(); }, "the list put away");
    }
    return false;
  });
  const std::set<std::int64_t> different(winners.begin(), winners.end());
  EXPECT_GE(different.size(), 2u);
  waitForResult();
  const KKXLRESULT total = getModel<LMVGameModel>().getXLTotalResult();
  ASSERT_FALSE(total.items.empty());
  for (const KKXLRESULTITEM& item : total.items) {
    EXPECT_EQ(item.water.size(), winners.size());
    EXPECT_EQ(item.handsWon, std::ranges::count(winners, static_cast<std::int64_t>(item.userId)));
  }
  EXPECT_EQ(rejoins(), 0);
}

// The room's two wild cards are dealt and named at the table, and a wild card that a seat draws stays in its hand.
TEST_F(BloodFlow, TheRoomsWildCardsAreDealtAndKeptInTheHands) {
  setSeed(3);
  sitDown(PLAYTYPE::kBloodFlow);
  EXPECT_TRUE(player.sees("15胡息起胡 血流2王霸"));
  int mostHeld = 0;
  playUntil([&] {
    const standin::TableState now = table();
    int held = 0;
    for (const auto& seat : now.seats) held += static_cast<int>(std::ranges::count(seat.hand, kWildCard));
    mostHeld = std::max(mostHeld, held);
    return !now.inHand;
  });
  EXPECT_GE(mostHeld, 1);
  waitForResult();
  EXPECT_EQ(rejoins(), 0);
}

// A hand that wins as it is dealt is a win like any other: the deal goes on, and the match is played to its end. The
// stand-in's dealing option gives the player such a hand, at many times the base, which ends in the share poster.
TEST_F(BloodFlow, AHandThatWinsAsDealtPlaysOnAndABigMatchEndsInThePoster) {
  game.changeOptions([](standin::GameOptions& options) { options.dealsBigWin = true; });
  web.edit([](standin::WebService& service) { service.newAccount.beans = 600'000; });
  setSeed(1);
  setHandsWon(1);
  launchAndLogIn();
  sitDownInBloodFlowFromTheHall();
  ASSERT_EQ(getModel<LMVRoomModel>().getCurrentRoomInfo().roomid, 1204);
  player.expect([this] { return !table().winners.empty(); }, "the win as dealt");
  EXPECT_EQ(table().winners.front(), kMyUserId);
  // No card completed it, so one of the hand stands for it in the running score and beside the seat.
  player.expect([] { return !getModel<LMVGameModel>().getHuCards(kMyUserId).empty(); }, "the winning card set aside");
  const CardIds huCards = getModel<LMVGameModel>().getHuCards(kMyUserId);
  ASSERT_EQ(huCards.size(), 1u);
  EXPECT_NE(huCards.front(), 0);
  EXPECT_NE(huCards.front(), kWildCard);
  const int movesAtTheWin = table().movesMade;
  int moves = movesAtTheWin;
  playUntil([&] {
    moves = std::max(moves, table().movesMade);
    return !table().inHand;
  });
  EXPECT_GT(moves, movesAtTheWin + 10);
  const auto poster = player.waitFor<LMVXueLiuShareLayer>();
  const KKXLRESULT total = getModel<LMVGameModel>().getXLTotalResult();
  ASSERT_FALSE(total.items.empty());
  EXPECT_GE(total.items.front().moneyChange, 300 * getModel<LMVRoomModel>().getCurrentRoomInfo().base);
  EXPECT_TRUE(
      player.sees(fmt::format("恭喜您，赢得{}豆！", config::getCalculateMoney(total.items.front().moneyChange))));
}

// The bright card makes the banker's third ti: the banker wins on it and keeps the twenty cards dealt, which lay their
// two ti; the card is set aside, and the seat after the banker draws.
TEST_F(BloodFlow, ABankerWhoWinsOnTheBrightCardPlaysOnWithoutIt) {
  const CardIds banker{201, 201, 201, 201, 202, 202, 202, 202, 203, 203,
                       203, 101, 102, 103, 104, 105, 106, 107, 108, 109};
  constexpr int kBright = 203;
  CardIds rest(CardDeck.begin(), CardDeck.end());
  rest.insert(rest.end(), 2, kWildCard);
  CardsUtil::delCard(rest, banker);
  CardsUtil::yzDeletOneCardId(kBright, rest);
  // Dealt round, so that no other seat holds more than two of a kind, nor wins as dealt whatever it is given. The
  // stock ends in the two wild cards, the last draws.
  std::array<CardIds, 3> shares;
  for (std::size_t i = 0; i < rest.size(); ++i) shares.at(i < 60 ? i % 3 : 2).push_back(rest[i]);
  CardIds deck = banker;
  for (const CardIds& share : shares) deck.insert(deck.end(), share.begin(), share.end());
  deck.insert(deck.begin() + 60, kBright);
  game.changeOptions([&](standin::GameOptions& options) { options.stackedDeck = deck; });

  waitToChangeThree();
  game.changeOptions([](standin::GameOptions& options) { options.stackedDeck.clear(); });
  player.tap("换三张");
  player.expect([this] { return !table().winners.empty(); }, "the win on the bright card");
  EXPECT_EQ(table().winners.front(), kMyUserId);
  player.expect([] { return !getModel<LMVGameModel>().getHuCards(kMyUserId).empty(); }, "the bright card set aside");
  EXPECT_EQ(getModel<LMVGameModel>().getHuCards(kMyUserId), CardIds{kBright});

  const int stock = table().stock;
  player.expect([&] { return table().stock < stock; }, "the first draw");
  const standin::TableState next = table();
  EXPECT_TRUE(next.seats[0].discards.empty()) << "the banker has played before the next seat drew";
  EXPECT_EQ(std::ranges::count(next.seats[0].hand, kBright), 3);
  EXPECT_EQ(next.seats[0].melds.size(), 2u);
  EXPECT_EQ(next.seats[0].hand.size() + 4 * next.seats[0].melds.size(), 20u);
  playUntil([this] { return !table().inHand; });
  waitForResult();
  EXPECT_EQ(rejoins(), 0) << "the wild cards drawn at the end of the stock";
}

TEST_F(BloodFlow, APlayerWhoHasGivenUpChangesToAnotherTable) {
  sitDown(PLAYTYPE::kBloodFlow);
  playUntil([this] { return me.mustPlay(); });
  const CardIds before = me.cards();
  NTFXLAlms givenUp;
  givenUp.set_userid(kMyUserId);
  givenUp.set_type(3);
  game.send(givenUp);

  player.waitFor<LMVBuyGiftDialog>();
  player.tap("close");  // the discount for the bankrupt, over the relief that comes with giving up
  player.tap("确 定");
  player.tap("换 桌");
  player.expect([this] { return game.count("REQJoinRoom") == 2 && me.cards().empty(); }, "another table");
  waitForDeal();
  EXPECT_NE(me.cards(), before);
  EXPECT_FALSE(player.sees("换 桌"));
  playFor(20);
  EXPECT_EQ(game.count("REQUserEscape") + rejoins(), 0);
}

}  // namespace
}  // namespace quorvel
