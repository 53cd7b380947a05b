#include "offline/driver/hand_result.h"

#include "app/core/app_model.h"
#include "engine/base/log.h"
#include "model/records/game_result.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "offline/referee/crook_referee.h"
#include "rules/patterns.h"
#include "rules/scoring.h"

namespace quorvel {
namespace {

using namespace CardsUtil;

// What a wild card that is still held when nobody has won costs, for each other seat.
constexpr int kUnusedWildCardFine = 5;

// The pattern ids under which a result lists the turned-up cards.
enum FanXingPattern { kYongzhouFanXing = 164, kHengyangTenFanXing = 186, kQuorvelFanXing = 214 };

KKPLAYINFO playerRow(const Rules& referee, int seat) {
  const UserId id = getModel<LMVSeatModel>().getUserIdBySeat(seat);
  const KKUSERINFO user = getModel<LMVUserModel>().getUserInfo(id);
  return {.userId = id,
          .faceId = user.faceId,
          .avatarUrl = user.avatarUrl,
          .scoreChange = 1,
          .scoreTotal = 1,
          .remainCards = referee.getPlayerCards(seat),
          .nickname = user.nickname,
          .seat = seat};
}

void addPlayerRows(KKGAMERESULT& result, const Rules& referee) {
  for (int seat = 0; seat < referee.getPlayerNum(); ++seat) result.player_list.push_back(playerRow(referee, seat));
}

void pay(KKPLAYINFO& payer, KKPLAYINFO& payee, std::int64_t money) {
  payer.moneyTotal = payer.moneyChange -= money;
  payee.moneyTotal = payee.moneyChange += money;
}

// Everybody pays for a drawn card. For a played one only the discarder does, in some rule sets for everybody.
void settle(KKGAMERESULT& result, const Rules& referee) {
  KKPLAYINFO& winner = result.player_list[result.winSeat];
  if (referee.getIsDrawCard() || referee.getIsTianHu()) {
    for (KKPLAYINFO& row : result.player_list) pay(row, winner, result.total_mult);
    return;
  }
  const bool paysForAll = result.playtype >= PLAYTYPE::kHengyangTen && result.playtype <= PLAYTYPE::kHengyangSix;
  KKPLAYINFO& discarder = result.player_list[referee.getLastDrawOrPlay()];
  discarder.fangPao = true;
  pay(discarder, winner, std::int64_t{result.total_mult} * (paysForAll ? referee.getPlayerNum() - 1 : 1));
}

void fineWildCards(KKGAMERESULT& result, const Rules& referee) {
  for (KKPLAYINFO& holder : result.player_list) {
    const int wilds = getCardsCountByID(kWildCard, referee.getPlayerHandCards(holder.seat));
    for (KKPLAYINFO& other : result.player_list) pay(holder, other, kUnusedWildCardFine * wilds);
  }
}

// A result without a winner, which every other starts from.
KKGAMERESULT blankResult(const Rules& referee) {
  logInfo("who win ={}", referee.getResult());
  KKGAMERESULT result{.win = ~UserId{0}, .type = KKGAMERESULT::kNoWinner, .winSeat = kNoSeat};
  result.playtype = referee.getPlayType();
  for (int seat = 1; seat < referee.getPlayerNum(); ++seat) {
    result.revealed[seat] = {referee.getPlayerHandCards(seat), referee.getPlayerEnterCardsInfo(seat)};
  }
  return result;
}

WinSituation situationOf(const Rules& referee, ResultKind kind) {
  const int winner = referee.getWinSeat();
  const bool isBanker = winner == referee.getFirst();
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

// All of a win but its tun and its money.
KKGAMERESULT wonResult(const Rules& referee, const WinSituation& win) {
  KKGAMERESULT result = blankResult(referee);
  Scoring scoring = getScoring(win, referee.getRuleInfo());
  result.winSeat = referee.getWinSeat();
  result.type = static_cast<int>(win.resultType);
  result.accrual = getAccrualByHandCards(win.hand) + getAccrualByEnterCards(win.laid);
  result.total_fan = scoring.multiplier;
  result.mt_list = std::move(scoring.patterns);
  for (const Melds* melds : {&win.hand, &win.laid}) {
    for (const CardsType& meld : *melds) {
      result.card_list.push_back({static_cast<int>(meld.type), getAccrualByCardType(meld), meld.cards});
    }
  }
  addPlayerRows(result, referee);
  result.win = result.player_list[result.winSeat].userId;
  result.remain_cards = referee.getHeapCards();
  result.curcard = referee.getCurCard();
  result.hu_cards = referee.getHuCards();
  return result;
}

int fanXingPatternId(PLAYTYPE playType) {
  if (playType == PLAYTYPE::kYongzhou) return kYongzhouFanXing;
  return playType == PLAYTYPE::kHengyangTen ? kHengyangTenFanXing : kQuorvelFanXing;
}

void addFanXing(KKGAMERESULT& result, const Rules& referee, const WinSituation& win, bool countWild) {
  result.fanxing = referee.getFanXingData();
  const int tun = yzGetTunNum(result.fanxing, win.hand, win.laid, {}, countWild);
  result.total_tun += tun;
  result.mt_list.push_back({fanXingPatternId(result.playtype), tun, "翻醒", kPatternTun});
  const std::size_t turned = std::min(result.fanxing.turnedCards.size(), result.remain_cards.size());
  result.remain_cards.resize(result.remain_cards.size() - turned);
}

KKGAMERESULT drawnResult(const Rules& referee) {
  KKGAMERESULT result = blankResult(referee);
  if (result.playtype == PLAYTYPE::kXiangxiang || result.playtype == PLAYTYPE::kYongzhou) {
    addPlayerRows(result, referee);
    fineWildCards(result, referee);
  }
  return result;
}

}  // namespace

KKGAMERESULT gameResult(const Rules& referee, ResultKind kind) {
  if (kind == ResultKind::kNoWinner) return drawnResult(referee);
  const PLAYTYPE playType = referee.getPlayType();
  WinSituation win = situationOf(referee, kind);
  const bool ownCard = win.selfDraw;
  // A hand that had to win as it was dealt owes nothing to anybody's card.
  const bool dealtWin = kind == ResultKind::kAtStart && !referee.getSelectTianHu();
  win.selfDraw = ownCard || dealtWin;
  if (isEarthlyHearWin(win.preLaid, win.tiAtDeal, win.resultType, playType)) win.resultType = KKResultType::kEarthly;

  KKGAMERESULT result = wonResult(referee, win);
  result.base_tun = getStoreCount(result.accrual, playType);
  result.total_tun = getTotalStoreCount(result.accrual, ownCard, playType);
  if (playType == PLAYTYPE::kQuorvel) {
    // Here the patterns are worth tun.
    if (!result.mt_list.empty()) result.total_tun += result.total_fan;
    result.total_fan = 1;
  }
  if (referee.getFanXingType() != KKFanXingType::kNone) addFanXing(result, referee, win, dealtWin);
  result.total_mult = result.total_tun * result.total_fan;
  settle(result, referee);
  return result;
}

KKGAMERESULT crookGameResult(const RulesCrook& referee, ResultKind kind) {
  if (kind == ResultKind::kNoWinner) return blankResult(referee);
  const bool atStart = kind == ResultKind::kAtStart;
  const WinSituation win = situationOf(referee, kind);
  KKGAMERESULT result = wonResult(referee, win);
  if (hasGreatCrookPattern(result.mt_list, atStart)) result.accrual = getGreatCrookHuXi(win.hand, win.laid);
  if (atStart && referee.getIsPairHu()) result.accrual = 0;
  result.total_fan = result.accrual + (result.total_fan == 1 ? 0 : result.total_fan);
  result.total_mult = getAccrualCrook(result.total_fan);
  settle(result, referee);
  return result;
}

}  // namespace quorvel
