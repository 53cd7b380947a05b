#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/core/event_wrapper.h"
#include "app/core/participant.h"
#include "app/core/scene_id.h"
#include "app/core/time_tick.h"
#include "model/records/table.h"
#include "model/records/user_id.h"
#include "rules/option.h"

namespace quorvel {

struct DissolveVote;
struct KKGAMEPLAYERINFO;
struct KKGAMERESULT;
struct KKXLRESULT;
struct TableSnapshot;

// An option that a player has taken, as the server reports it.
struct TakenOption {
  static constexpr int kDealtTi = 2;
  static constexpr int kWonOnDiscard = 3;

  UserId user = 0;
  Option type = Option::kNone;
  int card = 0;
  CardIds cards, compare1, compare2;
  int tag = 0;
  UserId origin = 0;  // whose discard was won on
};

// Stands between an online table and the server for one visit: it sends the player's requests, and turns what the game
// channel hears into the events that move the table.
class OnlineGame : public Participant, public LMVEventWrapper, public LMVTimeTick {
 public:
  // Seconds.
  struct ClockTimes {
    int play = 0;
    int option = 0;
    int kicked = 0;
  };

  OnlineGame();
  void destory();
  void setClockTime(ClockTimes times) { clockTimes_ = times; }

  // Replies (online_game.cpp). Code 0 is success.
  void connect(int code, const std::string& reason);
  void ready(int code, const std::string& reason);
  void leave(int code, const std::string& reason);
  void escape(int code, const std::string& reason);
  void dissolve(int code, const std::string& reason);
  void onError(int code, const std::string& reason);
  void onOptionError(int code);
  void clearSeat();

  // Play (online_game_play.cpp).
  void updateToken(UserId user, bool mustPlay);
  void startResultClock();
  void doAllOption();
  void notifyAuto(UserId user, bool on);
  void updateEnterDeck(const TakenOption& option);
  void updateDiscard(UserId user, int card);
  void accrualChange(UserId user, int accrual);

  // online_game_rejoin.cpp
  void reconnect(const TableSnapshot& table);

  // Blood flow (online_game_blood_flow.cpp).
  void onXueLiuGameResult(const KKGAMERESULT& result);
  void onXueLiuWater(const std::vector<KKGAMERESULT>& wins);
  void onXueLiuTotalResult(const KKXLRESULT& total);

 private:
  void onPlay(int card);
  void onOption(const __OPTION__& option);
  void onAuto(int code);
  void onSwichCards(int type);
  void onDissolve(const DissolveVote& vote);
  void onExitGame(std::optional<SCENE> scene);

  void restorePlayer(const KKGAMEPLAYERINFO& player, const TableSnapshot& table);
  void delayShowMoneyChange();

  ClockTimes clockTimes_;
  SCENE leaveScene_ = SCENE::kHall;
  std::vector<KKMONEYCHANGE> pendingMoneyChanges_;
};

// Remembers whose wei holds this card, in the rule sets where playing such a card has a price.
void noteWei(UserId user, const CardIds& cards);

}  // namespace quorvel
