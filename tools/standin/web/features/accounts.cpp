#include "standin/web/features/accounts.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "standin/web/reply_book.h"

namespace quorvel::standin {
namespace {

constexpr int kRegistered = 2;
constexpr int kAdultAge = 18;

// By the birth date in places 7 to 14 of the ID number, against today.
bool isAdult(const std::string& id) {
  if (id.size() != 18) return false;
  const int born = std::atoi(id.substr(6, 8).c_str());
  const auto today =
      std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
  const int now = static_cast<int>(today.year()) * 10'000 +
                  static_cast<int>(static_cast<unsigned>(today.month())) * 100 +
                  static_cast<int>(static_cast<unsigned>(today.day()));
  return now - born >= kAdultAge * 10'000;
}

std::string now() {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

AccountReplies::Player& AccountReplies::playerOf(std::int64_t user, const GameAccount& account) {
  return players_
      .try_emplace(user,
                   Player{.realName = {.level = account.realNameLevel, .state = account.realNameState},
                          .allowance = {.status = account.experienceStatus, .seconds = account.experienceSeconds}})
      .first->second;
}

const AccountReplies::Player* AccountReplies::find(std::int64_t user) const {
  const auto found = players_.find(user);
  return found == players_.end() ? nullptr : &found->second;
}

int AccountReplies::secondsLeft(std::int64_t user) const {
  const Player* player = find(user);
  return player ? player->allowance.seconds : 0;
}

std::optional<std::string> AccountReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (call.user == 0) return std::nullopt;
  Player& player = playerOf(call.user, call.account);
  if (path == "/realname/auth") return registerRealName(call, player);
  if (path == "/experience/info") return allowanceJson(player.allowance);
  if (path == "/realnamepop/info") {
    return fmt::format(R"({{"code":0,"resultPopNum":{},"hallPopNum":{}}})", resultPops_, hallPops_);
  }
  if (path == "/experience/report") {
    const int played = std::atoi(call.request.value("exptime").c_str());
    reported_.push_back(played);
    player.allowance.seconds = std::max(0, player.allowance.seconds - std::max(0, played));
    return allowanceJson(player.allowance);
  }
  return std::nullopt;
}

std::string AccountReplies::registerRealName(WebCall& call, Player& player) {
  RealName& record = player.realName;
  record.name = call.request.value("name");
  record.id = call.request.value("id");
  record.state = registrationState_;
  record.reason = registrationReason_;
  record.freshTime = now();
  record.adult = isAdult(record.id);
  // A registration ends the allowance.
  if (record.state == kRegistered || record.state == 1) player.allowance.status = 1;
  return fmt::format(R"({{"code":0,"status":{},"name":{},"id":{},"freshtime":{},"adult":{}}})", record.state,
                     jsonText(record.name), jsonText(record.id), jsonText(record.freshTime),
                     record.adult ? "true" : "false");
}

std::string AccountReplies::allowanceJson(const Allowance& allowance) {
  return fmt::format(R"({{"code":0,"status":{},"lefttime":{}}})", allowance.status, allowance.seconds);
}

std::optional<std::string> AccountReplies::value(const std::string& name, std::int64_t user,
                                                 const GameAccount& account) const {
  const Player* known = find(user);
  const Player player =
      known ? *known
            : Player{.realName = {.level = account.realNameLevel, .state = account.realNameState},
                     .allowance = {.status = account.experienceStatus, .seconds = account.experienceSeconds}};
  if (name == "realnamelevel") return std::to_string(player.realName.level);
  if (name == "realnameinfo") {
    const RealName& record = player.realName;
    return fmt::format(R"({{"status":{},"id":{},"name":{},"freshtime":{},"desc":{},"adult":{}}})", record.state,
                       jsonText(record.id), jsonText(record.name), jsonText(record.freshTime), jsonText(record.reason),
                       record.adult ? "true" : "false");
  }
  if (name == "experienceinfo") {
    return fmt::format(R"({{"status":{},"lefttime":{}}})", player.allowance.status, player.allowance.seconds);
  }
  return std::nullopt;
}

}  // namespace quorvel::standin
