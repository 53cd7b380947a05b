/*
 * Turns a web request into a reply and keeps the accounts behind it. A request is first tried as a
 * login, then as the remote settings or a file of a feature, then offered to the features, and
 * last looked up in the reply book. Texts from the book are filled in by render(), which draws on
 * the account, the table, the request and the features. Once a store is set, the account concerned
 * is written back after each answer.
 */
#include "standin/web/service.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "standin/web/json_out.h"
#include "standin/web/scrambling.h"

namespace quorvel::standin {

namespace {

// The room type given when the book has no room of the table's number.
constexpr int kFriendRoom = 2;

constexpr std::string_view kLoginPaths[] = {"/tarvek/login",
                                            "/login/v2",
                                            "/guestlogin/v2",
                                            "/verifytoken/login",
                                            "/wechat/login/app/code",
                                            "/wechat/login/app/refreshtoken",
                                            "/wechat/login/app/verifytoken"};
// These are prefixes, so "/report/" opens whatever lies below it, while the login paths above must
// match exactly.
constexpr std::string_view kOpenPaths[] = {"/getip", "/ipJson.jsp", "/onlineparams", "/report/", "/register/"};

bool needsLogin(const std::string& path) {
  return std::ranges::none_of(kOpenPaths, [&](std::string_view open) { return path.starts_with(open); });
}

// Login sends this text and userOf() compares the whole Cookie header with it, so both must keep
// using the same form.
std::string cookieOf(const GameAccount& account) { return "session=" + account.sessionKey; }

// Four draws of eight zero-padded hex digits each give a key that is always 32 characters long.
std::string newSessionKey() {
  std::random_device chance;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
}

// The "plays" of the hall's recommendation, each of the first kind.
std::string recommendationOf(const std::vector<PLAYTYPE>& playTypes) {
  return jsonArray([&](JsonOut& out) {
    for (const PLAYTYPE playType : playTypes)
      out.object([&] { out("type", 1)("playtype", static_cast<int>(playType)); });
  });
}

// A variable that looks like a number is given as one.
std::string jsonOfVariable(const std::string& value) {
  // Only a text that survives the round trip counts as a number: "12" gives 12, but "007" would
  // come back as "7" and so stays a text, as does an empty value.
  const std::string number = std::to_string(std::atoll(value.c_str()));
  return number == value ? number : jsonText(value);
}

}  // namespace

WebService::WebService() : book(QUORVEL_REPLY_FOLDER), features_(makeWebFeatures()) {}

// One request may pass through here several times, for its table, its reply and its saving, so a
// repeated call must find the same user and not make another.
std::int64_t WebService::loginOf(const WebRequest& request) {
  if (std::ranges::find(kLoginPaths, request.path) == std::end(kLoginPaths)) return 0;
  // A feature may claim the login for an account of its own, or refuse it with a negative number;
  // the device counts only if none of them speaks up.
  for (const auto& feature : features_) {
    if (const std::optional<std::int64_t> owner = feature->accountFor(request)) return *owner;
  }
  // The next number follows from how many devices are known: with two of them it is kFirstUserId +
  // 2. That holds only as long as no device is ever removed from the map.
  const std::int64_t nextId = WebServer::kFirstUserId + std::ssize(usersByDevice_);
  // A device that is already known keeps its user, and nextId goes unused.
  const std::int64_t user = usersByDevice_.try_emplace(deviceKey(request.value("deviceid")), nextId).first->second;
  accounts.try_emplace(user, newAccount);
  return user;
}

// Saving comes after the reply, so that what the reply changed is kept too.
std::optional<WebReply> WebService::answer(const WebRequest& request, const TableState& table) {
  std::optional<WebReply> answer = reply(request, table);
  if (store_) {
    // A login request does not yet carry the cookie that its reply sets, so its user has to be
    // found through the login again.
    const std::int64_t login = loginOf(request);
    saveAccount(login > 0 ? login : userOf(request));
  }
  return answer;
}

std::optional<WebReply> WebService::reply(const WebRequest& request, const TableState& table) {
  const std::int64_t login = loginOf(request);
  if (login < 0) return WebReply{.body = render("wrong password", request, 0)};
  if (const std::int64_t user = login) {
    // Each login replaces the key, so a cookie from an earlier login of the same user no longer
    // matches.
    accounts[user].sessionKey = newSessionKey();
    return WebReply{.body = render("login", request, user, table), .cookie = cookieOf(accounts[user]) + "; Path=/"};
  }
  if (request.path == "/remoteconfig") return WebReply{.body = remoteSettings(request)};
  for (const auto& feature : features_) {
    if (auto file = feature->file(request))
      return WebReply{.body = std::move(file->body), .type = std::move(file->type)};
  }

  const std::int64_t user = userOf(request);
  // Takes the account's place in the call when nobody is logged in, and is gone after the reply.
  GameAccount nobody;
  WebCall call{request, user, user == 0 ? nobody : accounts.at(user), table, *this};
  std::optional<std::string> body;
  // The first feature with an answer wins, so their order matters where two know the same path.
  for (const auto& feature : features_) {
    if ((body = feature->answer(call))) break;
  }
  // This comes before the login check, so an unknown path is reported as unknown even to someone
  // who is not logged in.
  if (!body && !book.has(request.path)) return std::nullopt;
  // The features have been asked by now, so they must cope with user 0; whatever body they gave is
  // dropped here.
  if (user == 0 && needsLogin(request.path)) return WebReply{.body = render("not logged in", request, user)};
  return WebReply{.body = body ? std::move(*body) : render(request.path, request, user, table)};
}

void WebService::keepAccountsIn(const std::string& file) {
  store_ = std::make_unique<AccountStore>(file);
  AccountStore::Kept kept = store_->load();
  // merge() takes over only keys that are not there yet: an account already in memory wins over
  // the kept one.
  usersByDevice_.merge(kept.usersByDevice);
  accounts.merge(kept.accounts);
  // Each feature gets back only the state filed under its own savedAs() name; the accounts are
  // already in place by then.
  for (const auto& [user, states] : kept.features) {
    for (const auto& feature : features_) {
      const auto state = states.find(std::string(feature->savedAs()));
      if (state != states.end()) feature->load(user, state->second);
    }
  }
}

void WebService::saveAccount(std::int64_t user) {
  // An account that no device logs in to is found again by its mobile number.
  const auto account = accounts.find(user);
  // The map leads from device to user, so the way back is a search through its values.
  const auto device = std::ranges::find(usersByDevice_, user, &decltype(usersByDevice_)::value_type::second);
  if (!store_ || account == accounts.end()) return;
  std::map<std::string, std::string> states;
  for (const auto& feature : features_) {
    // An empty name marks a feature that keeps nothing.
    if (feature->savedAs().empty()) continue;
    // A feature with nothing to say about this user leaves no entry.
    if (std::string state = feature->save(user); !state.empty()) states[std::string(feature->savedAs())] = state;
  }
  store_->save(user, device == usersByDevice_.end() ? std::string() : device->first, account->second, states);
}

void WebService::saveAccounts() {
  if (!store_) return;
  for (const auto& [user, account] : accounts) saveAccount(user);
}

std::int64_t WebService::userOf(const WebRequest& request) const {
  const auto found =
      std::ranges::find_if(accounts, [&](const auto& entry) { return cookieOf(entry.second) == request.cookie; });
  return found == accounts.end() ? 0 : found->first;
}

// Fills in one entry of the book for a user and table. Without an account, and without a seat at
// the table, the user is shown with the values of a default GameAccount.
std::string WebService::render(const std::string& entry, const WebRequest& request, std::int64_t user,
                               const TableState& table) const {
  const GameAccount account = accountOf(user, table).value_or(GameAccount{});
  const std::optional<GameRoom> room = book.findRoom(table.number);
  const int roomType = room ? room->kind : kFriendRoom;
  // These names are looked up before all others, so a feature cannot supply a value under one of
  // them.
  const std::map<std::string, std::int64_t> numbers{{"userid", user},
                                                    {"gender", account.gender},
                                                    {"beans", account.beans},
                                                    {"coins", account.coins},
                                                    {"gameport", gamePort},
                                                    {"isplay", table.inPlay},
                                                    {"roomid", table.number},
                                                    {"roomtype", roomType},
                                                    {"wins", account.wins},
                                                    {"losses", account.losses},
                                                    {"draws", account.draws},
                                                    {"escapes", account.escapes},
                                                    {"apprealnamelevel", appRealNameLevel}};

  // The order of the lookups decides which source wins; a name that none of them knows is left to
  // the book.
  return book.render(entry, [&](const std::string& name) -> std::optional<std::string> {
    if (numbers.contains(name)) return std::to_string(numbers.at(name));
    if (name == "nick") return jsonText(account.nick);
    if (name == "session") return jsonText(account.sessionKey);
    if (name == "users") return statistics(request, table);
    // With no recommendation set, the name falls through to the features and then to the book.
    if (name == "plays" && !recommended.empty()) return recommendationOf(recommended);
    // The seats of the rule set that the request names.
    if (name == "seats")
      return std::to_string(CardsUtil::getPlayerCount(PLAYTYPE(std::atoi(request.value("playtype").c_str()))));
    // The prefix has five characters, so "form.nick" gives the request's variable "nick".
    if (name.starts_with("form.")) return jsonOfVariable(request.value(name.substr(5)));
    for (const auto& feature : features_) {
      if (std::optional<std::string> value = feature->value(name, user, account)) return value;
    }
    return std::nullopt;
  });
}

// Each level has its own version of the settings, so that a client which kept others asks again.
std::string WebService::remoteSettings(const WebRequest& request) const {
  // With 7 in the book and level 2 the version is 9. The sum alone tells settings apart, so a
  // change to the book's settings needs a new number there as well.
  const int version = std::atoi(render("remote settings version", request, 0).c_str()) + appRealNameLevel;
  // The client already has this version, so it gets a code without data.
  if (request.value("version") == std::to_string(version)) return jsonObject([](JsonOut& out) { out("code", 1); });
  // The XOR can yield any byte, which a JSON text could not carry, hence the Base64 around it. The
  // key must not be empty, as xorWith() divides by its length.
  const std::string data = toBase64(xorWith(QUORVEL_REMOTE_VARS_KEY, render("remote settings", request, 0)));
  return jsonObject([&](JsonOut& out) { out("code", 0)("version", version)("data", data); });
}

// The computer players have no accounts, and are known only to those at their table.
std::optional<GameAccount> WebService::accountOf(std::int64_t user, const TableState& table) const {
  if (accounts.contains(user)) return accounts.at(user);
  const auto seat = std::ranges::find(table.seats, user, &TableState::Seat::userId);
  // All that is known of such a player is the beans at the seat; the other fields keep their
  // defaults.
  return seat == table.seats.end() ? std::nullopt : std::optional(GameAccount{.beans = seat->beans});
}

std::string WebService::statistics(const WebRequest& request, const TableState& table) const {
  // A list such as "[101,102]" turns into " 101 102 ", from which the stream reads 101 and 102.
  // Reading ends at the first piece that is not a number.
  std::string list = request.value("u");
  std::ranges::replace_if(
      list, [](char c) { return c == '[' || c == ']' || c == ','; }, ' ');
  std::istringstream ids(list);
  return jsonArray([&](JsonOut& out) {
    for (std::int64_t id = 0; ids >> id;) {
      // Users whom nobody knows are left out of the array. The entry "statistics" must not itself
      // use the name "users", which would lead back here without end.
      if (accountOf(id, table)) out.raw(render("statistics", request, id, table));
    }
  });
}

void WebService::noteHand(HandReport& report) {
  const auto account = accounts.find(report.userId);
  // A hand is reported at more than one moment, and only the decided one with an outcome counts,
  // so that no hand is counted twice.
  if (report.moment == HandReport::Moment::kDecided && report.outcome && account != accounts.end()) {
    GameAccount& record = account->second;
    // The conditional picks the counter itself, not its value, so the increment lands in the
    // account. Any outcome other than won, lost or drawn counts as an escape.
    ++(*report.outcome == HandOutcome::kWon     ? record.wins
       : *report.outcome == HandOutcome::kLost  ? record.losses
       : *report.outcome == HandOutcome::kDrawn ? record.draws
                                                : record.escapes);
  }
  // The features hear of every moment, also for users without an account, and see the record
  // already brought up to date.
  for (const auto& feature : features_) feature->onHandPlayed(report, accounts);
}

}  // namespace quorvel::standin
