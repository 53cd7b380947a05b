/*
 * Puts the web service behind an HTTP server on the local machine and lets a test interfere with
 * single paths. Each request is unscrambled, matched with its user's table, held or failed if a
 * test asked for that, and otherwise answered by the service. The library's threads and the test's
 * calls share this state under one mutex, while the pointer to the game server has its own. A
 * condition variable wakes held requests whenever an interference changes or the server stops.
 */
#include "standin/web_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include "standin/web/scrambling.h"
#include "standin/web/service.h"

namespace quorvel::standin {

namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr std::string_view kScrambledFolder = "/__enc";
// A held request occupies its thread, so six of them at once leave none for other requests.
constexpr int kThreads = 6;

// What a test has asked for one path.
struct Interference {
  // Sent instead of the service's reply.
  std::optional<std::string> body;
  // Laid over the service's reply, which must then be a JSON object.
  std::optional<std::string> members;
  // How many more requests are to fail; each failure takes one off.
  int failures = 0;
  int failureStatus = 0;
  bool held = false;
  bool heldHalfway = false;
  // The requests that now wait in either kind of hold.
  int waiting = 0;
};

// Brings plain and scrambled requests into one shape, so that everything after it sees the bare
// path and a readable form.
WebRequest unscramble(const httplib::Request& raw) {
  WebRequest request{raw.method, raw.path, raw.body, raw.path.starts_with(kScrambledFolder),
                     raw.get_header_value("Cookie")};
  const std::size_t query = raw.target.find('?');
  // The query is taken from the raw target, still percent-encoded, because value() and values()
  // decode it themselves.
  if (raw.method == "GET" && query != std::string::npos) request.form = raw.target.substr(query + 1);
  if (request.scrambled) {
    // "/__enc/getip" becomes "/getip", so an interference applies to both ways of asking.
    request.path.erase(0, kScrambledFolder.size());
    // A scrambled GET carries its whole form in the variable "k"; otherwise the body is the form,
    // in ROT47.
    request.form = raw.method == "GET" ? fromBase64Url(raw.get_param_value("k")) : rot47(request.form);
  }
  return request;
}

// The library's default would let two test processes share a port.
void reuseAddressOnly(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

// Gives the first of several equal names. A missing variable and an empty one both read as an
// empty text.
std::string WebRequest::value(std::string_view name) const {
  httplib::Params variables;
  httplib::detail::parse_query_text(form, variables);
  const auto [first, end] = variables.equal_range(std::string(name));
  return first == end ? std::string() : first->second;
}

std::vector<std::string> WebRequest::values(std::string_view name) const {
  httplib::Params variables;  // a multimap, which keeps equal names in the order they came
  httplib::detail::parse_query_text(form, variables);
  std::vector<std::string> found;
  for (auto [at, end] = variables.equal_range(std::string(name)); at != end; ++at) found.push_back(at->second);
  return found;
}

struct WebServer::Impl {
  void serve(const httplib::Request& raw, httplib::Response& response) {
    const WebRequest request = unscramble(raw);
    // The table is fetched before the reply, as the two steps need different locks. What the table
    // shows is therefore from before any hold.
    const WebReply reply = replyTo(request, tableOf(request));
    response.status = reply.status;
    if (!reply.cookie.empty()) response.set_header("Set-Cookie", reply.cookie);
    // ROT47 is its own inverse, so the same function scrambles the reply that unscrambled the
    // request.
    std::string body = request.scrambled ? rot47(reply.body) : reply.body;
    if (isHeldHalfway(request.path)) return sendInTwoHalves(response, std::move(body), reply.type, request.path);
    response.set_content(body, reply.type);
  }

  bool isHeldHalfway(const std::string& path) {
    const std::lock_guard lock(mutex);
    return interferences[path].heldHalfway;
  }

  // The first half goes at once, the second once the path is released.
  void sendInTwoHalves(httplib::Response& response, std::string body, const std::string& type, std::string path) {
    // The library calls the provider after this function has returned, so the lambda shares
    // ownership of the bytes.
    const auto bytes = std::make_shared<const std::string>(std::move(body));
    response.set_content_provider(bytes->size(), type,
                                  [this, bytes, path](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                    const std::size_t half = bytes->size() / 2;
                                    // Of 7 bytes, the call at offset 0 sends up to 3, and once
                                    // offset 3 is reached the remaining 4 wait for the release.
                                    if (offset < half) return sink.write(bytes->data() + offset, half - offset);
                                    std::unique_lock lock(mutex);
                                    // The reference outlasts the wait, during which other threads
                                    // may add paths: a map's elements stay where they are, and
                                    // none is erased.
                                    Interference& test = interferences[path];
                                    ++test.waiting;
                                    released.wait(lock, [&] { return !test.heldHalfway || stopping; });
                                    --test.waiting;
                                    // Writing can block on a slow client, which must not keep the
                                    // mutex from everyone else.
                                    lock.unlock();
                                    return sink.write(bytes->data() + offset, bytes->size() - offset);
                                  });
  }

  // The game server asks for accounts under its own lock, so it must not be asked under ours.
  TableState tableOf(const WebRequest& request) {
    std::unique_lock lock(mutex);
    // This may already create the account of a new device; the reply then finds it in place.
    const std::int64_t loggingIn = service.loginOf(request);
    const std::int64_t user = loggingIn != 0 ? loggingIn : service.userOf(request);
    lock.unlock();
    // Held during the whole call, so once useGameServer() has returned, no request is still using
    // the previous game server.
    const std::lock_guard gameLock(gameMutex);
    return user != 0 && game ? game->tableOf(user) : TableState{};
  }

  WebReply replyTo(const WebRequest& request, const TableState& table) {
    std::unique_lock lock(mutex);
    // Noted before the hold, so that a test can see a request that is still waiting.
    requests.push_back(request);
    Interference& test = interferences[request.path];
    ++test.waiting;
    // The wait gives up the mutex, so other paths are served meanwhile. The conditions below are
    // read afterwards and follow what the test has set by then.
    released.wait(lock, [&] { return !test.held || stopping; });
    --test.waiting;

    // Checked ahead of the failures, so that being down uses none of them up.
    if (down) return {.status = 503};
    // After fail(path, 2, 500) two requests get status 500, and the third goes on to the steps
    // below.
    if (test.failures > 0) {
      --test.failures;
      return {.status = test.failureStatus};
    }
    // The service is not asked for its answer here, so even a login path renews no session and
    // sets no cookie.
    if (test.body) return {.body = *test.body};
    std::optional<WebReply> reply = service.answer(request, table);
    if (!reply) return notFound(request.path);
    if (test.members) reply->body = overlaid(reply->body, *test.members);
    return *reply;
  }

  // Runs with the mutex held by replyTo(), so it must not lock it again.
  WebReply notFound(const std::string& path) {
    fmt::print(stderr, "The stand-in web server has no reply for {}\n", path);
    unknownPaths.push_back(path);
    return {.status = 404};
  }

  // The one way to alter an interference: the edit runs under the mutex, and then all waiting
  // requests wake and check their own path again.
  void change(const std::string& path, const std::function<void(Interference&)>& edit) {
    const std::lock_guard lock(mutex);
    edit(interferences[path]);
    released.notify_all();
  }

  std::mutex gameMutex;
  const GameServer* game = nullptr;

  std::mutex mutex;  // for all below
  std::condition_variable released;
  WebService service;
  std::map<std::string, Interference> interferences;
  std::vector<WebRequest> requests;
  std::vector<std::string> unknownPaths;
  bool down = false;
  bool stopping = false;

  httplib::Server http;
  int port = 0;
  std::thread listener;
};

WebServer::WebServer(std::uint16_t port) : impl_(std::make_unique<Impl>()) {
  httplib::Server& http = impl_->http;
  // Bound to the Impl on the heap, whose address stays the same for the server's lifetime.
  const auto serve = std::bind_front(&Impl::serve, impl_.get());
  http.Get(".*", serve).Post(".*", httplib::Server::Handler(serve));
  // The library takes ownership of the pool and deletes it when listening ends.
  http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // A connection that stayed open would keep its thread, and hold up the server's end.
  http.set_keep_alive_max_count(1).set_tcp_nodelay(true).set_socket_options(reuseAddressOnly);

  // Port 0 lets the system choose a free one. Either way, failure ends up as -1.
  impl_->port = port == 0 ? http.bind_to_any_port(kLoopback) : http.bind_to_port(kLoopback, port) ? port : -1;
  if (impl_->port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
  // The address contains the port, so it is known only after binding.
  impl_->service.url = url();
  // The constructor waits until the server runs, because stop() has no effect on one that does not
  // run yet, and the destructor's join would then hang.
  impl_->listener = std::thread([&http] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  // The empty path only serves to reach change(), which sets the flag under the mutex and wakes
  // the held requests. Without that their threads would never finish, and neither would the join.
  impl_->change({}, [this](Interference&) { impl_->stopping = true; });
  impl_->http.stop();
  impl_->listener.join();
}

std::string WebServer::url() const { return fmt::format("http://{}:{}", kLoopback, impl_->port); }

void WebServer::useGameServer(const GameServer* game) {
  const std::uint16_t port = game ? game->port() : 0;
  // Takes both mutexes together without risk of a deadlock, so that the port and the pointer
  // change as one.
  const std::scoped_lock lock(impl_->gameMutex, impl_->mutex);
  impl_->service.gamePort = port;
  impl_->game = game;
}

// The callbacks refer to this server, so it must outlive whoever uses the options.
GameOptions WebServer::share(GameOptions options) {
  options.findAccount = std::bind_front(&WebServer::findAccount, this);
  options.addBeans = std::bind_front(&WebServer::addBeans, this);
  options.takeProp = [this](std::int64_t userId, int propId) {
    bool taken = false;
    edit([&](WebService& service) {
      const auto account = service.accounts.find(userId);
      if (account == service.accounts.end()) return;
      // A prop that the account never had is entered here with 0, and so counts as not owned.
      std::int64_t& owned = account->second.props[propId];
      taken = owned > 0;
      // Subtracts 1 if the prop was taken and 0 if not: 20 becomes 19, while 0 stays 0.
      owned -= taken;
    });
    return taken;
  };
  // Needs no lock, as the book is constant after its construction.
  options.findRoom = std::bind_front(&ReplyBook::findRoom, &impl_->service.book);
  options.reportHand = [this](HandReport& report) { edit([&](WebService& service) { service.noteHand(report); }); };
  return options;
}

// Returns a copy, which the caller can use after the lock is gone.
std::optional<GameAccount> WebServer::findAccount(std::int64_t userId) const {
  const std::lock_guard lock(impl_->mutex);
  const auto found = impl_->service.accounts.find(userId);
  return found == impl_->service.accounts.end() ? std::nullopt : std::optional(found->second);
}

void WebServer::keepAccountsIn(const std::string& file) {
  const std::lock_guard lock(impl_->mutex);
  impl_->service.keepAccountsIn(file);
}

// Sets the total, where addBeans() changes it by a difference. An unknown user is passed over, so
// no account arises by accident.
void WebServer::storeBeans(std::int64_t userId, std::int64_t beans) {
  const std::lock_guard lock(impl_->mutex);
  if (!impl_->service.accounts.contains(userId)) return;
  impl_->service.accounts[userId].beans = beans;
  impl_->service.saveAccount(userId);
}

std::optional<std::int64_t> WebServer::addBeans(std::int64_t userId, std::int64_t beans) {
  const std::lock_guard lock(impl_->mutex);
  const auto account = impl_->service.accounts.find(userId);
  if (account == impl_->service.accounts.end()) return std::nullopt;
  account->second.beans += beans;
  // Adding 0 merely asks for the total, so nothing needs to be written.
  if (beans != 0) impl_->service.saveAccount(userId);
  return account->second.beans;
}

// The change runs under the mutex, which is not recursive, so it must not call back into this
// server's locking methods. As it may touch any account, all of them are saved.
void WebServer::edit(const std::function<void(WebService&)>& change) {
  const std::lock_guard lock(impl_->mutex);
  change(impl_->service);
  impl_->service.saveAccounts();
}

// Only accounts created from now on start with these values.
void WebServer::setNewAccount(GameAccount account) {
  const std::lock_guard lock(impl_->mutex);
  impl_->service.newAccount = std::move(account);
}

// An empty path gives all requests. Scrambled ones are found under their bare path.
std::vector<WebRequest> WebServer::requests(std::string_view path) const {
  const std::lock_guard lock(impl_->mutex);
  std::vector<WebRequest> requests = impl_->requests;
  std::erase_if(requests, [path](const WebRequest& request) { return !path.empty() && request.path != path; });
  return requests;
}

std::vector<std::string> WebServer::unknownPaths() const {
  const std::lock_guard lock(impl_->mutex);
  return impl_->unknownPaths;
}

void WebServer::answerWith(const std::string& path, std::string body) {
  impl_->change(path, [&](Interference& test) { test.body = std::move(body); });
}

void WebServer::amend(const std::string& path, std::string members) {
  impl_->change(path, [&](Interference& test) { test.members = std::move(members); });
}

void WebServer::fail(const std::string& path, int times, int status) {
  impl_->change(path, [=](Interference& test) {
    test.failures = times;
    test.failureStatus = status;
  });
}

void WebServer::holdHalfway(const std::string& path) {
  impl_->change(path, [](Interference& test) { test.heldHalfway = true; });
}

void WebServer::hold(const std::string& path) {
  impl_->change(path, [](Interference& test) { test.held = true; });
}

void WebServer::release(const std::string& path) {
  impl_->change(path, [](Interference& test) {
    test.held = false;
    test.heldHalfway = false;
  });
}

// A released request may not have woken yet and still be in `waiting`, so only paths that are held
// now are counted.
int WebServer::heldCount() const {
  const std::lock_guard lock(impl_->mutex);
  int count = 0;
  for (const auto& [path, test] : impl_->interferences) count += test.held || test.heldHalfway ? test.waiting : 0;
  return count;
}

void WebServer::serveAsUsual(const std::string& path) {
  // The count must survive the reset: each waiting request still takes itself off on waking, which
  // would bring a count of 0 down to -1.
  impl_->change(path, [](Interference& test) { test = {.waiting = test.waiting}; });
}

// Wakes nobody: a held request stays held and meets this flag only after its release.
void WebServer::setDown(bool down) {
  const std::lock_guard lock(impl_->mutex);
  impl_->down = down;
}

}  // namespace quorvel::standin
