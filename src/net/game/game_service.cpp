/*
 * Translates between the table's wire messages and plain calls. Incoming messages are tied to
 * GameServiceDelegate methods by ConfigureMsgs; outgoing ones are built by the Send methods, which
 * fill a request and pass it to SendMsg with its id. The Send methods return nothing, so a reply
 * can only be seen through the delegate. No table state is kept here.
 */
#include "net/game/game_service.h"

#include "engine/base/log.h"
#include "net/proto/lumvarProtocol.pb.h"

namespace quorvel {

// Pairs a message id with the delegate method that takes it. The id and the method's parameter
// type have to describe the same message. A new table message needs an entry here and a virtual in
// GameServiceDelegate; since the virtuals there have empty bodies, a delegate that does not
// override one ignores that message silently.
void LMVGameService::ConfigureMsgs() {
  RegisterMsg(msgid::kACKJoinRoom, &GameServiceDelegate::OnJoinRoomAck);
  RegisterMsg(msgid::kACKUserReady, &GameServiceDelegate::OnReadyAck);
  RegisterMsg(msgid::kACKUserQuit, &GameServiceDelegate::OnLeaveGameAck);
  RegisterMsg(msgid::kACKUserEscape, &GameServiceDelegate::OnEscapesGameAck);
  RegisterMsg(msgid::kACKUserAuto, &GameServiceDelegate::OnAutoGameAck);
  RegisterMsg(msgid::kNTFUserAuto, &GameServiceDelegate::OnNTFAutoGame);
  RegisterMsg(msgid::kACKGamePlay, &GameServiceDelegate::OnGamePlayAck);
  RegisterMsg(msgid::kNTFGamePlay, &GameServiceDelegate::OnNTFGamePlay);
  RegisterMsg(msgid::kNTFGameDeal, &GameServiceDelegate::OnNTFDealCards);
  RegisterMsg(msgid::kNTFGameDraw, &GameServiceDelegate::OnNTFDrawCard);
  RegisterMsg(msgid::kNTFGameBright, &GameServiceDelegate::OnNTFGameBright);
  RegisterMsg(msgid::kNTFGameToken, &GameServiceDelegate::OnNTFToken);
  RegisterMsg(msgid::kNTFGameAllOption, &GameServiceDelegate::OnNTFGameAllOption);
  RegisterMsg(msgid::kACKGameOption, &GameServiceDelegate::OnGameOptionAck);
  RegisterMsg(msgid::kNTFGameOption, &GameServiceDelegate::OnNTFGameOption);
  RegisterMsg(msgid::kNTFAccrualChange, &GameServiceDelegate::OnNTFGameAccrualChange);
  // One of four result messages with different scopes: this is a single hand,
  // kNTFClassicalTotalResult a series, kNTFTotalResult a friends' room and kNTFXLGameResult a
  // blood-flow game.
  RegisterMsg(msgid::kNTFGameResult, &GameServiceDelegate::OnNTFResult);
  RegisterMsg(msgid::kNTFGameDiscard, &GameServiceDelegate::OnNTFDiscard);
  RegisterMsg(msgid::kNTFUserNotPlayReason, &GameServiceDelegate::OnNTFUserNotPlay);
  RegisterMsg(msgid::kNTFTotalResult, &GameServiceDelegate::OnNTFTotalResult);
  RegisterMsg(msgid::kNTFFriendScore, &GameServiceDelegate::OnNTFFriendScore);
  RegisterMsg(msgid::kACKUserDissolve, &GameServiceDelegate::OnUserDissloveAck);
  RegisterMsg(msgid::kNTFUserDissolve, &GameServiceDelegate::OnNTFUserDisslove);
  RegisterMsg(msgid::kNTFTableInfo, &GameServiceDelegate::OnNTFTableInfo);
  RegisterMsg(msgid::kNTFReadyInfo, &GameServiceDelegate::OnNTFReadyInfo);
  RegisterMsg(msgid::kNTFKicked, &GameServiceDelegate::OnNTFKicked);
  RegisterMsg(msgid::kACKUserReconn, &GameServiceDelegate::OnReconnGameAck);
  RegisterMsg(msgid::kNTFReconnInfo, &GameServiceDelegate::OnNTFReconnGame);
  RegisterMsg(msgid::kACKChat, &GameServiceDelegate::OnChatAck);
  RegisterMsg(msgid::kNTFChat, &GameServiceDelegate::OnNTFChat);
  RegisterMsg(msgid::kACKPlayTuo, &GameServiceDelegate::OnPlayTuoAck);
  RegisterMsg(msgid::kNTFPlayTuo, &GameServiceDelegate::OnNTFPlayTuo);
  RegisterMsg(msgid::kNTFStartPlayTuo, &GameServiceDelegate::OnNTFStartPlayTuo);
  RegisterMsg(msgid::kNTFNextRoundInfo, &GameServiceDelegate::OnNTFNextRoundInfo);
  RegisterMsg(msgid::kNTFClassicalTotalResult, &GameServiceDelegate::OnNTFClassicalTotalResult);
  RegisterMsg(msgid::kACKNextRoundReady, &GameServiceDelegate::OnNextRoundReadyAck);
  RegisterMsg(msgid::kNTFNextRoundReadyInfo, &GameServiceDelegate::OnNTFNextRoundReady);
  RegisterMsg(msgid::kNTFGameSwitchCard, &GameServiceDelegate::OnNTFGameSwitchCard);
  RegisterMsg(msgid::kACKGameSwitchCard, &GameServiceDelegate::OnGameSwitchCardAck);
  RegisterMsg(msgid::kNTFGameSwitchCardChoose, &GameServiceDelegate::OnNTFGameSwitchCardChoose);
  RegisterMsg(msgid::kNTFGameSwitchCardEnd, &GameServiceDelegate::OnNTFGameSwitchCardEnd);
  RegisterMsg(msgid::kACKGameWater, &GameServiceDelegate::OnGameWaterAck);
  RegisterMsg(msgid::kNTFXLGameResult, &GameServiceDelegate::OnNTFXLGameResult);
  RegisterMsg(msgid::kNTFXLAlms, &GameServiceDelegate::OnNTFXLAlms);
  RegisterMsg(msgid::kACKGetBean, &GameServiceDelegate::OnACKGetBean);
}

void LMVGameService::SendJoinRoom(int roomId, int roomType) {
  REQJoinRoom request;
  request.set_roomid(roomId);
  request.set_roomtype(roomType);
  SendMsg(request, msgid::kREQJoinRoom);
}

// The choice to protect a streak travels with the ready request, as openconwin, so it has to be
// known before the hand starts.
void LMVGameService::SendReady(int roomId, bool protectStreak) {
  REQUserReady request;
  request.set_roomid(roomId);
  request.set_openconwin(protectStreak);
  SendMsg(request, msgid::kREQUserReady);
}

// The request has no fields to fill; the message id alone says what is wanted. Leaving, escaping,
// rejoining, the next round and the water list work alike.
void LMVGameService::SendLeaveGame() { SendMsg(REQUserQuit(), msgid::kREQUserQuit); }

void LMVGameService::SendEscapeGame() { SendMsg(REQUserEscape(), msgid::kREQUserEscape); }

void LMVGameService::SendAutoGame(int type) {
  REQUserAuto request;
  request.set_type(type);
  SendMsg(request, msgid::kREQUserAuto);
}

void LMVGameService::SendPlayCards(int cardId) {
  REQGamePlay request;
  request.set_cardid(cardId);
  // This call has no sequence number to pass on and sends 0, unlike SendGameOption, which takes
  // one from its caller.
  request.set_seqid(0);
  SendMsg(request, msgid::kREQGamePlay);
}

// The three lists share one type, so swapped arguments would still compile: cards goes to
// ocardids, firstCompare to ocomfirids and secondCompare to ocomsecids.
void LMVGameService::SendGameOption(int type, int cardId, const std::vector<int>& cards,
                                    const std::vector<int>& firstCompare, const std::vector<int>& secondCompare,
                                    int seqId) {
  REQGameOption request;
  request.set_type(type);
  request.set_cardid(cardId);
  // Appends the whole range in order to a fresh request, so {11, 12} is sent as two entries and an
  // empty list as none.
  request.mutable_ocardids()->Add(cards.begin(), cards.end());
  request.mutable_ocomfirids()->Add(firstCompare.begin(), firstCompare.end());
  request.mutable_ocomsecids()->Add(secondCompare.begin(), secondCompare.end());
  request.set_seqid(seqId);
  SendMsg(request, msgid::kREQGameOption);
}

void LMVGameService::SendDissolveGame(int type, bool agree) {
  REQUserDissolve request;
  request.set_type(type);
  request.set_agree(agree);
  SendMsg(request, msgid::kREQUserDissolve);
}

void LMVGameService::SendReconnGame() { SendMsg(REQUserReconn(), msgid::kREQUserReconn); }

// type, num and id are all plain ints, and num comes second here though it is filled in late
// below; check the order at the call. The {:d} in the log prints the bool as 0 or 1.
void LMVGameService::SendNormalChat(int type, int num, UserId toUser, int id, const std::string& text, bool superExps) {
  logInfo("GameService::SendNormalChat>>>>>>>>>>>指向性表情上报 bSuper={:d}", superExps);
  REQChat request;
  request.set_type(type);
  request.set_touser(static_cast<std::int64_t>(toUser));
  request.set_id(id);
  request.set_chat_buffer(text);
  request.set_num(num);
  request.set_superexps(superExps);
  SendMsg(request, msgid::kREQChat);
}

void LMVGameService::SendPlayTuo(bool playTuo) {
  logInfo("GameService::SendPlayTuo>>>>>>>>>>>是否打坨上报 bPlayTuo={:d}", playTuo);
  REQPlayTuo request;
  request.set_playtuo(playTuo);
  SendMsg(request, msgid::kREQPlayTuo);
}

// Unlike SendReady this names no room and carries no choice about streaks.
void LMVGameService::SendNextRoundReady() {
  logInfo("GameService::SendNextRoundReady>>>>>>>>>>>继续游戏");
  SendMsg(REQNextRoundReady(), msgid::kREQNextRoundReady);
}

void LMVGameService::SendSwitchCard(const std::vector<int>& cards, int type) {
  REQGameSwitchCard request;
  request.mutable_switchcards()->Add(cards.begin(), cards.end());
  request.set_type(type);
  SendMsg(request, msgid::kREQGameSwitchCard);
}

// The answer arrives as OnGameWaterAck, with the blood-flow wins as a list of full hand results.
void LMVGameService::SendWater() { SendMsg(REQGameWater(), msgid::kREQGameWater); }

// The type goes out as its number, so kTakeRelief is sent as 1 and the GET_BEAN_TYPE values must
// not be renumbered. Not every call asks for beans: kDeclineRelief, 0, reports that the dialog was
// closed.
void LMVGameService::SendGetBean(int type) {
  logInfo("GameService::SendGetBean >>> nType={}", type);
  REQGetBean request;
  request.set_type(type);
  SendMsg(request, msgid::kREQGetBean);
}

}  // namespace quorvel
