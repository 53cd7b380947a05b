#include "rules/win.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <thread>

#include "rules/card_entry.h"
#include "rules/hand_layout.h"
#include "rules/patterns.h"
#include "rules/scoring.h"
#include "rules/ting.h"
#include "rules/wild_substitutes.h"
#include "support/cards.h"

namespace quorvel {
namespace {

using namespace CardsUtil;
using enum PLAYTYPE;
using enum EnterType;

// Waits on 八, for 18 hu-xi with six red cards and all ten values.
constexpr const char* kWaitingHand = "壹贰叁 贰柒拾 一二三 五五五 肆伍陆 九九玖 六七";

TingMap waitingCards(PLAYTYPE playType, const char* hand, const Melds& laid = {}, const KKATTACHTINGINFO& info = {},
                     bool selfDrawn = false, bool bestCase = false) {
  CardIds nearWins;
  return TingUtil::getAllTingCards(Rules::deckOf(playType), handOf(hand, playType), laid,
                                   RuleInfo(playType).getRuleInfo(), nearWins, playType, info, selfDrawn, bestCase);
}

int huXiOf(const WinResult& win) { return getAccrualByHandCards(win.hand) + getAccrualByEnterCards(win.laid); }

// How a card was won, from the melds of a grouping: a group of three with two wild cards and the card settles it,
// else the last pair of the card and a wild card does.
KKWangbaHuType wildWinOf(int card, const Melds& melds) {
  KKWangbaHuType kind = KKWangbaHuType::kNone;
  for (const CardsType& meld : melds) {
    const auto wilds = std::ranges::count(meld.cards, kWildCard);
    const auto copies = std::ranges::count(meld.cards, card);
    if (card != kWildCard && meld.cards.size() == 3 && wilds == 2 && copies == 1)
      return KKWangbaHuType::kTwoWildsTakeCard;
    if (meld.cards.size() != 2 || wilds == 0 || copies == 0) continue;
    kind = card != kWildCard ? KKWangbaHuType::kWildPairsCard
           : wilds == 2      ? KKWangbaHuType::kWildPairsWild
                             : KKWangbaHuType::kNone;
  }
  return kind;
}

TEST(Score, OfAHandWorkedWinInEveryRuleSet) {
  const struct {
    PLAYTYPE playType;
    const char* hand;
    int neutral;
    int selfDrawn;
  } kCases[]{
      {kChangde, kWaitingHand, 2 * 6, 3 * 6},  // nothing laid down: 听胡
      {kChangsha, kWaitingHand, 2, 2},
      {kChenzhou, kWaitingHand, 4, 4 * (2 + 2)},  // 地胡 and 自摸
      {kShaoyang, kWaitingHand, 2, 3},
      {kYueyang, "贰柒拾 五五五 玖玖玖 一二三 肆伍陆 壹壹 六七", 70, 70},  // 报听 60 and two kans, rounded up
      {kYongzhou, kWaitingHand, 3, 3 * 2},                                 // 自摸
      {kHengyangTen, kWaitingHand, 4, 4 * (3 + 2)},
      {kQuorvel, kWaitingHand, 2, 2 + 1 + 1},
      {kQidong, "壹贰叁 五五五 九九玖 肆伍陆 六七", 2, 2 * 2},
      {kHengyangSix, "壹伍拾 一五十 九九玖 贰叁肆 六七", 2, 2},
      {kXiangxiang, kWaitingHand, 18, 18 + 100 + 10},
      {kHuaihua, kWaitingHand, 2, 3},
      // 起手叫, 素胡, 金玉满堂; a card of his own draw earns its tun, as the hand's result pays it
      {kBloodFlow, kWaitingHand, 2 * 2 * 6 * 6, 3 * 2 * 6 * 6},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(PlayTypeName[c.playType]);
    EXPECT_EQ(waitingCards(c.playType, c.hand)[108].multiple, c.neutral);
    EXPECT_EQ(waitingCards(c.playType, c.hand, {}, {.detailed = true, .selfDraw = true})[108].multiple, c.selfDrawn);
  }
}

TEST(Score, PatternsOfAGrouping) {
  const char* kTwelveReds = "二七十 二七十 贰柒拾 贰柒拾 三四五 肆伍陆 八八捌";
  const char* kSmallBlackKans = "一一一 三三三 四四四 五五五 六六六 八八八 九九九";
  const struct {
    PLAYTYPE playType;
    const char* groups;
    const char* patterns;
    int multiplier;
  } kCases[]{
      {kChangde, kTwelveReds, "红胡4", 4},
      {kChangde, kSmallBlackKans, "乌胡5 对对胡4 小字胡13", 22},
      {kChangsha, kSmallBlackKans, "碰碰胡5 黑胡5 十八小8", 18},
      {kChangsha, "二二二 柒柒柒 三四五 三四五 肆伍陆 八八捌 九玖玖", "双飘2", 2},
      {kChangsha, "七七七 壹壹壹 三四五 三四五 肆伍陆 八八捌 九玖玖", "三比3", 3},
      {kChenzhou, "二三四 二三四 五六七 五六七 肆伍陆 八八捌 九玖玖", "毛胡15", 1},
      {kHengyangTen, kTwelveReds, "小红2", 2},
      {kQidong, "二七十 二七十 贰柒拾 三四五 肆伍陆", "小红2", 2},
      {kYongzhou, kTwelveReds, "加一底1 红胡2", 2},
      {kXiangxiang, "贰贰贰 柒柒柒 拾拾拾 壹壹壹 叁叁叁 二三四 八八捌", "30胡息(十红)100", 1},
      {kXiangxiang, "贰贰贰 柒柒柒 拾拾拾 壹壹壹 叁叁叁 二二二 八八捌", "红胡2 30胡息2", 4},
      {kBloodFlow, kTwelveReds, "红胡6 素胡6 一般高6", 216},
      {kBloodFlow, "八八八 九九九 十十十 捌捌捌 二三四 肆伍陆 柒捌玖", "小团圆4 三暗刻5 素胡6 节节高8", 960},
      {kYueyang, "二二二 七七七 十十十 贰贰贰 柒柒柒 一一一 五五", "十三红120 对子息80", 200},
      {kYueyang, "贰柒拾 壹壹壹 叁叁叁 肆肆肆 伍伍伍 陆陆陆 贰拾", "全大100 行行息60", 160},
  };
  const Melds before(2, meldOf("四五六", CardType::kSmallSentence));
  for (const auto& c : kCases) {
    const Melds hand = establishHandCards(columnsOf(c.groups), 0, c.playType, false);
    const Melds laid;
    const Scoring scoring = getScoring({hand, laid, before, before}, RuleInfo(c.playType).getRuleInfo());
    std::string met;
    for (const auto& pattern : scoring.patterns)
      met += (met.empty() ? "" : " ") + pattern.name + std::to_string(pattern.value);
    EXPECT_EQ(met, c.patterns) << c.groups;
    EXPECT_EQ(scoring.multiplier, c.multiplier) << c.groups;
  }
}

// Each set of what the patterns read is judged once a thread; the multiplier is the same as a win's alone, also when
// wins under another configuration come between.
TEST(Score, MultipliersOfManyWinsAreThoseOfEachAlone) {
  KKRULECONFIGE yongzhou = RuleInfo(kYongzhou).getRuleInfo();
  KKRULECONFIGE dearer = yongzhou;
  for (KKREASONWINTYPE& pattern : dearer.patterns) pattern.value += pattern.id == 168 ? 0 : 1;
  KKRULECONFIGE bloodFlow = RuleInfo(kBloodFlow).getRuleInfo();  // its patterns read the melds
  const Melds none;
  std::vector<Melds> hands;
  for (const char* groups :
       {"二七十 二七十 贰柒拾 贰柒拾 三四五 肆伍陆 八八捌", "一一一 三三三 四四四 五五五 六六六 八八八 九九九",
        "二七十 三四五 一二三 四五六 肆伍陆 八八捌 九九玖"}) {
    hands.push_back(establishHandCards(columnsOf(groups), 0, kYongzhou, false));
  }
  // A wild card that stands for a red one counts as red.
  hands.push_back(
      establishHandCards(columnsOf("二七十 三四五 一二三 四五六 肆伍陆 八八捌 九九王"), 0, kYongzhou, false));
  hands.back().back().wildSubstitutes = {107};
  std::vector<WinSituation> wins;
  for (const Melds& hand : hands) {
    for (int wildWin = 0; wildWin <= 3; ++wildWin) {
      for (bool selfDraw : {false, true}) {
        wins.push_back({.hand = hand,
                        .laid = none,
                        .preHand = none,
                        .preLaid = none,
                        .selfDraw = selfDraw,
                        .wildWin = static_cast<KKWangbaHuType>(wildWin)});
      }
    }
  }
  const auto scoresEachAsAlone = [&](Multipliers& multipliers, const KKRULECONFIGE& config) {
    for (const WinSituation& win : wins) {
      SCOPED_TRACE(testing::Message() << getRedWordCountFromCards(win.hand) << " red, wild win "
                                      << static_cast<int>(win.wildWin) << ", own draw " << win.selfDraw);
      EXPECT_EQ(multipliers.of(win), getMultiplier(win, config));
    }
  };
  Multipliers first(yongzhou);
  scoresEachAsAlone(first, yongzhou);
  for (const KKRULECONFIGE* config : {&bloodFlow, &yongzhou, &dearer}) {
    Multipliers multipliers(*config);
    scoresEachAsAlone(multipliers, *config);
    scoresEachAsAlone(multipliers, *config);
  }
  scoresEachAsAlone(first, yongzhou);
  EXPECT_NE(getMultiplier({.hand = hands[0], .laid = none, .preHand = none, .preLaid = none}, yongzhou),
            getMultiplier({.hand = hands[0], .laid = none, .preHand = none, .preLaid = none}, dearer));
}

// The red cards are counted a byte at a time, which a list of more than 255 of them must not run over.
TEST(Score, RedCardsPastAByteAreAllCounted) {
  const Melds hand(86, meldOf("二七十", CardType::kSmallSentence));
  const Melds none;
  const Scoring scoring = getScoring({hand, none, none, none}, RuleInfo(kChangde).getRuleInfo());
  const auto red = std::ranges::find(scoring.patterns, "红胡", &KKREASONWINTYPE::name);
  ASSERT_NE(red, scoring.patterns.end());
  EXPECT_EQ(red->value, 2 + (3 * 86 - 10));
}

TEST(Score, TurnedCardsCountTheirNeighbours) {
  Melds hand = establishHandCards(columnsOf("一一一 九九玖 一二王"), 0, kYongzhou, false);
  hand[2].wildSubstitutes = {103};
  const auto tun = [&](KKFanXingType mode, const char* turned, bool countWild = false) {
    __KKFANXINGDATA__ data{mode, cardsOf(turned)};
    return yzGetTunNum(data, hand, {}, {}, countWild);
  };
  EXPECT_EQ(tun(KKFanXingType::kAboveAndBelow, "十"), 4 + 2);
  EXPECT_EQ(tun(KKFanXingType::kAbove, "二"), 1);
  EXPECT_EQ(tun(KKFanXingType::kAbove, "二", true), 2);
  EXPECT_EQ(tun(KKFanXingType::kAboveAndBelow, "王"), 4 + 4);
  EXPECT_EQ(tun(KKFanXingType::kNone, "十"), 0);
}

TEST(Win, ByEachEntry) {
  const char* kWithKan = "壹贰叁 贰柒拾 一二三 肆伍陆 九九玖 八八 五五五";
  const struct {
    const char* card;
    EnterType entry;
    int huXi;
    const char* winCards;
  } kCases[]{
      {"五", kTiFromHand, 24, "五五五五"}, {"五", kPaoFromHand, 21, "五五五五"},
      {"五", kTiInHand, 24, "五五五"},     {"八", kWei, 21, "八八八"},
      {"八", kPeng, 19, "八八八"},         {"八", kPlain, 19, "八八八"},
      {"捌", kPlain, 18, "八八捌"},        {"六", kPlain, 0, ""},
  };
  for (const auto& c : kCases) {
    const WinResult win = judgeIsCanWin(cardOf(c.card), handOf(kWithKan), {}, c.entry, kChangde);
    EXPECT_EQ(huXiOf(win), c.huXi) << c.card << static_cast<int>(c.entry);
    EXPECT_EQ(win.winCards, cardsOf(c.winCards));
  }
}

TEST(Win, ACheckWrittenOverAnEarlierAnswerGivesItsOwn) {
  // Hands that wait in many ways, with kans, pairs and laid melds that a card can raise, so that wins by every entry
  // follow refusals and wins of other sizes.
  std::mt19937 random(5);
  const auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
  const Columns kGroups =
      columnsOf("壹壹壹 一一一 贰柒拾 二七十 壹贰叁 一二三 伍伍伍 捌捌八 四五六 玖玖 三三 六六 八八八八");
  const Melds kLaid[] = {
      {},
      {CardsType(cardsOf("陆陆陆"), CardType::kBigPeng)},
      {CardsType(cardsOf("二二二"), CardType::kSmallWei), CardsType(cardsOf("七八九"), CardType::kSmall123)}};
  const PLAYTYPE kPlayTypes[] = {kChangde, kChenzhou, kQuorvel, kHengyangSix, kXiangxiang};
  WinResult reused;
  int wins = 0;
  for (int round = 0; round < 120; ++round) {
    const Melds& laid = kLaid[pick(3)];
    const PLAYTYPE playType = kPlayTypes[pick(std::ssize(kPlayTypes))];
    CardIds cards;
    for (int groups = 0, tries = 0; groups < 7 - std::ssize(laid) && tries < 100; ++tries) {
      const CardIds& chosen = kGroups[pick(std::ssize(kGroups))];
      const auto copies = [&](int card) { return std::ranges::count(cards, card) + std::ranges::count(chosen, card); };
      if (std::ranges::any_of(chosen, [&](int card) { return copies(card) > 4; })) continue;
      cards.insert(cards.end(), chosen.begin(), chosen.end());
      ++groups;
    }
    std::ranges::shuffle(cards, random);
    cards.pop_back();
    const Melds hand = arrangeHand(cards, playType);
    for (const int card : kCardKinds) {
      for (const EnterType entry : {kPlain, kTiFromHand, kTiFromWei, kWei, kPaoFromHand, kPaoFromLaid, kPeng}) {
        const WinResult fresh = judgeIsCanWin(card, hand, laid, entry, playType);
        judgeIsCanWin(reused, card, hand, laid, entry, playType);
        ASSERT_EQ(reused.won, fresh.won) << ::testing::PrintToString(cards) << " card " << card << " by "
                                         << static_cast<int>(entry) << " in " << static_cast<int>(playType);
        EXPECT_EQ(reused.nearWin, fresh.nearWin);
        if (!fresh.won) {
          EXPECT_TRUE(fresh.hand.empty() && fresh.laid.empty() && fresh.winCards.empty());
          continue;
        }
        ++wins;
        EXPECT_EQ(reused.hand, fresh.hand) << ::testing::PrintToString(cards) << " card " << card;
        EXPECT_EQ(reused.laid, fresh.laid);
        EXPECT_EQ(reused.winCards, fresh.winCards);
        EXPECT_EQ(reused.wildWin, fresh.wildWin);
      }
    }
  }
  EXPECT_GT(wins, 100);
}

TEST(Win, ATiKeptInTheHandCallsForAPairWhenAPlainCardArrives) {
  const auto wins = [](const char* hand, const Melds& laid = {}) {
    return judgeIsCanWin(108, handOf(hand), laid, kPlain, kChangde).won;
  };
  EXPECT_TRUE(wins("壹贰叁 贰柒拾 一二三 肆伍陆 五五五五 九九 六七"));
  EXPECT_FALSE(wins("壹贰叁 贰柒拾 一二三 肆伍陆 五五五五 九九玖 六七"));
  EXPECT_TRUE(wins("壹贰叁 贰柒拾 一二三 肆伍陆 五五五 九九玖 六七"));  // a kan calls for none
  EXPECT_FALSE(wins("壹贰叁 贰柒拾 一二三 肆伍陆 九九玖 六七", {meldOf("五五五五", CardType::kSmallTi)}));
}

TEST(Win, APaoThatFailsIsTriedAsAPlainCardButATiIsNot) {
  const WinResult win = judgeIsCanWin(105, handOf(kWaitingHand), {}, kPaoFromHand, kChangde);
  EXPECT_EQ(huXiOf(win), 18);
  EXPECT_EQ(win.winCards, cardsOf("五六七"));
  EXPECT_FALSE(judgeIsCanWin(105, handOf(kWaitingHand), {}, kTiFromHand, kChangde));
  EXPECT_EQ(waitingCards(kChangsha, kWaitingHand)[105], (KKTINGDATA{.multiple = 2, .ownDrawFails = true}));
}

TEST(Win, ATiThatIsLaidAlreadyIsNotLaidAgain) {
  const Melds laid{meldOf("五五五五", CardType::kSmallTi)};
  const Melds hand = handOf("壹贰叁 贰柒拾 一二三 肆伍陆 九九玖 八八");
  for (EnterType entry : {kTiFromHand, kTiFromWei}) {
    EXPECT_EQ(judgeIsCanWin(105, hand, laid, entry, kChangde).laid, laid);
    EXPECT_EQ(yzJudgeIsCanWin(105, hand, laid, entry, kYongzhou, true).laid, laid);
  }
}

TEST(Win, AMeldOfTheCardIsTheHandAsItStandsOnceTheMeldIsLaid) {
  const struct {
    const char* hand;
    Melds laid;
  } kCases[]{
      {"壹贰叁 贰柒拾 一二三 肆伍陆 九九玖 八八 五五五", {}},
      {"壹贰叁 贰柒拾 一二三 肆伍陆 九九 八八 五五五五", {}},  // a ti stays in the hand: a pair is needed
      {"壹贰叁 贰柒拾 一二三 肆伍陆 九九 八八", {meldOf("十十十十", CardType::kSmallTi)}},   // and for one that is laid
      {"壹贰叁 贰柒拾 一二三 肆伍陆 九九玖 八八", {meldOf("八八八", CardType::kSmallWei)}},  // nothing to lay
      {"壹贰叁 贰柒拾 一二三 肆伍陆 九九玖 八八", {meldOf("五五五", CardType::kSmallPeng)}},  // raised to a pao
      {"壹贰叁 贰柒拾 一二三 肆伍陆 九九玖 八八", {meldOf("伍伍伍", CardType::kBigWei)}},     // or a ti
  };
  // Against laying the meld on copies and checking the hand as it then stands, then the plain card if that fails.
  int wins = 0;
  for (const auto& [text, laid] : kCases) {
    for (EnterType entry : {kWei, kPeng, kTiFromWei, kPaoFromLaid}) {
      const bool fromPair = entry == kWei || entry == kPeng;
      for (int card : kCardKinds) {
        const Melds hand = handOf(text);
        if (fromPair && getCardsCountByID(card, hand) != 2) continue;
        Melds newHand = hand;
        Melds newLaid = laid;
        placeEntry(card, entry, newHand, newLaid, false);
        WinResult expected = canHu(newHand, newLaid, kChangde);
        const WinResult win = judgeIsCanWin(card, hand, laid, entry, kChangde);
        if (!expected) {
          // Only a peng or pao that does not win is tried as a plain card.
          const WinResult plain =
              isDeclinableEntry(entry) ? judgeIsCanWin(card, hand, laid, kPlain, kChangde) : WinResult{};
          EXPECT_EQ(win.won, plain.won) << text << " " << card;
          EXPECT_EQ(win.nearWin, expected.nearWin || plain.nearWin) << text << " " << card;
          continue;
        }
        ++wins;
        expected.winCards.assign(fromPair ? 3 : 4, card);
        EXPECT_TRUE(win.won) << text << " " << card;
        EXPECT_EQ(win.hand, expected.hand) << text << " " << card;
        EXPECT_EQ(win.laid, expected.laid) << text << " " << card;
        EXPECT_EQ(win.winCards, expected.winCards);
      }
    }
  }
  EXPECT_GE(wins, 8);
}

TEST(Win, NearWinsAndWinsWithoutHuXi) {
  const auto check = [](const char* hand, PLAYTYPE playType) {
    const WinResult win = judgeIsCanWin(108, handOf(hand), {}, kPlain, playType);
    return win.won ? "won" : win.nearWin ? "near" : "no";
  };
  EXPECT_STREQ(check("壹贰叁 二三四 一二三 五五五 肆伍陆 九九玖 六七", kChangde), "near");
  EXPECT_STREQ(check("壹贰叁 二三四 二三四 五五五 肆伍陆 九九玖 六七", kChangde), "no");
  const char* kNoHuXi = "叁肆伍 二三四 二三四 十十拾 肆伍陆 九九玖 六七";
  EXPECT_STREQ(check(kNoHuXi, kQuorvel), "no");
  EXPECT_STREQ(check(kNoHuXi, kChenzhou), "won");
  EXPECT_EQ(waitingCards(kChenzhou, kNoHuXi)[108].multiple, 3);
}

TEST(Win, InTheOrderOfThePlayersColumns) {
  EnterType entry = kWildDrawn;
  const auto wins = [&](const char* columns, bool inOrder) {
    const Melds hand = establishHandCards(columnsOf(columns), 0, kChangde, false);
    return judgeIsHuByOrder(cardsOf("十八"), hand, {}, kChangde, entry, inOrder).won;
  };
  const char* kMuddled = "壹贰叁 贰柒拾 一二三 五五五 肆伍陆 六九九 七玖";
  EXPECT_FALSE(wins(kMuddled, true));
  EXPECT_TRUE(wins(kMuddled, false));
  EXPECT_TRUE(wins(kWaitingHand, true));
  EXPECT_EQ(entry, kPlain);
}

TEST(Win, BesideAKanAWildCardCompletesAColumnOfThePlainSearch) {
  const auto check = [](const char* hand) { return judgeIsCanWin(108, handOf(hand), {}, kPlain, kBloodFlow); };
  const WinResult win = check("五五五 壹贰叁 贰柒拾 九九玖 肆伍陆 六七 一三王");
  ASSERT_TRUE(win);
  EXPECT_EQ(win.hand.front(), meldOf("五五五", CardType::kSmallKan));
  EXPECT_EQ(win.hand.back(), meldOf("一三王", CardType::kSmall123));
  EXPECT_FALSE(check("十十拾 壹贰叁 贰柒拾 九九玖 肆伍陆 六七 一三王"));
  EXPECT_FALSE(check("五五五 壹贰叁 贰柒拾 九九玖 肆伍陆 六七 一四王"));
}

TEST(Win, DealtHands) {
  EXPECT_TRUE(judgeIsNecessarySkyWin(handOf("一一一一 三三三三 五五五 七七七 九九九 壹肆捌")));
  EXPECT_TRUE(judgeIsNecessarySkyWin(handOf("一一一一 三三三三 五五五五 壹肆")));
  EXPECT_FALSE(judgeIsNecessarySkyWin(handOf("一一一一 三三三三 五五五 七七七 九九 壹肆捌拾")));
}

TEST(CrookWin, NeedsMoreThanSevenHuXi) {
  const WinResult seven = check_hu(cardsOf("五五五 玖玖玖 一二三 一二三 肆伍陆 壹叁 六七"), {}, 108, kPlain, false);
  EXPECT_FALSE(seven);
  EXPECT_TRUE(seven.nearWin);
  const CardIds hand = cardsOf("五五五 玖玖玖 一二三 一二三 肆伍陆 壹叁 八八");
  EXPECT_EQ(huXiOf(check_hu(hand, {}, 108, kPlain, false)), 8);
  EXPECT_EQ(huXiOf(check_hu(hand, {}, 108, kCrook, true)), 11);
}

TEST(CrookWin, AFourthCopyFromAnotherPlayerIsAnOuterHolding) {
  const CardIds hand = cardsOf("五五五 玖玖玖 一二三 一二三 肆伍陆 壹壹 六七");
  const WinResult taken = check_hu(hand, {}, 105, kPlain, false);
  const WinResult drawn = check_hu(hand, {}, 105, kPlain, true);
  EXPECT_EQ(judgeHao(taken.hand, taken.laid), (HaoCounts{.outer = 1}));
  EXPECT_EQ(judgeHao(drawn.hand, drawn.laid), (HaoCounts{.inner = 1}));
}

TEST(WildWin, KindsAndRestrictions) {
  const Melds ti{meldOf("八八八八", CardType::kSmallTi)};
  const Melds hangs = handOf("壹贰叁 贰柒拾 一二三 肆伍陆 九九玖 王");
  const Melds storms = handOf("壹贰叁 贰柒拾 一二三 肆伍陆 九九玖 五五五 王王");
  const KKRULECONFIGE config = RuleInfo(kYongzhou).getRuleInfo();
  const auto kind = [&](int card, const Melds& hand, const Melds& laid) {
    return yzJudgeIsCanWin(card, hand, laid, kPlain, kYongzhou, true, {}, config).wildWin;
  };
  EXPECT_EQ(kind(106, hangs, ti), KKWangbaHuType::kWildPairsCard);
  EXPECT_EQ(kind(kWildCard, hangs, ti), KKWangbaHuType::kWildPairsWild);
  EXPECT_EQ(kind(208, storms, {}), KKWangbaHuType::kTwoWildsTakeCard);
  // Won as 八王 八王王 七王王: the two wild cards that take 八 tell it, whichever group comes first.
  const Melds laid{meldOf("一二三", CardType::kSmall123), meldOf("二三四", CardType::kSmallSentence),
                   meldOf("柒柒柒柒", CardType::kBigTi), meldOf("拾拾拾", CardType::kBigWei)};
  const Melds both = handOf("七八 王王王王王");
  EXPECT_EQ(kind(108, both, laid), KKWangbaHuType::kTwoWildsTakeCard);
  EXPECT_EQ(WildWins(both, laid, kYongzhou, true).of(108, kPlain).wildWin, KKWangbaHuType::kTwoWildsTakeCard);
  EXPECT_FALSE(yzJudgeIsCanWin(106, hangs, ti, kPlain, kYongzhou, false));
  // In blood flow the wild card pairs only a card that was in the hand before.
  EXPECT_FALSE(yzJudgeIsCanWin(110, hangs, ti, kPlain, kBloodFlow, false));
  EXPECT_TRUE(yzJudgeIsCanWin(210, hangs, ti, kPlain, kBloodFlow, false));
}

TEST(WildWin, AnotherRuleSetsSearchLeavesTheAnswersAsTheyWere) {
  // Blood flow weighs a wild card's pair of a card new to the hand as no group, and a search that comes after it, by
  // either rule set, answers as if it had not been made.
  const Melds ti{meldOf("八八八八", CardType::kSmallTi)};
  const Melds hangs = handOf("壹贰叁 贰柒拾 一二三 肆伍陆 九九玖 王");
  const auto winningCards = [&](PLAYTYPE playType) {
    CardIds cards;
    const PlainWins wins = yzJudgePlainWins(hangs, ti, playType, true);
    for (std::size_t slot = 0; slot < wins.size(); ++slot) {
      if (wins[slot]) cards.push_back(kCardKinds[slot]);
    }
    return cards;
  };
  const CardIds yongzhou = winningCards(kYongzhou);
  const CardIds bloodFlow = winningCards(kBloodFlow);
  EXPECT_NE(yongzhou, bloodFlow);
  EXPECT_EQ(winningCards(kYongzhou), yongzhou);
  EXPECT_EQ(winningCards(kBloodFlow), bloodFlow);
}

TEST(WildWin, AKanOrTiKeptWholeDoesNotTellHowTheCardWasWon) {
  // The player's own columns: a kan or ti with wild cards stays as it is, and only the rest of the hand tells.
  const struct {
    const char* columns;
    const char* card;
    KKWangbaHuType kind;
  } kCases[]{
      {"五王王 一一一 二三四 六七八 壹贰叁 贰柒拾 四六", "五", KKWangbaHuType::kNone},
      {"五王王 九九九九 一二三 捌玖拾 壹贰叁 贰柒拾 王", "五", KKWangbaHuType::kWildPairsCard},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.columns) + " + " + c.card);
    const Melds hand = establishHandCards(columnsOf(c.columns), 0, kYongzhou, false);
    const WinResult win = yzJudgeIsCanWin(cardOf(c.card), hand, {}, kPlain, kYongzhou, true);
    ASSERT_TRUE(win);
    EXPECT_EQ(win.wildWin, c.kind);
    EXPECT_EQ(WildWins(hand, {}, kYongzhou, true).of(cardOf(c.card), kPlain).wildWin, c.kind);
  }
}

