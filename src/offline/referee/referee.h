#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "offline/referee/history.h"
#include "offline/referee/player_cards.h"
#include "rules/rule_info.h"
#include "rules/win.h"

namespace quorvel {

// What the seat whose turn it is does next. Everything but kOver and kPlay means that it draws, and tells why.
enum class TurnAction {
  kOver = -1,
  kPlay = 0,
  kDrawAfterSkippedPlay = 1,
  kDrawAfterDefender = 2,
  kDrawAfterSecondFour = 3,
  kDraw = 4,
  kDrawAfterSleek = 5,
};

// A ti, wei or crook is made without asking the player.
constexpr bool isAutomatic(Option type) {
  return type == Option::kTi || type == Option::kWei || type == Option::kChouWei || type == Option::kCrook;
}

// The referee of one hand. It holds all the cards, tells what each seat may do and carries out what is decided. It has
// no timer and raises no events; whoever drives it goes round like this:
//
//   reset, checkTianHu, onDealLigntCard, checkSelectTianHu, checkBrightTianhu, takeBrightCard, onLightEnd; then
//   checkCanPlay -> onPlay or onDraw -> checkOption -> doQuenePush -> prevails -> carryOut, or onNoOption -> getResult
//
// Seats count from 0 in turn order. A move of a seat that does not exist does nothing.
class Rules {
 public:
  using SeedSource = std::function<std::uint64_t()>;

  static constexpr int kNoSeat = -1;
  // The answers of getResult that are no seat.
  static constexpr int kGoesOn = -1;
  static constexpr int kNoWinner = -2;

  explicit Rules(PLAYTYPE playType = PLAYTYPE::kChangde);
  virtual ~Rules();

  // Each shuffle asks for one seed; by default it is the time of day.
  void setSeedSource(SeedSource source) { seedSource_ = std::move(source); }
  // The next hand is dealt from these cards in this order: a share for each seat, the bright card, the stock. That deal
  // throws std::invalid_argument if they are not the rule set's deck.
  void setFixedDeck(CardIds deck) { fixedDeck_ = std::move(deck); }
  // The unshuffled cards of a rule set.
  static CardIds deckOf(PLAYTYPE playType);
  // From the next deal on, the deck holds so many wild cards, as blood flow's is online.
  void setWildCards(int count) { wildCards_ = count; }

  // Deals a new hand. A banker who is no seat is chosen by chance.
  void reset(PLAYTYPE playType, int banker);
  // Replaces the built-in configuration until the next hand.
  void initMTInfo(const KKRULECONFIGE& config) { ruleInfo_.setRuleInfo(config); }
  void setIsCanTianHu(bool allowed) { state_.canTianHu = allowed; }
  void setIsCanDiHu(bool allowed) { state_.canDiHu = allowed; }

  // The start of a hand.

  // Ends the hand if a dealt hand must win at once; the winner or kNoSeat.
  virtual int checkTianHu();
  // Turns up the banker's extra card; -1 if there is none.
  int onDealLigntCard();
  // Offers a hu on the bright card to every seat that it completes; the last such seat or kNoSeat.
  int checkSelectTianHu();
  // Ends the hand if the banker must win with the bright card.
  bool checkBrightTianhu();
  void takeBrightCard();
  // Lays down every ti of the dealt hands, and returns them by seat.
  std::map<int, Options> onLightEnd();

  // The turn.

  // Moves the turn on where a seat is passed over, so ask once for each turn.
  virtual TurnAction checkCanPlay();
  // The turn seat's next card, which goes into no hand; 0 if the stock is empty.
  int onDraw();
  // A drawn wild card goes into the drawer's hand before the options are checked.
  void takeWildCard();
  // Whether the other seats see the drawn card.
  bool IsShowCard() const;
  // The card, or -1 if there is no such seat.
  int onPlay(int seat, int card);
  // What a computer seat plays. It sees the hands of the seats that are not `computerSeats`, and helps the weak ones.
  virtual int throwCardsAI(int seat, const std::vector<int>& computerSeats) const;

  // The options on the card in play.

  // Adds each seat's options to its queue. Both kinds of queue should be empty before.
  virtual void checkOption();
  // For each seat, its options from the strongest to the weakest.
  const std::vector<Options>& getAllQuene() const { return state_.seatQueues; }
  int countAllQuene() const;
  // The seat's first option of a type, if it has one.
  const __OPTION__* findOption(int seat, Option type) const;
  bool hasHuOption(int seat) const;
  // The options that the seats have chosen.
  const Options& getQuene() const { return state_.decisions; }
  void doQuenePush(const __OPTION__& option);
  void doQueneClear() { state_.decisions.clear(); }
  void doAllQueneClear();
  void doQueneClearBySeat(int seat);
  void clearQueues();
  bool deletQueneOption(const __OPTION__& option);
  bool deletAllQueneOption(const __OPTION__& option);
  // Fills in the first way to eat the card in play, with its compare groups.
  virtual void onAutoEatHelp(__OPTION__& option) const;
  // Whether the cards and compare groups of a player's eat are one of the ways open to the seat.
  virtual bool isLegalEat(const __OPTION__& option) const;

