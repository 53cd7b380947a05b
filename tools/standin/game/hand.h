#pragma once

#include "offline/referee/hand_score.h"
#include "offline/referee/referee.h"
#include "standin/game/table.h"

namespace quorvel::standin {

// What a hand online adds to the referee of a rule set: wins on discards, and blood flow's exchange and its play after
// a win.
class OnlineMoves {
 public:
  virtual ~OnlineMoves() = default;

  virtual void allowWinsOnDiscards() = 0;
  virtual void exchange(int seat, const CardIds& given, const CardIds& received) = 0;
  // Blood flow goes on after a win: the winner keeps the cards that it held before it and the winning card is set
  // aside. The seat after the winner draws next, but for a win before the bright card, after which the deal goes on.
  virtual void goOnAfterWin(const Melds& hand, const Melds& laid) = 0;
};

template <class Referee>
class OnlineRules : public Referee, public OnlineMoves {
 public:
  void allowWinsOnDiscards() override { this->state_.canFangPao = true; }
  void exchange(int seat, const CardIds& given, const CardIds& received) override;
  void goOnAfterWin(const Melds& hand, const Melds& laid) override;
};

// One hand, from the deal to the result. The referee decides; this gives the hand its pace, asks the people, plays for
// the others, and tells the table's players of every change in the very step that makes it. So a client that rejoins
// between any two steps is given the truth.
class Hand {
 public:
  static constexpr int kNoWinner = -1;  // NTFGameResult::type

  // A deck that a kind of hand stacks for itself, from the table and the hand's random numbers.
  using OwnDeck = CardIds (*)(const Table& table, PLAYTYPE playType, std::mt19937& random);

  // Of the kind that the rule set is played with.
  static std::unique_ptr<Hand> make(Table& table, const KKRULECONFIGE& config, int banker, std::uint32_t seed);
  Hand(Table& table, const KKRULECONFIGE& config, int banker, std::uint32_t seed,
       std::unique_ptr<Rules> referee = std::make_unique<OnlineRules<Rules>>(), OwnDeck ownDeck = nullptr);
  virtual ~Hand() = default;

  void start();
  void advance(double seconds) { timer_.advance(seconds); }
  bool isOver() const { return phase_ == Phase::kOver; }
  std::optional<int> winner() const;
  void abandon();

  // Only a blood-flow hand changes cards: any other refuses a confirmed change.
  virtual void onSwitch(int seat, const REQGameSwitchCard& request);
  void onPlay(int seat, int card);
  void onOption(int seat, const REQGameOption& request);
  void onTrusteeChanged(int seat);

  // hand_result.cpp
  void grantWin(int seat, const std::vector<KKREASONWINTYPE>& patterns);
  void endDrawn();

  // hand_state.cpp
  NTFReconnInfo stateFor(int seat) const;
  TableState::Seat cardsOf(int seat, int viewer) const;
  void describeTurn(int seat, TableState& state) const;

 protected:
  enum class Phase { kBetweenMoves, kSwitch, kPlay, kCardOnTable, kOptions, kClosing, kOver };
  static constexpr int kSwitchConfirmed = 2;  // REQGameSwitchCard::type

  User& at(int seat) const { return table_.at(seat); }
  const GamePace& pace() const { return table_.pace(); }
  void after(double seconds, Phase phase, void (Hand::*step)());

  // Waiting for the seats
  virtual bool awaits(int seat) const;
  void await(Phase phase);
  void armDeadline();
  void onDeadline();
  virtual void actFor(int seat);

  // What follows the deal once it has been shown.
  virtual void afterDeal() { turnUpBrightCard(); }
  virtual void turnUpBrightCard();
  void showBrightCard();
  // Whether the bright card, turned up as `won` tells, goes into the banker's hand.
  virtual bool brightCardToHand(bool /*won*/) const { return !brightOnTable_; }
  void giveBrightCard();
  void layDealtTis();
  virtual void nextTurn();
  void draw();
  void play(int seat, int card);

