#pragma once

#include <memory>

#include "app/core/room_type.h"
#include "app/core/time_tick.h"
#include "net/game/game_service.h"

namespace quorvel {

class OnlineGame;

// Receives the messages of one visit to an online table and turns them into model updates, events and calls on its
// adapter. Nothing is repaired locally: when the hand disagrees with the server's, the whole table is asked for again.
class LMVGameChannel : public GameServiceDelegate, public LMVTimeTick {
 public:
  static std::shared_ptr<LMVGameChannel> create() { return std::make_shared<LMVGameChannel>(); }
  LMVGameChannel();

  // Ends the timers and the listening. The objects stay whole, as one of their handlers may still be running.
  void destory();

  void doJoinGame(int roomId, ROOMTYPE roomType);
  void doReady(int roomId);
  void doPlayTuo(bool playTuo);
  void doNextRoundReady();
  void doReccon();

 private:
  // game_channel.cpp
  void OnJoinRoomAck(const ACKJoinRoom& message) override;
  void OnReadyAck(const ACKUserReady& message) override;
  void OnLeaveGameAck(const ACKUserQuit& message) override;
  void OnEscapesGameAck(const ACKUserEscape& message) override;
  void OnAutoGameAck(const ACKUserAuto& message) override;
  void OnNTFAutoGame(const NTFUserAuto& message) override;
  void OnNTFTableInfo(const NTFTableInfo& message) override;
  void OnNTFReadyInfo(const NTFReadyInfo& message) override;
  void OnNTFKicked(const NTFKicked& message) override;
  void OnUserDissloveAck(const ACKUserDissolve& message) override;
  void OnNTFUserDisslove(const NTFUserDissolve& message) override;
  void OnReconnGameAck(const ACKUserReconn& message) override;
  void OnNTFReconnGame(const NTFReconnInfo& message) override;
  void OnNTFNextRoundInfo(const NTFNextRoundInfo& message) override;
  void OnNextRoundReadyAck(const ACKNextRoundReady& message) override;
  void OnNTFNextRoundReady(const NTFNextRoundReadyInfo& message) override;
  void OnNTFFriendScore(const NTFFriendScore& message) override;
  void OnChatAck(const ACKChat& message) override;
  void OnNTFChat(const NTFChat& message) override;
  void clearTable();

  // game_channel_play.cpp
  void OnNTFDealCards(const NTFGameDeal& message) override;
  void OnNTFDrawCard(const NTFGameDraw& message) override;
  void OnNTFGameBright(const NTFGameBright& message) override;
  void OnNTFGameSwitchCard(const NTFGameSwitchCard& message) override;
  void OnGameSwitchCardAck(const ACKGameSwitchCard& message) override;
  void OnNTFGameSwitchCardChoose(const NTFGameSwitchCardChoose& message) override;
  void OnNTFGameSwitchCardEnd(const NTFGameSwitchCardEnd& message) override;
  void OnNTFDiscard(const NTFGameDiscard& message) override;
  void OnGamePlayAck(const ACKGamePlay& message) override;
  void OnNTFGamePlay(const NTFGamePlay& message) override;
  void OnNTFToken(const NTFGameToken& message) override;
  void OnNTFGameAllOption(const NTFGameAllOption& message) override;
  void OnGameOptionAck(const ACKGameOption& message) override;
  void OnNTFGameOption(const NTFGameOption& message) override;
  void OnNTFGameAccrualChange(const NTFAccrualChange& message) override;
  void OnNTFUserNotPlay(const NTFUserNotPlayReason& message) override;
  void OnNTFStartPlayTuo(const NTFStartPlayTuo& message) override;
  void OnPlayTuoAck(const ACKPlayTuo& message) override;
  void OnNTFPlayTuo(const NTFPlayTuo& message) override;
  void OnNTFXLAlms(const NTFXLAlms& message) override;
  void OnACKGetBean(const ACKGetBean& message) override;

  // game_channel_results.cpp
  void OnNTFResult(const NTFGameResult& message) override;
  void OnNTFClassicalTotalResult(const NTFClassicalTotalResult& message) override;
  void OnNTFTotalResult(const NTFTotalResult& message) override;
  void OnGameWaterAck(const ACKGameWater& message) override;
  void OnNTFXLGameResult(const NTFXLGameResult& message) override;
  void startResultTimer();
  void delaySetResult() { resultSettled_ = true; }

  std::shared_ptr<OnlineGame> game_;
  bool clearAfterResult_ = false;  // The table was closed during the hand.
  bool resultSettled_ = false;     // The last result has had the time to appear.
};

}  // namespace quorvel
