/*
 * Runs an offline game through its events and compares what the table shows with the referee that
 * holds the rules. The fixture stands in for the table: its listeners copy cards into the game
 * model and note when the player is asked something or a result arrives. Tests answer by
 * dispatching EVT_OPTION and move time on through player until one of those notes changes.
 * Scripted tests stack the deck before the start event, so the hands and next cards are known,
 * while the parameterised test sends random answers under every rule set.
 */
#include <numeric>
#include <random>

#include "app/events/offline.h"
#include "app/events/table.h"
#include "model/continue_game_model.h"
#include "model/game_model.h"
#include "model/local_storage_model.h"
#include "model/records/table.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "offline/driver/offline_game_crook.h"
#include "rules/legality.h"
#include "support/app_test.h"
#include "support/cards.h"

namespace quorvel {
namespace {

using enum PLAYTYPE;
using Buttons = std::vector<OPTION>;

// Twenty cards: six complete groups and 六七, which 八 completes. The groups 壹贰叁, 贰柒拾, 一二三 and 五五五
// count 6 + 6 + 3 + 3 = 18 hu-xi.
constexpr const char* kWaitsOnEight = "壹贰叁 贰柒拾 一二三 五五五 肆伍陆 九九玖 六七";
constexpr const char* kFarFromWinning = "一一 四四 六六 十十 壹壹 叁叁 捌捌 拾拾 七 伍 柒 玖";

// A driver and its controller, with as much of a table as they need: it remembers the card in play and takes a played
// card out of the hand.
class OfflineDriver : public AppTest, LMVEventWrapper {
 protected:
  OfflineDriver() {
    start();
    player.setFrameLength(0.11f);
    for (const auto& event : {NTF_DEAL_CARD, NTF_DEAL_BRIGHT_CARD}) {
      addEventListener(event, [](const KKPLAYCARDS& card) { game().setCurCardData(card); });
    }
    // The played card leaves the hand first and is then announced as a shown card, which runs the
    // deal listener above and makes it the current card.
    addEventListener(NTF_DANJI_DOPLAYCARDSACTION, [](const __OPTION__& play) {
      game().remove({play.card});
      dispatchEvent(NTF_DEAL_CARD, {.cardId = play.card, .shown = true});
    });
    addEventListener(NTF_OPTION_PLAY, [this] { askedToPlay = true; });
    addEventListener(NTF_PLAY_TIPS_HIDE, [this] { askedToPlay = false; });
    addEventListener(NTF_OPTION_UPDATE, [this](const Buttons& offered) { buttons = offered; });
    addEventListener(NTF_OPTION_CLEAR, [this] { buttons.clear(); });
    addEventListener(NTF_DANJI_RESULTHU, [this] { ++results; });
  }

  static LMVGameModel& game() { return getModel<LMVGameModel>(); }
  // Dereferences the current game, so startGame() has to come first.
  static const Rules& referee() { return OfflineGame::current()->referee(); }
  static UserId userAt(int seat) { return getModel<LMVSeatModel>().getUserIdBySeat(seat); }

  void startGame(PLAYTYPE playType) {
    // Either controller may remain from an earlier hand of another play type. Both are removed so
    // that just one handles the next start event.
    for (auto name : {OfflineGame::NAME, OfflineGameCrook::NAME}) {
      if (appView->hasMediator(name)) appView->removeMediator(name);
    }
    playType == kYueyang ? appView->registerMediator<OfflineGameCrook>() : appView->registerMediator<OfflineGame>();
    appModel->setPlayType(playType);
    getModel<LMVSeatModel>().setSeats(CardsUtil::getPlayerCount(playType));
    // The notes are reset before the start event, because a question raised while that event is
    // handled must not be wiped.
    results = 0;
    askedToPlay = false;
    buttons.clear();
    dispatchEvent(EVT_OFFLINE_GAME_START, playType);
    if (playType == kXiangxiang) dispatchEvent(EVT_OFFLINE_DEAL_GAME, playType);
  }

  void startGame(PLAYTYPE playType, int banker, std::initializer_list<std::string_view> hands, const char* stock) {
    // The deal has to be fixed before the start event uses it. Hands are listed from seat 0, and
    // the stock begins with the banker's extra card.
    OfflineGame::fixNextDeal(stackedDeck(playType, hands, stock), banker);
    startGame(playType);
  }