TEST(WildWin, AWeiOrPengLaysOutTheRestOfTheHandAnew) {
  // The three 二 stand in two columns; once the pair of 壹 is laid they make a kan, which comes after the ti.
  Melds hand;
  for (const CardIds& column : columnsOf("壹壹 伍伍伍伍 二二三 二四五 六七八 柒捌玖 九王")) hand.emplace_back(column);
  const Melds fixed{meldOf("伍伍伍伍", CardType::kBigTi), meldOf("二二二", CardType::kSmallKan)};
  for (const auto& [entry, type] : {std::pair{kWei, CardType::kBigWei}, std::pair{kPeng, CardType::kBigPeng}}) {
    const WinResult win = yzJudgeIsCanWin(cardOf("壹"), hand, {}, entry, kYongzhou, true);
    ASSERT_TRUE(win) << static_cast<int>(entry);
    ASSERT_GE(win.hand.size(), 2U);
    EXPECT_EQ(Melds(win.hand.end() - 2, win.hand.end()), fixed);
    EXPECT_EQ(win.laid, Melds{meldOf("壹壹壹", type)});
  }
}

// The waiting list's search of all cards asks a wei or peng as the one-card search does, also where the hand's own
// columns are not those that the pair laid leaves: a kan kept with a wild card, which the layout takes apart, and three
// of a kind in other columns, which it makes a kan.
TEST(WildWin, AWeiOrPengOfTheSearchOfAllCardsLaysOutTheRestAsTheOneCardSearch) {
  for (const char* columns :
       {"伍伍王 壹贰叁 壹贰叁 壹一一 三三 六七八 九十王", "伍伍伍 壹贰叁 壹贰叁 壹一一 三三 六七八 九十王"}) {
    SCOPED_TRACE(columns);
    const Melds hand = establishHandCards(columnsOf(columns), 0, kYongzhou, false);
    const Melds laid;
    int wins = 0;
    for (const bool selfDrawn : {true, false}) {
      WildWins many(hand, laid, kYongzhou, selfDrawn);
      for (const int card : kCardKinds) {
        for (const EnterType entry : {kWei, kPeng}) {
          const WinResult one = yzJudgeIsCanWin(card, hand, laid, entry, kYongzhou, selfDrawn);
          const WinResult fromMany = many.of(card, entry);
          wins += one.won;
          ASSERT_EQ(fromMany.won, one.won) << card << " by " << static_cast<int>(entry);
          EXPECT_EQ(fromMany.hand, one.hand) << card << " by " << static_cast<int>(entry);
          EXPECT_EQ(fromMany.laid, one.laid);
          EXPECT_EQ(fromMany.wildWin, one.wildWin);
        }
      }
    }
    EXPECT_GT(wins, 0);
  }
}

