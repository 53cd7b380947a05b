/*
 * Plays one hand as a chain of timed steps: the referee behind rules_ keeps the cards and judges
 * them, while this class sets the pace, asks the seats and tells them what happened. After the
 * deal and the bright card, nextTurn leads to a play or a draw, then through checkOptions and
 * offerOptions to decide, which carries out the best choice or lets the card go. phase_ says what
 * kind of answer is accepted, and choices_ holds the answers to the current offer.
 */
#include "standin/game/hand.h"

#include "standin/game/blood_flow_hand.h"
#include "standin/game/crook_hand.h"

#include "offline/referee/crook_referee.h"
#include "rules/hand_layout.h"
#include "rules/legality.h"

#include <algorithm>
#include <array>

namespace quorvel::standin {
namespace {

constexpr int kDefending = 2;
// The app takes a drawn wild card into the hand 1.7 s after the draw: its flight into play, then a pause.
constexpr double kWildCardIntoHand = 2.0;
enum DrawType { kBrightDraw = 0, kPlainDraw = 1 };

__OPTION__ passOf(int seat) { return {.seat = seat, .type = Option::kPass}; }

// The deck in the referee's order, from shares listed in playing order from the banker.
CardIds stackedDeck(const CardIds& listed, int banker, int seats, PLAYTYPE playType) {
  // With shares of 2, three seats and banker 1, the list a b c d e f becomes e f a b c d: the
  // banker in seat 1 gets a b. Cards after the shares keep their places. The list must hold at
  // least a full share for each seat.
  const auto share = static_cast<std::ptrdiff_t>(CardsUtil::getDealtCardCount(playType));
  CardIds deck = listed;
  for (int turn = 0; turn < seats; ++turn) {
    const auto from = listed.begin() + turn * share;
    std::copy(from, from + share, deck.begin() + ((banker + turn) % seats) * share);
  }
  return deck;
}

}  // namespace

CardIds listOf(const google::protobuf::RepeatedField<int>& field) { return {field.begin(), field.end()}; }

// The hand is a copy from which each card found is removed, so duplicates count: two equal cards
// are not held by a hand with only one.
bool holds(CardIds hand, const CardIds& cards) {
  return std::ranges::all_of(cards, [&](int card) { return CardsUtil::yzDeletOneCardId(card, hand); });
}

template <class Referee>
void OnlineRules<Referee>::exchange(int seat, const CardIds& given, const CardIds& received) {
  // Nothing here checks that the seat holds what it gives; the caller must have made sure of it.
  CardIds cards = this->getPlayerCards(seat);
  for (const int card : given) CardsUtil::yzDeletOneCardId(card, cards);
  cards.insert(cards.end(), received.begin(), received.end());
  this->player(seat).setHandsCards(CardsUtil::arrangeHand(cards, this->getPlayType()));
}

template <class Referee>
void OnlineRules<Referee>::goOnAfterWin(const Melds& hand, const Melds& laid) {
  auto& state = this->state_;
  // Taken before winSeat is cleared below, since the cards and the next turn both depend on it.
  const int winner = state.winSeat;
  CardIds cards;
  for (const CardsType& meld : hand) cards.insert(cards.end(), meld.cards.begin(), meld.cards.end());
  // A wild card that the winner drew was in its hand when it won; one that another seat drew was not.
  if (state.curCard == kWildCard && winner == state.turn) CardsUtil::yzDeletOneCardId(kWildCard, cards);
  this->player(winner).setHandsCards(CardsUtil::arrangeHand(cards, this->getPlayType()));
  this->player(winner).setEnterCardIds(laid);
  state.gameOver = state.wonAtStart = state.cardToHand = false;
  state.winSeat = Rules::kNoSeat;
  state.huCards.clear();
  this->clearQueues();
  // Before the bright card the banker is still to take it and play first.
  if (this->getBrightCard() == 0) return;
  state.firstPlay = false;
  // The turn goes to the seat after the winner, whoever brought the card: if seat 0 wins on seat
  // 2's card, seat 1 is next.
  state.turn = this->seatAfter(winner);
  this->check_.discarded = true;
  this->check_.tiOrPao = false;
}

// The members are defined in this source file, so each referee that is used elsewhere needs its
// instantiation here, or the program does not link.
template class OnlineRules<Rules>;
template class OnlineRules<RulesCrook>;

namespace {

using MakeHand = std::unique_ptr<Hand> (*)(Table&, const KKRULECONFIGE&, int, std::uint32_t);

template <class Kind>
std::unique_ptr<Hand> makeHand(Table& table, const KKRULECONFIGE& config, int banker, std::uint32_t seed) {
  return std::make_unique<Kind>(table, config, banker, seed);
}

// The kind of hand in which each rule set is played.
constexpr std::array<MakeHand, kPlayTypeCount> kHands{
    makeHand<Hand>, makeHand<Hand>, makeHand<Hand>,         makeHand<Hand>, makeHand<CrookHand>,
    makeHand<Hand>, makeHand<Hand>, makeHand<Hand>,         makeHand<Hand>, makeHand<Hand>,
    makeHand<Hand>, makeHand<Hand>, makeHand<BloodFlowHand>};

}  // namespace

std::unique_ptr<Hand> Hand::make(Table& table, const KKRULECONFIGE& config, int banker, std::uint32_t seed) {
  // The play type's number is the index into kHands, which must therefore keep the order of the
  // enum. A number past the end, or a negative one, which the cast makes huge, gets a plain Hand.
  const auto kind = static_cast<std::size_t>(config.playType);
  return (kind < kHands.size() ? kHands[kind] : makeHand<Hand>)(table, config, banker, seed);
}

// The referee must also be an OnlineMoves, or the cast to a reference throws std::bad_cast. rules_
// and online_ are two views of the one object that referee_ owns.
Hand::Hand(Table& table, const KKRULECONFIGE& config, int banker, std::uint32_t seed, std::unique_ptr<Rules> referee,
           OwnDeck ownDeck)
    : table_(table),
      referee_(std::move(referee)),
      rules_(*referee_),
      online_(dynamic_cast<OnlineMoves&>(*referee_)),
      random_(seed),
      choices_(table.seats()) {
  // Seeds, wild cards and deck are set before reset, so that it already finds them. The lambda
  // keeps this, so a hand must stay at its address. A deck made by ownDeck takes precedence over
  // the one in the options.
  rules_.setSeedSource([this] { return random_(); });
  if (CardsUtil::usesWildCards(config.playType)) rules_.setWildCards(table.room().wildCards);
  if (ownDeck) {
    rules_.setFixedDeck(ownDeck(table, config.playType, random_));
  } else if (!table.options().stackedDeck.empty()) {
    rules_.setFixedDeck(stackedDeck(table.options().stackedDeck, banker, table.seats(), config.playType));
  }
  rules_.reset(config.playType, banker);
  rules_.initMTInfo(config);
  online_.allowWinsOnDiscards();
}

void Hand::start() {
  for (int seat = 0; seat < seats(); ++seat) {
    NTFGameDeal deal;
    fill(deal.mutable_cards(), rules_.getPlayerCards(seat));
    deal.set_banker(at(rules_.getFirst()).id);
    deal.set_openconwin(table_.protectsStreak(at(seat)));
    at(seat).send(deal);
  }
  after(pace().deal, Phase::kBetweenMoves, &Hand::afterDeal);
}

// The phase changes at once and not when the step runs, so an answer that arrives during the pause
// is judged by the new phase. The step is called through a member pointer, which still reaches
// overrides: &Hand::nextTurn runs CrookHand's version in a crook hand.
void Hand::after(double seconds, Phase phase, void (Hand::*step)()) {
  phase_ = phase;
  timer_.set(seconds, [this, step] { (this->*step)(); });
}

void Hand::abandon() {
  timer_.cancel();
  phase_ = Phase::kOver;
}

// ---- Waiting for the seats ----

bool Hand::awaits(int seat) const {
  switch (phase_) {
    case Phase::kPlay:
      return seat == rules_.getTurn();
    case Phase::kOptions:
      return !choices_[seat];
    default:
      return false;
  }
}

void Hand::await(Phase phase) {
  phase_ = phase;
  armDeadline();
}

// One timer serves all the seats awaited. It allows the long time as soon as one of them is a
// person who plays in person, and otherwise only the computers' thinking time.
void Hand::armDeadline() {
  bool personDecides = false;
  for (int seat = 0; seat < seats(); ++seat) personDecides |= awaits(seat) && !at(seat).computer && !at(seat).trustee;
  timer_.set(personDecides ? pace().turn : pace().think, [this] { onDeadline(); });
}

void Hand::onTrusteeChanged(int seat) {
  // The wait is measured anew: it shortens when the last person hands over to the trustee, and a
  // person who takes over again gets a full turn.
  if (awaits(seat)) armDeadline();
}

void Hand::onDeadline() {
  // The late seats are listed before anything is done, because awaits changes as they act. The
  // people among them become trustees first, so that later waits for them are short.
  std::vector<int> late;
  for (int seat = 0; seat < seats(); ++seat) {
    if (awaits(seat)) late.push_back(seat);
  }
  for (const int seat : late) {
    if (!at(seat).computer && !at(seat).trustee) table_.setTrustee(at(seat), true);
  }
  for (const int seat : late) actFor(seat);
}

void Hand::actFor(int seat) {
  if (phase_ == Phase::kOptions) return choose(strongestOption(seat));
  play(seat, rules_.throwCardsAI(seat, {0, 1, 2}));
}

// Cards change hands only in blood flow.
void Hand::onSwitch(int seat, const REQGameSwitchCard& request) {
  if (request.type() == kSwitchConfirmed) return at(seat).reply<ACKGameSwitchCard>(kRefused);
  ACKGameSwitchCard reply;
  reply.set_type(request.type());
  at(seat).reply(0, "", reply);
}

// ---- Turns ----

void Hand::turnUpBrightCard() {
  if (const int seat = rules_.checkTianHu(); seat != Rules::kNoSeat) {
    // The cards are kept before the win is reported, because a hand that plays on after a win
    // needs them as they were.
    keepCardsOf(seat);
    return reportWin();
  }
  showBrightCard();
}

void Hand::showBrightCard() {
  rules_.onDealLigntCard();
  cardOwner_ = rules_.getFirst();
  const bool offered = rules_.checkSelectTianHu() != Rules::kNoSeat;
  keepCardsOf(rules_.getFirst());
  const bool won = rules_.checkBrightTianhu();
  // A win found by checkBrightTianhu overrides a mere offer. Otherwise an offered card stays on
  // the table until the seats have answered, and with no offer the banker takes it at once.
  brightOnTable_ = offered && !won;
  announceDraw(true, brightCardToHand(won));
  if (won) return after(2 * pace().move, Phase::kBetweenMoves, &Hand::reportWin);
  if (brightOnTable_) return after(pace().move, Phase::kCardOnTable, &Hand::offerOptions);
  rules_.takeBrightCard();
  after(2 * pace().move, Phase::kBetweenMoves, &Hand::layDealtTis);
}

void Hand::giveBrightCard() {
  // Cleared first, or the next card that nobody takes would hand out the bright card again.
  brightOnTable_ = false;
  rules_.clearQueues();
  rules_.takeBrightCard();
  NTFGameBright taken;
  taken.set_userid(at(cardOwner_).id);
  taken.set_cardid(rules_.getBrightCard());
  table_.broadcast(taken);
  after(pace().move, Phase::kBetweenMoves, &Hand::layDealtTis);
}

void Hand::layDealtTis() {
  const auto tis = rules_.onLightEnd();
  for (const auto& [seat, options] : tis) {
    for (const __OPTION__& ti : options) announce(ti, kSourceDeal);
  }
  after(tis.empty() ? 0 : pace().move, Phase::kBetweenMoves, &Hand::nextTurn);
}

void Hand::nextTurn() {
  // The referee may end the hand before another card is drawn. Otherwise a seat that cannot play
  // draws instead, and the token that demands a card goes only to one that can.
  if (rules_.getResult() != Rules::kGoesOn) return endDrawn();
  if (rules_.checkCanPlay() != TurnAction::kPlay) return draw();
  passToken(rules_.getTurn(), true);
  await(Phase::kPlay);
}

void Hand::draw() {
  if (rules_.onDraw() == 0) return endDrawn();
  table_.countMove();
  cardOwner_ = rules_.getTurn();
  cardShown_ = rules_.IsShowCard();
  // A wild card goes into the drawer's hand before anybody is asked about it. The turn's mark counts it, so the card
  // is shown first, and nobody is asked before the app has taken it into the hand.
  const bool wild = rules_.getCurCard() == kWildCard;
  if (wild) {
    rules_.takeWildCard();
    announceDraw(false, true);
    passToken(cardOwner_, false);
    return after(std::max(pace().move, kWildCardIntoHand), Phase::kCardOnTable, &Hand::checkOptions);
  }
  passToken(cardOwner_, false);
  announceDraw(false, false);
  after(pace().move, Phase::kCardOnTable, &Hand::checkOptions);
}

void Hand::onPlay(int seat, int card) {
  // A play that comes after the deadline has acted for the seat is refused, as the phase has moved
  // on. The reply goes out before play, so the client hears that its card was accepted before it
  // sees the card played.
  const bool allowed = phase_ == Phase::kPlay && awaits(seat) && holds(rules_.getPlayerUseCards(seat), {card});
  at(seat).reply<ACKGamePlay>(allowed ? 0 : kRefused);
  if (allowed) play(seat, card);
}

void Hand::play(int seat, int card) {
  // The card is not checked here: onPlay has done so for a person, and actFor brings the referee's
  // own pick. The messages are built one by one because the mark differs between viewers.
  rules_.onPlay(seat, card);
  table_.countMove();
  cardOwner_ = seat;
  cardShown_ = true;
  for (int viewer = 0; viewer < seats(); ++viewer) {
    NTFGamePlay played;
    played.set_userid(at(seat).id);
    played.set_cardid(card);
    played.set_mark(markOf(viewer));
    at(viewer).send(played);
  }
  after(pace().move, Phase::kCardOnTable, &Hand::checkOptions);
}

// ---- Options ----

void Hand::checkOptions() {
  // A new card is in play. Were this still set from the last meld, nobodyTakes would not discard
  // the card.
  cardMelded_ = false;
  rules_.clearQueues();
  rules_.checkOption();
  narrowOptions();
  if (const __OPTION__* automatic = rules_.findAutomaticOption()) return carryOut(*automatic);
  offerOptions();
}

// What the seat is asked about. A win on a discard is not: it must be taken.
std::vector<Option> Hand::buttonsOf(int seat) const {
  if (rules_.getIsFangPao()) return {};
  std::vector<Option> buttons;
  for (const __OPTION__& option : rules_.getAllQuene()[seat]) {
    // Ti and pao get no button. A seat that has only these gets an empty list, and offerOptions
    // then settles its choice through strongestOption.
    if (isHu(option.type) || option.type == Option::kPeng || option.type == Option::kEat)
      buttons.push_back(option.type);
  }
  if (!buttons.empty()) buttons.push_back(Option::kPass);
  return buttons;
}

// What a seat chooses when it plays for itself: the strongest option that it may take.
__OPTION__ Hand::strongestOption(int seat) const {
  const Options& queue = rules_.getAllQuene()[seat];
  const bool passesWins = winsNothing(seat);
  const auto chosen =
      std::ranges::find_if(queue, [&](const __OPTION__& option) { return !passesWins || !isHu(option.type); });
  if (chosen == queue.end()) return passOf(seat);
  __OPTION__ option = *chosen;
  if (option.type == Option::kEat) rules_.onAutoEatHelp(option);
  return option;
}

// Every person who is asked is waited for, also one who cannot prevail: an answer then never comes too late.
void Hand::offerOptions() {
  ++offerNumber_;
  for (int seat = 0; seat < seats(); ++seat) {
    const std::vector<Option> buttons = buttonsOf(seat);
    // A value means decided, an empty one still awaited. With a computer in seat 0, a person
    // without options in seat 1 and one who may peng in seat 2, only seat 2 is waited for.
    choices_[seat] = buttons.empty() || at(seat).computer ? std::optional(strongestOption(seat)) : std::nullopt;
    if (choices_[seat]) continue;
    NTFGameAllOption offer;
    offer.set_cardid(rules_.getCurCard());
    offer.set_seqid(offerNumber_);
    for (const Option button : buttons) offer.add_options(static_cast<int>(button));
    describeEatWays(seat, *offer.mutable_eat_list());
    passToken(seat, false);
    at(seat).send(offer);
  }
  // This must come before decide, whose next step sets its own phase and timer; in the other order
  // await would overwrite both.
  await(Phase::kOptions);
  if (undecided() == 0) decide();
}

std::optional<__OPTION__> Hand::offeredOption(int seat, const REQGameOption& request) const {
  const auto type = static_cast<Option>(request.type());
  if (type == Option::kPass) return passOf(seat);
  for (__OPTION__ option : rules_.getAllQuene()[seat]) {
    // Any request for a hu matches whatever kind of hu is in the queue. For an eat the client's
    // cards replace those in a copy of the option, and the referee judges them; a request that
    // fits nothing offered yields no option and is refused.
    if (option.type != type && !(isHu(type) && isHu(option.type))) continue;
    if (type != Option::kEat) return option;
    option.cards = listOf(request.ocardids());
    option.compare1 = listOf(request.ocomfirids());
    option.compare2 = listOf(request.ocomsecids());
    if (rules_.isLegalEat(option)) return option;
  }
  return std::nullopt;
}

void Hand::onOption(int seat, const REQGameOption& request) {
  // A second answer to an offer, such as the client's automatic pass, does no harm.
  if (phase_ != Phase::kOptions || !awaits(seat) || request.seqid() != offerNumber_) {
    return at(seat).reply<ACKGameOption>();
  }
  const auto option = offeredOption(seat, request);
  if (!option) return at(seat).reply<ACKGameOption>(kRefused);
  ACKGameOption reply;
  // Worked out before choose, while this seat still counts as undecided: 2 undecided means that
  // another seat is awaited, 1 that this answer settles the offer.
  reply.set_wait(option->type != Option::kPass && undecided() > 1);
  at(seat).reply(0, "", reply);
  choose(*option);
}

void Hand::choose(const __OPTION__& option) {
  // Whoever declines a hu still has to pao.
  const __OPTION__* pao = option.type == Option::kPass ? rules_.findOption(option.seat, Option::kPao) : nullptr;
  choices_[option.seat] = pao ? *pao : option;
  if (undecided() == 0) decide();
}

void Hand::decide() {
  __OPTION__ best = *choices_[0];
  for (const auto& choice : choices_) {
    // Each choice must be set by now. On a tie the earlier seat stays, as only a greater one
    // replaces it.
    if (rules_.compare(*choice, best) > 0) best = *choice;
    // A pass counts as declining only if the seat had something to decline. It is recorded before
    // the next step, which may clear the queues that this test reads.
    const bool declined = choice->type == Option::kPass && !rules_.getAllQuene()[choice->seat].empty();
    if (declined && passForfeits()) rules_.onPass(choice->seat);
  }
  best.type == Option::kPass ? nobodyTakes() : carryOut(best);
}

// The option is taken by value because checkOptions passes one out of the referee's own queue,
// which may change while it is carried out, and announce still needs it afterwards.
void Hand::carryOut(__OPTION__ option) {
  if (isHu(option.type)) return win(option);
  complete(option);
  rules_.carryOut(option);
  table_.countMove();
  // A four tells whether it was made of the hand or of a meld that lay on the table.
  const bool isFour = option.type == Option::kTi || option.type == Option::kPao || option.type == Option::kSleek;
  announce(option, isFour ? option.show : 0);
  cardMelded_ = true;
  // A hu that the meld has opened is offered directly and not through checkOptions, which would
  // reset cardMelded_. If it is declined, nobodyTakes then knows that no card is left to discard.
  after(pace().move, Phase::kBetweenMoves, rules_.hasHuOption(option.seat) ? &Hand::offerOptions : &Hand::nextTurn);
}

void Hand::nobodyTakes() {
  if (brightOnTable_) return giveBrightCard();
  // A wild card stays with its drawer, a melded card is already gone, and any other becomes a
  // discard of the seat that brought it.
  if (rules_.getCurCard() == kWildCard) {
    rules_.cardToHanOption();
  } else if (!cardMelded_) {
    rules_.onNoOption();
    rules_.setIsTiOrPao(false);
    NTFGameDiscard discard;
    discard.set_userid(at(cardOwner_).id);
    discard.set_cardid(rules_.getCurCard());
    table_.broadcast(discard);
  }
  rules_.clearQueues();
  after(pace().move / 2, Phase::kBetweenMoves, &Hand::nextTurn);
}

// ---- Telling the players ----

void Hand::passToken(int seat, bool mustPlay) const {
  for (int viewer = 0; viewer < seats(); ++viewer) {
    NTFGameToken token;
    token.set_token(at(seat).id);
    token.set_bthrow(mustPlay);
    token.set_mark(markOf(viewer));
    at(viewer).send(token);
  }
}

void Hand::announceDraw(bool bright, bool toHand) const {
  for (int viewer = 0; viewer < seats(); ++viewer) {
    NTFGameDraw drawn;
    drawn.set_type(bright ? kBrightDraw : kPlainDraw);
    drawn.set_userid(at(cardOwner_).id);
    drawn.set_cardid(rules_.getCurCard());
    drawn.set_show(cardIsShownTo(viewer));
    drawn.set_remain_cards(static_cast<int>(rules_.getHeapCards().size()));
    drawn.set_tohand(toHand);
    at(viewer).send(drawn);
  }
}

void Hand::announce(const __OPTION__& option, int tag) const {
  const User& user = at(option.seat);
  NTFGameOption taken;
  taken.set_type(static_cast<int>(option.type));
  taken.set_userid(user.id);
  taken.set_cardid(option.card);
  fill(taken.mutable_ocardids(), option.cards);
  fill(taken.mutable_ocomfirids(), option.compare1);
  fill(taken.mutable_ocomsecids(), option.compare2);
  taken.set_seqid(offerNumber_);
  taken.set_tag(tag);
  taken.set_origin(at(cardOwner_).id);
  table_.broadcast(taken);
  // A win stops here, since its score comes with the result. For other options the hu-xi is sent
  // viewer by viewer, as accrualOf depends on who looks.
  if (isHu(option.type)) return;

  for (int viewer = 0; viewer < seats(); ++viewer) {
    NTFAccrualChange accrual;
    accrual.set_userid(user.id);
    accrual.set_total(accrualOf(option.seat, viewer));
    accrual.set_accumulate(table_.seriesHuXi(option.seat));
    at(viewer).send(accrual);
  }
  // Only the seat itself is told that it is defending.
  if (!rules_.getPlayer(option.seat).getDefend()) return;
  NTFUserNotPlayReason defending;
  defending.set_userid(user.id);
  defending.set_type(kDefending);
  user.send(defending);
}

}  // namespace quorvel::standin
