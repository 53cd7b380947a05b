/*
 * Runs the server in steps, under one lock. Each advance accepts connections, answers the requests
 * that have come in, moves the lobby's time on and then flushes the links, so what a step causes
 * can go out in the same step. The caller makes the steps itself, or runInRealTime starts a thread
 * that does. The script methods find a user's table through atTableOf and act on it, while fixed
 * answers keep requests from the lobby.
 */
#include "standin/game_server.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "standin/game/hand.h"
#include "standin/game/lobby.h"

namespace quorvel::standin {
namespace {

constexpr std::chrono::milliseconds kRealTimeStep{10};
constexpr std::size_t kMaxRequestsKept = 100'000;

}  // namespace

struct GameServer::Impl {
  explicit Impl(GameOptions given) : options(std::move(given)) {}

  void serve(const std::shared_ptr<Link>& link) {
    while (const auto request = link->nextRequest()) {
      // After 100,000 requests the later ones are still served but no longer recorded.
      if (requests.size() < kMaxRequestsKept) requests.push_back(*request);
      const auto answer = fixedAnswers.find(request->name);
      answer == fixedAnswers.end() ? lobby.serve(link, *request) : link->sendBytes(answer->second);
    }
  }

  template <class Script>
  void atTableOf(std::int64_t userId, Script script) {
    const std::lock_guard lock(mutex);
    const auto user = lobby.findUser(userId);
    // The locked pointer keeps the table alive while script runs; for a user who is unknown or at
    // no table nothing happens.
    if (const auto table = user ? user->table.lock() : nullptr) script(*table, *user);
  }

  // Recursive, so that a function called under the lock, such as the one given to changeOptions,
  // can call the server again.
  std::recursive_mutex mutex;
  // Stands before listener and lobby, which are built from it, as members are initialized in this
  // order.
  GameOptions options;
  Listener listener{options.port};
  LineFaults faults;
  std::vector<std::shared_ptr<Link>> links;
  int accepted = 0;
  Lobby lobby{options};
  std::vector<GameRequest> requests;
  std::map<std::string, std::string> fixedAnswers;  // frames, by the request's name
  std::jthread thread;
};

GameServer::GameServer(GameOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// Assigning an empty thread stops and joins the running one while impl_ is still there for its
// steps to use.
GameServer::~GameServer() { impl_->thread = {}; }

std::uint16_t GameServer::port() const { return impl_->listener.port(); }

void GameServer::runInRealTime() {
  impl_->thread = std::jthread([this](const std::stop_token& stop) {
    for (auto last = std::chrono::steady_clock::now(); !stop.stop_requested();) {
      std::this_thread::sleep_for(kRealTimeStep);
      const auto now = std::chrono::steady_clock::now();
      // Passes the time really gone by, not the nominal step: waking after 13 ms advances by
      // 0.013.
      advance(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
  });
}

void GameServer::advance(double seconds) {
  const std::lock_guard lock(impl_->mutex);
  for (; auto link = impl_->listener.accept(impl_->faults); ++impl_->accepted) impl_->links.push_back(link);
  for (auto& link : impl_->links) {
    impl_->serve(link);
    // At once, or a client that has reconnected would seem to be logged in twice.
    if (link->isClosed()) link.reset();
  }
  // Closed links were only set to null above, as erasing would upset the loop; they must go before
  // flush is called on each.
  std::erase(impl_->links, nullptr);
  impl_->lobby.advance(seconds);
  for (const auto& link : impl_->links) link->flush(seconds);
}

void GameServer::changeOptions(const std::function<void(GameOptions&)>& change) {
  const std::lock_guard lock(impl_->mutex);
  change(impl_->options);
}

TableState GameServer::tableOf(std::int64_t userId) const {
  TableState state;
  impl_->atTableOf(userId, [&](Table& table, User& user) { state = table.stateFor(user); });
  return state;
}

std::vector<GameRequest> GameServer::requests(std::string_view name) const {
  const std::lock_guard lock(impl_->mutex);
  std::vector<GameRequest> found;
  for (const GameRequest& request : impl_->requests) {
    if (name.empty() || request.name == name) found.push_back(request);
  }
  return found;
}

int GameServer::connectionsAccepted() const {
  const std::lock_guard lock(impl_->mutex);
  return impl_->accepted;
}

void GameServer::setListening(bool listening) {
  const std::lock_guard lock(impl_->mutex);
  impl_->listener.setListening(listening);
}

void GameServer::dropConnections() {
  const std::lock_guard lock(impl_->mutex);
  impl_->links.clear();
}

void GameServer::cutFrames(std::size_t bytes) {
  const std::lock_guard lock(impl_->mutex);
  impl_->faults.bytesPerStep = bytes;
}

void GameServer::delayFrames(double seconds) {
  const std::lock_guard lock(impl_->mutex);
  impl_->faults.delay = seconds;
}

void GameServer::watchWrites(std::function<void(const void*, std::string_view)> watcher) {
  const std::lock_guard lock(impl_->mutex);
  impl_->faults.watcher = std::move(watcher);
}

void GameServer::send(const WireMessage& message) { sendBytes(frameOf(message)); }

void GameServer::sendBytes(std::string_view bytes) {
  const std::lock_guard lock(impl_->mutex);
  for (const auto& link : impl_->links) link->sendBytes(std::string(bytes));
}

void GameServer::answerWith(const std::string& requestName, const WireMessage& answer) {
  const std::lock_guard lock(impl_->mutex);
  impl_->fixedAnswers[requestName] = frameOf(answer);
}

void GameServer::ignore(const std::string& requestName) {
  const std::lock_guard lock(impl_->mutex);
  // An empty entry still counts as an answer in serve, so the lobby does not see the request;
  // serveAsUsual removes the entry instead.
  impl_->fixedAnswers[requestName].clear();
}

void GameServer::serveAsUsual(const std::string& requestName) {
  const std::lock_guard lock(impl_->mutex);
  impl_->fixedAnswers.erase(requestName);
}

void GameServer::scriptWin(std::int64_t userId, int seat, const std::vector<KKREASONWINTYPE>& patterns) {
  impl_->atTableOf(userId, [&](Table& table, User& user) {
    // seat counts on from the user's: 0 is the user, and 2 from seat 2 of 3 is (2 + 2) % 3 = 1.
    if (table.hand()) table.hand()->grantWin((table.seatOf(user) + seat) % table.seats(), patterns);
  });
}

void GameServer::scriptHandEnd(std::int64_t userId) {
  impl_->atTableOf(userId, [](Table& table, User&) {
    if (table.hand()) table.hand()->endDrawn();
  });
}

void GameServer::scriptVote(std::int64_t userId) {
  REQUserDissolve proposal;
  proposal.set_agree(true);
  // at wraps round, so the neighbour of seat 3 of 4 is seat 0.
  impl_->atTableOf(userId,
                   [&](Table& table, User& user) { table.onDissolve(table.at(table.seatOf(user) + 1), proposal); });
}

}  // namespace quorvel::standin