TEST(WildWin, OfTheReadingsThatReachTheSameRatioTheFirstIsKept) {
  // Given by another player, 一 with two wild cards reads first as a peng of 一 (1 hu-xi), then as 一二三 (3): 15 or
  // 17 hu-xi in all, one tun either way.
  const Melds laid{meldOf("四四四", CardType::kSmallPeng), meldOf("六六六", CardType::kSmallPeng)};
  const WinResult win = yzJudgeIsCanWin(cardOf("一"), handOf("壹贰叁 贰柒拾 伍陆柒 八九十 王王", kBloodFlow), laid,
                                        kPlain, kBloodFlow, false);
  ASSERT_TRUE(win);
  EXPECT_EQ(huXiOf(win), 15);
  const auto wild = std::ranges::find_if(win.hand, [](const CardsType& meld) { return meld.getWBCount() == 2; });
  ASSERT_NE(wild, win.hand.end());
  EXPECT_EQ(wild->wildSubstitutes, cardsOf("一一"));
}

TEST(WildWin, Substitutes) {
  const std::pair<const char*, const char*> kCases[]{
      {"一二王", "三"},
      {"九王十", "八"},
      {"四王五", "三 六"},
      {"贰拾王", "柒"},
      {"五伍王", "伍 五"},
      {"五王王王", "五五五"},
      {"拾王王", "拾拾 柒贰 玖捌 拾十 十十"},
  };
  for (auto [group, readings] : kCases)
    EXPECT_EQ(getWBVec(cardsOf(group), {}, kYongzhou), columnsOf(readings)) << group;
}

