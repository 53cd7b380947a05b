// The end of a hand, and what a win is worth in points.

#include "rules/scoring.h"
#include "rules/win.h"
#include "standin/game/hand.h"

namespace quorvel::standin {
namespace {

constexpr int kWonOnDiscard = 3;  // NTFGameOption::tag
constexpr int kFanXingPattern = 214;
constexpr int kHuAnimationSeconds = 2;
enum MeldPlace { kInHand = 0, kOnTable = 1 };

void addMelds(const Melds& melds, MeldPlace place, NTFGameResult& result) {
  for (const CardsType& meld : melds) {
    CardInfo& info = *result.add_card_list();
    describe(meld, info);
    info.set_classify(place);
  }
}

// Turns up the bonus card, and returns the tun that it adds.
int addFanXing(const Rules& rules, NTFGameResult& result) {
  const int winner = rules.getWinSeat();
  __KKFANXINGDATA__ turned = rules.getFanXingData();
  const int tun = CardsUtil::yzGetTunNum(turned, rules.getPlayerHandCards(winner),
                                         rules.getPlayerEnterCardsInfo(winner), {}, false);
  FanXingInfo& info = *result.mutable_fanxinginfo();
  info.set_type(static_cast<int>(turned.mode));
  fill(info.mutable_all_cards(), turned.turnedCards);
  for (const KKFANXINGCARD& hit : turned.hits) {
    FanXingItem& item = *info.add_fanxing_cards();
    item.set_cardid(hit.card);
    item.set_addtun(hit.count);
  }
  describe({.id = kFanXingPattern, .value = tun, .name = "翻醒"}, *result.add_mt_list());
  if (!result.remain_cards().empty()) result.mutable_remain_cards()->RemoveLast();
  return tun;
}

// Each loser pays the multiple; whoever played the winning card pays for both.
void charge(const GameRoom& room, int seats, int winner, std::optional<int> discarder, NTFGameResult& result) {
  const bool capped = room.maxMultiple > 0 && result.total_mult() > room.maxMultiple;
  if (capped) result.set_total_mult(room.maxMultiple);
  const int pot = result.total_mult() * (seats - 1);
  for (int seat = 0; seat < seats; ++seat) {
    ResultPlayerInfo& row = *result.mutable_player_list(seat);
    row.set_limit(capped);
    row.set_fangpao(seat == discarder);
    row.set_score_chg(seat == winner ? pot : !discarder ? -result.total_mult() : seat == discarder ? -pot : 0);
  }
  result.set_win(result.player_list(winner).userid());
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

void Hand::win(const __OPTION__& hu) {
  if (isBloodFlow()) {
    beforeWin_ = {rules_.getPlayerHandCards(hu.seat), rules_.getPlayerEnterCardsInfo(hu.seat)};
  } else {
    freezeCards();
  }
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

void Hand::reportWin() {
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
                         .discards = rules_.getCurPlay()};
  const Scoring scoring = CardsUtil::getScoring(win, rules_.getRuleInfo());
  const int huXi = CardsUtil::getAccrualByHandCards(win.hand) + CardsUtil::getAccrualByEnterCards(win.laid);

  NTFGameResult result = resultFrame();
  result.set_type(static_cast<int>(win.resultType));
  result.set_self_draw(win.selfDraw);
  result.set_accrual(huXi);
  addMelds(win.hand, kInHand, result);
  addMelds(win.laid, kOnTable, result);
  fill(result.mutable_hu_cards(), rules_.getHuCards());
  for (const KKREASONWINTYPE& pattern : scoring.patterns) describe(pattern, *result.add_mt_list());

  // Blood flow's patterns multiply the tun; Quorvel's add to them.
  int tun = std::max(CardsUtil::getTotalStoreCount(huXi, win.selfDraw, rules_.getPlayType()), 1);
  if (!isBloodFlow()) tun += (scoring.patterns.empty() ? 0 : scoring.multiplier) + addFanXing(rules_, result);
  result.set_base_tun(std::max(CardsUtil::getStoreCount(huXi, rules_.getPlayType()), 1));
  result.set_total_tun(tun);
  result.set_total_fan(isBloodFlow() ? scoring.multiplier : 1);
  result.set_total_mult(tun * result.total_fan());
  charge(table_.room(), seats(), seat, onDiscard ? std::optional(cardOwner_) : std::nullopt, result);

  if (!isBloodFlow()) {
    table_.onResult(result);
    return close();
  }
  huCards_[seat].push_back(result.curcard());
  table_.onResult(result);
  // A win at the deal has no hand to go on from.
  atStart ? close() : goOn();
}

// The next player draws once the win has been shown.
void Hand::goOn() {
  online_.goOnAfterWin(beforeWin_.first, beforeWin_.second);
  after(pace().deal, Phase::kBetweenMoves, &Hand::nextTurn);
}

void Hand::grantWin(int seat, const std::vector<KKREASONWINTYPE>& patterns) {
  if (!isBloodFlow()) freezeCards();
  NTFGameResult result = resultFrame();
  if (result.curcard() == 0) result.set_curcard(rules_.getPlayerCards(seat).front());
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
  charge(table_.room(), seats(), seat, std::nullopt, result);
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
