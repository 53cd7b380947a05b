/*
 * Handles what reaches a player outside the play of a hand: friends' rooms, arriving players,
 * horns, tasks, and changes of money and coins. The do methods hand requests to the global
 * service, and the On handlers store the message in the models and then raise events for the
 * screens. Some messages carry a second protobuf message as bytes, which parseEmbedded unpacks
 * before use. Replies to friends' room requests end in onError, whether they succeeded or not.
 */
#include "net/game/global_channel.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_main.h"
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/rooms.h"
#include "app/events/social.h"
#include "app/events/table.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "engine/base/log.h"
#include "features/social/horn/horn_model.h"
#include "model/friend_model.h"
#include "model/props_model.h"
#include "model/room_model.h"
#include "model/seat_model.h"
#include "model/task_model.h"
#include "model/user_model.h"
#include "net/game/seating.h"
#include "net/game/table_updates.h"
#include "net/game/wire_records.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "net/socket/connect_proxy.h"
#include "widgets/toast.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

// The value of reason() that sends a money change to noteRelief instead of the ordinary total.
constexpr int kMoneyFromRelief = 4;
constexpr int kNoLink = -1;
// A player count outside 2 to 4 leaves the seats as they are: 3 is taken over, while 0, as from an
// unset field, is not.
constexpr int kMinSeats = 2;
constexpr int kMaxSeats = 4;
constexpr std::string_view kBingoName = "Tessolo";

// Also called on success, where it hides the waiting layer and shows nothing. A nonzero code adds
// the server's reason.
void onError(const std::string& reason, int code) {
  hideWaiting();
  if (code != 0) toast(reason);
}

KKFRIENDROOMINFO roomOf(int tableNo, const FriendPlayInfo& play) {
  return {.tableNumber = tableNo,
          .games = play.games(),
          .players = play.players(),
          .playName = play.playname(),
          .ruleText = play.ruledesc()};
}

// The rule set and the seats of a friends' room, which a room joined by an invitation learns only as it sits down.
void takeRoomsPlay(const FriendPlayInfo& play) {
  // A play type this client does not know leaves the current one in force.
  if (const auto playType = playTypeOf(play.playtype())) appModel->setPlayType(*playType);
  if (play.players() >= kMinSeats && play.players() <= kMaxSeats) getModel<LMVSeatModel>().setSeats(play.players());
}

// The room's details are stored before the event, so a listener can read them from the friend
// model.
void describeRoom(const ACKFriendTableInfo& reply) {
  const auto play = parseEmbedded<FriendPlayInfo>(reply.extra());
  getModel<LMVFriendModel>().setFriendRoomInfo(roomOf(reply.table_no(), play));
  if (const auto playType = playTypeOf(play.playtype())) appModel->setPlayType(*playType);
  dispatchEvent(EVT_GET_FRIEND_ROOMINFO_COMPLETE);
  if (play.players() >= kMinSeats && play.players() <= kMaxSeats) getModel<LMVSeatModel>().setSeats(play.players());
}

KKRICHTEXT runOf(const RichLabelItem& item) {
  // Makes the narrowing to a byte explicit, which brace initialisation requires. Channels are
  // meant to lie in 0 to 255; the cast keeps the low eight bits.
  const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
  return {
      .r = byte(item.color().r()), .g = byte(item.color().g()), .b = byte(item.color().b()), .text = item.content()};
}

// False for one that advertises phone credit while the exchange is closed.
bool readSystemHorn(const std::string& content, KKHORNINFO& horn) {
  horn.runs = readAll(parseEmbedded<SystemHorn>(content).rich_content(), runOf);
  const auto namesPhoneCredit = [](const KKRICHTEXT& run) { return run.text.find("话费") != std::string::npos; };
  // With the exchange open the text is not searched at all. The runs are filled in either way, so
  // the caller has to go by the return value.
  return profile::isExchangeEanbled() || std::ranges::none_of(horn.runs, namesPhoneCredit);
}