TEST(WildWin, OneSearchForAllCardsAnswersAsOneForEach) {
  // Hands of rich groups, some cards read as wild ones and one left out, so that many cards win and ties between
  // equal groupings are common; with laid melds and kans that a wild card can raise.
  std::mt19937 random(11);
  const auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
  const Columns kGroups = columnsOf("壹壹壹 一一一 贰柒拾 二七十 壹贰叁 一二三 五五伍 捌捌八 四五六 玖玖 三三 六六");
  const Melds kLaid[] = {
      {},
      {CardsType(cardsOf("陆陆陆"), CardType::kBigPeng)},
      {CardsType(cardsOf("二二二"), CardType::kSmallWei), CardsType(cardsOf("七八九"), CardType::kSmall123)}};
  // Columns that the player keeps whole, a wild card inside a kan or a ti: no search may take them apart, nor ask them
  // how the card was won.
  const Columns kKept = columnsOf("五王王 贰王王 伍伍王 九九九王 拾拾王王 七王王");
  int wins = 0;
  int entryWins = 0;
  int keptWins = 0;
  for (int round = 0; round < 500; ++round) {
    const Melds& laid = kLaid[pick(3)];
    // In every other round, a kept column is one of the seven groups, and its wild cards are the hand's.
    const CardIds kept = round % 2 == 0 ? CardIds{} : kKept[pick(std::ssize(kKept))];
    const auto wildsKept = std::ranges::count(kept, kWildCard);
    CardIds cards;
    // Seven groups with the laid and the kept ones, at most one of them a pair.
    for (int groups = 0, pairs = 0, tries = 0; groups < 7 - std::ssize(laid) - !kept.empty() && tries < 100; ++tries) {
      const CardIds& chosen = kGroups[pick(std::ssize(kGroups))];
      const auto copies = [&](int card) {
        return std::ranges::count(cards, card) + std::ranges::count(chosen, card) + std::ranges::count(kept, card);
      };
      if (std::ranges::any_of(chosen, [&](int card) { return copies(card) > 4; })) continue;
      if (chosen.size() == 2 && pairs++ > 0) continue;
      cards.insert(cards.end(), chosen.begin(), chosen.end());
      ++groups;
    }
    std::ranges::shuffle(cards, random);
    cards.pop_back();
    // Up to four wild cards, with which the search for all cards goes by the counts of the cards left.
    for (auto wild = pick(5) - wildsKept; wild > 0; --wild) cards[pick(std::ssize(cards))] = kWildCard;
    Melds hand = arrangeHand(cards, kYongzhou);
    if (!kept.empty()) {
      Columns columns{kept};
      for (const CardsType& meld : hand) columns.push_back(meld.cards);
      hand = establishHandCards(columns, 0, kYongzhou, false);
      ASSERT_TRUE(isKan(hand[0].type) || isTi(hand[0].type)) << logCards(kept);
    }
    const auto fixedMelds =
        std::ranges::count_if(hand, [](const CardsType& meld) { return isKan(meld.type) || isTi(meld.type); });
    for (const bool selfDrawn : {true, false}) {
      const auto all = yzJudgePlainWins(hand, laid, kYongzhou, selfDrawn);
      WildWins many(hand, laid, kYongzhou, selfDrawn);
      for (std::size_t slot = 0; slot < kCardKinds.size(); ++slot) {
        const int card = kCardKinds[slot];
        const auto expectSame = [&](const WinResult& fromAll, const WinResult& one, EnterType entry) {
          ASSERT_EQ(fromAll.won, one.won)
              << ::testing::PrintToString(cards) << " card " << card << " by " << static_cast<int>(entry);
          EXPECT_EQ(fromAll.nearWin, one.nearWin);
          EXPECT_EQ(fromAll.hand, one.hand) << ::testing::PrintToString(cards) << " card " << card;
          EXPECT_EQ(fromAll.laid, one.laid);
          EXPECT_EQ(fromAll.winCards, one.winCards);
          EXPECT_EQ(fromAll.wildWin, one.wildWin);
        };
        const WinResult one = yzJudgeIsCanWin(card, hand, laid, kPlain, kYongzhou, selfDrawn);
        wins += one.won;
        keptWins += one.won && !kept.empty();
        if (one) {
          // The fixed melds come last, and the kind is that of the groups before them.
          const Melds grouping(one.hand.begin(), one.hand.end() - fixedMelds);
          EXPECT_EQ(one.wildWin, wildWinOf(card, grouping))
              << logCards(kept) << " " << logCards(cards) << " card " << card;
        }
        expectSame(all[slot], one, kPlain);
        expectSame(many.of(card, kPlain), one, kPlain);
        // A pao or peng that does not win is tried again as a plain card; the other entries' searches are the
        // card's own. Asked of a fifth of the hands, which is plenty.
        if (round % 5 != 0) continue;
        for (const EnterType entry : {kWei, kPaoFromHand, kPaoFromLaid, kPeng}) {
          const WinResult byEntry = yzJudgeIsCanWin(card, hand, laid, entry, kYongzhou, selfDrawn);
          entryWins += byEntry.won;
          expectSame(many.of(card, entry), byEntry, entry);
        }
      }
    }
  }
  EXPECT_GT(wins, 150);
  EXPECT_GT(entryWins, 150);
  EXPECT_GT(keptWins, 50);
}

