#pragma once

#include <array>
#include <optional>
#include <random>
#include <vector>

#include "net/proto/lumvarProtocol.pb.h"
#include "standin/game/user.h"

namespace quorvel::standin {

class Hand;

template <class Field, class List>
void fill(Field* field, const List& list) {
  field->Add(list.begin(), list.end());
}
void describe(const CardsType& meld, CardInfo& info);
void describe(const KKREASONWINTYPE& pattern, MTInfo& info);

// Three or four seats, as the rule set has them, always full: a computer player sits wherever no person does. It deals
// a hand whenever all the people are ready; what a win is paid in, and what follows a hand, is left to the kind of
// room.
class Table : public std::enable_shared_from_this<Table> {
 public:
  Table(const GameOptions& options, std::uint32_t seed, int number, GameRoom room);
  virtual ~Table();

  virtual void advance(double seconds);
  // Takes the place of the first computer player from that seat on.
  virtual void sit(const std::shared_ptr<User>& user, int firstSeat);
  void stand(User& user);
  int people() const;
  // Why nobody may leave now; empty if they may.
  virtual std::string objectionToLeaving() const { return {}; }

  virtual void onReady(User& user);
  // Whether the user's streak is kept through a lost hand, which the deal tells.
  virtual bool protectsStreak(const User& /*user*/) const { return false; }
  // The user's win streak of the week, which the seat shows.
  virtual int streakOf(const User& /*user*/) const { return 0; }
  // The user is about to stand up.
  virtual void onLeave(User& /*user*/) {}
  virtual void onRejoin(User& user);
  void onChat(User& user, const REQChat& request);
  void setTrustee(User& user, bool on);
  virtual void onWaterRequest(User& user);
  // Whether the user raises the stakes of a series; whether they are ready for its next hand.
  virtual void onRaise(User& user, bool raise);
  virtual void onNextHandReady(User& user);
  virtual void onDissolve(User& user, const REQUserDissolve& request);

  // The hand in play, or null.
  Hand* hand() const;
  // What the hand reports: each win with the points in score_chg, and its end. A drawn hand is a result with no winner.
  virtual void onResult(NTFGameResult result) = 0;
  virtual void onHandOver();
  // A draw, a play or a meld has been carried out.
  void countMove() { ++movesMade_; }

  virtual TableState stateFor(const User& user) const;
  int number() const { return number_; }
  const GameRoom& room() const { return room_; }
  const GamePace& pace() const { return options_.pace; }
  const GameOptions& options() const { return options_; }
  User& at(int seat) const { return *seats_[static_cast<std::size_t>(seat % seats())]; }
  int seats() const { return static_cast<int>(seats_.size()); }
  int seatOf(const User& user) const;
  // The hu-xi that the seat has gathered in a series, and whether it raised the stakes of it.
  virtual int seriesHuXi(int /*seat*/) const { return 0; }
  virtual bool raised(int /*seat*/) const { return false; }
  void broadcast(const WireMessage& message) const;

 protected:
  virtual void deal();
  virtual KKRULECONFIGE rules() const { return RuleInfo(room_.playType).getRuleInfo(); }
  // What a player who comes back is told of the table's play, if anything is in play.
  virtual std::optional<NTFReconnInfo> playFor(int seat) const;
  virtual void describeTo(const User& user) const;
  virtual NTFTableInfo tableInfo() const;
  virtual int scoreOf(int /*seat*/) const { return 0; }
  // Whether the table is played for beans, as a matched room is; a friends' room is played for points.
  virtual bool playsForBeans() const { return true; }
  // News of the user's hand at this moment, to be filled in and reported.
  HandReport newsOf(const User& user, HandReport::Moment moment) const;
  // Tells the web side; what it answers, or a blank answer without it.
  HandReport::Reply report(HandReport news) const;
  void describePlayers(google::protobuf::RepeatedPtrField<PlayerInfo>& list) const;
  NTFMoneyChange moneyOf(const User& user) const;
  // Ends the hand in play, if there is one, and sends everybody away.
  void close();

  const GameOptions& options_;
  Timer timer_;
  std::unique_ptr<Hand> hand_;  // the last one stays until the next deal
  int handsDealt_ = 0;
  int handsFinished_ = 0;
  int movesMade_ = 0;
  int nextBanker_ = -1;

 private:
  std::shared_ptr<User> makeComputer(int seat);
  void introduce();

  std::mt19937 random_;
  int number_;
  GameRoom room_;
  std::vector<std::shared_ptr<User>> seats_;
  int computersMade_ = 0;
};

}  // namespace quorvel::standin
