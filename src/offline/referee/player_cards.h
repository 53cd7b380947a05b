#pragma once

#include "rules/meld.h"

namespace quorvel {

// What a seat gives up by letting a card go.
enum class PassKind { kNothing = -1, kPengAndEat = 0, kPeng = 1 };

// The cards of one seat in one hand. It carries out the moves that the referee has decided, and asks no questions.
class PlayerCardsInfo {
 public:
  explicit PlayerCardsInfo(PLAYTYPE playType) : playType_(playType) {}
  virtual ~PlayerCardsInfo() = default;

  const Melds& getPlayerHandCards() const { return hand_; }
  const Melds& getPlayerEnterCards() const { return laid_; }
  CardIds getHandsCardIds() const;
  // The cards that the seat may play.
  virtual CardIds getPlayerUseCards() const;
  // What the seat played or passed; a wei of such a card is a chou-wei.
  const CardIds& getBadCardIds() const { return bad_; }
  const CardIds& getEatBadCardIds() const { return eatBad_; }
  const CardIds& getPengBadCardIds() const { return pengBad_; }
  // What the seat drew or played and nobody took.
  const CardIds& getDiscardIds() const { return discards_; }
  int getTiPaoCount() const { return tiPaoCount_; }

  // A defending seat holds nothing that it may play.
  bool getDefend() const { return defend_; }
  // Whether the turn has passed over the defending seat once.
  bool getFirstDefend() const { return firstDefend_; }
  void setFirstDefend(bool passedOver) { firstDefend_ = passedOver; }
  // False once the seat has forfeited peng and chi.
  bool getCanEntry() const { return canEntry_; }
  void setCanEntry(bool canEntry) { canEntry_ = canEntry; }
  // Whether the seat laid a ti from its dealt hand.
  bool getBrightTi() const { return dealtTis_ > 0; }
  // Each dealt ti beyond the first leaves the hand a card short, which a meld without a play makes good.
  bool getEnterNotPlay() const { return dealtTis_ - skippedPlays_ > 1; }
  void skipPlay() { ++skippedPlays_; }

  void setHandsCards(Melds hand) { hand_ = std::move(hand); }
  void setEnterCardIds(Melds laid) { laid_ = std::move(laid); }
  void addDiscard(int card) { discards_.push_back(card); }
  void addEatDiscard(int card) { eatBad_.push_back(card); }
  void addPengDiscard(int card) { pengBad_.push_back(card); }

  void onDraw(int card);
  void onPlay(int card);
  virtual void onPeng(int card);
  void onWei(int card);
  // `cards` are the three of the meld, the eaten card among them.
  void onEat(int card, const CardIds& cards);
  void onCompare(const CardIds& cards);
  // `source` is kSourceHand or kSourceLaid.
  void onTi(int source, int card);
  void onPao(int source, int card);
  void onDealtTi(int card);
  virtual void onPass(int card, PassKind kind);
  // Makes the seat a defending one if the answer is no.
  bool checkHaveCardPlay();

 protected:
  // Each regroups the hand.
  void takeFromHand(const CardIds& cards);
  void takeAllFromHand(int card);

  CardsType& lay(CardIds cards, CardType type, int takeCard = 0);
  // Makes the seat's three of the card a four.
  void raise(int card, CardType type);
  void defendUnless(bool canPlay) { defend_ = defend_ || !canPlay; }

 private:
  void regroup(CardIds cards);
  void layChi(CardIds meld, const CardIds& fromHand);
  void layFour(int source, int card, CardType small, int takeCard);
  void checkDefend();

  PLAYTYPE playType_;
  Melds hand_;
  Melds laid_;
  CardIds bad_;
  CardIds eatBad_;
  CardIds pengBad_;
  CardIds discards_;
  int tiPaoCount_ = 0;
  int dealtTis_ = 0;
  int skippedPlays_ = 0;
  bool defend_ = false;
  bool firstDefend_ = false;
  bool canEntry_ = true;
};

}  // namespace quorvel