TEST(WaitingCards, SmallestAndLargestMultiple) {
  const char* kHand = "壹贰叁 贰柒拾 一二三 肆伍陆 九九玖 八八 五五五";
  EXPECT_EQ(waitingCards(kChangsha, kHand)[108], (KKTINGDATA{.multiple = 2}));
  EXPECT_EQ(waitingCards(kChangsha, kHand, {}, {}, true, true)[108].multiple, 3);
  EXPECT_EQ(waitingCards(kChangsha, kHand, {}, {}, true, true)[105], (KKTINGDATA{.multiple = 4, .byOwnDraw = true}));
}

// The scores of wins with wild cards that a thread keeps are those of one configuration and of one way of winning:
// lists asked in turn under others are those that each gives on a thread of its own.
TEST(WaitingCards, WithWildCardsScoreAsAloneAfterListsOfOtherConfigurations) {
  // With wild cards; with more red cards; with none, where a wei is the player's own draw and a plain card is not;
  // with none red, waiting on red cards and on others at the same hu-xi.
  const Melds kHands[] = {handOf("壹贰叁 贰柒拾 一二王 五五五 肆伍陆 九九玖 六王", kYongzhou),
                          handOf("贰柒拾 二七十 二二王 柒柒 肆伍陆 九九玖 六七王", kYongzhou),
                          handOf("壹贰叁 贰柒拾 一二三 肆伍陆 九九玖 八八 五五五", kYongzhou),
                          handOf("壹壹壹 叁叁叁 伍伍伍 四五六 八九王 陆陆陆 三四", kYongzhou)};
  const KKRULECONFIGE yongzhou = RuleInfo(kYongzhou).getRuleInfo();
  KKRULECONFIGE dearer = yongzhou;
  for (KKREASONWINTYPE& pattern : dearer.patterns) pattern.value += pattern.id == 168 ? 0 : 1;
  // Patterns that read how the win came about.
  KKRULECONFIGE byWays = yongzhou;
  byWays.patterns.insert(byWays.patterns.end(),
                         {{.id = 12, .value = 4}, {.id = 67, .value = 2}, {.id = 8, .value = 3}});
  const KKRULECONFIGE bloodFlow = RuleInfo(kBloodFlow).getRuleInfo();  // its patterns read the melds
  // The patterns of one begin with all those of the one before it.
  const KKRULECONFIGE* const kConfigs[] = {&yongzhou, &byWays, &dearer, &bloodFlow};
  // Each way but the first differs from the one before it in one thing.
  const KKATTACHTINGINFO kWays[] = {
      {},
      {.detailed = true},
      {.detailed = true, .resultType = KKResultType::kHeavenly},
      {.detailed = true},
      {.detailed = true, .seaBottom = true},
      {.detailed = true},
      {.detailed = true, .byDiscard = true},
      {.detailed = true},
      {.detailed = true, .tiAtDeal = true},
  };
  using Waiting = std::vector<std::pair<int, KKTINGDATA>>;
  const auto waitingOf = [&](const Melds& hand, const KKRULECONFIGE* config, const KKATTACHTINGINFO& way,
                             const CardIds& cards = Rules::deckOf(kYongzhou)) {
    CardIds nearWins;
    const TingMap waiting = TingUtil::getAllTingCards(cards, hand, {}, *config, nearWins, kYongzhou, way, true, false);
    return Waiting(waiting.begin(), waiting.end());
  };
  CardIds kinds = Rules::deckOf(kYongzhou);
  std::ranges::sort(kinds);
  kinds.erase(std::ranges::unique(kinds).begin(), kinds.end());
  for (const Melds& hand : kHands) {
    // Each card alone, on a thread of its own.
    std::vector<std::vector<Waiting>> alone(std::size(kConfigs));
    for (std::size_t config = 0; config < std::size(kConfigs); ++config) {
      for (const KKATTACHTINGINFO& way : kWays) {
        Waiting& waiting = alone[config].emplace_back();
        for (const int card : kinds) {
          std::thread([&] {
            const Waiting one = waitingOf(hand, kConfigs[config], way, {card});
            waiting.insert(waiting.end(), one.begin(), one.end());
          }).join();
        }
      }
    }
    // Each way under each configuration in turn, and each configuration in each way, twice.
    for (int round = 0; round < 2; ++round) {
      for (std::size_t config = 0; config < std::size(kConfigs); ++config) {
        for (std::size_t way = 0; way < std::size(kWays); ++way) {
          EXPECT_EQ(waitingOf(hand, kConfigs[config], kWays[way]), alone[config][way]) << config << " " << way;
        }
      }
      for (std::size_t way = 0; way < std::size(kWays); ++way) {
        for (std::size_t config = 0; config < std::size(kConfigs); ++config) {
          EXPECT_EQ(waitingOf(hand, kConfigs[config], kWays[way]), alone[config][way]) << config << " " << way;
        }
      }
    }
    // They do score apart.
    ASSERT_GT(alone[0][0].size(), 1u) << &hand - kHands;
    EXPECT_NE(alone[0][1], alone[2][1]);
    for (std::size_t way : {2, 4, 6}) EXPECT_NE(alone[1][way], alone[1][way - 1]) << "way " << way;
  }
}