  void answer(__OPTION__ option) {
    // Clearing before the dispatch means that buttons seen afterwards were offered in response to
    // this answer. Tests of refused answers depend on this.
    buttons.clear();
    dispatchEvent(EVT_OPTION, option);
  }

  void play(int card) {
    askedToPlay = false;
    answer({.card = card, .type = Option::kPlay});
  }

  // Also returns true when the hand has ended, so callers that need a real question must check
  // results. A question still open returns at once.
  bool waitForQuestion() {
    return player.waitUntil([&] { return askedToPlay || !buttons.empty() || results > 0; }, 200);
  }

  KKGAMERESULT waitForResult() {
    EXPECT_TRUE(player.waitUntil([&] { return results > 0; }));
    return game().getGameResult();
  }

  static std::vector<std::int64_t> moneyOf(const KKGAMERESULT& result) {
    std::vector<std::int64_t> money;
    for (const KKPLAYINFO& row : result.player_list) money.push_back(row.moneyChange);
    return money;
  }

  // Compares the player's hand and melds and everybody's discards, then checks that no card is
  // lost or doubled: heap, discards, hands and melds must add up to the deck. Call it when no card
  // is in the air, since a card in none of those places makes the sum short.
  static void expectTableToMatchReferee() {
    EXPECT_TRUE(CardsUtil::yzJudageVec(game().getMyCardIds(), referee().getPlayerCards(0)));
    EXPECT_EQ(CardsUtil::transformHandCardsToVector(game().getMyHandCards()), referee().getPlayerCards(0));
    EXPECT_EQ(CardsUtil::transformHandCardsToVector(game().getEnterCard(userAt(0))),
              CardsUtil::transformHandCardsToVector(referee().getPlayerEnterCardsInfo(0)));
    std::size_t cards = referee().getHeapCards().size();
    for (int seat = 0; seat < referee().getPlayerNum(); ++seat) {
      const CardIds& discards = referee().getPlayer(seat).getDiscardIds();
      EXPECT_EQ(game().getAbandonCards(userAt(seat)), discards);
      cards += discards.size() + referee().getPlayerCards(seat).size() +
               CardsUtil::transformHandCardsToVector(referee().getPlayerEnterCardsInfo(seat)).size();
    }
    EXPECT_EQ(cards, Rules::deckOf(referee().getPlayType()).size());
  }

  // Sends any answer at all, whether or not it is on offer.
  void answerAtRandom(std::minstd_rand& random) {
    constexpr std::array kTypes{Option::kHu, Option::kPeng, Option::kEat, Option::kSleek, Option::kPass, Option::kPlay};
    __OPTION__ option{.card = referee().getCurCard(), .type = kTypes[random() % kTypes.size()]};
    // The referee fills in the cards for an eat, so that some random eats can be accepted instead
    // of all being refused.
    if (option.type == Option::kEat) referee().onAutoEatHelp(option);
    if (option.type == Option::kSleek) {
      const CardIds cards = CardsUtil::judgeCanSleek(game().getMyCardIds(), game().getEnterCard(userAt(0)));
      if (game().getMeThrow() && !cards.empty()) option.card = cards[0];
    }
    if (option.type == Option::kPlay) {
      if (askedToPlay) expectTableToMatchReferee();
      option.card = referee().throwCardsAI(0, {1, 2, 3});
    }
    dispatchEvent(EVT_OPTION, option);
    if (option.type == Option::kPlay) askedToPlay = false;
  }

