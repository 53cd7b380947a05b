// The behaviour of the win search, the waiting lists and the scoring, folded into one number over thousands of
// positions from seeded play. A change that makes them faster must leave it as it is; a change that means to alter
// what they answer updates the number and says why.

#include <gtest/gtest.h>

#include "offline/fold.h"
#include "offline/self_play.h"
#include "rules/hand_layout.h"
#include "rules/scoring.h"
#include "rules/ting.h"
#include "rules/win.h"

namespace quorvel {
namespace {

struct Position {
  Melds hand;
  Melds laid;
  int card;
};

// Hands that wait for a draw in seeded play, each with the card that comes next: plain ones, ones with laid melds,
// and in the rule sets that have them, ones with wild cards.
std::vector<Position> positionsOf(PLAYTYPE playType, std::size_t count) {
  std::vector<Position> positions;
  SelfPlay game(playType, SelfPlay::Style::kRandom);
  game.beforeDraw = [&](const Rules& referee) {
    if (positions.size() >= count) return;
    const int seat = referee.getTurn() % referee.getPlayerNum();
    positions.push_back(
        {referee.getPlayerHandCards(seat), referee.getPlayerEnterCardsInfo(seat), referee.getHeapCards().back()});
  };
  for (std::uint32_t seed = 0; positions.size() < count; ++seed) game.play(seed);
  return positions;
}

// What a win holds, and how it was won.
void foldGrouping(Fold& fold, const WinResult& win) {
  fold.add(win.hand);
  fold.add(win.laid);
  fold.add(win.winCards);
  fold.add(static_cast<int>(win.wildWin));
}

void foldWin(Fold& fold, const WinResult& win, const Position& before, const KKRULECONFIGE& config) {
  fold.add(win.won);
  fold.add(win.nearWin);
  if (!win.won) return;
  foldGrouping(fold, win);
  const Scoring scoring = CardsUtil::getScoring(
      {.hand = win.hand, .laid = win.laid, .preHand = before.hand, .preLaid = before.laid, .wildWin = win.wildWin},
      config);
  fold.add(scoring.multiplier);
  for (const KKREASONWINTYPE& pattern : scoring.patterns) {
    fold.add(pattern.id);
    fold.add(pattern.value);
  }
}

std::uint64_t signatureOf(PLAYTYPE playType, std::size_t count) {
  const KKRULECONFIGE config = RuleInfo(playType).getRuleInfo();
  CardIds candidates(kCardKinds.begin(), kCardKinds.end());
  if (CardsUtil::usesWildCards(playType)) candidates.push_back(kWildCard);
  Fold fold;
  for (const Position& position : positionsOf(playType, count)) {
    const auto& [hand, laid, card] = position;
    for (const bool selfDrawn : {false, true}) {
      CardIds nearWins;
      const TingMap waiting =
          TingUtil::getAllTingCards(candidates, hand, laid, config, nearWins, playType, {}, selfDrawn, false);
      for (const auto& [waitingCard, data] : waiting) {
        fold.add(waitingCard);
        fold.add(data.multiple);
        fold.add(data.byOwnDraw);
        fold.add(data.ownDrawFails);
      }
      fold.add(nearWins);
    }
    for (const EnterType entry : {EnterType::kPlain, EnterType::kPeng, EnterType::kWei}) {
      foldWin(fold, CardsUtil::tingCanhu(card, hand, laid, entry, playType, false), position, config);
    }
  }
  return fold.value();
}

TEST(Signature, OfTheWinSearchWaitingListsAndScoresInEveryRuleSet) {
  // Rule set by rule set, so that a change shows where it lies.
  constexpr std::array<std::uint64_t, kPlayTypeCount> kExpected{
      12893276190968061059ULL, 10570749049795855363ULL, 7764388521208810210ULL,  13698643041759952670ULL,
      5003013414975109189ULL,  4771421094323654558ULL,  10091277661993822654ULL, 5081653807633913532ULL,
      1318203570507742519ULL,  15640405111789873602ULL, 15712094496083088236ULL, 3377974913066120323ULL,
      10922184565723754852ULL};
  constexpr std::size_t kPositions = 300;
  for (int playType = 0; playType < kPlayTypeCount; ++playType) {
    EXPECT_EQ(signatureOf(static_cast<PLAYTYPE>(playType), kPositions), kExpected[playType]) << "rule set " << playType;
  }
}

// On the player's own draw, the wins of hands with one to four wild cards, made by turning the last cards of seeded
// hands that lie in no kan or ti into wild ones: the grouping that each card wins with, as each of its wild cards is
// read, by the plain entry and by the wei or ti that the card makes.
std::uint64_t ownDrawnWildSignatureOf(PLAYTYPE playType, std::size_t count) {
  Fold fold;
  const auto foldWildWin = [&](const WinResult& win) {
    fold.add(win.won);
    if (!win.won) return;
    foldGrouping(fold, win);
    for (const CardsType& meld : win.hand) fold.add(meld.wildSubstitutes);
  };
  for (const Position& position : positionsOf(playType, count)) {
    for (int wilds = 1; wilds <= 4; ++wilds) {
      CardIds cards;
      for (const CardsType& meld : position.hand) cards.insert(cards.end(), meld.cards.begin(), meld.cards.end());
      int turned = static_cast<int>(std::ranges::count(cards, kWildCard));
      for (auto meld = position.hand.rbegin(); meld != position.hand.rend() && turned < wilds; ++meld) {
        if (CardsUtil::isKan(meld->type) || CardsUtil::isTi(meld->type)) continue;
        for (auto card = meld->cards.rbegin(); card != meld->cards.rend() && turned < wilds; ++card) {
          if (*card == kWildCard) continue;
          *std::ranges::find(cards, *card) = kWildCard;
          ++turned;
        }
      }
      if (turned != wilds) continue;
      const Melds hand = CardsUtil::establishHandCards(CardsUtil::sortHandCards(cards, playType), 0, playType, false);
      CardsUtil::WildWins wins(hand, position.laid, playType, true);
      for (int card : kCardKinds) {
        for (const EnterType entry : {EnterType::kPlain, EnterType::kWei, EnterType::kTiFromHand}) {
          foldWildWin(wins.of(card, entry));
        }
      }
    }
  }
  return fold.value();
}

TEST(Signature, OfTheOwnDrawnWinsOfHandsWithWildCards) {
  constexpr std::size_t kPositions = 100;
  EXPECT_EQ(ownDrawnWildSignatureOf(PLAYTYPE::kYongzhou, kPositions), 8438095452055552353ULL);
  EXPECT_EQ(ownDrawnWildSignatureOf(PLAYTYPE::kBloodFlow, kPositions), 9800414657018513150ULL);
}

}  // namespace
}  // namespace quorvel
