// Gives any bytes to the game socket, as the server's stream: the frame reader and the parser of every message.

#include "engine/base/scheduler.h"
#include "net/game/attached_service.h"
#include "net/game/game_service.h"
#include "net/game/global_service.h"

namespace quorvel {
namespace {

// The services have no delegates, so a message is parsed and goes no further.
struct Connection {
  Connection() {
    service.Configure();
    game.Configure(service);
    global.Configure(service);
    attached.Configure(service);
  }

  LMVMsgService service;
  LMVGameService game;
  LMVGlobalGameService global;
  LMVAttachedService attached;
};

}  // namespace
}  // namespace quorvel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  static Connection connection;
  LMVGameSocketProxy& socket = connection.service.socketProxy();
  if (size == 0) return 0;

  // The first byte says where the stream is cut.
  const std::size_t chunkSize = data[0] == 0 ? size : data[0];
  const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
  for (std::size_t at = 0; at < stream.size(); at += chunkSize) socket.OnReceive(stream.substr(at, chunkSize));
  socket.dropPartialFrame();
  while (socket.hasBacklog()) scheduler().update(1);
  return 0;
}
