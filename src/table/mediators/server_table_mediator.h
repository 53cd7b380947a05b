#pragma once

#include "app/core/scene_id.h"
#include "model/records/table.h"
#include "table/mediators/table_mediator.h"

namespace quorvel {

class DigitStrip;
class LMVClock;
struct DealtHand;
struct KKCHATINFO;
struct LMVGameInfoResult;

// What the tables that a server runs have in common: the clock, trusteeship, chat and the players' information.
class LMVServerTableMediator : public LMVTableMediator {
 public:
  void listEventNames() override;

 protected:
  void buildClockAndDefence(Point defence);
  // `takeDown`, and what only these tables leave behind.
  void leaveTable();

  void onSceneExit() override;
  void onClearTable() override;
  void onGameContinue() override;
  void onMenuAction(MENU menu) override;

  virtual void onGameStart();
  void onHandDealt(const DealtHand& deal);
  virtual void onGameResult();
  virtual void onAddResult();
  virtual void onRemoveAction();
  virtual void onDefend();
  virtual void onExitClick() = 0;
  virtual void onLeaveGame(SCENE scene) = 0;

  virtual void onClockStart(const KKCLOCKINFO& clock);
  void onClockClear();
  static Point clockPosition(SEAT seat);

  void setTrusteeship(bool on);

  static constexpr float kCentreClockRise = 268;  // Above the own head.

  Held<LMVClock> clock_;
  Held<> defence_, chatDialog_;

 private:
  void onServerAction(MENU menu);
  void turnScreen();

  // Chat and the players' information: server_table_social.cpp
  void listenToPlayers();
  void openChat();
  void onShowChat(const KKCHATINFO& chat);
  void lockChat();
  void onChatDisable();
  void onHeadClick(std::uint64_t user);
  void doGetGameInfo(std::uint64_t user);
  void onGetGameInfoComplete(const LMVGameInfoResult& result);
  void showPlayer(std::uint64_t user);

  Held<> playerDialog_;
  Held<DigitStrip> chatCooldown_;
  int chatLockSeconds_ = 0;
  bool infoPending_ = false;
};

}  // namespace quorvel
