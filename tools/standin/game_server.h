#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meld.h"
#include "rules/option.h"
#include "rules/rule_info.h"

namespace google::protobuf {
class MessageLite;
}

namespace quorvel::standin {

struct GameAccount {
  std::string nick = "玩家";
  int gender = 1;
  std::int64_t beans = 10'000;
  std::int64_t coins = 60;
  std::map<int, std::int64_t> props{};  // owned props by id; what every feature credits
  // The week's win streaks at matched tables: the current one, the best, and the one that the last loss broke.
  int streak = 0;
  int bestStreak = 0;
  int brokenStreak = 0;
  std::string sessionKey{};  // empty: any will do
  // What the login says of the real name, and the play time allowed until it is registered.
  int realNameLevel = 0;
  int realNameState = 2;     // registered
  int experienceStatus = 1;  // 0 grants the allowance
  int experienceSeconds = 0;
  // The hands at matched tables so far, as the login and the statistics tell them.
  int wins = 0;
  int losses = 0;
  int draws = 0;
  int escapes = 0;

  // What the account holds of a prop by its id in a reward list: beans (800) and coins (801) are counted apart from
  // the other props.
  std::int64_t& holding(int prop) {
    constexpr int kBeanProp = 800, kCoinProp = 801;
    return prop == kBeanProp ? beans : prop == kCoinProp ? coins : props[prop];
  }
};

enum class HandOutcome { kWon, kLost, kDrawn, kEscaped };

// A person's win streaks of the week after a hand, and the beans that keeping one cost.
struct StreakAfterHand {
  int current = 0;
  int best = 0;
  int spent = 0;
};

struct GameRoom {
  static constexpr int kEarnBeans = 3;  // the kind of room where today's games are counted

  PLAYTYPE playType = PLAYTYPE::kQuorvel;
  int kind = 1;
  int base = 10;
  int cost = 0;
  std::int64_t minBeans = 0;
  std::int64_t maxBeans = -1;  // -1: no limit
  int maxMultiple = 0;         // 0 or less: no cap
  int wildCards = 2;           // in the deck of a rule set that plays with them
};

// A friends' room that ended after its first deal, as its players' records keep it. The messages are serialised, as
// the web server stores them.
struct PlayedFriendRoom {
  enum class HandEnd { kPlayedOut = 0, kDissolved = 1 };

  struct Hand {
    int number = 0;  // from 1
    HandEnd end = HandEnd::kPlayedOut;
    std::string result;  // NTFGameResult
  };

  std::vector<std::int64_t> seats;  // computer players too
  int playType = 0;
  bool dissolved = false;
  std::int64_t began = 0;   // the first deal, in seconds of the wall clock
  std::string table;        // NTFFriendTableInfo
  std::vector<Hand> hands;  // in the order played
  std::string totals;       // NTFTotalResult
};

// What a table tells the web side of a hand, one seat at a time, and what the web side answers to it.
struct HandReport {
  enum class Moment {
    kAsking,     // a person asks to sit in the room or to be dealt in
    kShown,      // a seat or a result shows the person's streak; nothing is decided
    kDecided,    // the hand is decided for the person, or they left it while it was played: `outcome`
    kOver,       // the hand is over; for every seat, computer players too
    kRoomEnded,  // a friends' room that was dealt in ended, played out or dissolved: `friendRoom`, for no seat
  };
  struct Reply {
    bool gamesLeft = true;              // kAsking, in an earn-bean room: whether today's games there are not all played
    StreakAfterHand streak{};           // kShown and kDecided: the week's win streaks
    std::vector<int> tasksCompleted{};  // kOver: of which the person is told
  };

  Moment moment = Moment::kOver;
  std::int64_t userId = 0;
  bool computer = false;
  bool matched = true;  // at a matched table, not in a friends' room
  GameRoom room{};
  std::optional<HandOutcome> outcome{};
  bool protectStreak = false;                    // what the person's ready asked for
  const PlayedFriendRoom* friendRoom = nullptr;  // kRoomEnded
  Reply reply{};
};

// In seconds; the defaults suit a person.
struct GamePace {
  double seating = 1.5;  // from a ready to the table information, and from there to the deal
  double deal = 3;
  double exchange = 5;  // of three cards
  double move = 0.9;
  double think = 1.2;
  int turn = 20;
  int vote = 60;
};

struct GameOptions {
  std::uint16_t port = 0;  // 0: chosen by the system
  std::uint32_t seed = 1;
  GamePace pace{};

  // What the web side knows. Without it every user has a default account and a room's id is its rule set.
  std::function<std::optional<GameAccount>(std::int64_t userId)> findAccount{};
  // Adds so many beans to the user's purse in one step, for the web side's own requests change it meanwhile, and
  // gives what the purse then holds; none for a user that the web side does not know.
  std::function<std::optional<std::int64_t>(std::int64_t userId, std::int64_t beans)> addBeans{};
  // Takes one of the user's props of that id, as a horn that is sounded; false if there is none.
  std::function<bool(std::int64_t userId, int propId)> takeProp{};
  std::function<std::optional<GameRoom>(std::int64_t roomId)> findRoom{};
  // The news of hands, which the web side counts and answers. Without it nothing is counted: no streaks, no tasks,
  // no limit to the games of an earn-bean room.
  std::function<void(HandReport& report)> reportHand{};

