/*
 * Turns the end of a hand into its score: accrual, patterns, multiplier and what each seat pays or
 * gets. scoreHand and scoreCrookHand first describe the win through situationOf, let wonScore find
 * the patterns, then apply their own arithmetic and leave the payments to settle. A hand without a
 * winner never gets that far, as its winning seat could not be used as an index. Shares and fines
 * are listed by seat.
 */
#include "offline/referee/hand_score.h"

#include "offline/referee/crook_referee.h"
#include "rules/card.h"
#include "rules/patterns.h"
#include "rules/scoring.h"

namespace quorvel {
namespace {

using namespace CardsUtil;

// What a wild card that is still held when nobody has won costs, for each other seat.
constexpr int kUnusedWildCardFine = 5;

// The pattern ids under which a result lists the turned-up cards.
enum FanXingPattern { kYongzhouFanXing = 164, kHengyangTenFanXing = 186, kQuorvelFanXing = 214 };

int fanXingPatternId(PLAYTYPE playType) {
  if (playType == PLAYTYPE::kYongzhou) return kYongzhouFanXing;
  return playType == PLAYTYPE::kHengyangTen ? kHengyangTenFanXing : kQuorvelFanXing;
}

WinSituation situationOf(const Rules& referee, ResultKind kind) {
  const int winner = referee.getWinSeat();
  const bool isBanker = winner == referee.getFirst();
  // A win at the start is heavenly for the banker and earthly for anybody else. It also counts as
  // self-drawn for the banker alone, and never as won from a discard.
  const bool atStart = kind == ResultKind::kAtStart;
  const KKResultType startType = isBanker ? KKResultType::kHeavenly : KKResultType::kEarthly;
  return {.hand = referee.getPlayerHandCards(winner),
          .laid = referee.getPlayerEnterCardsInfo(winner),
          .preHand = referee.getPreHand(),
          .preLaid = referee.getPreEnter(),
          .resultType = atStart ? startType : KKResultType::kOrdinary,
          .seaBottom = referee.getHeapCards().empty(),
          .selfDraw = atStart ? isBanker : referee.getLastDrawOrPlay() == winner,
          .fangPao = !atStart && !referee.getIsDrawCard(),
          .tiAtDeal = referee.getBrightTi(winner),
          .wildWin = referee.getYZWangBa(),
          .discards = referee.getCurPlay()};
}

// All of a win but its tun and what it pays.
HandScore wonScore(const Rules& referee, const WinSituation& win) {
  Scoring scoring = getScoring(win, referee.getRuleInfo());
  return {.winSeat = referee.getWinSeat(),
          .type = static_cast<int>(win.resultType),
          .accrual = getAccrualByHandCards(win.hand) + getAccrualByEnterCards(win.laid),
          .totalFan = scoring.multiplier,
          .patterns = std::move(scoring.patterns),
          .hand = win.hand,
          .laid = win.laid};
}

// Everybody pays for a drawn card. For a played one only the discarder does, in some rule sets for everybody.
void settle(HandScore& score, const Rules& referee) {
  const int seats = referee.getPlayerNum();
  score.shares.assign(seats, 0);
  score.fines.assign(seats, 0);
  if (referee.getIsDrawCard() || referee.getIsTianHu()) {
    // With three seats the winner gets 2 and the others -1 each, so the shares add up to zero.
    score.shares.assign(seats, -1);
    score.shares[score.winSeat] = seats - 1;
    return;
  }
  const PLAYTYPE playType = referee.getPlayType();
  // A range over the enum, so it relies on the order of the PLAYTYPE values: one inserted between
  // these two would pay for everybody as well. With three seats the discarder then owes 2 instead
  // of 1, and the third seat owes nothing.
  const bool paysForAll = playType >= PLAYTYPE::kHengyangTen && playType <= PLAYTYPE::kHengyangSix;
  const int share = paysForAll ? seats - 1 : 1;
  score.discarder = referee.getLastDrawOrPlay();
  score.shares[*score.discarder] = -share;
  score.shares[score.winSeat] = share;
}

// Each wild card left in a hand pays the fine to every other seat.
void fineWildCards(HandScore& score, const Rules& referee) {
  const int seats = referee.getPlayerNum();
  score.shares.assign(seats, 0);
  score.fines.assign(seats, 0);
  for (int holder = 0; holder < seats; ++holder) {
    const int wilds = getCardsCountByID(kWildCard, referee.getPlayerHandCards(holder));
    for (int other = 0; other < seats; ++other) {
      if (other == holder) continue;
      // Taken once per other seat: with three seats, one wild card costs its holder 10 and brings
      // the other two 5 each.
      score.fines[holder] -= kUnusedWildCardFine * wilds;
      score.fines[other] += kUnusedWildCardFine * wilds;
    }
  }
}

HandScore drawnScore(const Rules& referee) {
  HandScore score;
  const PLAYTYPE playType = referee.getPlayType();
  // Other play types leave the score of a drawn hand as it was constructed, without filling in
  // shares or fines.
  if (playType == PLAYTYPE::kXiangxiang || playType == PLAYTYPE::kYongzhou) fineWildCards(score, referee);
  return score;
}

void addFanXing(HandScore& score, const Rules& referee, const WinSituation& win, bool countWild) {
  __KKFANXINGDATA__ turned = referee.getFanXingData();
  const int tun = yzGetTunNum(turned, win.hand, win.laid, {}, countWild);
  // The tun go into the total as well as into the pattern list, so this must run before scoreHand
  // multiplies the total.
  score.totalTun += tun;
  score.patterns.push_back({fanXingPatternId(referee.getPlayType()), tun, "翻醒", kPatternTun});
  score.fanXing = std::move(turned);
}

}  // namespace

HandScore scoreHand(const Rules& referee, ResultKind kind) {
  if (kind == ResultKind::kNoWinner) return drawnScore(referee);
  const PLAYTYPE playType = referee.getPlayType();
  WinSituation win = situationOf(referee, kind);
  // Kept apart from win.selfDraw, which is widened below for the patterns. The tun total goes by
  // this narrower value, so a dealt win of a seat other than the banker does not count there as
  // self-drawn.
  const bool ownCard = win.selfDraw;
  // A hand that had to win as it was dealt owes nothing to anybody's card.
  const bool dealtWin = kind == ResultKind::kAtStart && !referee.getSelectTianHu();
  win.selfDraw = ownCard || dealtWin;
  if (isEarthlyHearWin(win.preLaid, win.tiAtDeal, win.resultType, playType)) win.resultType = KKResultType::kEarthly;

  HandScore score = wonScore(referee, win);
  score.baseTun = getStoreCount(score.accrual, playType);
  score.totalTun = getTotalStoreCount(score.accrual, ownCard, playType);
  // With 5 tun and a fan of 3 from patterns, this play type ends at (5 + 3) * 1 = 8, where another
  // would reach 5 * 3 = 15.
  if (playType == PLAYTYPE::kQuorvel) {
    // Here the patterns are worth tun.
    if (!score.patterns.empty()) score.totalTun += score.totalFan;
    score.totalFan = 1;
  }
  if (referee.getFanXingType() != KKFanXingType::kNone) addFanXing(score, referee, win, dealtWin);
  score.totalMult = score.totalTun * score.totalFan;
  settle(score, referee);
  return score;
}

HandScore scoreCrookHand(const RulesCrook& referee, ResultKind kind) {
  if (kind == ResultKind::kNoWinner) return {};
  const bool atStart = kind == ResultKind::kAtStart;
  const WinSituation win = situationOf(referee, kind);
  HandScore score = wonScore(referee, win);
  if (hasGreatCrookPattern(score.patterns, atStart)) score.accrual = getGreatCrookHuXi(win.hand, win.laid);
  // Comes after the great crook value so that it has the last word: a hand won by its pairs at the
  // start has no accrual and scores by its patterns alone.
  if (atStart && referee.getIsPairHu()) score.accrual = 0;
  // The fan is added, not multiplied, and a fan of 1 adds nothing: an accrual of 12 stays 12 with
  // a fan of 1 and becomes 16 with a fan of 4.
  score.totalFan = score.accrual + (score.totalFan == 1 ? 0 : score.totalFan);
  score.totalMult = getAccrualCrook(score.totalFan);
  settle(score, referee);
  return score;
}

}  // namespace quorvel
