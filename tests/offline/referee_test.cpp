/*
 * Checks how a referee deals, offers options, passes the turn and ends a hand. Two tests play
 * seeded hands through SelfPlay and hold the referee to rules that no hand may break, such as that
 * the cards stay the same. Most of the others stack a deck in a Table, play or draw a card, and
 * look at the options and the turn that follow. In the stock of a Table the first card is the
 * bright card, and the next ones are drawn in order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "offline/self_play.h"
#include "support/cards.h"

namespace quorvel {
namespace {

using enum PLAYTYPE;
using Types = std::vector<Option>;

// Gathers the stock and each seat's hand, laid melds and discards, sorted so that the result can
// be compared directly with deckOf. A card in play lies in none of these, so this holds only
// between turns.
CardIds allCards(const Rules& referee) {
  CardIds cards = referee.getHeapCards();
  for (int seat = 0; seat < referee.getPlayerNum(); ++seat) {
    const PlayerCardsInfo& player = referee.getPlayer(seat);
    const CardIds laid = CardsUtil::transformHandCardsToVector(player.getPlayerEnterCards());
    for (const CardIds& more : {player.getHandsCardIds(), laid, player.getDiscardIds()}) {
      cards.insert(cards.end(), more.begin(), more.end());
    }
  }
  CardsUtil::sortColumnCards(cards);
  return cards;
}

TEST(RandomPlay, EveryHandEndsAndNoCardIsLostOrInvented) {
  constexpr int kHands = 120;
  for (int number = 0; number < kPlayTypeCount; ++number) {
    const auto playType = static_cast<PLAYTYPE>(number);
    const CardIds deck = Rules::deckOf(playType);
    int wins = 0;
    // A failed assertion inside the hook leaves only the hook, not the test, so HasFailure is what
    // stops the seeds.
    for (int seed = 0; seed < kHands && !HasFailure(); ++seed) {
      SCOPED_TRACE(testing::Message() << "rule set " << number << ", seed " << seed);
      // Even seeds play as the computer does, odd ones by chance: 60 hands of each.
      SelfPlay game(playType, seed % 2 ? SelfPlay::Style::kRandom : SelfPlay::Style::kComputer);
      game.beforeDraw = game.beforePlay = [&](const Rules& referee) { ASSERT_EQ(allCards(referee), deck); };
      const int winner = game.play(seed);
      ASSERT_NE(winner, Rules::kGoesOn);
      if (winner == Rules::kNoWinner || game.referee().getCurPlay() == 0) continue;
      ++wins;
      // The winning card has found its place in a full set of groups.
      EXPECT_EQ(allCards(game.referee()), deck);
      EXPECT_EQ(
          game.referee().getPlayerHandCards(winner).size() + game.referee().getPlayerEnterCardsInfo(winner).size(),
          CardsUtil::getDoorByPlayType(playType));
    }
    // With 120 hands this asks for 13 to 119 counted wins, so the checks above can't pass merely
    // because no hand was won.
    EXPECT_GT(wins, kHands / 10);
    EXPECT_LT(wins, kHands);
  }
}

// Numbers just below and just above the table, and one far off, fall back to Changde: its deck,
// three players, twenty cards each.
TEST(RandomPlay, ARuleSetOutsideTheTablePlaysAsTheFirst) {
  for (int number : {-1, kPlayTypeCount, 1000}) {
    SCOPED_TRACE(number);
    SelfPlay game(static_cast<PLAYTYPE>(number), SelfPlay::Style::kRandom);
    game.beforeDraw = [](const Rules& referee) { ASSERT_EQ(allCards(referee), Rules::deckOf(kChangde)); };
    for (int seed = 0; seed < 10; ++seed) EXPECT_NE(game.play(seed), Rules::kGoesOn);
    EXPECT_EQ(game.referee().getPlayerNum(), 3);
    EXPECT_EQ(game.referee().getPerPlayerCards(), 20);
  }
}

TEST(Deal, ASeedDecidesTheCardsAndTheBanker) {
  const auto deal = [](std::uint64_t seed) {
    Rules referee;
    referee.setSeedSource([seed] { return seed; });
    referee.reset(kYongzhou, Rules::kNoSeat);
    // The tuple holds copies, so it outlives the local referee.
    return std::tuple(referee.getHistory().hands, referee.getHeapCards(), referee.getFirst());
  };
  EXPECT_EQ(deal(1), deal(1));
  EXPECT_NE(deal(1), deal(2));
  EXPECT_EQ(std::get<1>(deal(1)).size(), 22u);

  // A stacked deck must suit the rule set that is dealt; a Changde deck is refused for Yongzhou.
  Rules referee;
  referee.setFixedDeck(Rules::deckOf(kChangde));
  EXPECT_THROW(referee.reset(kYongzhou, 0), std::invalid_argument);
}

// A referee with a stacked deck, in the steps in which a driver would take it.
template <class Referee>
struct Table : Referee {
  // Seat 0 is the banker, and the opening ends with a play being due. The base depends on the
  // template parameter, so its members are found only through this->. Yueyang goes without
  // onLightEnd, as in SelfPlay.
  Table(PLAYTYPE playType, std::initializer_list<std::string_view> hands, std::string_view stock) {
    this->setFixedDeck(stackedDeck(playType, hands, stock));
    this->reset(playType, 0);
    this->onDealLigntCard();
    this->takeBrightCard();
    if (playType != kYueyang) this->onLightEnd();
    EXPECT_EQ(this->checkCanPlay(), TurnAction::kPlay);
  }

  void play(const char* card) {
    this->onPlay(this->getTurn(), cardOf(card));
    check();
  }
  // Gives the turn to any seat, whatever the order of play. A wild card has to be taken before the
  // options are checked.
  void drawFor(int seat) {
    this->setTurn(seat);
    if (this->onDraw() == kWildCard) this->takeWildCard();
    check();
  }
  // Clearing comes first, or options on the previous card would mix with those on the new one.
  void check() {
    this->clearQueues();
    this->checkOption();
  }
  // Carries the option out without asking whether it prevails over other seats' options. If it
  // isn't offered, the assertion returns before the pointer is used. The option is copied because
  // carrying it out may change the queue it lies in.
  void take(int seat, Option type) {
    ASSERT_TRUE(this->findOption(seat, type));
    this->carryOut(__OPTION__(*this->findOption(seat, type)));
  }
  // Replaces the dealt hand, so from here on the cards of the table no longer add up to the deck.
  void setHand(int seat, const char* cards) { this->player(seat).setHandsCards(handOf(cards, this->getPlayType())); }
  Types optionsOf(int seat) const {
    Types types;
    for (const __OPTION__& option : this->getAllQuene()[seat]) types.push_back(option.type);
    return types;
  }
};

// Twenty cards: six whole groups, and 六七, which 八 completes. 五 completes it too, beside the 五五五.
constexpr const char* kWaitsOnEight = "壹贰叁 贰柒拾 一二三 五五五 肆伍陆 九九玖 六七";

TEST(Options, APlayedCardWinsOnlyWhereTheDiscarderPaysAndThenItMust) {
  for (PLAYTYPE playType : {kChangde, kQuorvel}) {
    Table<Rules> table(playType, {"八", "", kWaitsOnEight}, "");
    table.play("八");
    EXPECT_EQ(table.hasHuOption(2), playType == kQuorvel);
    // 108 is 八. In Quorvel the hu is queued as forced without seat 2 choosing it; in Changde
    // nothing is queued.
    EXPECT_EQ(table.getQuene(), (playType == kQuorvel ? Options{{2, 108, kForcedHu, Option::kHu}} : Options{}));
  }
}

TEST(Options, TheDrawersWeiShutsOutAnotherSeatsHuAndIsHidden) {
  Table<Rules> table(kChangde, {"", "八八", kWaitsOnEight}, "八八");
  table.drawFor(1);
  EXPECT_EQ(table.optionsOf(1).at(0), Option::kWei);
  EXPECT_EQ(table.optionsOf(2), Types{});
  EXPECT_FALSE(table.IsShowCard());
}

TEST(Options, AChoiceWaitsForEveryStrongerOne) {
  Table<Rules> table(kChangde, {}, "一五");
  table.setHand(0, "三四 玖");
  table.setHand(1, "六七 玖");
  table.setHand(2, "五五 壹 玖");
  table.drawFor(0);
  // Copied, because the passes below change the queues. The order tested is peng, then the
  // drawer's eat, then the next seat's eat, each free only once the stronger one has been passed.
  const __OPTION__ drawersEat = *table.findOption(0, Option::kEat);
  const __OPTION__ nextEat = *table.findOption(1, Option::kEat);
  EXPECT_TRUE(table.prevails(*table.findOption(2, Option::kPeng)));
  EXPECT_FALSE(table.prevails(drawersEat));
  table.onPass(2);
  EXPECT_TRUE(table.prevails(drawersEat));
  EXPECT_FALSE(table.prevails(nextEat));
  table.onPass(0);
  EXPECT_TRUE(table.prevails(nextEat));

  // What was passed is not offered again, and drawn it makes a chou-wei.
  table.check();
  EXPECT_EQ(table.optionsOf(0), Types{});
  EXPECT_EQ(table.optionsOf(2), Types{});
  // The same 五 now counts as seat 2's own draw, so the peng it passed comes back as a chou-wei.
  table.setTurn(2);
  table.check();
  EXPECT_EQ(table.optionsOf(2), Types{Option::kChouWei});
}

TEST(Options, AnEatIsLegalOnlyWithItsCompareGroups) {
  Table<Rules> table(kChangde, {}, "一五");
  table.setHand(0, "三四 五六七 玖");
  table.drawFor(0);
  __OPTION__ eat{.card = 105, .type = Option::kEat};
  // The hand holds a 五 of its own besides the one that is eaten, so the eat 五三四 must also lay 五六七.
  // Without that group it is illegal.
  table.onAutoEatHelp(eat);
  EXPECT_EQ(eat.cards, cardsOf("五三四"));
  EXPECT_EQ(eat.compare1, cardsOf("五六七"));
  EXPECT_TRUE(table.isLegalEat(eat));
  eat.compare1.clear();
  EXPECT_FALSE(table.isLegalEat(eat));
}

TEST(Options, PlayingTheCardOfAWeiForfeitsPengAndChi) {
  Table<Rules> table(kShaoyang, {"八", "八八"}, "一八");
  table.drawFor(1);
  table.take(1, Option::kWei);
  table.setTurn(0);
  // Seat 1 has laid a wei of three 八, and seat 0 plays the fourth. Seat 1 may still pao it, while
  // seat 0 loses its right to enter.
  table.play("八");
  EXPECT_EQ(table.optionsOf(1), Types{Option::kPao});
  EXPECT_FALSE(table.getCanEntry(0));
}

TEST(Turns, OnlyTheFirstFourIsFollowedByAPlay) {
  Table<Rules> table(kChangde, {"", "五五五 玖玖玖"}, "一五玖");
  table.drawFor(1);
  table.take(1, Option::kTi);
  EXPECT_EQ(table.checkCanPlay(), TurnAction::kPlay);
  table.drawFor(0);
  // The 玖 is seat 0's draw, but the only option on it is the pao of seat 1. As that seat's second
  // four it brings no play, and the turn goes on to seat 2.
  EXPECT_EQ(table.countAllQuene(), 1);
  table.take(1, Option::kPao);
  EXPECT_EQ(table.checkCanPlay(), TurnAction::kDrawAfterSecondFour);
  EXPECT_EQ(table.getTurn(), 2);
}

TEST(Turns, ASecondDealtTiCostsOnePlay) {
  Table<Rules> table(kChangde, {"", "五五五五 玖玖玖玖 一一 八八 二四六十贰肆陆拾"}, "三一八");
  // Two dealt fours, 五 and 玖, cost one play: the wei of 一 is followed by a draw, the wei of 八 by a
  // play as usual.
  for (TurnAction expected : {TurnAction::kDrawAfterSkippedPlay, TurnAction::kPlay}) {
    table.drawFor(1);
    table.take(1, Option::kWei);
    EXPECT_EQ(table.checkCanPlay(), expected);
  }
}

TEST(Turns, ADefendingSeatThatDrawsAWildCardIsPassedOver) {
  Table<Rules> table(kYongzhou, {}, "一王王");
  table.setHand(1, "五五五");
  for (int wildCards = 1; wildCards <= 2; ++wildCards) {
    table.drawFor(1);
    table.cardToHanOption();
    EXPECT_EQ(table.checkCanPlay(), TurnAction::kDrawAfterDefender);
    EXPECT_EQ(table.getTurn(), 2);
  }
}

TEST(Hu, AfterTheTiThatMadeItLaysNoSecondTi) {
  Table<Rules> table(kChangde, {"", "壹贰叁 贰柒拾 一二三 肆伍陆 九九玖 八八 五五五"}, "一五");
  table.drawFor(1);
  table.take(1, Option::kTi);
  table.take(1, Option::kHu);
  EXPECT_EQ(table.getResult(), 1);
  // The ti of 五 was laid before the hu, so it must be there once and not be laid again by the win.
  EXPECT_EQ(table.getPlayerEnterCardsInfo(1).size(), 1u);
  EXPECT_EQ(table.getHuCards(), cardsOf("五五五五"));
  EXPECT_TRUE(table.getPreEnter().empty());
}

TEST(Hu, CardsAreTurnedUpWhileTheWinnerHoldsAllFourOfTheNext) {
  Table<Rules> table(kHengyangTen, {"", kWaitsOnEight}, "一五 四四十 壹");
  table.drawFor(0);
  table.take(1, Option::kHu);
  // After the draw the winner holds four 五, the card that follows 四, so each 四 lets another card
  // be turned. 十 ends it, and 壹 stays in the stock.
  EXPECT_EQ(table.getFanXingData().turnedCards, cardsOf("四四十"));
}

TEST(CrookedHu, SleekingOntoACrookTakesTheCopyOutOfTheHand) {
  Table<RulesCrook> table(kYueyang, {"", "五五五"}, "一五");
  table.drawFor(1);
  table.take(1, Option::kCrook);
  ASSERT_EQ(table.isCanPlay(), SleekChance::kBeforePlay);
  table.checkCanSleek(1);
  table.take(1, Option::kSleek);
  // Fails if the sleeked 五 were still in the hand as well as in the meld, since it would then be
  // counted twice.
  EXPECT_EQ(allCards(table), Rules::deckOf(kYueyang));
  EXPECT_EQ(table.checkCanPlay(), TurnAction::kDrawAfterSleek);
}

TEST(CrookedHu, ADefendingSeatSleeksOnlyWithTheFourthCopy) {
  // The crook uses up 五五, but leaves one copy of 五五五 to sleek with.
  for (auto [hand, chance] : {std::pair{"五五", SleekChance::kNone}, {"五五五", SleekChance::kDefending}}) {
    Table<RulesCrook> table(kYueyang, {}, "一五");
    table.setHand(1, hand);
    table.drawFor(1);
    table.take(1, Option::kCrook);
    EXPECT_EQ(table.isCanPlay(), chance) << hand;
  }
}

TEST(CrookedHu, ASeatWithNothingButGrayCardsDefends) {
  PlayerInfoCrook seat(kYueyang);
  seat.setHandsCards(handOf("三四 五五五", kYueyang));
  // The eat uses 三四 and leaves only 五五五, copies of the card just eaten.
  seat.onEat(105, cardsOf("五三四"), false);
  EXPECT_TRUE(seat.getDefend());
}

TEST(CrookedHu, TheNumberOfDealtPairsCanWin) {
  Table<RulesCrook> few(kYueyang, {"一一三三", "一二三四五六七八九十 壹贰叁肆伍陆柒捌玖"}, "");
  // Few pairs win at once by force. Many pairs, here nine and a 拾, are only offered as a hu, which
  // the seat has to take.
  EXPECT_EQ(few.checkForceHu(), 1);
  EXPECT_TRUE(few.getIsTianHu());
  Table<RulesCrook> many(kYueyang, {"", "", "一一三三五五七七九九 贰贰肆肆陆陆捌捌 拾"}, "");
  EXPECT_EQ(many.checkSelectHu(), 2);
  many.take(2, Option::kHu);
  EXPECT_TRUE(many.getIsPairHu());
  EXPECT_TRUE(many.getIsTianHu());
  EXPECT_EQ(many.getPlayerHandCards(2).size(), 10u);
}

}  // namespace
}  // namespace quorvel
