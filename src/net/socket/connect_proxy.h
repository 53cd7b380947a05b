#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/time_tick.h"
#include "model/records/user_id.h"
#include "net/proto/wire_fwd.h"
#include "net/socket/msg_service.h"

namespace quorvel {

class LMVCommonService;

// The app's one connection to the game server. Once opened it looks after itself: it logs in, keeps the heartbeat and
// reconnects, until ten attempts in a row have failed.
class LMVConnectProxy : public LMVMsgService, public LMVTimeTick {
 public:
  // All services are registered before Configure().
  void Register(std::shared_ptr<LMVCommonService> service);
  void Configure() override;

  // Connects to the address of the last web login. NTF_LOGIN_FINISH follows once the server has accepted us.
  void DoConnect();
  // The same, but a player at a table is taken back to it instead.
  void Reconnect();
  // Nothing reconnects after this, and the next connection starts afresh: the attempts and logins of this one are
  // forgotten.
  void CloseConnect();

 private:
  // Ends this connection and what waits for it, keeping the count of attempts and whether it logged in.
  void EndConnection();
  void ConnectServer();
  void BeginConnectWait();
  void EndConnectWait();
  void OnConnectTimeout();
  void OnServiceConnected(bool ok) override;
  void OnServiceClosed() override;
  void CheckConnect();
  void DoConnInterval() { Reconnect(); }

  void DoUserLogin();
  void SendUserLogin(UserId userId, const std::string& sessionKey);
  void OnACKUserLogin(const ACKUserLogin& reply);
  void onLoginAccepted();
  void ConnectFail();

  void DoSendIdle();
  void SendIdle();
  void OnIdleAck();
  void OnIdleLost();
  void OnIdleTimeout();
  bool heardSinceLastLook();

  std::vector<std::shared_ptr<LMVCommonService>> services_;
  int attempts_ = 0;  // since the last connection was made
  bool reconnecting_ = false;
  bool loginAccepted_ = false;
  bool loggedInOnce_ = false;  // since the last DoConnect()
  std::uint64_t framesHeard_ = 0;
};

}  // namespace quorvel
