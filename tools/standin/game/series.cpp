/*
 * Keeps what outlasts a single hand in a series: who raised the stakes, the hu-xi each seat has
 * gathered, and the number of hands finished. open sizes and clears this state, so it comes before
 * the rest, and asks for the raises; the last answer deals the first hand through the callback it
 * was given. count then adds each result, and close turns the totals into money without touching a
 * purse. The describing methods and onRejoin tell a returning player where things stand.
 */
#include "standin/game/series.h"

#include "rules/scoring.h"
#include "standin/game/hand.h"

namespace quorvel::standin {
namespace {

// What the winner takes from whoever played the winning card, less the hu-xi of the win.
constexpr int kFangPaoBonus = 10;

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
  // With 5 from the patterns, 15 from the result and a total fan of 2, the winner gains 2 * 20 =
  // 40 and whoever played the card gets 2 * (10 - 20) = -20. For a win worth 6 the latter gains 8.
  // Other seats stay as they are.
  const int huXi = CardsUtil::getAccrualByWinType(patternsOf(result)) + result.accrual();
  if (row.userid() == result.win()) return result.total_fan() * huXi;
  return row.fangpao() ? result.total_fan() * (kFangPaoBonus - huXi) : 0;
}

}  // namespace

void Series::open(std::function<void()> dealFirstHand) {
  dealFirstHand_ = std::move(dealFirstHand);
  raising_ = true;
  raises_.assign(table_.seats(), std::nullopt);
  huXi_.assign(table_.seats(), 0);
  hands_ = 0;
  NTFStartPlayTuo start;
  start.set_time(table_.pace().turn);
  table_.broadcast(start);
  // One timer serves two stages: after the thinking time the computers answer, and it is then set
  // again for the people.
  raiseTimer_.set(table_.pace().think, [this] {
    const GameRoom& room = table_.room();
    for (int seat = 0; seat < table_.seats(); ++seat) {
      // A computer player raises when it holds many beans; a person who says nothing does not raise.
      const User& player = table_.at(seat);
      // With minBeans at 1000 and a base of 10, a computer raises above 11000 beans. If the people
      // have all answered by now, the last computer's answer deals the first hand from inside this
      // loop.
      if (player.computer) raise(seat, player.beans > room.minBeans + std::int64_t{1000} * room.base);
    }
    raiseTimer_.set(table_.pace().turn, [this] {
      for (int seat = 0; seat < table_.seats(); ++seat) raise(seat, false);
    });
  });
}

void Series::onRaise(User& user, bool choice) {
  const int seat = table_.seatOf(user);
  if (!awaitsRaise(seat)) return user.reply<ACKPlayTuo>(kRefused, "现在不能选择打坨");
  // Acknowledged first, because raise may go straight on to deal.
  user.reply<ACKPlayTuo>();
  raise(seat, choice);
}

void Series::raise(int seat, bool choice) {
  // The timers call this for seats that may have answered already, and a first answer must stand.
  if (!awaitsRaise(seat)) return;
  raises_[seat] = choice;
  NTFPlayTuo told;
  told.set_userid(table_.at(seat).id);
  told.set_playtuo(choice);
  table_.broadcast(told);
  // Tests whether an answer exists, not what it is: a refusal to raise counts as an answer.
  if (std::ranges::any_of(raises_, [](const auto& chosen) { return !chosen; })) return;
  raiseTimer_.cancel();
  raising_ = false;
  // The member is emptied before the call, so the callback runs once and may itself open a new
  // series.
  std::exchange(dealFirstHand_, nullptr)();
}

void Series::onRejoin(const User& user) const {
  if (!raising_) return;
  for (int seat = 0; seat < table_.seats(); ++seat) {
    if (!raises_[seat]) continue;
    NTFPlayTuo told;
    told.set_userid(table_.at(seat).id);
    told.set_playtuo(*raises_[seat]);
    user.send(told);
  }
  // The answers so far were replayed above; the question is put again only to someone who still
  // owes one.
  if (!awaitsRaise(table_.seatOf(user))) return;
  NTFStartPlayTuo start;
  start.set_time(raiseTimer_.secondsLeft());
  user.send(start);
}

void Series::announceNextHand() const {
  NTFNextRoundInfo next;
  // hands_ counts finished hands, so count must have taken in the last one by now.
  next.set_hand(hands_ + 1);
  next.set_time(kSecondsBetweenHands);
  table_.broadcast(next);
}

NTFReconnInfo Series::describe(NTFReconnInfo state) const {
  state.set_support_playtuo(true);
  state.set_hand(handNumber());
  return state;
}

