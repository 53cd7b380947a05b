#pragma once

#include <map>
#include <random>
#include <span>

#include "support/table_player.h"

namespace quorvel {

// Two hands and no plan. Each step is one gesture, chosen by the seed, and goes into the log.
class Monkey {
 public:
  enum class Mood {
    kWild,      // touches anything, most gladly what it has touched least
    kPlaying,   // answers what a table asks, fidgets in between, and stays in its seat
    kHomesick,  // favours the back key and the buttons that lead away
  };

  // What happens to the phone rather than on its screen.
  struct Mishaps {
    std::function<void(float seconds)> background;
    std::function<void()> lostConnection;
  };

  Monkey(Player& player, unsigned seed, Mishaps mishaps);

  void step(Mood mood);
  int steps() const { return steps_; }
  int below(std::size_t count) { return static_cast<int>(random_() % count); }
  bool oneIn(int count) { return below(count) == 0; }
  template <class List>
  auto anyOf(const List& list) {
    return list[below(std::size(list))];
  }

 private:
  struct Gesture;
  static const Gesture kGestures[];

  void tapControl();
  void tapTwice();
  void tapPicture();
  void tapAnywhere();
  void drag();
  void holdDown();
  void turnWheel();
  void type();
  void back();
  void rotate();
  void leaveForAWhile();
  void loseConnection();
  void idle();
  void play();
  void fidget();
  void seekTheExit();

  void tapAt(Point position);
  bool tapOneOf(std::span<const std::string> names);
  void liftFinger();
  std::vector<NodePtr> inFront() const;
  Point anyControl();
  Point anyPicture();
  Point anywhere();

  Player& player_;
  TablePlayer cardPlayer_{player_};
  Mishaps mishaps_;
  std::mt19937 random_;
  std::map<std::string, int> timesTouched_;
  int steps_ = 0;
  bool fingerIsDown_ = false;
};

}  // namespace quorvel
