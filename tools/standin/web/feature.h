#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/game_server.h"
#include "standin/web_server.h"

namespace quorvel::standin {

class WebService;

// One request that a feature may answer.
struct WebCall {
  const WebRequest& request;
  std::int64_t user;     // 0 when nobody is logged in; where a login is needed, "not logged in" then replaces the reply
  GameAccount& account;  // the asker's purse; a blank one when nobody is logged in
  const TableState& table;
  WebService& service;
};

// What a feature answers to a path of its own that nobody logged in asks for: the service puts its "not logged in" in
// place of it, as it does for every other path that needs a login.
inline std::optional<std::string> askedByNobody() { return std::string(); }

// A file that is served as it is, with its content type.
struct WebFile {
  std::string body;
  std::string type;
};

// The replies of one area that keep state of their own, per account. Everything is called under the web server's
// lock, so a feature does no locking.
class WebFeature {
 public:
  virtual ~WebFeature() = default;

  // The JSON reply to a path that this feature serves; nothing for any other path.
  virtual std::optional<std::string> answer(WebCall& call) = 0;
  // Who a login by name and password is for, when this feature keeps that name: the user, or -1 when the password is
  // wrong. Nothing lets the login go by device.
  virtual std::optional<std::int64_t> accountFor(const WebRequest& /*login*/) const { return std::nullopt; }
  // A file at the path, which anybody may fetch; nothing for any other path.
  virtual std::optional<WebFile> file(const WebRequest& /*request*/) const { return std::nullopt; }
  // The game server's news of a hand, which this feature may count and answer in the report's reply. `accounts` are
  // everybody's; a seat without one is a computer player's.
  virtual void onHandPlayed(HandReport& /*report*/, std::map<std::int64_t, GameAccount>& /*accounts*/) {}
  // What the feature keeps of an account when the accounts outlive the program: a name of its own (none keeps nothing),
  // and its state of the account as JSON, empty while it has none. load() takes back what save() gave.
  virtual std::string_view savedAs() const { return {}; }
  virtual std::string save(std::int64_t /*user*/) const { return {}; }
  virtual void load(std::int64_t /*user*/, const std::string& /*saved*/) {}
  // The JSON of a value that the reply files name as "$name" or "${name}", for that account; nothing if unknown.
  virtual std::optional<std::string> value(const std::string& /*name*/, std::int64_t /*user*/,
                                           const GameAccount& /*account*/) const {
    return std::nullopt;
  }
};

// One of each feature, in the order in which they are asked.
std::vector<std::unique_ptr<WebFeature>> makeWebFeatures();

}  // namespace quorvel::standin