// A card that only joins a hand with wild cards scores as its win, with the red cards counted off the win's melds:
// the laid ones' and those that the wild cards stand for, in the hand's groups and in a kan that one raises.
TEST(WaitingCards, WithWildCardsCountTheRedCardsOfTheWholeWin) {
  struct Case {
    const char* hand;
    Melds laid;
  };
  const char* const kBlack = "壹壹壹 叁叁叁 伍伍伍 陆陆王 九九九 四五";
  const Case kCases[] = {
      // A black hand, with a black or a red meld laid down; its wild card can stand for a black card.
      {"壹壹壹 叁叁叁 伍伍伍 陆陆王 九九九 八八八 四五", {}},
      {kBlack, {meldOf("肆肆肆", CardType::kBigPeng)}},
      {kBlack, {meldOf("贰贰贰", CardType::kBigPeng)}},
      {kBlack, {meldOf("七七七", CardType::kSmallPeng)}},
      // Nine red cards and a red kan, which a wild card raises to ten.
      {"柒柒柒 十拾拾 八八 王王 壹贰 五 王",
       {meldOf("一二三", CardType::kSmall123), meldOf("二三四", CardType::kSmallSentence)}},
  };
  const KKRULECONFIGE config = RuleInfo(kYongzhou).getRuleInfo();
  std::set<int> multiples;
  for (const auto& [text, laid] : kCases) {
    const Melds hand = handOf(text, kYongzhou);
    CardIds nearWins;
    const TingMap waiting =
        TingUtil::getAllTingCards(Rules::deckOf(kYongzhou), hand, laid, config, nearWins, kYongzhou, {}, true, false);
    EXPECT_FALSE(waiting.empty()) << text;
    for (const auto& [card, data] : waiting) {
      // Cards that only join the hand.
      if (getCardsCountByID(card, hand) > 0 || getCardsCountByID(card, laid) > 0) continue;
      const WinResult win = yzJudgeIsCanWin(card, hand, laid, kPlain, kYongzhou, true);
      ASSERT_TRUE(win.won) << card;
      const WinSituation situation{.hand = win.hand,
                                   .laid = win.laid,
                                   .preHand = hand,
                                   .preLaid = laid,
                                   .selfDraw = mustBeOwnDraw(card, hand, kPlain, kYongzhou),
                                   .wildWin = win.wildWin};
      EXPECT_EQ(data.multiple,
                scoreProduct(getTotalStoreCount(huXiOf(win), false, kYongzhou), getMultiplier(situation, config)))
          << text << " card " << card;
      multiples.insert(data.multiple);
    }
  }
  EXPECT_GT(multiples.size(), 1u);
}

