// The end of a hand, and what a win is worth in points.

#include "offline/referee/hand_score.h"
#include "rules/scoring.h"
#include "rules/win.h"
#include "standin/game/hand.h"

namespace quorvel::standin {
namespace {

constexpr int kWonOnDiscard = 3;  // NTFGameOption::tag
// Goes into each frame that resultFrame builds as action_time, so a drawn hand carries it as well
// as a won one.
constexpr int kHuAnimationSeconds = 2;

void describe(const __KKFANXINGDATA__& turned, FanXingInfo& info) {
  info.set_type(static_cast<int>(turned.mode));
  fill(info.mutable_all_cards(), turned.turnedCards);
  for (const KKFANXINGCARD& hit : turned.hits) {
    FanXingItem& item = *info.add_fanxing_cards();
    item.set_cardid(hit.card);
    item.set_addtun(hit.count);
  }
}

// The room's cap on the multiple, if the win reaches it.
bool cap(const GameRoom& room, NTFGameResult& result) {
  // A maxMultiple of 0 means no cap. A multiple equal to the cap is not marked as capped: with a
  // cap of 100, 100 gives false, while 101 is cut to 100 and gives true.
  const bool capped = room.maxMultiple > 0 && result.total_mult() > room.maxMultiple;
  if (capped) result.set_total_mult(room.maxMultiple);
  return capped;
}

// As the rules score the hand, at the room's cap.
void charge(const GameRoom& room, const HandScore& score, NTFGameResult& result) {
  // The cap comes first, as pointsOf below must work from the multiple that is left after it.
  const bool capped = cap(room, result);
  for (int seat = 0; seat < result.player_list_size(); ++seat) {
    ResultPlayerInfo& row = *result.mutable_player_list(seat);
    row.set_limit(capped);
    row.set_fangpao(seat == score.discarder);
    row.set_score_chg(static_cast<int>(score.pointsOf(seat, result.total_mult())));
  }
  result.set_win(result.player_list(score.winSeat).userid());
}

}  // namespace

// Appends to the list, so reportWin and grantWin can call it twice, first for the melds in the
// hand and then for those laid down.
void addMelds(const Melds& melds, MeldPlace place, NTFGameResult& result) {
  for (const CardsType& meld : melds) {
    CardInfo& info = *result.add_card_list();
    describe(meld, info);
    info.set_classify(place);
  }
}

// Expects a row for each seat and total_mult already set. With three seats and a multiple of 4 the
// pot is 8: without a discarder the winner gets 8 and the others lose 4 each; with one, the
// discarder loses 8 and the third seat 0. The changes add up to zero either way.
void chargeEachLoser(const GameRoom& room, int seats, int winner, std::optional<int> discarder, NTFGameResult& result) {
  const bool capped = cap(room, result);
  const int pot = result.total_mult() * (seats - 1);
  for (int seat = 0; seat < seats; ++seat) {
    ResultPlayerInfo& row = *result.mutable_player_list(seat);
    row.set_limit(capped);
    // An empty discarder equals no seat, so nobody is marked when the winning card was not played.
    row.set_fangpao(seat == discarder);
    row.set_score_chg(seat == winner ? pot : !discarder ? -result.total_mult() : seat == discarder ? -pot : 0);
  }
  result.set_win(result.player_list(winner).userid());
}

// The cards must not be empty. If all of them are wild, the first wild card is returned after all.
int standInForWinningCard(const CardIds& cards) {
  const auto card = std::ranges::find_if(cards, [](int id) { return id != kWildCard; });
  return card == cards.end() ? cards.front() : *card;
}

std::optional<int> Hand::winner() const {
  return rules_.getIsGameOver() ? std::optional(rules_.getWinSeat()) : std::nullopt;
}

// The first call counts and later ones change nothing, so the cards stay as they lay before the
// win.
void Hand::freezeCards() {
  if (lastCards_) return;
  // Gathered in a local first: cardsOf reads the live cards only while lastCards_ is empty.
  std::vector<TableState::Seat> cards;
  for (int seat = 0; seat < seats(); ++seat) cards.push_back(cardsOf(seat, seat));
  lastCards_ = std::move(cards);
}

void Hand::win(const __OPTION__& hu) {
  keepCardsOf(hu.seat);
  // A drawn wild card went into its drawer's hand at once; a win on it by another seat takes it from there.
  if (rules_.getCurCard() == kWildCard && hu.seat != cardOwner_) online_.exchange(cardOwner_, {kWildCard}, {});
  // After the exchange above, so that the wild card no longer shows in its drawer's hand, and
  // before carryOut, which regroups the winner's cards.
  freezeCards();
  announce(hu, rules_.getIsDrawCard() ? 0 : kWonOnDiscard);
  rules_.carryOut(hu);
  reportWin();
}

// The common start of every result here. Rows are added in seat order, so that later code can use
// a seat as the index of its row.
NTFGameResult Hand::resultFrame() const {
  NTFGameResult result;
  result.set_playtype(static_cast<int>(rules_.getPlayType()));
  result.set_curcard(rules_.getCurCard());
  result.set_action_time(kHuAnimationSeconds);
  fill(result.mutable_remain_cards(), rules_.getHeapCards());
  for (int seat = 0; seat < seats(); ++seat) {
    ResultPlayerInfo& row = *result.add_player_list();
    row.set_userid(at(seat).id);
    // After freezeCards this is the hand as it was kept; endDrawn does not freeze, so it shows the
    // cards as they lie now unless they were kept earlier.
    fill(row.mutable_remain_cards(), cardsOf(seat, seat).hand);
  }
  return result;
}

HandScore Hand::score(ResultKind kind) const { return scoreHand(rules_, kind); }

void Hand::reportWin() {
  const bool atStart = rules_.getIsTianHu();
  const HandScore score = this->score(atStart ? ResultKind::kAtStart : ResultKind::kInPlay);
  NTFGameResult result = resultFrame();
  result.set_type(score.type);
  // Having no discarder is not enough: a seat that wins on a card that another seat drew has not
  // drawn it itself.
  result.set_self_draw(!score.discarder && score.winSeat == cardOwner_);
  result.set_accrual(score.accrual);
  addMelds(score.hand, kInHand, result);
  addMelds(score.laid, kOnTable, result);
  fill(result.mutable_hu_cards(), rules_.getHuCards());
  for (const KKREASONWINTYPE& pattern : score.patterns) describe(pattern, *result.add_mt_list());
  if (score.fanXing) {
    describe(*score.fanXing, *result.mutable_fanxinginfo());
    // Shortens the remaining cards from the end by the number of cards turned: of 10 left with 2
    // turned, 8 stay. It stops at an empty list, from which RemoveLast must not be called.
    for (std::size_t turned = 0; turned < score.fanXing->turnedCards.size() && !result.remain_cards().empty();
         ++turned) {
      result.mutable_remain_cards()->RemoveLast();
    }
  }
  result.set_base_tun(score.baseTun);
  result.set_total_tun(score.totalTun);
  result.set_total_fan(score.totalFan);
  result.set_total_mult(score.totalMult);
  // Needs total_mult from the line above, and may lower it to the cap.
  charge(table_.room(), score, result);
  table_.onResult(result);
  close();
}

// Builds the result without carryOut or score, from the cards that the referee holds for the seat.
// The pattern values are multiplied: 2 and 4 give 8, and no patterns give 1.
void Hand::grantWin(int seat, const std::vector<KKREASONWINTYPE>& patterns) {
  freezeCards();
  NTFGameResult result = resultFrame();
  if (result.curcard() == 0) result.set_curcard(standInForWinningCard(rules_.getPlayerCards(seat)));
  addMelds(rules_.getPlayerHandCards(seat), kInHand, result);
  addMelds(rules_.getPlayerEnterCardsInfo(seat), kOnTable, result);
  int multiple = 1;
  for (const KKREASONWINTYPE& pattern : patterns) {
    describe(pattern, *result.add_mt_list());
    multiple *= pattern.value;
  }
  result.set_total_tun(1);
  result.set_total_fan(multiple);
  result.set_total_mult(multiple);
  chargeEachLoser(table_.room(), seats(), seat, std::nullopt, result);
  settleGrantedWin(seat, result);
}

void Hand::settleGrantedWin(int /*seat*/, const NTFGameResult& result) {
  table_.onResult(result);
  close();
}

void Hand::endDrawn() {
  // A hand that is already closing gets no second result.
  if (phase_ == Phase::kClosing) return;
  NTFGameResult result = resultFrame();
  result.set_type(kNoWinner);
  result.set_win(-1);
  // Where the rules charge for the wild cards left in the hands.
  const HandScore score = this->score(ResultKind::kNoWinner);
  // If the score lists no seats the loop does not run, and the score changes keep their default of
  // zero.
  for (int seat = 0; seat < seats() && score.listsSeats(); ++seat) {
    result.mutable_player_list(seat)->set_score_chg(static_cast<int>(score.pointsOf(seat)));
  }
  table_.onResult(result);
  close();
}

void Hand::close() { end(); }

// The table is told last, and nothing of the hand is touched after that call.
void Hand::end() {
  abandon();
  table_.onHandOver();
}

}  // namespace quorvel::standin
