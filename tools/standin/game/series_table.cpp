#include "standin/game/series_table.h"

#include "rules/scoring.h"
#include "standin/game/hand.h"

namespace quorvel::standin {
namespace {

constexpr int kHuXiThatEndsSeries = 100;
// What the winner takes from whoever played the winning card, less the hu-xi of the win.
constexpr int kFangPaoBonus = 10;
constexpr int kSecondsBetweenHands = 10;

std::vector<KKREASONWINTYPE> patternsOf(const NTFGameResult& result) {
  std::vector<KKREASONWINTYPE> patterns;
  for (const MTInfo& info : result.mt_list()) {
    patterns.push_back(
        {.id = info.type(), .value = info.add_value(), .name = info.describe(), .kind = info.add_type()});
  }
  return patterns;
}

// What a hand adds to a player's hu-xi in the series.
int huXiChange(const NTFGameResult& result, const ResultPlayerInfo& row) {
  if (result.type() == Hand::kNoWinner) return 0;
  const int huXi = CardsUtil::getAccrualByWinType(patternsOf(result)) + result.accrual();
  if (row.userid() == result.win()) return result.total_fan() * huXi;
  return row.fangpao() ? result.total_fan() * (kFangPaoBonus - huXi) : 0;
}

}  // namespace

void SeriesTable::advance(double seconds) {
  raiseTimer_.advance(seconds);
  MatchedTable::advance(seconds);
}

// The first hand of a series waits for everybody's choice.
void SeriesTable::deal() {
  if (handsInSeries_ > 0 || raising_) return MatchedTable::deal();
  openRaising();
}

void SeriesTable::openRaising() {
  raising_ = true;
  raises_.assign(seats(), std::nullopt);
  huXi_.assign(seats(), 0);
  over_ = false;
  NTFStartPlayTuo start;
  start.set_time(pace().turn);
  broadcast(start);
  raiseTimer_.set(pace().think, [this] {
    for (int seat = 0; seat < seats(); ++seat) {
      // A computer player raises when it holds many beans; a person who says nothing does not raise.
      if (at(seat).computer) raise(seat, at(seat).beans > room().minBeans + std::int64_t{1000} * room().base);
    }
    raiseTimer_.set(pace().turn, [this] {
      for (int seat = 0; seat < seats(); ++seat) raise(seat, false);
    });
  });
}

void SeriesTable::onRaise(User& user, bool choice) {
  const int seat = seatOf(user);
  if (!raising_ || raises_[seat]) return user.reply<ACKPlayTuo>(kRefused, "现在不能选择打坨");
  user.reply<ACKPlayTuo>();
  raise(seat, choice);
}

void SeriesTable::raise(int seat, bool choice) {
  if (!raising_ || raises_[seat]) return;
  raises_[seat] = choice;
  NTFPlayTuo told;
  told.set_userid(at(seat).id);
  told.set_playtuo(choice);
  broadcast(told);
  if (std::ranges::any_of(raises_, [](const auto& choice) { return !choice; })) return;
  raiseTimer_.cancel();
  raising_ = false;
  MatchedTable::deal();
}

void SeriesTable::onNextHandReady(User& user) {
  user.reply<ACKNextRoundReady>();
  if (hand() || handsInSeries_ == 0 || over_ || user.ready) return;
  user.ready = true;
  NTFNextRoundReadyInfo ready;
  ready.set_userid(user.id);
  ready.set_ready(true);
  broadcast(ready);
  for (int seat = 0; seat < seats(); ++seat) {
    if (!at(seat).ready) return;
  }
  timer_.set(pace().seating, [this] { dealNextHand(); });
}

void SeriesTable::dealNextHand() {
  if (hand() || over_) return;
  deal();
}

// A hand pays no beans: it adds to the series' hu-xi.
void SeriesTable::onResult(NTFGameResult result) {
  result.set_cost(room().cost);
  result.set_base(room().base);
  result.set_support_playtuo(true);
  for (int seat = 0; seat < seats(); ++seat) {
    ResultPlayerInfo& row = *result.mutable_player_list(seat);
    const int change = huXiChange(result, row);
    huXi_[seat] += change;
    over_ = over_ || huXi_[seat] >= kHuXiThatEndsSeries;
    row.set_accrual_chg(change);
    row.set_accrual_total(huXi_[seat]);
    row.set_money_chg64(0);
    row.set_money_total64(at(seat).beans);
    tellStreak(row, at(seat), decide(at(seat), std::nullopt));
  }
  result.set_over(over_);
  broadcast(result);
}

void SeriesTable::onHandOver() {
  ++handsInSeries_;
  Table::onHandOver();
  if (over_) return closeSeries();
  NTFNextRoundInfo next;
  next.set_hand(handsInSeries_ + 1);
  next.set_time(kSecondsBetweenHands);
  broadcast(next);
  timer_.set(kSecondsBetweenHands, [this] { dealNextHand(); });
}

// Every two players settle the difference of their rounded hu-xi, doubled by each who raised.
NTFClassicalTotalResult SeriesTable::total() const {
  NTFClassicalTotalResult total;
  total.set_playtype(static_cast<int>(room().playType));
  total.set_totalhand(handsInSeries_);
  total.set_cost(room().cost);
  total.set_base(room().base);
  total.set_support_playtuo(true);
  for (int seat = 0; seat < seats(); ++seat) {
    ClassicalTotalResult& row = *total.add_results();
    row.set_userid(at(seat).id);
    row.set_playtuo(raises_[seat].value_or(false));
    row.set_totalaccrual(huXi_[seat]);
    row.set_resultaccrual(CardsUtil::getHuXiByRound(huXi_[seat]));
    std::int64_t change = 0;
    for (int other = 0; other < seats(); ++other) {
      if (other == seat) continue;
      const int stakes = (raises_[seat].value_or(false) ? 2 : 1) * (raises_[other].value_or(false) ? 2 : 1);
      const std::int64_t money =
          std::int64_t{stakes} * room().base * (row.resultaccrual() - CardsUtil::getHuXiByRound(huXi_[other]));
      ResultMoneyChgItem& payment = *row.add_resultitems();
      payment.set_loser(at(other).id);
      payment.set_money(money);
      change += money;
    }
    row.set_money_chg64(change);
    row.set_money_should64(std::abs(change));
  }
  return total;
}

// Nobody pays more than they have; the winners share what the losers paid in proportion.
void SeriesTable::closeSeries() {
  NTFClassicalTotalResult result = total();
  std::int64_t owed = 0, paid = 0;
  for (int seat = 0; seat < seats(); ++seat) {
    ClassicalTotalResult& row = *result.mutable_results(seat);
    if (row.money_chg64() >= 0) continue;
    owed -= row.money_chg64();
    row.set_money_chg64(-std::min(-row.money_chg64(), at(seat).beans));
    paid -= row.money_chg64();
  }
  for (int seat = 0; seat < seats(); ++seat) {
    ClassicalTotalResult& row = *result.mutable_results(seat);
    if (row.money_chg64() > 0 && owed > paid) row.set_money_chg64(row.money_chg64() * paid / owed);
    row.set_bigwinner(row.money_chg64() > 0);
    row.set_money_chg(static_cast<int>(row.money_chg64()));
    row.set_money_total64(at(seat).beans += row.money_chg64());
    row.set_money_total(static_cast<int>(row.money_total64()));
    row.set_money_should(static_cast<int>(row.money_should64()));
    const std::int64_t change = row.money_chg64();
    const HandOutcome outcome = change > 0 ? HandOutcome::kWon : change < 0 ? HandOutcome::kLost : HandOutcome::kDrawn;
    tellStreak(row, at(seat), decide(at(seat), outcome));
  }
  broadcast(result);
  for (int seat = 0; seat < seats(); ++seat) broadcast(moneyOf(at(seat)));
  handsInSeries_ = 0;
}

void SeriesTable::onRejoin(User& user) {
  Table::onRejoin(user);
  if (!raising_ || raises_[seatOf(user)]) return;
  NTFStartPlayTuo start;
  start.set_time(raiseTimer_.secondsLeft());
  user.send(start);
}

TableState SeriesTable::stateFor(const User& user) const {
  TableState state = Table::stateFor(user);
  if (raising_ && !raises_[seatOf(user)]) state.awaited = TableState::Awaited::kRaise;
  return state;
}

}  // namespace quorvel::standin