// The wire holds a nickname, a prop id and a count, and the sentence is put together here. The
// result says whether betting is enabled; the horn is filled in even when it is not.
bool readPrizeHorn(const std::string& content, KKHORNINFO& horn) {
  const auto prize = parseEmbedded<BetAnnounce>(content);
  horn.senders = {{.nick = prize.nick()}};
  horn.content = fmt::format("在 {} 中获得{}×{}", kBingoName, config::getPropName(prize.award_id()), prize.award_num());
  return profile::isBetEnabled();
}

// False for a horn that is not to be shown.
bool readHornContent(const NTFHorn& message, KKHORNINFO& horn) {
  switch (message.horn_type()) {
    case LMVGlobalChannel::kSystemHorn:
    case LMVGlobalChannel::kSystemNotice:
      return readSystemHorn(message.horn_content(), horn);
    case LMVGlobalChannel::kPrizeHorn:
      return readPrizeHorn(message.horn_content(), horn);
    // Any other kind is dropped, player horns and invitations among them.
    default:
      return false;
  }
}

// Keeps how many reliefs have been used and how many there are, with the amount granted. An amount
// of 0 refreshes those counts without marking the user bankrupt; 2000 does both. The money total
// is not touched here.
void noteRelief(const NTFMoneyChange& message) {
  const auto relief = parseEmbedded<FreeCharge>(message.pb_buffer());
  auto& users = getModel<LMVUserModel>();
  users.setFreeCharge({relief.cur(), relief.total(), beansOf(message.chg64()), relief.infinitealms()});
  if (message.chg64() != 0) users.setBankRupt(true);
}

}  // namespace

void LMVGlobalChannel::doCreateFriendTable(const __FRIENDSELECTCONFIG__& config) {
  app->globalService().SendCreateFriendTable(config);
}

void LMVGlobalChannel::doJoinFriendTable(int tableNo, const std::string& version) {
  app->globalService().SendJoinFriendTable(tableNo, version);
}

void LMVGlobalChannel::doGetFriendTableInfo(int tableNo, const std::string& version) {
  app->globalService().SendGetFriendTableInfo(tableNo, version);
}

// A player horn sends its text as it is and ignores tableNo. An invitation packs text and table
// number into a FriendTableHorn and sends the serialised bytes as the content. Other types send
// nothing.
void LMVGlobalChannel::doSendHornInfo(int hornType, const std::string& text, int tableNo) {
  if (hornType == kPlayerHorn) {
    app->globalService().SendHorn(hornType, text);
  } else if (hornType == kInvitation) {
    FriendTableHorn invitation;
    invitation.set_table_no(tableNo);
    invitation.set_content(text);
    app->globalService().SendHorn(hornType, invitation.SerializePartialAsString());
  }
}

// On success the event goes out first and the waiting layer is hidden after it; the join and room
// info replies keep the same order.
void LMVGlobalChannel::OnCreateFriendTableAck(const ACKCreateFriendTable& message) {
  if (message.code() == 0) dispatchEvent(EVT_CREATE_FRIEND_ROOM_COMPLETE);
  onError(message.reason(), message.code());
}

void LMVGlobalChannel::OnJoinFriendTableAck(const ACKJoinFriendTable& message) {
  if (message.code() == 0) dispatchEvent(EVT_JOIN_FRIEND_ROOM_COMPLETE);
  onError(message.reason(), message.code());
}

void LMVGlobalChannel::OnGetFriendTableInfoAck(const ACKFriendTableInfo& message) {
  if (message.code() == 0) describeRoom(message);
  onError(message.reason(), message.code());
}

void LMVGlobalChannel::OnNTFFriendTableInfo(const NTFFriendTableInfo& message) {
  KKCURROOMINFO room{roomOf(message.table_no(), message.playinfo()), readAll(message.mt_list(), patternOf)};
  room.limitType = message.limit_type();
  room.limitValue = message.limit_value();
  // Without the check an absent playinfo would be read as a default message, and its play type
  // might replace the current one.
  if (message.has_playinfo()) takeRoomsPlay(message.playinfo());
  getModel<LMVFriendModel>().setOwner(message.owner());
  getModel<LMVRoomModel>().setCurrentRoomId(message.table_no());
  getModel<LMVRoomModel>().setCurRoomInfo(room);
  getModel<LMVFriendModel>().setMTInfo(room.patterns);
  // Raised last, when owner, room id, room details and patterns are all stored.
  dispatchEvent(NTF_ROOMINFO_SHOW_HIDE, true);
}

