#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/game_server.h"

namespace quorvel::standin {

// A request as it arrived, with the scrambling taken off.
struct WebRequest {
  std::string method;
  std::string path;
  std::string form;  // The query or the body, still percent-encoded.
  bool scrambled = false;
  std::string cookie;

  // The first variable of that name, decoded; empty if there is none.
  std::string value(std::string_view name) const;
  // Every variable of that name, decoded, in order.
  std::vector<std::string> values(std::string_view name) const;
};

// A web server on loopback, for tests and for trying the app. It answers, plain and under "/__enc/", from the files in
// web/replies/, and makes an account for each device that logs in. Any thread may call it.
class WebService;

class WebServer {
 public:
  // The first device gets this id, the next one the id after it.
  static constexpr std::int64_t kFirstUserId = 100'001;

  // Port 0 is chosen by the system. Throws if the port is taken.
  explicit WebServer(std::uint16_t port = 0);
  ~WebServer();

  // The base URL, without a closing slash.
  std::string url() const;

  // Sends those who log in to that game server, and back to a hand that they left there. Null before it dies.
  void useGameServer(const GameServer* game);
  // Gives a game server the accounts and the rooms of this one.
  GameOptions share(GameOptions options);

  // Keeps the accounts in that SQLite file from now on, and takes back those that it kept. Throws if it cannot be
  // opened.
  void keepAccountsIn(const std::string& file);

  std::optional<GameAccount> findAccount(std::int64_t userId) const;
  void storeBeans(std::int64_t userId, std::int64_t beans);
  std::optional<std::int64_t> addBeans(std::int64_t userId, std::int64_t beans);

  // ---- For tests ----

  // Runs under the server's lock, for a test that reads or changes a feature's state:
  //   web.edit([](WebService& service) { service.feature<ShopReplies>()->endOrders(kCancelled); });
  void edit(const std::function<void(WebService&)>& change);

  // What the accounts that are made from now on start with.
  void setNewAccount(GameAccount account);
  // Everything received, oldest first; with a path, only that kind.
  std::vector<WebRequest> requests(std::string_view path = {}) const;
  // The paths that were asked for and that nothing answers.
  std::vector<std::string> unknownPaths() const;

  // From now on the path gets these bytes, whoever asks.
  void answerWith(const std::string& path, std::string body);
  // From now on the members of this JSON object are laid over the path's usual reply, at any depth.
  void amend(const std::string& path, std::string members);
  // The next so many requests for the path get that HTTP status.
  void fail(const std::string& path, int times, int status = 500);
  // Requests for the path wait until it is released.
  void hold(const std::string& path);
  // Replies for the path send half their bytes, and the rest once it is released: a slow download.
  void holdHalfway(const std::string& path);
  void release(const std::string& path);
  int heldCount() const;
  void serveAsUsual(const std::string& path);
  // While it is down, every request fails.
  void setDown(bool down);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quorvel::standin
