/*
 * Connects the wire format of the table-free messages with the program: each incoming message id
 * is tied to one delegate callback, and each outgoing call is packed into a protobuf request and
 * handed to SendMsg. The send methods return nothing and keep no state, so an outcome reaches the
 * caller through the callbacks registered in ConfigureMsgs.
 */
#include "net/game/global_service.h"

#include "model/records/friend_room.h"
#include "net/proto/lumvarProtocol.pb.h"

namespace quorvel {
namespace {

// Request cannot be deduced from the arguments, so the caller has to name it. It fits request
// types that have both set_table_no and set_version.
template <class Request>
Request tableRequest(int tableNo, const std::string& version) {
  Request request;
  request.set_table_no(tableNo);
  request.set_version(version);
  return request;
}

}  // namespace

void LMVGlobalGameService::ConfigureMsgs() {
  // Each callback takes the message type that belongs to its id, so the two have to be changed
  // together.
  RegisterMsg(msgid::kACKCreateFriendTable, &GlobalServiceDelegate::OnCreateFriendTableAck);
  RegisterMsg(msgid::kACKFriendTableInfo, &GlobalServiceDelegate::OnGetFriendTableInfoAck);
  RegisterMsg(msgid::kACKJoinFriendTable, &GlobalServiceDelegate::OnJoinFriendTableAck);
  RegisterMsg(msgid::kNTFFriendTableInfo, &GlobalServiceDelegate::OnNTFFriendTableInfo);
  RegisterMsg(msgid::kNTFUserJoin, &GlobalServiceDelegate::OnNTFUserJoin);
  RegisterMsg(msgid::kNTFOffline, &GlobalServiceDelegate::OnNTFOffline);
  RegisterMsg(msgid::kNTFModifyInfo, &GlobalServiceDelegate::OnNTFModifyInfo);
  RegisterMsg(msgid::kNTFMultipleLogin, &GlobalServiceDelegate::OnNTFRelogin);
  RegisterMsg(msgid::kNTFTaskCompleted, &GlobalServiceDelegate::OnNTFTaskCompeleted);
  RegisterMsg(msgid::kNTFCrossDay, &GlobalServiceDelegate::OnNTFCrossDay);
  RegisterMsg(msgid::kACKUseHorn, &GlobalServiceDelegate::OnHornAck);
  RegisterMsg(msgid::kNTFHorn, &GlobalServiceDelegate::OnNTFHorn);
  RegisterMsg(msgid::kNTFMoneyChange, &GlobalServiceDelegate::OnMoneyChange);
  RegisterMsg(msgid::kNTFCoinChange, &GlobalServiceDelegate::OnCoinChange);
}

void LMVGlobalGameService::SendCreateFriendTable(const __FRIENDSELECTCONFIG__& config) {
  FriendCreateChangde winOptions;
  winOptions.set_win_type(config.winType);
  winOptions.mutable_wintype_list()->Add(config.winTypes.begin(), config.winTypes.end());

  REQCreateFriendTable request;
  request.set_playtype(static_cast<int>(config.playType));
  request.set_games(config.games);
  request.set_players(config.players);
  request.set_limit_type(config.limitType);
  request.set_limit_value(config.limitValue);
  // The win options travel as serialized bytes inside extra, so whoever reads that field must
  // parse it as FriendCreateChangde. The partial form skips the check for unset required fields.
  request.set_extra(winOptions.SerializePartialAsString());
  SendMsg(request, msgid::kREQCreateFriendTable);
}

void LMVGlobalGameService::SendJoinFriendTable(int tableNo, const std::string& version) {
  SendMsg(tableRequest<REQJoinFriendTable>(tableNo, version), msgid::kREQJoinFriendTable);
}

void LMVGlobalGameService::SendGetFriendTableInfo(int tableNo, const std::string& version) {
  SendMsg(tableRequest<REQFriendTableInfo>(tableNo, version), msgid::kREQFriendTableInfo);
}

void LMVGlobalGameService::SendHorn(int hornType, const std::string& content) {
  REQUseHorn request;
  request.set_horn_type(hornType);
  request.set_horn_content(content);
  SendMsg(request, msgid::kREQUseHorn);
}

}  // namespace quorvel
