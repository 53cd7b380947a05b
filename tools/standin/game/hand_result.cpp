// The end of a hand, and what a win is worth in points.

#include "offline/referee/hand_score.h"
#include "rules/scoring.h"
#include "rules/win.h"
#include "standin/game/hand.h"

namespace quorvel::standin {
namespace {

constexpr int kWonOnDiscard = 3;  // NTFGameOption::tag
constexpr int kHuAnimationSeconds = 2;
enum MeldPlace { kInHand = 0, kOnTable = 1 };

void addMelds(const Melds& melds, MeldPlace place, NTFGameResult& result) {
  for (const CardsType& meld : melds) {
    CardInfo& info = *result.add_card_list();
    describe(meld, info);
    info.set_classify(place);
  }
}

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
  const bool capped = room.maxMultiple > 0 && result.total_mult() > room.maxMultiple;
  if (capped) result.set_total_mult(room.maxMultiple);
  return capped;
}

// As the rules score the hand, at the room's cap.
void charge(const GameRoom& room, const HandScore& score, NTFGameResult& result) {
  const bool capped = cap(room, result);
  for (int seat = 0; seat < result.player_list_size(); ++seat) {
    ResultPlayerInfo& row = *result.mutable_player_list(seat);
    row.set_limit(capped);
    row.set_fangpao(seat == score.discarder);
    row.set_score_chg(static_cast<int>(score.pointsOf(seat, result.total_mult())));
  }
  result.set_win(result.player_list(score.winSeat).userid());
}

// Blood flow's: each loser pays the multiple; whoever played the winning card pays for both.
void chargeBloodFlow(const GameRoom& room, int seats, int winner, std::optional<int> discarder, NTFGameResult& result) {
  const bool capped = cap(room, result);
  const int pot = result.total_mult() * (seats - 1);
  for (int seat = 0; seat < seats; ++seat) {
    ResultPlayerInfo& row = *result.mutable_player_list(seat);
    row.set_limit(capped);
    row.set_fangpao(seat == discarder);
    row.set_score_chg(seat == winner ? pot : !discarder ? -result.total_mult() : seat == discarder ? -pot : 0);
  }
  result.set_win(result.player_list(winner).userid());
}

// The first card of a hand that is not a wild card, which names no card of its own.
int standInForWinningCard(const CardIds& cards) {
  const auto card = std::ranges::find_if(cards, [](int id) { return id != kWildCard; });
  return card == cards.end() ? cards.front() : *card;
}

}  // namespace

std::optional<int> Hand::winner() const {
  return rules_.getIsGameOver() ? std::optional(rules_.getWinSeat()) : std::nullopt;
}

void Hand::freezeCards() {
  if (lastCards_) return;
  std::vector<TableState::Seat> cards;
  for (int seat = 0; seat < seats(); ++seat) cards.push_back(cardsOf(seat, seat));
  lastCards_ = std::move(cards);
}

// Blood flow's winner plays on with what it held before the win.
void Hand::keepCardsOf(int seat) {
  if (isBloodFlow()) beforeWin_ = {rules_.getPlayerHandCards(seat), rules_.getPlayerEnterCardsInfo(seat)};
}

void Hand::win(const __OPTION__& hu) {
  keepCardsOf(hu.seat);
  // A drawn wild card went into its drawer's hand at once; a win on it by another seat takes it from there.
  if (rules_.getCurCard() == kWildCard && hu.seat != cardOwner_) online_.exchange(cardOwner_, {kWildCard}, {});
  if (!isBloodFlow()) freezeCards();
  announce(hu, rules_.getIsDrawCard() ? 0 : kWonOnDiscard);
  rules_.carryOut(hu);
  reportWin();
}

NTFGameResult Hand::resultFrame() const {
  NTFGameResult result;
  result.set_playtype(static_cast<int>(rules_.getPlayType()));
  result.set_curcard(rules_.getCurCard());
  result.set_action_time(kHuAnimationSeconds);
  fill(result.mutable_remain_cards(), rules_.getHeapCards());
  for (int seat = 0; seat < seats(); ++seat) {
    ResultPlayerInfo& row = *result.add_player_list();
    row.set_userid(at(seat).id);
    fill(row.mutable_remain_cards(), cardsOf(seat, seat).hand);
  }
  return result;
}

HandScore Hand::score(ResultKind kind) const { return scoreHand(rules_, kind); }

void Hand::reportWin() {
  if (isBloodFlow()) return reportBloodFlowWin();
  const bool atStart = rules_.getIsTianHu();
  const HandScore score = this->score(atStart ? ResultKind::kAtStart : ResultKind::kInPlay);
  NTFGameResult result = resultFrame();
  result.set_type(score.type);
  result.set_self_draw(!score.discarder && score.winSeat == cardOwner_);
  result.set_accrual(score.accrual);
  addMelds(score.hand, kInHand, result);
  addMelds(score.laid, kOnTable, result);
  fill(result.mutable_hu_cards(), rules_.getHuCards());
  for (const KKREASONWINTYPE& pattern : score.patterns) describe(pattern, *result.add_mt_list());
  if (score.fanXing) {
    describe(*score.fanXing, *result.mutable_fanxinginfo());
    for (std::size_t turned = 0; turned < score.fanXing->turnedCards.size() && !result.remain_cards().empty();
         ++turned) {
      result.mutable_remain_cards()->RemoveLast();
    }
  }
  result.set_base_tun(score.baseTun);
  result.set_total_tun(score.totalTun);
  result.set_total_fan(score.totalFan);
  result.set_total_mult(score.totalMult);
  charge(table_.room(), score, result);
  table_.onResult(result);
  close();
}

