#include "offline/driver/hand_result.h"

#include "app/core/app_model.h"
#include "engine/base/log.h"
#include "model/records/game_result.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "offline/referee/crook_referee.h"

namespace quorvel {
namespace {

using namespace CardsUtil;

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

KKGAMERESULT resultOf(const Rules& referee, const HandScore& score) {
  KKGAMERESULT result = blankResult(referee);
  if (score.listsSeats()) {
    for (int seat = 0; seat < referee.getPlayerNum(); ++seat) {
      KKPLAYINFO row = playerRow(referee, seat);
      row.moneyTotal = row.moneyChange = score.pointsOf(seat);
      row.fangPao = seat == score.discarder;
      result.player_list.push_back(std::move(row));
    }
  }
  if (score.winSeat == HandScore::kNoWinner) return result;

  result.winSeat = score.winSeat;
  result.type = score.type;
  result.accrual = score.accrual;
  result.base_tun = score.baseTun;
  result.total_tun = score.totalTun;
  result.total_fan = score.totalFan;
  result.total_mult = score.totalMult;
  result.mt_list = score.patterns;
  for (const Melds* melds : {&score.hand, &score.laid}) {
    for (const CardsType& meld : *melds) {
      result.card_list.push_back({static_cast<int>(meld.type), getAccrualByCardType(meld), meld.cards});
    }
  }
  result.win = result.player_list[result.winSeat].userId;
  result.remain_cards = referee.getHeapCards();
  result.curcard = referee.getCurCard();
  result.hu_cards = referee.getHuCards();
  if (score.fanXing) {
    result.fanxing = *score.fanXing;
    const std::size_t turned = std::min(result.fanxing.turnedCards.size(), result.remain_cards.size());
    result.remain_cards.resize(result.remain_cards.size() - turned);
  }
  return result;
}

}  // namespace

KKGAMERESULT gameResult(const Rules& referee, ResultKind kind) { return resultOf(referee, scoreHand(referee, kind)); }

KKGAMERESULT crookGameResult(const RulesCrook& referee, ResultKind kind) {
  return resultOf(referee, scoreCrookHand(referee, kind));
}

}  // namespace quorvel
