#pragma once

#include "app/core/app_model.h"
#include "model/records/total_result.h"
#include "model/seat_model.h"
#include "model/user_model.h"

// Results as a table might end in them.
namespace quorvel::samples {

inline constexpr const char* kNames[] = {"游客8021", "湘江边上的钓鱼人", "小满", "阿宝"};

inline UserId userAt(SEAT seat) { return getModel<LMVUserModel>().getMyUserId() + seat; }
// The face that the player at the seat shows, at the table and in its results.
inline int faceAt(SEAT seat) { return seat * 5; }

inline void sitAt(ROOMTYPE room, PLAYTYPE rules) {
  appModel->setRoomType(room);
  appModel->setPlayType(rules);
  getModel<LMVSeatModel>().setSeats(CardsUtil::getPlayerCount(rules));
}

inline KKCARDINFO meld(CardType type, int huXi, CardIds cards) {
  return {static_cast<int>(type), huXi, std::move(cards)};
}

inline std::vector<KKCARDINFO> winningMelds() {
  using enum CardType;
  return {meld(kBigTi, 12, {208, 208, 208, 208}),
          meld(kSmallWei, 3, {105, 105, 105}),
          meld(kBig2710, 6, {202, 207, 210}),
          meld(kSmall123, 3, {101, 102, 103}),
          meld(kSmallPeng, 1, {110, 110, 110}),
          meld(kTwist, 0, {104, 204, 204}),
          meld(kJiang, 0, {107, 107})};
}

inline std::vector<KKREASONWINTYPE> patterns() {
  return {{1, 2, "自摸", kPatternMultiple}, {2, 5, "红胡", kPatternMultiple}, {3, 9, "海底", kPatternTun}};
}

// At the table that the player sits at. Everybody else pays 600 beans and 25 hu-xi of the series.
inline KKGAMERESULT handWonBy(SEAT winner) {
  KKGAMERESULT result{.cost = 80, .base = 100, .winSeat = winner, .accrual = 25, .base_tun = 4, .total_tun = 6};
  result.total_fan = 7;
  result.total_mult = 42;
  result.playtype = appModel->getPlayType();
  result.card_list = winningMelds();
  result.hu_cards = result.card_list[3].cards;
  result.curcard = result.hu_cards[1];
  result.mt_list = patterns();
  result.fanxing = {.turnedCards = {109}, .hits = {{110, 3}}};
  for (int i = 0; i < 13; ++i) result.remain_cards.push_back((i % 3 ? 100 : 200) + i * 7 % 10 + 1);
  const int seats = getModel<LMVSeatModel>().getSeats();
  for (SEAT seat = 0; seat < seats; ++seat) {
    const int change = seat == winner ? 600 * (seats - 1) : -600;
    result.player_list.push_back({.userId = userAt(seat),
                                  .faceId = faceAt(seat),
                                  .moneyChange = change,
                                  .moneyTotal = 5000,
                                  .nickname = kNames[seat],
                                  .seat = seat,
                                  .shouldPay = change,
                                  .actuallyPaid = change,
                                  .accrualChange = seat == winner ? 25 * (seats - 1) : -25,
                                  .accrualTotal = 75 - 30 * seat});
  }
  return result;
}

inline KKGAMERESULT drawnHand() { return {.type = KKGAMERESULT::kNoWinner, .winSeat = kNoSeat}; }

// A match of five settled hands, whose multiples are 4, 8, 12, 16 and 20. In each the winner takes twice the hand's
// stake and the two others pay it, so that every hand sums to nothing, and every player's bean change is the sum of his
// own rows. The stakes are set for the local player to end the match with `myGain`. Winning, he takes the third and the
// fourth hand; losing, the fourth alone. The fourth is his best hand either way.
inline KKXLRESULT bloodFlowMatch(std::int64_t myGain) {
  const bool won = myGain > 0;
  constexpr SEAT kWinnersOfAWin[]{1, 2, 0, 0, 1}, kWinnersOfALoss[]{2, 1, 2, 0, 1};
  const SEAT* winners = won ? kWinnersOfAWin : kWinnersOfALoss;
  // The local player's rows come to six stakes after a win and to minus three after a loss; what is left over of the
  // gain changes hands in the fourth hand, between him and the seat before him.
  const std::int64_t stakes = won ? 6 : -3, stake = myGain / stakes, rest = myGain - stake * stakes;
  std::int64_t change[3][5]{};
  for (int i = 0; i < 5; ++i) {
    for (SEAT seat = 0; seat < 3; ++seat) change[seat][i] = stake * (i + 1) * (seat == winners[i] ? 2 : -1);
  }
  change[kOwnSeat][3] += rest;
  change[2][3] -= rest;
  KKXLRESULT match;
  for (SEAT seat = 0; seat < 3; ++seat) {
    std::int64_t gain = 0;
    int handsWon = 0;
    for (const std::int64_t row : change[seat]) {
      gain += row;
      handsWon += row > 0 ? 1 : 0;
    }
    KKXLRESULTITEM& player = match.items.emplace_back(KKXLRESULTITEM{.userId = userAt(seat),
                                                                     .nickname = kNames[seat],
                                                                     .won = gain > 0,
                                                                     .cost = 80,
                                                                     .moneyChange = gain,
                                                                     .handsWon = handsWon});
    player.faceId = faceAt(seat);
    for (int i = 0; i < 5; ++i) {
      player.water.push_back({.mt_list = i == 1 ? std::vector<KKREASONWINTYPE>{} : patterns(),
                              .total_mult = 4 * (i + 1),
                              .moneyChange = change[seat][i],
                              .userId = player.userId,
                              .winSeat = winners[i],
                              .card_list = winningMelds(),
                              .hu_cards = winningMelds()[3].cards,
                              .curcard = 102});
    }
  }
  return match;
}

}  // namespace quorvel::samples
