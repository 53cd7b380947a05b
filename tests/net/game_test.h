#pragma once

#include "app/core/app_model.h"
#include "model/remote_model.h"
#include "net/socket/connect_proxy.h"
#include "support/app_test.h"
#include "support/bare_client.h"
#include "support/stepped_game_server.h"

namespace quorvel {

// The game connection alone, over a real socket to the stand-in, on the stepped clock.
class GameTest : public StageTest {
 protected:
  static constexpr std::int64_t kMe = BareClient::kUserId;

  GameTest() {
    player.setBeforeFrame([this] { server.catchUp(); });
    remote().setConnInfo({"127.0.0.1", server.port()});
  }

  static LMVRemoteModel& remote() { return getModel<LMVRemoteModel>(); }

  void logIn() {
    app->connectProxy().DoConnect();
    player.expect([] { return remote().getIsOnline(); }, "the socket login");
  }

  // Until every request has been answered and every answer handled.
  void settle() {
    do {
      player.frame();
      server.catchUp();
    } while (app->connectProxy().socketProxy().hasBacklog());
  }

  SteppedGameServer server{*clock};
  BareClient client;
};

}  // namespace quorvel