  // A person who loses at least so many beans in a hand, or in a blood-flow match, has lost heavily (lose condition
  // 1), which the app answers with a discount offer. 0: nobody.
  std::int64_t heavyLoss = 0;

  bool computersAgree = true;  // to dissolving a room
  // At a matched table the winner gains no more than the beans brought to the hand, so that a win can fall short.
  bool winsCappedAtBeans = false;
  bool computersShareAddress = false;
  // In blood flow a person is dealt a hand that wins as it is dealt, at many times the room's cap: the road to the
  // share poster of a big win.
  bool dealsBigWin = false;
  // For tests: when not empty, every hand is dealt from this deck. The seats' cards come first, seat by seat in playing
  // order from the first person at the table, who deals; then the stock, whose first card is turned up first.
  CardIds stackedDeck{};
  // When this is above 0, everybody hears a system horn after each login and every so many seconds. Tests send their
  // own, so that a horn never comes between the frames that they expect.
  double hornSeconds = 0;
  // The rule set whose matched rooms the system horn's button joins.
  PLAYTYPE hornPlayType = PLAYTYPE::kQuorvel;
  // What the friends' room that is always open plays: its rule set, at as many seats as that has, and its hands.
  PLAYTYPE openRoomPlayType = PLAYTYPE::kQuorvel;
  int openRoomHands = 4;
};

// The truth about the table at which a user sits.
struct TableState {
  enum class Awaited { kNothing, kSwitch, kPlay, kOption, kRaise };

  struct Seat {
    std::int64_t userId = 0;
    CardIds hand;  // ascending
    Melds melds;
    CardIds discards;
    std::int64_t beans = 0;
    int score = 0;  // in a friends' room; the hu-xi gathered in a series
    bool trustee = false;
    bool raised = false;  // the stakes of a series
  };

  std::vector<Seat> seats;  // the user first, then in playing order; empty when the user sits nowhere
  int number = 0;           // of the room
  int handsFinished = 0;
  int movesMade = 0;  // draws, plays and melds at the table so far
  bool inHand = false;
  bool choosingStakes = false;  // of a series, before its first hand
  // The table has play for the user to come back to: a hand, the choice of a series' stakes, or the wait between two
  // hands of a series, whose next is dealt by itself. An app that comes back then returns to the table, and the user
  // is seated at no other.
  bool inPlay = false;
  int stock = 0;
  Awaited awaited = Awaited::kNothing;  // of the user
  CardIds playable;
  std::vector<Option> offered;
  std::vector<std::int64_t> winners;  // of the blood-flow hand so far, one for each win
  int seriesHand = 0;                 // the number of a series' hand in play or next; 0 outside a series
};

struct GameRequest {
  std::string name;  // of the message, such as "REQGamePlay"
  std::string frame;

  std::string body() const { return frame.substr(12); }
};

// A game server on loopback, for tests and for trying the app. It deals real hands of every rule set against computer
// players, in matched rooms and in friends' rooms. Any thread may call it.
class GameServer {
 public:
  // A friends' room that is always open, for a lone player who wants to try joining by number.
  static constexpr int kOpenRoomNumber = 123456;

  explicit GameServer(GameOptions options = {});
  ~GameServer();

  std::uint16_t port() const;

  // Either serves on a thread of its own, by the wall clock...
  void runInRealTime();
  // ...or does so only here: reads what has arrived, lets that much time pass, and writes what is due.
  void advance(double seconds);

  // ---- For tests ----

  void changeOptions(const std::function<void(GameOptions&)>& change);
  TableState tableOf(std::int64_t userId) const;
  // Everything received, oldest first; with a name, only that kind.
  std::vector<GameRequest> requests(std::string_view name = {}) const;
  int connectionsAccepted() const;

  // While not listening the port stays ours and refuses connections.
  void setListening(bool listening);
  // What has not been written yet is lost. The players keep their seats.
  void dropConnections();
  // Writes at most so many bytes in each advance(); 0 lifts the limit.
  void cutFrames(std::size_t bytes);
  void delayFrames(double seconds);

  // To every connection.
  void send(const google::protobuf::MessageLite& message);
  void sendBytes(std::string_view bytes);
  // From now on such a request gets this answer, or none, and has no other effect.
  void answerWith(const std::string& requestName, const google::protobuf::MessageLite& answer);
  void ignore(const std::string& requestName);
  void serveAsUsual(const std::string& requestName);

  // Scripts, each at the user's table. A seat counts from the user's, which is 0.
  // That seat wins, whatever its cards. In blood flow the hand goes on; otherwise it ends.
  void scriptWin(std::int64_t userId, int seat, const std::vector<KKREASONWINTYPE>& patterns);
  // The hand ends as if the stock had run out.
  void scriptHandEnd(std::int64_t userId);
  // In a friends' room: the next player proposes to dissolve it.
  void scriptVote(std::int64_t userId);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quorvel::standin
