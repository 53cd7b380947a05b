/*
 * Checks the card, meld, layout and option rules against small hands written as text, in which one
 * character is one card and a space ends a column. Helpers such as cardsOf and columnsOf turn the
 * text into card ids and columns, the rule under test runs on them, and its answer is compared
 * with another text or a number. The cases share no state, so they may run in any order. Tables of
 * cases print the failing hand, since the line of a failure is the same for the whole table.
 */
#include "support/cards.h"

#include <gtest/gtest.h>

#include <climits>

#include "rules/discard_choice.h"
#include "rules/legality.h"
#include "rules/ting.h"

namespace quorvel {
namespace {

using namespace CardsUtil;
using enum PLAYTYPE;

TEST(Cards, MarkAndLogText) {
  // The mark has one character per card in card order, not in the order given: 101 is a, 205 is E
  // and the wild card 311 is 0, so it comes last.
  EXPECT_EQ(getMark({311, 205, 101, 101}), "aaE0");
  EXPECT_TRUE(checkMark({210, 110}, "jJ"));
  EXPECT_EQ(logCards({101, 201, 311, 0}), "一,壹,王霸,零");
}

TEST(Cards, HuXiRoundsHalvesAwayFromZero) {
  // The negative cases mirror the positive ones. Adding 5 and dividing would pass for 5 but turn
  // -5 into 0 instead of -10.
  for (auto [huXi, rounded] : {std::pair{0, 0}, {4, 0}, {5, 10}, {14, 10}, {25, 30}, {-4, 0}, {-5, -10}, {-14, -10}}) {
    EXPECT_EQ(getHuXiByRound(huXi), rounded) << huXi;
  }
}

TEST(Melds, Classification) {
  // The order of the cards counts: 三四五 is a sentence and 五四三 is nothing, yet 三一二 is still a 123.
  // One, five and ten form a group under kHengyangSix but not under kChangde, and no run goes on
  // from 十 to 壹.
  const struct {
    const char* cards;
    PLAYTYPE playType;
    CardType type;
    CardType crookType;
  } kCases[]{
      {"三四五", kChangde, CardType::kSmallSentence, CardType::kCrookSentence},
      {"五四三", kChangde, CardType::kNone, CardType::kNone},
      {"拾贰柒", kChangde, CardType::kBig2710, CardType::kCrook2710},
      {"三一二", kChangde, CardType::kSmall123, CardType::kCrookSentence},
      {"一五十", kChangde, CardType::kNone, CardType::kNone},
      {"壹伍拾", kHengyangSix, CardType::kBig1510, CardType::kNone},
      {"五伍伍", kChangde, CardType::kTwist, CardType::kNone},
      {"九十壹", kChangde, CardType::kNone, CardType::kNone},
      {"伍伍伍", kChangde, CardType::kBigKan, CardType::kCrookKan},
      {"五五五五", kChangde, CardType::kSmallTi, CardType::kSleek},
      {"五五", kChangde, CardType::kPair, CardType::kCrookPair},
      {"三五", kChangde, CardType::kNone, CardType::kHalfSentence},
      {"二十", kChangde, CardType::kNone, CardType::kRedHalf},
      {"十壹", kChangde, CardType::kNone, CardType::kNone},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(judgeCardType(cardsOf(c.cards), c.playType), c.type) << c.cards;
    EXPECT_EQ(judgeCardTypeByHandCands(cardsOf(c.cards)), c.crookType) << c.cards;
  }
  // A wild card can complete a kan or a 2 7 10, but 王四五 gets no type although 三 or 六 would make it
  // a run.
  EXPECT_EQ(CardsType::getTypeByCards(cardsOf("王王柒")), CardType::kBigKan);
  EXPECT_EQ(CardsType::getTypeByCards(cardsOf("王二七")), CardType::kSmall2710);
  EXPECT_EQ(CardsType::getTypeByCards(cardsOf("王四五")), CardType::kNone);
}

TEST(Melds, AnotherPlayersCardMakesAPengOfThreeAndAPaoOfFour) {
  const auto typed = [](const char* cards, const char* card, bool selfDrawn) {
    CardsType meld(cardsOf(cards));
    // Each wild card stands for the first card of the meld, so the first card must not be wild
    // itself.
    meld.wildSubstitutes.assign(meld.getWBCount(), meld.cards[0]);
    meld.initCardType(cardOf(card), selfDrawn);
    return std::pair(meld.type, meld.huXi);
  };
  EXPECT_EQ(typed("五五五", "五", false), std::pair(CardType::kSmallPeng, 1));
  EXPECT_EQ(typed("五五五", "五", true), std::pair(CardType::kSmallKan, 3));
  // The card from another player is 六, which the meld does not hold, so it stays a kan worth 3 and
  // does not drop to a peng.
  EXPECT_EQ(typed("五五王", "六", false), std::pair(CardType::kSmallKan, 3));
  EXPECT_EQ(typed("伍伍王王", "伍", false), std::pair(CardType::kBigPao, 9));
  EXPECT_EQ(typed("一四九", "一", false), std::pair(CardType::kNone, 0));
}

TEST(Melds, TheCardsThatAnEatTurnsGray) {
  // Eating 五 with 三四 grays 五 and also 二, the card that fits the other end. 壹贰 has no lower end and
  // 三五 only a middle, so those gray one card.
  EXPECT_EQ(getSentenceByHalf(105, {104, 103}), cardsOf("二五"));
  EXPECT_EQ(getSentenceByHalf(102, {103, 104}), cardsOf("五二"));
  EXPECT_EQ(getSentenceByHalf(203, {201, 202}), cardsOf("叁"));
  EXPECT_EQ(getSentenceByHalf(104, {103, 105}), cardsOf("四"));
}

TEST(Layout, ColumnsComeInTheOrderOfTheirKinds) {
  const struct {
    PLAYTYPE playType;
    const char* columns;
  } kCases[]{
      {kChangde, "一一一一 二二二 三四五"},
      {kChangde, "玖玖玖 二七十 壹贰叁 四四 捌捌八 伍陆柒 三"},
      {kChangde, "五五 伍伍"},
      {kChangde, "一壹 三四 贰拾 六八伍 玖王"},
      {kHengyangSix, "一五十 壹伍"},
      {kYueyang, "二七十 五五 壹贰叁 六八 伍"},
  };
  for (const auto& c : kCases) {
    CardIds cards = cardsOf(c.columns);
    // Reversing the input keeps a sort that returns its cards untouched from passing.
    std::reverse(cards.begin(), cards.end());
    EXPECT_EQ(sortHandCardsByOrder(cards, c.playType), columnsOf(c.columns)) << c.columns;
  }
}

TEST(Layout, ATenthColumnIsSpreadOverTheShortOnesFromTheRight) {
  const char* kTenPairs = "一一 三三 五五 七七 九九 贰贰 肆肆 陆陆 捌捌 拾拾";
  // Nine columns is the limit here, so the two 拾 of the tenth go one each onto 捌捌 and then 陆陆. The
  // other sort below keeps all ten.
  EXPECT_EQ(sortHandCardsByOrder(cardsOf(kTenPairs), kChangde),
            columnsOf("一一 三三 五五 七七 九九 贰贰 肆肆 陆陆拾 捌捌拾"));
  EXPECT_EQ(sortHandCardsByOrder1(cardsOf(kTenPairs), kYueyang), columnsOf(kTenPairs));
}

TEST(Layout, TheWaitingGroupGoesLastAndNoCardIsLost) {
  // Both 六七 columns match the waiting group 七六 whatever their order, and come out written as the
  // group is.
  EXPECT_EQ(sortCardByTing(columnsOf("六七 九 八捌捌 四四 一二三 六七"), cardsOf("七六")),
            columnsOf("捌捌八 一二三 四四 九 七六 七六"));
  EXPECT_EQ(findSentence(104, cardsOf("二三五六")), columnsOf("五六 三二 五三"));
}

TEST(Options, EatingNeedsACompareGroupForEveryOtherCopy) {
  const struct {
    const char* hand;
    const char* choices;
  } kCases[]{
      {"三四 六七 玖", "三四 四六 六七"},
      {"三四 五 玖", ""},
      {"三四 五 伍伍 玖", "三四 五伍 伍伍"},
      {"三四 五五 玖", ""},
      {"三四 五五五 玖", "三四"},
      {"三 四四四 玖", ""},
      {"三四 玖玖玖", ""},  // nothing would be left to play
  };
  // With 三四 五 伍伍 玖, eating by 三四 leaves a 五 that 伍伍 can take. With 三四 五 玖 the 五 left over has no
  // group, so eating is refused. Three 五 do not block it, but two do.
  for (const auto& c : kCases) {
    Columns choices;
    const bool open = judgeIsCanEat(105, choices, handOf(c.hand), kChangde);
    // A refusal counts as no choices, whatever the call has put into the list.
    EXPECT_EQ(open ? choices : Columns{}, columnsOf(c.choices)) << c.hand;
  }
  Columns groups;
  EXPECT_TRUE(judgeIsCanCompare(105, cardsOf("三四"), groups, handOf("三四 五五 六七 伍 伍"), kChangde));
  EXPECT_EQ(groups, columnsOf("五五伍 五六七 五伍伍"));
}

TEST(Options, PengWeiAndTi) {
  // Taking 五五 would leave only threes and no card to discard; the loose 八 in the next case makes
  // the peng possible.
  EXPECT_FALSE(judgeIsCanBump(105, handOf("一一一 玖玖玖 五五")));
  EXPECT_TRUE(judgeIsCanBump(105, handOf("一一一 玖玖玖 五五 八")));
  EXPECT_EQ(judgeIsCanLean(105, handOf("五五五 八")), -1);
  EXPECT_EQ(judgeIsCanLean(105, handOf("一一 二二二 五五")), 1);
  EXPECT_EQ(judgeIsCanTi(105, handOf("一一 二二二 五五五")), 1);
  // A wild card beside a pair must not pass for the third copy of a ti.
  const Melds pairAndWild = establishHandCards(columnsOf("五五王"), 0, kYongzhou, false);
  // Without the kan that the wild card makes, the -1 below would prove nothing.
  ASSERT_EQ(pairAndWild[0].type, CardType::kSmallKan);
  EXPECT_EQ(judgeIsCanLiftFromHandCards(105, pairAndWild), -1);
  EXPECT_FALSE(checkHaveCardPlay(handOf("五五五 王王")));
}

TEST(Options, CrookedHuLeavesACardThatIsNotGray) {
  Columns ways;
  // The pair 六四 is passed in as excluded, so it is missing from the ways although the hand holds
  // both cards.
  EXPECT_TRUE(judgeCanEatCrook(105, ways, cardsOf("三四 六七 伍伍"), {}, columnsOf("六四")));
  EXPECT_EQ(ways, columnsOf("三四 六七"));
  // Eating with 三四 leaves 二 and 玖. 玖 is gray already and 二 turns gray as the other end of 三四, so
  // nothing is left to discard.
  EXPECT_FALSE(judgeCanEatCrook(105, ways, cardsOf("三四 二 玖"), cardsOf("玖"), {}));
  EXPECT_FALSE(judgeCanBumpCrook(105, cardsOf("五五五 玖"), cardsOf("玖")));
  // 五 comes from four in the hand and 捌 from the one that matches the laid three; 一 has neither.
  EXPECT_EQ(judgeCanSleek(cardsOf("捌 五五五五 一"), {meldOf("捌捌捌", CardType::kCrook)}), cardsOf("五捌"));
}

TEST(ComputerDiscard, ThrowsWhatItsOwnHandNeedsLeast) {
  const Melds laid{meldOf("七七七七", CardType::kSmallTi)};
  const std::pair<const char*, const char*> kCases[]{
      {"一二三 五 拾", "五"},  {"一二三 七 贰", "七"},  {"二十 肆伍", "二"},
      {"三叁 捌玖", "捌"},     {"一一 八捌", "八"},     {"一一 八八捌", "一"},
      {"八八捌 肆伍陆", "捌"}, {"一二三 肆伍陆", "肆"}, {"贰柒拾 王", "贰"},
  };
  for (auto [hand, card] : kCases) EXPECT_EQ(AIUtils::search(cardsOf(hand), laid, kChangde), cardOf(card)) << hand;
  // A hand of wild cards alone has no discard. In the table, 贰柒拾 王 likewise breaks its complete
  // group before giving up the wild card.
  EXPECT_EQ(AIUtils::search(cardsOf("王王"), laid, kYongzhou), -1);
}

TEST(ComputerDiscard, FeedsAWeakOpponent) {
  const CardIds own = cardsOf("一 三 七 陆 捌");
  const auto choice = [&](const char* opponent, Melds laid = {}) {
    return AIUtils::search(kChangde, own, {cardsOf(opponent)}, {std::move(laid)}, cardsOf(opponent));
  };
  // 陆 is the fourth of the opponent's laid three, so it goes before 捌, which the opponent holds as
  // a pair.
  EXPECT_EQ(choice("三三 捌捌", {CardsType(cardsOf("陆陆陆"), CardType::kBigWei, 206)}), cardOf("陆"));
  EXPECT_EQ(choice("三三 七七 捌捌"), cardOf("捌"));
  EXPECT_EQ(choice("四五 八九"), cardOf("七"));
  EXPECT_EQ(choice("壹 肆 玖"), cardOf("一"));
}

TEST(BadInput, IsAnsweredWithoutReadingOutsideATable) {
  // None of these ids is a card. Three 111 look like a kan, and the values at the limits of int
  // would overflow in careless arithmetic on neighbouring cards.
  const CardIds strays{0, 0, -7, 99, 100, 111, 111, 111, 312, 999, INT_MAX, INT_MAX - 1, INT_MIN};
  for (int number : {-1, 4, 5, 9, 13}) {
    const auto playType = static_cast<PLAYTYPE>(number);
    // The whole deck stands for a hand far larger than a player holds, and the empty one for no
    // cards.
    for (const CardIds& cards : {strays, CardIds{}, Rules::deckOf(kYongzhou)}) {
      const Melds hand = arrangeHand(cards, playType);
      // Arranging must keep strays too: the columns, flattened again, have to account for the
      // input cards.
      EXPECT_TRUE(yzJudageVec(transformHandCardsToVector(hand), cards));
      CardIds nearWins;
      const KKRULECONFIGE config = RuleInfo(playType).getRuleInfo();
      EXPECT_TRUE(TingUtil::getAllTingCards(strays, hand, {}, config, nearWins, playType, {}, true, false).empty());
      Columns ways;
      EXPECT_FALSE(judgeIsCanEat(INT_MAX, ways, hand, playType));
      // Even strays get a discard, so -1 is expected here for the empty hand alone.
      EXPECT_EQ(AIUtils::search(cards, {}, playType) == -1, cards.empty());
      EXPECT_EQ(getMark(cards).size(), cards.size());
      EXPECT_EQ(logCards(cards).empty(), cards.empty());
    }
  }
  EXPECT_EQ(getAccrualByPlayType(static_cast<PLAYTYPE>(13)), 15);
  EXPECT_STREQ(PlayTypeName[PLAYTYPE::kNone], "");
  EXPECT_EQ(getAccrualByCardType(CardsType({}, static_cast<CardType>(34))), 0);
}

}  // namespace
}  // namespace quorvel