// Blood flow's patterns multiply the tun.
void Hand::reportBloodFlowWin() {
  const int seat = rules_.getWinSeat();
  const bool atStart = rules_.getIsTianHu();
  const bool onDiscard = !atStart && !rules_.getIsDrawCard();
  const KKResultType startType = seat == rules_.getFirst() ? KKResultType::kHeavenly : KKResultType::kEarthly;
  const WinSituation win{.hand = rules_.getPlayerHandCards(seat),
                         .laid = rules_.getPlayerEnterCardsInfo(seat),
                         .preHand = rules_.getPreHand(),
                         .preLaid = rules_.getPreEnter(),
                         .resultType = atStart ? startType : KKResultType::kOrdinary,
                         .seaBottom = rules_.getHeapCards().empty(),
                         .selfDraw = !onDiscard && seat == cardOwner_,
                         .fangPao = onDiscard,
                         .tiAtDeal = rules_.getBrightTi(seat),
                         .wildWin = rules_.getYZWangBa(),
                         .discards = rules_.getCurPlay()};
  const Scoring scoring = CardsUtil::getScoring(win, rules_.getRuleInfo());
  const int huXi = CardsUtil::getAccrualByHandCards(win.hand) + CardsUtil::getAccrualByEnterCards(win.laid);

  NTFGameResult result = resultFrame();
  // A hand that wins as dealt, before the bright card, was completed by no card: one of its own stands for it.
  if (result.curcard() == 0) result.set_curcard(standInForWinningCard(rules_.getPlayerCards(seat)));
  result.set_type(static_cast<int>(win.resultType));
  result.set_self_draw(win.selfDraw);
  result.set_accrual(huXi);
  addMelds(win.hand, kInHand, result);
  addMelds(win.laid, kOnTable, result);
  fill(result.mutable_hu_cards(), rules_.getHuCards());
  for (const KKREASONWINTYPE& pattern : scoring.patterns) describe(pattern, *result.add_mt_list());
  const int tun = std::max(CardsUtil::getTotalStoreCount(huXi, win.selfDraw, rules_.getPlayType()), 1);
  result.set_base_tun(std::max(CardsUtil::getStoreCount(huXi, rules_.getPlayType()), 1));
  result.set_total_tun(tun);
  result.set_total_fan(scoring.multiplier);
  result.set_total_mult(tun * result.total_fan());
  chargeBloodFlow(table_.room(), seats(), seat, onDiscard ? std::optional(cardOwner_) : std::nullopt, result);
  huCards_[seat].push_back(result.curcard());
  table_.onResult(result);
  atStart ? goOnFromDeal() : goOn();
}

// The next player draws once the win has been shown.
void Hand::goOn() {
  online_.goOnAfterWin(beforeWin_.first, beforeWin_.second);
  after(pace().deal, Phase::kBetweenMoves, &Hand::nextTurn);
}

// A win at the deal, on the bright card or before it: the deal goes on from where it was.
void Hand::goOnFromDeal() {
  const bool turnedUp = rules_.getBrightCard() != 0;
  online_.goOnAfterWin(beforeWin_.first, beforeWin_.second);
  brightOnTable_ = false;
  after(pace().deal, Phase::kBetweenMoves, turnedUp ? &Hand::layDealtTis : &Hand::showBrightCard);
}

void Hand::grantWin(int seat, const std::vector<KKREASONWINTYPE>& patterns) {
  if (!isBloodFlow()) freezeCards();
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
  chargeBloodFlow(table_.room(), seats(), seat, std::nullopt, result);
  if (!isBloodFlow()) {
    table_.onResult(result);
    return close();
  }
  huCards_[seat].push_back(result.curcard());
  table_.onResult(result);
}

void Hand::endDrawn() {
  if (phase_ == Phase::kClosing) return;
  NTFGameResult result = resultFrame();
  result.set_type(kNoWinner);
  result.set_win(-1);
  // Where the rules charge for the wild cards left in the hands.
  const HandScore score = this->score(ResultKind::kNoWinner);
  for (int seat = 0; seat < seats() && score.listsSeats(); ++seat) {
    result.mutable_player_list(seat)->set_score_chg(static_cast<int>(score.pointsOf(seat)));
  }
  table_.onResult(result);
  close();
}

// Blood flow's totals wait for the last win to be shown.
void Hand::close() { isBloodFlow() && winner() ? after(pace().deal, Phase::kClosing, &Hand::end) : end(); }

void Hand::end() {
  abandon();
  table_.onHandOver();
}

}  // namespace quorvel::standin