NTFReconnInfo Series::describeWait(NTFReconnInfo last, int secondsToNextHand) const {
  constexpr int kBetweenHands = 14;  // NTFReconnInfo::status
  // Built afresh, so that nothing of the finished hand's cards is carried over; only what lasts
  // between hands is copied from it.
  NTFReconnInfo state;
  state.set_status(kBetweenHands);
  state.set_remaincards(0);
  state.set_banker(last.banker());
  state.set_token(last.banker());
  state.set_remaintime(secondsToNextHand);
  state.set_time(secondsToNextHand);
  for (const GamePlayerInfo& player : last.player_list()) {
    GamePlayerInfo& seat = *state.add_player_list();
    seat.set_userid(player.userid());
    seat.set_auto_(player.auto_());
    seat.set_accumulate(player.accumulate());
    seat.set_playtuo(player.playtuo());
  }
  return describe(std::move(state));
}

NTFReconnInfo Series::describeChoice() const {
  constexpr int kChoosing = 13;  // NTFReconnInfo::status
  const PLAYTYPE playType = table_.room().playType;
  const bool wild = CardsUtil::usesWildCards(playType);
  NTFReconnInfo state;
  state.set_status(kChoosing);
  // No hand exists to ask yet, so the count is worked out: a deck of 80 with 4 wild cards gives
  // 84, or 80 if the rule set has none.
  state.set_remaincards(static_cast<int>(Rules::deckOf(playType).size()) + (wild ? table_.room().wildCards : 0));
  state.set_banker(0);
  state.set_token(0);
  state.set_remaintime(raiseTimer_.secondsLeft());
  state.set_hand(handNumber());
  for (int seat = 0; seat < table_.seats(); ++seat) state.add_player_list()->set_userid(table_.at(seat).id);
  return state;
}

void Series::describe(int seat, TableState& state) const {
  if (awaitsRaise(seat)) state.awaited = TableState::Awaited::kRaise;
  state.choosingStakes = raising_;
  state.seriesHand = handNumber();
}

bool Series::someoneReached() const {
  return std::ranges::any_of(huXi_, [](int gathered) { return gathered >= kHuXiThatEnds; });
}

void Series::count(NTFGameResult& result) {
  ++hands_;
  result.set_support_playtuo(true);
  for (int seat = 0; seat < table_.seats(); ++seat) {
    // Rows are taken to be in seat order. A total can fall as well as rise: 95 and a change of -20
    // leave 75.
    ResultPlayerInfo& row = *result.mutable_player_list(seat);
    const int change = huXiChange(result, row);
    huXi_[seat] += change;
    row.set_accrual_chg(change);
    row.set_accrual_total(huXi_[seat]);
  }
}

NTFClassicalTotalResult Series::close(EndReason reason) {
  const GameRoom& room = table_.room();
  NTFClassicalTotalResult total;
  total.set_playtype(static_cast<int>(room.playType));
  total.set_resultreason(reason);
  total.set_totalhand(hands_);
  total.set_cost(room.cost);
  total.set_base(room.base);
  total.set_support_playtuo(true);
  for (int seat = 0; seat < table_.seats(); ++seat) {
    ClassicalTotalResult& row = *total.add_results();
    row.set_userid(table_.at(seat).id);
    row.set_playtuo(raised(seat));
    row.set_totalaccrual(huXi(seat));
    row.set_resultaccrual(CardsUtil::getHuXiByRound(huXi(seat)));
    std::int64_t change = 0;
    for (int other = 0; other < table_.seats(); ++other) {
      if (other == seat) continue;
      // Each raise doubles the stakes between a pair, giving 1, 2 or 4. If both raised, at a base
      // of 5 and rounded hu-xi of 100 and 60, the first row gets 4 * 5 * 40 = 800 and the other
      // -800, so the rows of all seats add up to zero.
      const int stakes = (raised(seat) ? 2 : 1) * (raised(other) ? 2 : 1);
      const std::int64_t money =
          std::int64_t{stakes} * room.base * (row.resultaccrual() - CardsUtil::getHuXiByRound(huXi(other)));
      ResultMoneyChgItem& payment = *row.add_resultitems();
      payment.set_loser(table_.at(other).id);
      payment.set_money(money);
      change += money;
    }
    row.set_money_chg64(change);
    row.set_money_should64(std::abs(change));
  }
  // Cleared only after the total has taken the number. The hu-xi and raises stay until the next
  // open.
  hands_ = 0;
  return total;
}

}  // namespace quorvel::standin