  // Which option prevails.

  virtual int getPriLevel(const __OPTION__& option) const;
  // 1 if a prevails, -1 if b does, else 0. Of equals, the seat that comes first from the turn seat on prevails.
  int compare(const __OPTION__& a, const __OPTION__& b) const;
  // Nothing chosen prevails over the option; nothing still open to another seat does.
  bool checkPri(const __OPTION__& option) const;
  bool checkAllQueuePri(const __OPTION__& option) const;
  // A seat before this one may still hu.
  bool isFindOtherHuOption(int seat) const;
  bool isFindOtherOption(int seat) const;
  bool isFindHuOption(int seat, bool includeSeat) const;
  // Another seat still has an option that goes before this seat's eat.
  bool isFindEatOption(int seat) const;
  // Whether a chosen option may be carried out now, rather than lose or wait for another seat's answer.
  virtual bool prevails(const __OPTION__& option) const;
  // The option that nobody is asked about: a ti, wei or crook, or a pao on a card that no seat can win with.
  const __OPTION__* findAutomaticOption() const;

  // The moves. Only carryOut gives the turn to the seat.

  void onPeng(int seat, int card);
  void onWei(int seat, int card);
  // These return where the four came from, kSourceHand or kSourceLaid.
  int onTi(int seat, int card);
  int onPao(int seat, int card);
  virtual void onEat(const __OPTION__& option);
  void onPass(int seat);
  // Ends the hand with this winner, whose cards become the winning grouping.
  virtual void onHu(int seat, int card);
  // Nobody takes the card, and it goes to the discards.
  void onNoOption();
  // Nobody wins on a drawn wild card, and the drawer plays next.
  void cardToHanOption();
  // Makes the meld or the hu that an option names, gives its seat the turn after a meld, and empties the queues. Only
  // a hu that the seat may still declare after its own ti, wei or crook stays on offer.
  void carryOut(const __OPTION__& option);

  // The end.

  // The winner, kGoesOn or kNoWinner.
  int getResult() const;
  // The cards turned up for the winner.
  __KKFANXINGDATA__ getFanXingData() const;

  // The cards. A seat that does not exist has none.

  const PlayerCardsInfo& getPlayer(int seat) const;
  CardIds getPlayerCards(int seat) const { return getPlayer(seat).getHandsCardIds(); }
  const Melds& getPlayerHandCards(int seat) const { return getPlayer(seat).getPlayerHandCards(); }
  const Melds& getPlayerEnterCardsInfo(int seat) const { return getPlayer(seat).getPlayerEnterCards(); }
  CardIds getPlayerUseCards(int seat) const { return getPlayer(seat).getPlayerUseCards(); }
  bool getBrightTi(int seat) const { return getPlayer(seat).getBrightTi(); }
  bool getCanEntry(int seat) const { return getPlayer(seat).getCanEntry(); }
  // The stock; the next card to be drawn is the last.
  const CardIds& getHeapCards() const { return state_.heap; }
  int getCurCard() const { return state_.curCard; }
  int getBrightCard() const { return state_.history.brightCard; }
  const KKHISTORY& getHistory() const { return state_.history; }

  // The rules in force.

  PLAYTYPE getPlayType() const { return getRuleInfo().playType; }
  const KKRULECONFIGE& getRuleInfo() const { return ruleInfo_.getRuleInfo(); }
  int getPlayerNum() const { return static_cast<int>(players_.size()); }
  int getPerPlayerCards() const { return CardsUtil::getDealtCardCount(getPlayType()); }
  // Whether a played card can be won on. Wherever it can, it must.
  bool getCanFangPao() const { return state_.canFangPao; }
  bool getPaoMustHu() const { return state_.canFangPao; }
  KKFanXingType getFanXingType() const;

  // The state of play.

  // The banker.
  int getFirst() const { return state_.history.banker; }
  int getTurn() const { return state_.turn; }
  void setTurn(int seat);
  // The seat that drew or played the card in play, as long as the turn has not been given away.
  int getLastDrawOrPlay() const { return state_.isDrawCard ? state_.turn : seatAfter(state_.turn, -1); }
  bool getIsDrawCard() const { return state_.isDrawCard; }
  int getCurDraw() const { return state_.drawCount; }
  int getCurPlay() const { return state_.playCount; }
  int getSeqId() const { return state_.seqId; }
  // True until the first turn has been decided.
  bool getFisrtPlay() const { return state_.firstPlay; }
  // A ti, pao or sleek is on offer or has just been made.
  bool getIsTiOrPao() const { return check_.tiOrPao; }
  void setIsTiOrPao(bool pending) { check_.tiOrPao = pending; }
  // A forced hu has been chosen for a seat.
  bool getIsFangPao() const { return check_.forcedHu; }
  // A hu at the start of the hand is on offer, or has been made.
  bool getSelectTianHu() const { return check_.selectTianHu; }