  void checkOptions();
  // Takes from the referee's offers what this kind of hand does not offer.
  virtual void narrowOptions() {}
  void offerOptions();
  virtual std::vector<Option> buttonsOf(int seat) const;
  // Fills in what the referee leaves open in an option that is about to be carried out.
  virtual void complete(__OPTION__& /*option*/) const {}
  // The ways to eat that an offer, or the state of a rejoin, tells beside the buttons, where the rule set names them.
  virtual void describeEatWays(int /*seat*/, google::protobuf::RepeatedPtrField<CardInfo>& /*ways*/) const {}
  __OPTION__ strongestOption(int seat) const;
  // Whether the seat, playing for itself, lets every win go.
  virtual bool winsNothing(int /*seat*/) const { return false; }
  std::optional<__OPTION__> offeredOption(int seat, const REQGameOption& request) const;
  auto undecided() const { return std::count(choices_.begin(), choices_.end(), std::nullopt); }
  void choose(const __OPTION__& option);
  void decide();
  void carryOut(__OPTION__ option);
  virtual void nobodyTakes();
  // Whether a seat that lets the card go gives up taking it later.
  virtual bool passForfeits() const { return !brightOnTable_; }

  void passToken(int seat, bool mustPlay) const;
  void announceDraw(bool bright, bool toHand) const;
  void announce(const __OPTION__& option, int tag) const;
  int accrualOf(int seat, int viewer) const;
  bool cardIsShownTo(int seat) const { return seat == cardOwner_ || cardShown_; }
  std::string markOf(int seat) const { return CardsUtil::getMark(rules_.getPlayerCards(seat)); }

  // hand_result.cpp
  // What the hand is worth, as the rules of its kind score it.
  virtual HandScore score(ResultKind kind) const;
  // Keeps the cards as they lie when the hand is won, for the result to show.
  virtual void freezeCards();
  void win(const __OPTION__& hu);
  virtual void reportWin();
  // What follows a win that a test grants.
  virtual void settleGrantedWin(int seat, const NTFGameResult& result);
  // The seat is about to win: what it holds before the referee regroups its cards.
  virtual void keepCardsOf(int /*seat*/) {}
  // What this kind of hand adds to a seat's part of the state that a rejoin is given.
  virtual void describeSeat(int /*seat*/, int /*viewer*/, GamePlayerInfo& /*info*/) const {}
  NTFGameResult resultFrame() const;
  virtual void close();
  void end();

  Table& table_;
  std::unique_ptr<Rules> referee_;
  Rules& rules_;
  OnlineMoves& online_;
  std::mt19937 random_;
  Timer timer_;
  Phase phase_ = Phase::kBetweenMoves;

  int seats() const { return table_.seats(); }

  int cardOwner_ = 0;  // who drew or played the card in play
  bool cardShown_ = true;
  bool brightOnTable_ = false;
  bool cardMelded_ = false;  // in a ti or wei, after which only a hu is left to declare
  int offerNumber_ = 0;
  std::vector<std::optional<__OPTION__>> choices_;

  std::optional<std::vector<TableState::Seat>> lastCards_;  // as they lay before the referee regrouped a win
};

CardIds listOf(const google::protobuf::RepeatedField<int>& field);
// Whether the hand holds all of the cards.
bool holds(CardIds hand, const CardIds& cards);

// The parts of a result (hand_result.cpp).
enum MeldPlace { kInHand = 0, kOnTable = 1 };
void addMelds(const Melds& melds, MeldPlace place, NTFGameResult& result);
// Each loser pays the multiple; whoever played the winning card pays for both.
void chargeEachLoser(const GameRoom& room, int seats, int winner, std::optional<int> discarder, NTFGameResult& result);
// The first card of a hand that is not a wild card, which names no card of its own.
int standInForWinningCard(const CardIds& cards);

}  // namespace quorvel::standin
