/*
 * Carries the game connection from connecting through login to a steady heartbeat, and back to
 * connecting after a failure. ConnectServer() starts each attempt; OnServiceConnected() then logs
 * in, and the answer leads to onLoginAccepted() or ConnectFail(). Failed and closed connections
 * meet in CheckConnect(), which decides by attempts_. Socket reports and timers chain these steps,
 * so whatever ends a connection must also cancel its timers, as EndConnection() does.
 */
#include "net/socket/connect_proxy.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/social.h"
#include "app/platform/platform_function.h"
#include "engine/base/log.h"
#include "model/friend_model.h"
#include "model/remote_model.h"
#include "model/scene_model.h"
#include "model/user_model.h"
#include "net/game/game_service.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

constexpr float kConnectTimeout = 10;
constexpr float kRetryInterval = 5;
constexpr float kHeartbeatInterval = 10;
constexpr float kHeartbeatLate = 10;
constexpr float kHeartbeatTimeout = 20;
constexpr float kReconnectNoticeLimit = 20;

constexpr int kAttemptsAtOnce = 3;
constexpr int kMaxAttempts = 10;
constexpr int kErrorConnectionGivenUp = -11;

bool isAtTable() { return getModel<LMVSceneModel>().getCurrentScene() == SCENE::kGame; }

// Once a hand is over and its result shown the table is not asked for again, but a vote on dissolving it may have ended
// while the connection was down, and only the table's answer tells its outcome. A player who is ready is not between
// hands: the deal may have come meanwhile.
bool needsTableAgain() {
  const GameStatus status = getModel<LMVRemoteModel>().getGameStatus();
  const bool betweenHands = status == GameStatus::kOver || status == GameStatus::kCleared;
  return isAtTable() && (!betweenHands || getModel<LMVFriendModel>().getDissolveInfo().type == kDissolveVoting);
}

}  // namespace

void LMVConnectProxy::Register(std::shared_ptr<LMVCommonService> service) { services_.push_back(std::move(service)); }

void LMVConnectProxy::Configure() {
  // The base resets the registry, so it must run before anything is registered. The first handler
  // for an id holds, so these two win over any that a service registers for the same ids.
  LMVMsgService::Configure();
  socketProxy().RegisterMsg<ACKIsTimeout>(msgid::kACKIsTimeout, [this](const auto&) { OnIdleAck(); });
  socketProxy().RegisterMsg<ACKUserLogin>(msgid::kACKUserLogin, [this](const auto& reply) { OnACKUserLogin(reply); });
  for (const auto& service : services_) service->Configure(*this);
}

void LMVConnectProxy::DoConnect() {
  reconnecting_ = false;
  loggedInOnce_ = false;
  logInfo("ConnectProxy::DoConnect");
  ConnectServer();
}

void LMVConnectProxy::Reconnect() {
  reconnecting_ = true;
  logInfo("ConnectProxy::Reconnect");
  ConnectServer();
}

void LMVConnectProxy::CloseConnect() {
  EndConnection();
  attempts_ = 0;
  reconnecting_ = false;
  loginAccepted_ = false;
  loggedInOnce_ = false;
}

void LMVConnectProxy::EndConnection() {
  logInfo("ConnectProxy::CloseConnect");
  EndConnectWait();
  getModel<LMVRemoteModel>().setIsOnline(false);
  unTickAll();
  Close();
}

void LMVConnectProxy::ConnectServer() {
  ++attempts_;
  // Cancels the pending timers, so it must come before BeginConnectWait() arms the timeout of this
  // attempt.
  EndConnection();
  BeginConnectWait();
  const PKCONNINFO address = getModel<LMVRemoteModel>().getConnInfo();
  logInfo("ConnectProxy::Connect:{}::{}", address.host, address.port);
  // An empty host or port 0 starts nothing and reports nothing; the timeout armed above then
  // counts it as a failed attempt.
  Connect(address.host, address.port);
}

void LMVConnectProxy::BeginConnectWait() {
  if (reconnecting_) {
    if (appModel->getRoomType() != ROOMTYPE::kOffline && isAtTable()) {
      LMVWaitingLayer::sharedInstance()->show(kReconnectNoticeLimit, "系统为您重连中，请耐心等待！");
    }
    dispatchEvent(NTF_CLOSE_WEB_TIP);
  }
  tickOnce(&LMVConnectProxy::OnConnectTimeout, kConnectTimeout);
}

void LMVConnectProxy::EndConnectWait() {
  unTick(&LMVConnectProxy::OnConnectTimeout);
  unTick(&LMVConnectProxy::DoConnInterval);
  hideWaiting();
}

void LMVConnectProxy::OnConnectTimeout() {
  // A close that the owner asks for reaches no hook, so the failure has to be reported by hand.
  Close();
  OnServiceConnected(false);
}

void LMVConnectProxy::OnServiceConnected(bool ok) {
  logInfo("ConnectProxy::OnServiceConnected = {}", ok);
  LMVMsgService::OnServiceConnected(ok);
  unTickAll();
  if (!ok) return CheckConnect();
  attempts_ = 0;
  tick(&LMVConnectProxy::DoSendIdle, kHeartbeatInterval);
  DoUserLogin();
}

