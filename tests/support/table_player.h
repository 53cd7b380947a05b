#pragma once

#include <random>

#include "model/records/table_enums.h"
#include "rules/card.h"
#include "support/player.h"

namespace quorvel {

class LMVDeck;

// Somebody at a table of any kind, who goes by what is on the screen and acts by taps and drags alone.
class TablePlayer {
 public:
  enum class Style {
    kEager,    // takes a hu or a peng, and passes the rest
    kPassive,  // passes whatever may be passed
    kRandom,   // any button, any column of a panel, any card
  };

  explicit TablePlayer(Player& player) : player_(player) {}
  void setSeed(unsigned seed) { random_.seed(seed); }

  // Looking.
  std::shared_ptr<LMVDeck> hand() const;  // null while it has no cards
  CardIds cards() const;                  // sorted
  CardIds playableCards() const;
  bool mustPlay() const;
  std::vector<OPTION> offer() const;
  bool isOffered(OPTION option) const;
  bool isAsked() const { return mustPlay() || !offer().empty(); }
  // Where a finger takes hold of a card of the hand.
  Point placeOf(int cardId) const;

  // Single moves. Each waits until it is asked for, and fails the test if it cannot be made.
  void play(int cardId);
  void choose(OPTION option);
  // Taps the column of the topmost choice panel that shows these cards, in any order.
  void pick(const CardIds& cards);

  // One step towards answering what the table asks: a button, a column, a card, or closing a dialog that is in the way.
  // False, with nothing done, if nothing is asked.
  bool move(Style style = Style::kEager);
  // Moves whenever asked. Fails the test if `done` has not come true after that many seconds of the game's time.
  void playUntil(const std::function<bool()>& done, Style style = Style::kEager, float seconds = 900);

  // A tap, a double tap or a drag anywhere, or the back key on a dialog. It never presses the button that leaves the
  // table, nor one that `spared` names: a text, a picture or a node's name, as for Player::find().
  void fidget(const std::vector<std::string>& spared = {});

 private:
  int below(std::size_t count) { return static_cast<int>(random_() % count); }
  Point anywhere();
  Point anyCard();
  bool pressUnlessSpared(Point position, const std::vector<std::string>& spared);

  int loosestOf(const CardIds& cards) const;
  NodePtr topDialog() const;
  void dragOverTheLine(int cardId);
  NodePtr buttonOf(OPTION option) const;
  OPTION answer(Style style);

  Player& player_;
  std::mt19937 random_{1};
};

}  // namespace quorvel
