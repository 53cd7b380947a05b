#pragma once

#include <string>
#include <vector>

#include "model/records/user_id.h"
#include "net/proto/wire_fwd.h"
#include "net/socket/common_service.h"

namespace quorvel {

// What a request for beans at a blood-flow table tells the game server.
enum GET_BEAN_TYPE : int {
  kDeclineRelief = 0,  // the relief dialog was closed without taking it
  kTakeRelief = 1,
  kBuyInstead = 2,   // the bankruptcy offer went on to the shop
  kBeansBought = 3,  // the beans bought from that offer have been delivered
};

// Hears everything that happens at a table. A message is valid only during the call.
class GameServiceDelegate {
 public:
  virtual ~GameServiceDelegate() = default;

  virtual void OnJoinRoomAck(const ACKJoinRoom&) {}
  virtual void OnReadyAck(const ACKUserReady&) {}
  virtual void OnLeaveGameAck(const ACKUserQuit&) {}
  virtual void OnEscapesGameAck(const ACKUserEscape&) {}
  virtual void OnAutoGameAck(const ACKUserAuto&) {}
  virtual void OnNTFAutoGame(const NTFUserAuto&) {}
  virtual void OnGamePlayAck(const ACKGamePlay&) {}
  virtual void OnNTFGamePlay(const NTFGamePlay&) {}
  virtual void OnNTFDealCards(const NTFGameDeal&) {}
  virtual void OnNTFDrawCard(const NTFGameDraw&) {}
  virtual void OnNTFGameBright(const NTFGameBright&) {}
  virtual void OnNTFToken(const NTFGameToken&) {}
  virtual void OnNTFGameAllOption(const NTFGameAllOption&) {}
  virtual void OnGameOptionAck(const ACKGameOption&) {}
  virtual void OnNTFGameOption(const NTFGameOption&) {}
  virtual void OnNTFGameAccrualChange(const NTFAccrualChange&) {}
  virtual void OnNTFResult(const NTFGameResult&) {}
  virtual void OnNTFDiscard(const NTFGameDiscard&) {}
  virtual void OnNTFUserNotPlay(const NTFUserNotPlayReason&) {}
  virtual void OnNTFTotalResult(const NTFTotalResult&) {}
  virtual void OnNTFFriendScore(const NTFFriendScore&) {}
  virtual void OnUserDissloveAck(const ACKUserDissolve&) {}
  virtual void OnNTFUserDisslove(const NTFUserDissolve&) {}
  virtual void OnNTFTableInfo(const NTFTableInfo&) {}
  virtual void OnNTFReadyInfo(const NTFReadyInfo&) {}
  virtual void OnNTFKicked(const NTFKicked&) {}
  virtual void OnReconnGameAck(const ACKUserReconn&) {}
  virtual void OnNTFReconnGame(const NTFReconnInfo&) {}
  virtual void OnChatAck(const ACKChat&) {}
  virtual void OnNTFChat(const NTFChat&) {}
  virtual void OnPlayTuoAck(const ACKPlayTuo&) {}
  virtual void OnNTFPlayTuo(const NTFPlayTuo&) {}
  virtual void OnNTFStartPlayTuo(const NTFStartPlayTuo&) {}
  virtual void OnNTFNextRoundInfo(const NTFNextRoundInfo&) {}
  virtual void OnNTFClassicalTotalResult(const NTFClassicalTotalResult&) {}
  virtual void OnNextRoundReadyAck(const ACKNextRoundReady&) {}
  virtual void OnNTFNextRoundReady(const NTFNextRoundReadyInfo&) {}
  virtual void OnNTFGameSwitchCard(const NTFGameSwitchCard&) {}
  virtual void OnGameSwitchCardAck(const ACKGameSwitchCard&) {}
  virtual void OnNTFGameSwitchCardChoose(const NTFGameSwitchCardChoose&) {}
  virtual void OnNTFGameSwitchCardEnd(const NTFGameSwitchCardEnd&) {}
  virtual void OnGameWaterAck(const ACKGameWater&) {}
  virtual void OnNTFXLGameResult(const NTFXLGameResult&) {}
  virtual void OnNTFXLAlms(const NTFXLAlms&) {}
  virtual void OnACKGetBean(const ACKGetBean&) {}
};

// The messages of a table: joining, play, results, chat, dissolving and rejoining.
class LMVGameService : public DelegatingService<GameServiceDelegate> {
 public:
  void SendJoinRoom(int roomId, int roomType);
  void SendReady(int roomId, bool protectStreak);
  void SendLeaveGame();
  void SendEscapeGame();
  void SendAutoGame(int type);
  void SendPlayCards(int cardId);
  void SendGameOption(int type, int cardId, const std::vector<int>& cards, const std::vector<int>& firstCompare,
                      const std::vector<int>& secondCompare, int seqId);
  void SendDissolveGame(int type, bool agree);
  // Asks for the whole state of the table again.
  void SendReconnGame();
  void SendNormalChat(int type, int num, UserId toUser, int id, const std::string& text, bool superExps);
  void SendPlayTuo(bool playTuo);
  void SendNextRoundReady();
  void SendSwitchCard(const std::vector<int>& cards, int type);
  void SendWater();
  // `type` is a GET_BEAN_TYPE.
  void SendGetBean(int type);

 private:
  void ConfigureMsgs() override;
};

}  // namespace quorvel
