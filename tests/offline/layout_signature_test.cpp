// What the player sees of his hand and what the seats may eat, folded into one number over thousands of positions
// from seeded play, with the outcomes of whole self-played hands: the columns of a hand, their types, the ways to eat
// a card and their compare groups, the computer's discards. A change that makes them faster must leave it as it is;
// a change that means to alter what they answer updates the number and says why.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "offline/fold.h"
#include "offline/self_play.h"
#include "rules/discard_choice.h"
#include "rules/hand_layout.h"
#include "rules/legality.h"

namespace quorvel {
namespace {

using namespace CardsUtil;

void foldHand(Fold& fold, const CardIds& cards, const Melds& hand, const Melds& laid, PLAYTYPE playType) {
  fold.add(sortHandCardsByOrder(cards, playType));
  fold.add(sortHandCardsByOrder1(cards, playType));
  fold.add(sortHandCards(cards, playType));
  fold.add(arrangeHand(cards, playType));
  fold.add(AIUtils::search(cards, laid, playType));
  if (!cards.empty()) {
    Melds rest = hand;
    deleteCard(rest, {cards.front()});
    fold.add(rest);
  }
  Columns choices;
  Columns groups;
  for (int card : kCardKinds) {
    fold.add(judgeIsCanEat(card, choices, hand, playType));
    fold.add(choices);
    for (const CardIds& choice : choices) {
      fold.add(judgeIsCanCompare(card, choice, groups, hand, playType));
      fold.add(groups);
    }
    fold.add(judgeIsCanBump(card, hand));
    fold.add(judgeIsCanLean(card, hand));
    fold.add(judgeIsCanTi(card, hand));
  }
}

// Every seat's hand before each draw and each play of seeded hands, and how each hand ended.
std::uint64_t signatureOf(PLAYTYPE playType, SelfPlay::Style style, int hands) {
  Fold fold{Fold::TakenCard::kFolded};
  SelfPlay game(playType, style);
  const auto foldSeats = [&](const Rules& referee) {
    for (int seat = 0; seat < referee.getPlayerNum(); ++seat) {
      foldHand(fold, referee.getPlayerCards(seat), referee.getPlayerHandCards(seat),
               referee.getPlayerEnterCardsInfo(seat), playType);
    }
  };
  // Every third turn is enough to reach every stage of a hand.
  int turn = 0;
  game.beforeDraw = [&](const Rules& referee) {
    if (turn++ % 3 == 0) foldSeats(referee);
  };
  game.beforePlay = game.beforeDraw;
  // And hands of any size dealt at random, which play seldom makes: many loose cards, more columns than are shown.
  std::mt19937 random(static_cast<std::uint32_t>(playType));
  CardIds deck = Rules::deckOf(playType);
  if (usesWildCards(playType) && !yzCardIdInVec(kWildCard, deck)) deck.insert(deck.end(), 2, kWildCard);
  for (int hand = 0; hand < 20 * hands; ++hand) {
    std::ranges::shuffle(deck, random);
    const CardIds cards(deck.begin(), deck.begin() + 2 + hand % 23);
    foldHand(fold, cards, arrangeHand(cards, playType), {}, playType);
  }
  for (int seed = 0; seed < hands; ++seed) {
    fold.add(game.play(seed));
    const Rules& referee = game.referee();
    for (int seat = 0; seat < referee.getPlayerNum(); ++seat) {
      fold.add(referee.getPlayerHandCards(seat));
      fold.add(referee.getPlayerEnterCardsInfo(seat));
    }
    fold.add(referee.getHeapCards());
  }
  return fold.value();
}

TEST(Signature, OfTheHandLayoutTheEatsAndTheComputersPlay) {
  // Rule set by rule set, the computer's play and then play by chance, so that a change shows where it lies.
  constexpr std::array<std::array<std::uint64_t, 2>, kPlayTypeCount> kExpected{
      {{9007631074119620966ULL, 13046166742157181767ULL},
       {11467438475547589909ULL, 13749016408102827540ULL},
       {14736355342971946764ULL, 2425187766415331157ULL},
       {12412073326334633656ULL, 14491895690453042282ULL},
       {3030679884128367818ULL, 14696649235722670632ULL},
       {10407974786845430188ULL, 983227946101112974ULL},
       {15637432168453993974ULL, 10093230552291658527ULL},
       {6839623584752905383ULL, 14448198014112787810ULL},
       {10683487125118609144ULL, 2755348882009959573ULL},
       {9929549095621301763ULL, 11812803221746489302ULL},
       {13996019703722471721ULL, 11759579744240474223ULL},
       {18092467910874091913ULL, 991906858805380008ULL},
       {100250689744543872ULL, 7791871235269725089ULL}}};
  constexpr int kHands = 12;
  for (int playType = 0; playType < kPlayTypeCount; ++playType) {
    for (const auto style : {SelfPlay::Style::kComputer, SelfPlay::Style::kRandom}) {
      EXPECT_EQ(signatureOf(static_cast<PLAYTYPE>(playType), style, kHands),
                kExpected[playType][style == SelfPlay::Style::kRandom])
          << "rule set " << playType << (style == SelfPlay::Style::kRandom ? ", random play" : ", computer play");
    }
  }
}

}  // namespace
}  // namespace quorvel