void LMVConnectProxy::OnServiceClosed() {
  logInfo("ConnectProxy::OnServiceClosed");
  CheckConnect();
}

// Attempts are counted as they start. If they keep failing, the second and third follow at once,
// the fourth to the tenth each wait 5 seconds, and the tenth failure gives up, as attempts_ is
// then no longer below kMaxAttempts. A connection lost after it was made finds attempts_ at 0 and
// is retried at once.
void LMVConnectProxy::CheckConnect() {
  if (attempts_ < kAttemptsAtOnce) {
    loginAccepted_ = false;
    loggedInOnce_ ? Reconnect() : DoConnect();
  } else if (attempts_ < kMaxAttempts) {
    tick(&LMVConnectProxy::DoConnInterval, kRetryInterval);
  } else {
    attempts_ = 0;
    // Ended before the event goes out, so a listener that connects anew is not cut off.
    EndConnection();
    dispatchEvent(EVT_COMMON_ERROR, kErrorConnectionGivenUp);
  }
}

void LMVConnectProxy::DoUserLogin() {
  const UserId userId = getModel<LMVUserModel>().getMyUserId();
  SendUserLogin(userId, getModel<LMVRemoteModel>().getSession());
  logInfo("ConnectProxy::DoUserLogin >>> user={}", userId);
}

void LMVConnectProxy::SendUserLogin(UserId userId, const std::string& sessionKey) {
  REQUserLogin request;
  request.set_user_id(static_cast<std::int64_t>(userId));
  request.set_session_key(sessionKey);
  request.set_client_version(0);
  SendMsg(&request, msgid::kREQUserLogin);
}

void LMVConnectProxy::OnACKUserLogin(const ACKUserLogin& reply) {
  EndConnectWait();
  logInfo("ConnectProxy::OnACKUserLogin >>> result={}", reply.result_id());
  loginAccepted_ = reply.result_id() == 0;
  getModel<LMVRemoteModel>().setIsOnline(loginAccepted_);
  PlatformFunction::doReportPageEvent(loginAccepted_ ? "TCP登录完成" : "TCP登录失败");
  loginAccepted_ ? onLoginAccepted() : ConnectFail();
}

void LMVConnectProxy::onLoginAccepted() {
  loggedInOnce_ = true;
  if (!reconnecting_) {
    dispatchEvent(NTF_LOGIN_FINISH);
  } else if (needsTableAgain()) {
    app->gameService().SendReconnGame();
  }
  dispatchEvent(EVT_CHECK_SCHEMES);
  dispatchEvent(EVT_MAIL_UPDATE_COUNT);
}

void LMVConnectProxy::ConnectFail() {
  logInfo("ConnectProxy::ConnectFail");
  ClearStandbyMsg();
  EndConnection();
  // Refused logins do not add up to the limit of ten: each is followed by another attempt 5
  // seconds later. That timer is armed after EndConnection(), which would cancel it.
  attempts_ = 0;
  tick(&LMVConnectProxy::DoConnInterval, kRetryInterval);
}

// Arming a pending timer keeps its elapsed time, so both count from the first heartbeat after the last sign of life.
void LMVConnectProxy::DoSendIdle() {
  // If the server is silent from the start, the first heartbeat at 10 seconds arms both timers;
  // OnIdleLost() logs at about 20 and OnIdleTimeout() reconnects at about 30, although heartbeats
  // keep going out between.
  if (heardSinceLastLook()) OnIdleAck();
  tick(&LMVConnectProxy::OnIdleTimeout, kHeartbeatTimeout);
  tick(&LMVConnectProxy::OnIdleLost, kHeartbeatLate);
  SendIdle();
}

void LMVConnectProxy::SendIdle() { SendMsg(nullptr, msgid::kREQHold); }

void LMVConnectProxy::OnIdleAck() {
  unTick(&LMVConnectProxy::OnIdleTimeout);
  unTick(&LMVConnectProxy::OnIdleLost);
}

void LMVConnectProxy::OnIdleLost() {
  logInfo("ConnectProxy::OnIdleLost");
  unTick(&LMVConnectProxy::OnIdleLost);
}

void LMVConnectProxy::OnIdleTimeout() {
  // A frame may have come since the last heartbeat looked, so look once more before giving the
  // connection up.
  if (heardSinceLastLook()) return OnIdleAck();
  logInfo("ConnectProxy::OnIdleTimeout");
  std::exchange(loginAccepted_, false) ? Reconnect() : DoConnect();
}

// Any frame is a sign of life, also one that waits behind a burst of others, as the heartbeat's answer may.
bool LMVConnectProxy::heardSinceLastLook() {
  const std::uint64_t heard = socketProxy().framesReceived();
  // Moves the mark as it compares: with 5 noted and 8 received it returns true, and a second call
  // with no further frame returns false.
  return std::exchange(framesHeard_, heard) != heard;
}

}  // namespace quorvel
