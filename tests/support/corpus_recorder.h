#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "standin/web_server.h"

namespace quorvel {

// With QUORVEL_RECORD_CORPUS=FOLDER, what the servers send in a test is kept as seeds for the fuzz targets, one input
// a file in FOLDER/TARGET/, named by a hash of its bytes, in each target's own form:
//   game_stream       a 0 (the stream is not cut), then all that one connection was sent;
//   seated_client     the byte of the table that the app was at, with 32 in it (a stream as sent), then that stream;
//   web_reply         every reply that is JSON;
//   minigame_package  a 0 (the archive as it is), then every archive;
//   script_host       "--", a line end, then every Lua file in those archives.
// Without the variable it does nothing.
class CorpusRecorder {
 public:
  CorpusRecorder(standin::WebServer& web, standin::GameServer& game);
  ~CorpusRecorder();
  CorpusRecorder(const CorpusRecorder&) = delete;
  CorpusRecorder& operator=(const CorpusRecorder&) = delete;

  // A reply of any server, by its path.
  static void keepReply(std::string_view path, std::string_view body);

 private:
  void keepStreams();

  standin::WebServer& web_;
  standin::GameServer& game_;
  std::mutex mutex_;
  struct Stream {
    char table = char(32);
    bool seated = false;
    std::string bytes;
  };
  std::map<const void*, Stream> streams_;  // by connection
};

}  // namespace quorvel