  // The win.

  bool getIsGameOver() const { return state_.gameOver; }
  // Whether it came at the start of the hand.
  bool getIsTianHu() const { return state_.wonAtStart; }
  int getWinSeat() const { return state_.winSeat; }
  // The meld that the winning card completed.
  const CardIds& getHuCards() const { return state_.huCards; }
  const Melds& getPreHand() const { return state_.preHand; }
  const Melds& getPreEnter() const { return state_.preLaid; }
  KKWangbaHuType getYZWangBa() const { return state_.wildWin; }

 protected:
  static constexpr int kMaxSeats = 4;

  // What lasts for one hand.
  struct HandState {
    CardIds heap;
    int turn = 0;
    int curCard = 0;
    bool isDrawCard = false;
    int drawCount = 0;
    int playCount = 0;
    int seqId = 0;
    bool firstPlay = false;
    bool cardToHand = false;
    bool canFangPao = false;
    bool canTianHu = true;
    bool canDiHu = true;
    CardIds untouchableCards;  // those of a wei, where playing one forfeits peng and chi
    std::vector<Options> seatQueues;
    Options decisions;
    KKHISTORY history;

    bool gameOver = false;
    bool wonAtStart = false;
    int winSeat = kNoSeat;
    CardIds huCards;
    Melds preHand;
    Melds preLaid;
    KKWangbaHuType wildWin = KKWangbaHuType::kNone;
  };

  // What lasts from the check of one card to that of the next.
  struct CheckState {
    std::array<EnterType, kMaxSeats> entries{EnterType::kPlain, EnterType::kPlain, EnterType::kPlain,
                                             EnterType::kPlain};
    bool tiOrPao = false;
    int fourSource = kSourceHand;
    bool discarded = false;
    bool forcedHu = false;
    bool selectTianHu = false;
    bool bankerCanHu = false;
    bool pairHu = false;
    KKCUROPTION record;
  };

  virtual std::unique_ptr<PlayerCardsInfo> makePlayer(PLAYTYPE playType) const;
  // The meld of an option other than a hu.
  virtual void makeMeld(const __OPTION__& option);
  void init(PLAYTYPE playType);

  bool hasSeat(int seat) const { return seat >= 0 && seat < getPlayerNum(); }
  int seatAfter(int seat, int steps = 1) const { return (seat + steps + getPlayerNum()) % getPlayerNum(); }
  // All seats, from the turn seat on.
  std::vector<int> seatsInTurn() const;
  PlayerCardsInfo& player(int seat) { return *players_[seat]; }
  void onTurn() { state_.turn = seatAfter(state_.turn); }
  TurnAction passOverDefender();

  void beginCheck();
  void recordCheck();
  // Adds an option on the card in play to the seat's queue.
  void offer(int seat, Option type, int copies = 0, int source = 0);
  // The drawer and the next seat, or the seat after the player.
  std::vector<int> seatsThatMayEat() const;
  bool mayPeng(int seat) const;
  void recordMove(int seat, int card, Option type, int copies = 0);

  void endHand(int winner, bool atStart);
  // Keeps the winner's cards as they were, and replaces them with the winning grouping.
  void adoptWin(int seat, WinResult win, Melds preLaid);
  void recordHu(int seat, int card);

  HandState state_;
  CheckState check_;

 private:
  void deal(const CardIds& deck);
  void turnUpCard();
  bool needConCanPlay() const;
  TurnAction playIfAble();

  void checkCanTi();
  void checkCanWei();
  void checkCanHu();
  void checkCanPao();
  void checkCanPeng();
  void checkCanEat();
  void offerFour(int seat, Option type, int source);
  EnterType paoEntry(int seat) const;
  void canPao();
  void canPeng();
  bool canPengOrEat() const;
  bool hasForfeited(int seat) const;
  bool canEat(int seat) const;
  WinResult testWin(int seat, int card, bool ownCard, bool bankerAtStart) const;
  bool otherSeatHas(int seat, bool (*accepts)(Option)) const;

  RuleInfo ruleInfo_;
  std::vector<std::unique_ptr<PlayerCardsInfo>> players_;
  SeedSource seedSource_;
  CardIds fixedDeck_;
  std::optional<int> wildCards_;
  int wildCardsDealt_ = 0;
};

}  // namespace quorvel