// A card that wins by another entry than the plain one scores in the list of all cards as in a list of its own, its
// red cards counted off the whole win: a kan that a wild card raises stands for one of them.
TEST(WaitingCards, WithWildCardsByAnotherEntryScoreAsTheCardAlone) {
  // 拾 raises the laid three; raised by the wild card, the kan of 柒 makes the tenth red card.
  const Melds laid{meldOf("拾拾拾", CardType::kBigPeng)};
  const Melds hand = handOf("柒柒柒 一二三 四五六 壹贰叁 肆伍陆 八八 王", kYongzhou);
  const KKRULECONFIGE config = RuleInfo(kYongzhou).getRuleInfo();
  const auto waitingOf = [&](const CardIds& cards) {
    CardIds nearWins;
    const TingMap waiting = TingUtil::getAllTingCards(cards, hand, laid, config, nearWins, kYongzhou, {}, true, false);
    return std::vector<std::pair<int, KKTINGDATA>>(waiting.begin(), waiting.end());
  };
  std::vector<std::pair<int, KKTINGDATA>> alone;
  for (const int card : kCardKinds) {
    const auto one = waitingOf({card});
    alone.insert(alone.end(), one.begin(), one.end());
  }
  EXPECT_EQ(waitingOf(CardIds(kCardKinds.begin(), kCardKinds.end())), alone);
  const WinResult raised = yzJudgeIsCanWin(cardOf("拾"), hand, laid, kPaoFromLaid, kYongzhou, true);
  ASSERT_TRUE(raised);
  EXPECT_TRUE(std::ranges::any_of(raised.hand, [](const CardsType& meld) {
    return meld.wildSubstitutes == cardsOf("柒") && meld.cards.size() == 4;
  }));
}

