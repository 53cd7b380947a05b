#pragma once

#include <map>
#include <random>

#include "standin/game/table.h"

namespace quorvel::standin {

class FriendTable;

// Who is logged in and where they sit. It answers the requests that need no table and hands on the rest.
class Lobby {
 public:
  explicit Lobby(const GameOptions& options) : options_(options) {}

  void serve(const std::shared_ptr<Link>& link, const GameRequest& request);
  void advance(double seconds);
  // Null for one who has never logged in.
  std::shared_ptr<User> findUser(std::int64_t id) const;

 private:
  using UserPtr = std::shared_ptr<User>;

  std::optional<GameAccount> accountOf(std::int64_t id) const;
  void logIn(const std::shared_ptr<Link>& link, const REQUserLogin& request);
  void serveUser(const UserPtr& user, const GameRequest& request);
  void serveSeated(User& user, Table& table, const GameRequest& request);
  void refuseUnseated(const User& user, const std::string& requestName);
  void syncBeans(User& user);
  void answerAttached(User& user, AttachedMsg message);
  void sendSystemHorn(const User& user);
  void announce(double seconds);

  void joinRoom(const UserPtr& user, const REQJoinRoom& request);
  void createFriendTable(const UserPtr& user, const REQCreateFriendTable& request);
  void describeFriendTable(const User& user, int number);
  void joinFriendTable(const UserPtr& user, int number);
  std::shared_ptr<FriendTable> findFriendTable(int number);
  void seat(const UserPtr& user, const std::shared_ptr<Table>& table, int firstSeat);
  // Refuses a user whose table still has play for them, which they come back to by logging in again.
  template <class Reply>
  bool refuseWhileInPlay(const User& user);
  std::uint32_t nextTableSeed() { return options_.seed + 7919 * tablesOpened_++; }

  const GameOptions& options_;
  std::map<std::int64_t, UserPtr> users_;
  std::map<std::int64_t, std::int64_t> storedBeans_;
  std::vector<std::shared_ptr<Table>> tables_;
  std::uint32_t tablesOpened_ = 0;
  int nextRoomNumber_ = 520'001;
  int hornsSent_ = 0;
  double sinceHorn_ = 0;
};

}  // namespace quorvel::standin