void LMVGlobalChannel::OnNTFUserJoin(const NTFUserJoin& message) {
  for (const PlayerInfo* player : seatingOrder(message)) seatPlayer(*player, 0);
  // Checked once after the loop, so that the comparison covers all the players just seated.
  dispatchEvent(NTF_IP_CONFLICT, getModel<LMVUserModel>().getAllSameIp());
}

void LMVGlobalChannel::OnNTFOffline(const NTFOffline& message) {
  logInfo("GlobalChannel::OnNTFOffline user = {}", message.userid());
  dispatchEvent(NTF_OFFLINE, {.userId = static_cast<UserId>(message.userid()), .offline = message.offline()});
}

void LMVGlobalChannel::OnNTFModifyInfo(const NTFModifyInfo& message) {
  logInfo("GlobalChannel::OnNTFModifyInfo type = {}", message.type());
  dispatchEvent(NTF_MODIFY_INFO, message.type());
}

void LMVGlobalChannel::OnNTFRelogin(const NTFMultipleLogin&) {
  logInfo("GlobalChannel::OnNTFRelogin");
  // The connection is closed before the event, so whoever reacts to it finds the old connection
  // already given up.
  app->connectProxy().CloseConnect();
  dispatchEvent(NTF_USER_RELOGIN);
}

void LMVGlobalChannel::OnNTFTaskCompeleted(const NTFTaskCompleted& message) {
  logInfo("GlobalChannel::OnNTFTaskCompeleted");
  auto& tasks = getModel<LMVTaskModel>();
  // The message names finished tasks without their progress, so progress is set to the task's own
  // target: a task with target 5 is stored as 5 and done.
  for (const int id : message.tasks()) tasks.updateTaskDataById(id, true, tasks.getTaskData(id).target, false);
}

void LMVGlobalChannel::OnNTFCrossDay(const NTFCrossDay&) {
  logInfo("GlobalChannel::OnNTFCrossDay");
  dispatchEvent(EVT_GET_CHEST_PROGRESS);
}

void LMVGlobalChannel::OnHornAck(const ACKUseHorn& message) {
  if (message.code() != 0) return onError(message.reason(), message.code());
  // The server's reply confirms the use, so the horn is deducted here and not when it is sent. A
  // refused horn costs nothing.
  getModel<LMVPropsModel>().decreasePropNum(kPropHorn, 1);
  dispatchEvent(NTF_UPDATE_HOREN_NUM);
  if (message.horn_type() == kInvitation) toast("邀请成功！");
}

void LMVGlobalChannel::OnNTFHorn(const NTFHorn& message) {
  logInfo("GlobalChannel::OnNTFHorn");
  KKHORNINFO horn{.life = message.life(),
                  .delay = message.life(),
                  .interval = message.interval(),
                  .id = message.id(),
                  .gotoType = message.goto_type(),
                  .hornType = message.horn_type(),
                  .linkKind = kNoLink};
  // A refused horn is neither stored nor announced.
  if (!readHornContent(message, horn)) return;
  getModel<LMVHornModel>().add(horn);
  dispatchEvent(NTF_NEW_HORN, horn);
  dispatchEvent(NTF_PUSHN_ONE_NOTICE, horn);
}

void LMVGlobalChannel::OnMoneyChange(const NTFMoneyChange& message) {
  logInfo("GlobalChannel::OnMoneyChange >> userid = {}, reason = {},chg = {},total = {}", message.userid(),
          message.reason(), message.chg64(), message.total64());
  // The total is absolute and replaces the old one, so receiving it twice does no harm: with any
  // other reason, a total of 5000 sets 5000 whatever the change was. Relief for another player is
  // ignored.
  if (message.reason() != kMoneyFromRelief) {
    updateMoneyTotal(message.userid(), beansOf(message.total64()));
  } else if (isMe(message.userid())) {
    noteRelief(message);
  }
}

void LMVGlobalChannel::OnCoinChange(const NTFCoinChange& message) {
  getModel<LMVUserModel>().updateMyCoin(message.total());
}

}  // namespace quorvel