// The banker's extra card is his own: on it, a hand with wild cards scores its laid threes as concealed ones.
TEST(WaitingCards, WithWildCardsOnTheBankersFirstDrawScoreTheLaidThreesAsConcealed) {
  const Melds hand = handOf("壹壹壹 叁叁叁 伍伍伍 陆陆王 九九九 四五", kYongzhou);
  const KKRULECONFIGE config = RuleInfo(kYongzhou).getRuleInfo();
  const auto waitingOf = [&](const CardsType& laid, bool firstDraw) {
    CardIds nearWins;
    TingMap waiting =
        TingUtil::getAllTingCards(Rules::deckOf(kYongzhou), hand, {laid}, config, nearWins, kYongzhou,
                                  {.detailed = true, .selfDraw = true, .firstDraw = firstDraw}, true, false);
    // A card of the laid three would raise it, which a concealed one does not let it do.
    std::vector<std::pair<int, KKTINGDATA>> others;
    std::ranges::copy_if(waiting, std::back_inserter(others),
                         [&](const auto& entry) { return entry.first != laid.cards[0]; });
    return others;
  };
  const CardsType peng = meldOf("贰贰贰", CardType::kBigPeng);
  const CardsType kan = meldOf("贰贰贰", CardType::kBigKan);
  const auto first = waitingOf(peng, true);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, waitingOf(kan, false));
  EXPECT_NE(first, waitingOf(peng, false));
}

// Whatever the order of the candidates, and with copies and ids that are no cards among them, the list holds each
// card that wins once, in the order of the ids.
TEST(WaitingCards, ComeInTheOrderOfTheCardsWhateverTheOrderOfTheCandidates) {
  const struct {
    PLAYTYPE playType;
    const char* hand;
  } kCases[]{{kChangde, kWaitingHand},
             {kYongzhou, "壹贰叁 贰柒拾 一二王 五五五 肆伍陆 九九玖 六王"},
             {kYongzhou, "贰柒拾 二七十 二二王 柒柒 肆伍陆 九九玖 六七王"}};
  for (const auto& [playType, text] : kCases) {
    SCOPED_TRACE(text);
    const Melds hand = handOf(text, playType);
    const KKRULECONFIGE config = RuleInfo(playType).getRuleInfo();
    const auto waitingOn = [&](const CardIds& candidates) {
      CardIds nearWins;
      const TingMap waiting =
          TingUtil::getAllTingCards(candidates, hand, {}, config, nearWins, playType, {}, true, false);
      return std::vector<std::pair<int, KKTINGDATA>>(waiting.begin(), waiting.end());
    };
    CardIds deck = Rules::deckOf(playType);
    std::ranges::sort(deck);
    const auto inOrder = waitingOn(deck);
    ASSERT_GT(inOrder.size(), 1u);
    EXPECT_TRUE(std::ranges::is_sorted(inOrder, {}, &std::pair<int, KKTINGDATA>::first));
    CardIds mixed(deck.rbegin(), deck.rend());
    mixed.insert(mixed.begin() + 7, {0, 999, deck.front()});
    std::shuffle(mixed.begin() + 20, mixed.end(), std::mt19937(7));
    EXPECT_EQ(waitingOn(mixed), inOrder);
  }
}

TEST(WaitingCards, TheQuickListEndsWithTheFirstCardThatIsLeft) {
  const Melds hand = handOf("壹贰叁 贰柒拾 一二三 肆伍陆 九九玖 八八 五五五");
  TingMemo memo;
  EXPECT_EQ(TingUtil::getAllTingNoMultiple(cardsOf("一五五八捌"), hand, {}, cardsOf("八八捌"), kChangde, memo),
            (std::vector<KKTINGCARDS>{{105, 0}, {108, 2}}));
}

}  // namespace
}  // namespace quorvel