  bool askedToPlay = false;
  Buttons buttons;
  int results = 0;
};

class EveryRuleSet : public OfflineDriver, public testing::WithParamInterface<int> {};

TEST_P(EveryRuleSet, HandsEndInOneBalancedResultWhateverThePlayerSends) {
  const auto playType = static_cast<PLAYTYPE>(GetParam());
  constexpr int kHands = 25;
  // A fixed seed repeats the same answers on each run. The added one matters because this
  // generator turns seed 0 into 1, which would give the first two rule sets the same sequence.
  std::minstd_rand random(GetParam() + 1);
  // A failed EXPECT does not leave the loop, so HasFailure() stops at the first bad hand and the
  // trace names it.
  for (int hand = 0; hand < kHands && !HasFailure(); ++hand) {
    SCOPED_TRACE(hand);
    startGame(playType);
    for (int frame = 0; frame < 5000 && results == 0; ++frame) {
      player.frame(0.11f);
      if (random() % 2 == 0) answerAtRandom(random);
    }
    // Time runs on after the result so that a second one would be counted too. The assertion then
    // catches both a missing and a repeated result.
    player.wait(3);
    ASSERT_EQ(results, 1);
    EXPECT_EQ(OfflineGame::current()->faults(), std::vector<std::string>{});
    const KKGAMERESULT result = game().getGameResult();
    const auto money = moneyOf(result);
    EXPECT_EQ(std::reduce(money.begin(), money.end()), 0);
    // A drawn hand has no winner, and kNoSeat must not be used as an index into money.
    if (result.winSeat != kNoSeat) {
      EXPECT_GT(money.at(result.winSeat), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Offline, EveryRuleSet, testing::Range(0, kPlayTypeCount));

TEST_F(OfflineDriver, SeatsThePlayerAndComputersWithFacesOfTheirOwn) {
  startGame(kQidong);
  std::set<int> faces;
  for (int seat = 1; seat < 4; ++seat) faces.insert(getModel<LMVUserModel>().getUserInfo(userAt(seat)).faceId);
  EXPECT_EQ(userAt(0), 10001u);
  EXPECT_EQ(faces.size(), 3u);
  // The set is sorted, so its first and last elements are the lowest and highest face.
  EXPECT_TRUE(*faces.begin() >= 15 && *faces.rbegin() <= 23);
  EXPECT_TRUE(javaPart.reported("开始游戏-祁东六胡抢单机场"));
}

TEST_F(OfflineDriver, APlayerWhoseConnectionIsDownKeepsHisAccount) {
  getModel<LMVUserModel>().setMyUserInfo({.userId = 77});
  getModel<LMVLocalStorageModel>().isLoggedIn = true;
  startGame(kQuorvel);
  EXPECT_EQ(getModel<LMVUserModel>().getMyUserId(), 77u);
  EXPECT_EQ(userAt(0), 77u);
}

TEST_F(OfflineDriver, TheDiscarderPaysForEverybodyAndTheTurnedCardAddsTun) {
  // Listens across both hands, so the single kFangPao expected at the end also shows that the
  // earthly win announced none.
  Heard words(NTF_ADD_ACTION);
  startGame(kQuorvel, 0, {kFarFromWinning, "", kWaitsOnEight}, "八四");
  // Seat 2 can win on the bright card already, as an earthly hand.
  const KKGAMERESULT earthly = waitForResult();
  EXPECT_EQ(earthly.type, 2);
  EXPECT_EQ(moneyOf(earthly), (std::vector<std::int64_t>{-7, -7, 14}));

  startGame(kQuorvel, 0, {"一一 四四 六六 十十 壹壹 叁叁 捌捌 拾拾 八 伍 柒 玖", "", kWaitsOnEight}, "陆四");
  ASSERT_TRUE(waitForQuestion());
  // 八 completes 六七 in seat 2's hand, which makes seat 0 the discarder who pays.
  play(cardOf("八"));
  const KKGAMERESULT result = waitForResult();
  EXPECT_EQ(result.accrual, 18);
  EXPECT_EQ(result.total_tun, 2 + 1 + 3 + 1);  // 18 hu-xi, nothing laid down, three 五 and one 三
  EXPECT_EQ(result.mt_list.back(), (KKREASONWINTYPE{214, 4, "翻醒", kPatternTun}));
  // 80 cards less 60 dealt, the banker's 陆 and the turned 四 leave 18.
  EXPECT_EQ(result.remain_cards.size(), 18u);
  // Seat 0 pays 7 tun for himself and 7 for seat 1, hence 14 and nothing from seat 1.
  EXPECT_EQ(moneyOf(result), (std::vector<std::int64_t>{-14, 0, 14}));
  EXPECT_TRUE(result.player_list[0].fangPao);
  EXPECT_EQ(std::ranges::count(words.payloads, ACTIONTYPE::kFangPao, &__KKACTIONINFO__::type), 1);
}

TEST_F(OfflineDriver, ADeclinedHeavenlyHandIsPlayedOn) {
  startGame(kChangde, 0, {kWaitsOnEight}, "八");
  ASSERT_TRUE(waitForQuestion());
  EXPECT_EQ(buttons, (Buttons{OPTION::kHu, OPTION::kPass}));
  answer({.type = Option::kPass});
  ASSERT_TRUE(waitForQuestion());
  EXPECT_TRUE(askedToPlay);
  // The banker keeps the 八 after passing: 20 dealt cards and the extra one.
  EXPECT_EQ(game().getMyCardIds().size(), 21u);
  expectTableToMatchReferee();
}

TEST_F(OfflineDriver, AnAnswerAfterAComputerHasTakenTheCardIsIgnored) {
  startGame(kChangde, 1, {"一一 四四 七九 十十 壹壹 叁叁 陆陆 拾拾 二 伍 柒 玖"}, "");
  // Seat 1 is the banker, so nothing has been asked of the player yet and none of these answers
  // may become a move.
  Heard moves(NTF_DANJI_OPTION);
  for (Option type : {Option::kHu, Option::kPeng, Option::kEat, Option::kPass, Option::kPlay}) {
    answer({.card = 101, .type = type, .cards = {101, 101, 101}});
  }
  EXPECT_EQ(moves.count(), 0);

  // The player dawdles over every offer until a computer takes the card meanwhile.
  for (bool outbid = false; !outbid;) {
    ASSERT_TRUE(waitForQuestion());
    if (results > 0) {
      startGame(kChangde);
    } else if (askedToPlay) {
      play(referee().throwCardsAI(0, {1, 2}));
    } else if (!(outbid = player.waitUntil([&] { return buttons.empty(); }, 3) && !referee().getIsGameOver())) {
      // Reached when the offer stood for the whole wait or vanished because the game was over.
      // Passing moves the hand along until a computer really does outbid the player.
      answer({.type = Option::kPass});
    }
  }
  const int heard = moves.count();
  const int turn = referee().getTurn();
  answer({.type = Option::kPass});
  EXPECT_EQ(moves.count(), heard);
  EXPECT_EQ(referee().getTurn(), turn);
  expectTableToMatchReferee();
}

TEST_F(OfflineDriver, AnImpossiblePlayOrEatIsAskedForAgain) {
  startGame(kChangde, 0, {kFarFromWinning}, "二");
  ASSERT_TRUE(waitForQuestion());
  // The hand holds 玖 but no 九, so the play is refused. play() cleared askedToPlay, so finding it
  // true means the question was put again.
  play(cardOf("九"));
  EXPECT_TRUE(askedToPlay);
  EXPECT_EQ(referee().getCurPlay(), 0);

  while (std::ranges::count(buttons, OPTION::kEat) == 0) {
    askedToPlay ? play(referee().throwCardsAI(0, {1, 2})) : answer({.type = Option::kPass});
    ASSERT_TRUE(waitForQuestion() && results == 0);
  }
  // Copied because answer() empties buttons. Equality afterwards proves that the same offer was
  // made anew.
  const Buttons offered = buttons;
  answer({.type = Option::kEat, .cards = {referee().getCurCard(), 109, 109}});
  EXPECT_EQ(buttons, offered);
}

TEST_F(OfflineDriver, AHuAfterAWeiDoesNotReachIntoTheNextHand) {
  // The player passes the banker's card, draws the third 八, and is offered the hu after the wei.
  const char* kHand = "壹贰叁 贰柒拾 一二三 肆伍陆 九九玖 八八 五五五";
  const char* kBanker = "一一 三三 四四 六六 十十 壹壹 叁叁 肆肆 陆陆 拾拾";
  startGame(kChangde, 2, {kHand, "", kBanker}, "七八");
  while (waitForQuestion() && std::ranges::count(buttons, OPTION::kHu) == 0) {
    ASSERT_FALSE(askedToPlay || results > 0);
    answer({.type = Option::kPass});
  }
  // The one meld is the wei of three 八, which shows that this hu was offered after it.
  ASSERT_EQ(referee().getPlayerEnterCardsInfo(0).size(), 1u);

  // The same driver deals again, and the first thing that the player passes is an ordinary hu.
  OfflineGame::fixNextDeal(stackedDeck(kChangde, {kHand, "", kBanker}, "七捌"), 2);
  // The start event is sent directly because startGame() would replace the controller, and the
  // test is about what the old one still remembers.
  buttons.clear();
  dispatchEvent(EVT_OFFLINE_GAME_START, kChangde);
  while (waitForQuestion() && std::ranges::count(buttons, OPTION::kHu) == 0) answer({.type = Option::kPass});
  answer({.type = Option::kPass});
  player.waitUntil([] { return referee().getCurCard() != cardOf("捌"); });
  // After a wei the player owes a discard, but after passing an ordinary hu he does not, so he
  // must not be asked to play.
  EXPECT_FALSE(askedToPlay);
}

TEST_F(OfflineDriver, ASeriesAddsUpHuXiUntilSomebodyHasAHundred) {
  auto& series = getModel<LMVContinueGameModel>();
  startGame(kXiangxiang, 0, {"一一 四四 六六 十十 壹壹 叁叁 捌捌 拾拾 八 伍 柒 玖", "", kWaitsOnEight}, "陆");
  series.updateHasDaTuo(userAt(0), true);
  ASSERT_TRUE(waitForQuestion());
  play(cardOf("八"));
  // 地胡 100, 放炮 10 and 18 hu-xi; the discarder loses all but the 10.
  EXPECT_TRUE(waitForResult().over);
  const KKCONTINUOUSRESULT total = series.getContinuousResult();
  ASSERT_EQ(total.rows.size(), 3u);
  EXPECT_EQ(total.rows[0].totalAccrual, -118);
  EXPECT_EQ(total.rows[2].totalAccrual, 128);
  // The totals -118, 0 and 128 count as -120, 0 and 130 in tens. Each pair of seats settles its
  // difference, doubled where seat 0 takes part because of his da tuo: 2 * 120 to seat 1 and 2 *
  // 250 to seat 2. Seats 1 and 2 settle 130 undoubled, and the three rows sum to zero.
  EXPECT_EQ(total.rows[0].moneyChange, 2 * -120 + 2 * -250);
  EXPECT_EQ(total.rows[1].moneyChange, 2 * 120 - 130);
  EXPECT_EQ(total.rows[2].moneyChange, 2 * 250 + 130);
}

TEST_F(OfflineDriver, CrookedHuPassingAHuOnTheFirstDrawAfterASleekLosesNoCard) {
  startGame(kYueyang, 0,
            {"五五五五 玖玖玖 一二三 贰柒拾 肆伍陆 壹壹 八", "二二四四 七九 十十 叁叁 伍伍 捌捌 拾拾 陆陆 柒"}, "九七");
  ASSERT_TRUE(waitForQuestion());
  EXPECT_EQ(buttons, (Buttons{OPTION::kSleek, OPTION::kPass}));
  // Laying down the four 五 brings the next card, 七, which completes 七八九 and with it the hand.
  answer({.card = cardOf("五"), .type = Option::kSleek});
  ASSERT_TRUE(waitForQuestion());
  ASSERT_EQ(buttons.at(0), OPTION::kHu);
  EXPECT_EQ(referee().getCurPlay(), 0);
  answer({.type = Option::kPass});
  player.wait(0.5f);
  // The passed 七 must still be in a hand, a meld or the discards, or the card count falls one
  // short.
  expectTableToMatchReferee();
}

TEST_F(OfflineDriver, CrookedHuScoresADealtHandWithOnePair) {
  startGame(kYueyang, 0, {"一一三三", "一二三四五六七八九十 壹贰叁肆伍陆柒捌 捌"}, "");
  const KKGAMERESULT result = waitForResult();
  EXPECT_EQ(result.mt_list.at(0).name, "一对");
  EXPECT_EQ(result.accrual, 0);
  // 捌捌 is the only pair in seat 1's nineteen cards. The hu-xi are 0, so the 100 from each loser
  // comes from the pattern alone.
  EXPECT_EQ(moneyOf(result), (std::vector<std::int64_t>{-100, 200, -100}));
}

}  // namespace
}  // namespace quorvel
