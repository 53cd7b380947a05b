// Gives any bytes to the game socket, as the server's stream: the frame reader and the parser of every message.

#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "net/game/attached_service.h"
#include "net/game/game_service.h"
#include "net/game/global_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  if (size == 0) return 0;
  setLogSink([](LogLevel, std::string_view) {});

  LMVMsgService connection;
  LMVGameService game;
  LMVGlobalGameService global;
  LMVAttachedService attached;
  connection.Configure();
  for (LMVCommonService* service : std::initializer_list<LMVCommonService*>{&game, &global, &attached}) {
    service->Configure(connection);
  }

  // The first byte says where the stream is cut.
  const std::size_t chunkSize = data[0] == 0 ? size : data[0];
  const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
  LMVGameSocketProxy& socket = connection.socketProxy();
  for (std::size_t at = 0; at < stream.size(); at += chunkSize) socket.OnReceive(stream.substr(at, chunkSize));
  while (socket.hasBacklog()) scheduler().update(1);
  return 0;
}
