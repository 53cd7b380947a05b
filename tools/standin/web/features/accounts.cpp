/*
 * Answers the requests about a player's real name, play allowance, nick, gender and avatar, and
 * keeps the accounts that log in by mobile number and password. answer() tries the mobile paths
 * first, then those that need a login, for which playerOf() seeds a record from the purse. A
 * mobile account takes two dependent steps: /verify parks number and password under an
 * authorisation code, and /commit redeems it. accountFor() checks logins against the stored
 * digests, save() and load() carry the mobile accounts over a restart, and value() fills in the
 * reply files.
 */
#include "standin/web/features/accounts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "standin/web/json_out.h"
#include "standin/web/reply_book.h"
#include "standin/web/saved_state.h"
#include "standin/web/service.h"

namespace quorvel::standin {
namespace {

constexpr int kRegistered = 2;
constexpr int kAdultAge = 18;

// By the birth date in places 7 to 14 of the ID number, against the server's today.
bool isAdult(const std::string& id) {
  if (id.size() != 18) return false;
  const int born = std::atoi(id.substr(6, 8).c_str());
  const std::string today = localDate(nowSeconds());  // "2024-03-09"
  const int now = std::atoi((today.substr(0, 4) + today.substr(5, 2) + today.substr(8, 2)).c_str());
  // Both dates are numbers of the form yyyymmdd, so a difference of 180000 is a full eighteen
  // years: on 2024-03-09 a birth date of 20060309 gives exactly 180000 and counts as adult, while
  // 20060310 gives 179999 and does not.
  return now - born >= kAdultAge * 10'000;
}

}  // namespace

AccountReplies::Player& AccountReplies::playerOf(std::int64_t user, const GameAccount& account) {
  // The purse seeds the record on the first call for a user; after that try_emplace() leaves the
  // record alone, so later changes to the real name and the allowance live here and not in the
  // purse.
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
  if (std::optional<std::string> reply = answerMobiles(call)) return reply;
  constexpr std::string_view kPaths[] = {"/realname/auth",         "/realnamepop/info", "/experience/info",
                                         "/experience/report",     "/modify/nick",      "/modify/gender",
                                         "/modify/avatar/internal"};
  // Foreign paths are turned away before the login check, or the "{}" below would claim other
  // features' paths when nobody is logged in.
  if (std::ranges::find(kPaths, path) == std::end(kPaths)) return std::nullopt;
  if (call.user == 0) return "{}";  // the service answers that nobody is logged in
  Player& player = playerOf(call.user, call.account);
  if (path == "/realname/auth") return registerRealName(call, player);
  if (path == "/modify/nick") {
    call.account.nick = call.request.value("nick");
    return jsonObject([&](JsonOut& out) { out("code", 0)("nick", call.account.nick); });
  }
  if (path == "/modify/gender") {
    const int gender = std::atoi(call.request.value("gender").c_str());
    if (refuseGender_ || gender < 0 || gender > 2) return refusal(1, "性别修改失败");
    call.account.gender = gender;
    return jsonObject([&](JsonOut& out) { out("code", 0)("gender", gender); });
  }
  if (path == "/modify/avatar/internal") {
    player.avatar = call.request.value("avatar");
    return jsonObject([&](JsonOut& out) { out("code", 0)("avatar", player.avatar)("avatarurl", ""); });
  }
  if (path == "/experience/info") return allowanceJson(player.allowance);
  if (path == "/realnamepop/info") {
    return jsonObject([&](JsonOut& out) { out("code", 0)("resultPopNum", resultPops_)("hallPopNum", hallPops_); });
  }
  if (path == "/experience/report") {
    const int played = std::atoi(call.request.value("exptime").c_str());
    reported_.push_back(played);
    // The inner max() keeps a negative report from adding time and the outer one stops at zero:
    // with 100 seconds left, a report of 130 leaves 0 and one of -5 leaves 100. reported_ keeps
    // the figure as it was sent.
    player.allowance.seconds = std::max(0, player.allowance.seconds - std::max(0, played));
    return allowanceJson(player.allowance);
  }
  return std::nullopt;
}

std::optional<std::int64_t> AccountReplies::accountFor(const WebRequest& login) const {
  if (login.path != "/login/v2") return std::nullopt;
  const auto found = mobiles_.find(login.value("user"));
  if (found == mobiles_.end()) return std::nullopt;
  // A known number with a wrong password must give -1 and not nothing, or the login would go on by
  // device as if no name had been typed.
  return found->second.password.matches(login.value("passwd")) ? found->second.user : -1;
}

std::optional<std::string> AccountReplies::answerMobiles(WebCall& call) {
  const std::string& path = call.request.path;
  const std::string mobile = call.request.value("mobile");
  const bool upgrade = path.starts_with("/guestupgrade/");
  if (!upgrade && !path.starts_with("/register/user/")) return std::nullopt;
  // An upgrade needs somebody logged in because the number goes to the asker's own account; a
  // registration goes on with user 0.
  if (upgrade && call.user == 0) return "{}";  // the service answers that nobody is logged in
  if (path.ends_with("/verifycode")) {
    if (mobiles_.contains(mobile)) return refusal(1, "该手机号已注册");
    fmt::print(stderr, "stand-in: the code for {} is {}\n", mobile, kVerifyCode);
    return succeeded();
  }
  if (path.ends_with("/verify")) {
    if (call.request.value("verifycode") != kVerifyCode) return refusal(2, "验证码错误");
    const std::string authCode = fmt::format("auth{}", pending_.size() + 1);
    pending_[authCode] = {mobile, call.request.value("password")};
    return jsonObject([&](JsonOut& out) { out("code", 0)("mobile", mobile)("authcode", authCode); });
  }
  // User 0 tells commit() to make an account, so a registration gets a new one even when the asker
  // is already logged in.
  if (path.ends_with("/commit")) return commit(call, upgrade ? call.user : 0);
  return std::nullopt;
}

// A registration makes a new account; an upgrade gives the guest's account the mobile number.
std::string AccountReplies::commit(WebCall& call, std::int64_t user) {
  const auto pending = pending_.find(call.request.value("authcode"));
  if (pending == pending_.end() || pending->second.mobile != call.request.value("mobile")) {
    return refusal(3, "验证已失效，请重新获取验证码");
  }
  // Checked again because two requests may have passed /verify with the same number; the first to
  // commit gets it.
  if (mobiles_.contains(pending->second.mobile)) return refusal(1, "该手机号已注册");
  if (user == 0) {
    user = nextUser_++;
    // The account has to exist before accounts.at() below, which throws for an unknown user.
    call.service.accounts.try_emplace(user, call.service.newAccount);
  }
  mobiles_[pending->second.mobile] = {PasswordDigest::of(pending->second.password), user};
  Player& player = playerOf(user, call.service.accounts.at(user));
  // The whole record is replaced apart from the level, which is read from the old one before the
  // assignment; a reason left by an earlier failure is thus cleared.
  player.realName = {.level = player.realName.level,
                     .state = registrationState_,
                     .name = call.request.value("name"),
                     .id = call.request.value("id"),
                     .freshTime = localNow(),
                     .adult = isAdult(call.request.value("id"))};
  // Comes last, as the steps above still read the entry through the iterator. A refusal above
  // leaves the entry in place.
  pending_.erase(pending);
  return succeeded();
}

std::string AccountReplies::registerRealName(WebCall& call, Player& player) {
  RealName& record = player.realName;
  record.name = call.request.value("name");
  record.id = call.request.value("id");
  record.state = registrationState_;
  record.reason = registrationReason_;
  record.freshTime = localNow();
  record.adult = isAdult(record.id);
  // A registration ends the allowance.
  if (record.state == kRegistered || record.state == 1) player.allowance.status = 1;
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("status", record.state)("name", record.name)("id", record.id)("freshtime", record.freshTime);
    out("adult", record.adult);
  });
}

std::string AccountReplies::allowanceJson(const Allowance& allowance) {
  return jsonObject([&](JsonOut& out) { out("code", 0)("status", allowance.status)("lefttime", allowance.seconds); });
}

std::optional<std::string> AccountReplies::value(const std::string& name, std::int64_t user,
                                                 const GameAccount& account) const {
  const Player* known = find(user);
  // Being const, this cannot call playerOf(), so an unknown user gets a temporary record with the
  // same seeds. The two initialisers have to agree, or a value would jump once the record is made.
  const Player player =
      known ? *known
            : Player{.realName = {.level = account.realNameLevel, .state = account.realNameState},
                     .allowance = {.status = account.experienceStatus, .seconds = account.experienceSeconds}};
  if (name == "realnamelevel") return std::to_string(player.realName.level);
  if (name == "avatar") return jsonText(player.avatar);
  if (name == "mobile") {
    const auto owned = std::ranges::find_if(mobiles_, [&](const auto& entry) { return entry.second.user == user; });
    return jsonText(owned == mobiles_.end() ? std::string() : owned->first);
  }
  if (name == "realnameinfo") {
    const RealName& record = player.realName;
    return jsonObject([&](JsonOut& out) {
      out("status", record.state)("id", record.id)("name", record.name)("freshtime", record.freshTime);
      out("desc", record.reason)("adult", record.adult);
    });
  }
  if (name == "experienceinfo") {
    return jsonObject(
        [&](JsonOut& out) { out("status", player.allowance.status)("lefttime", player.allowance.seconds); });
  }
  return std::nullopt;
}

std::string AccountReplies::save(std::int64_t user) const {
  const auto mobile = std::ranges::find(mobiles_, user, [](const auto& entry) { return entry.second.user; });
  // Without a mobile number nothing is kept, so a guest's avatar and real name are not written.
  if (mobile == mobiles_.end()) return {};
  const Player* player = find(user);
  const RealName realName = player ? player->realName : RealName{};
  return jsonObject([&](JsonOut& out) {
    out("mobile", mobile->first)("salt", mobile->second.password.salt)("digest", mobile->second.password.digest);
    out.object("realName", [&] {
      out("level", realName.level)("state", realName.state)("name", realName.name)("id", realName.id);
      out("freshTime", realName.freshTime)("reason", realName.reason)("adult", realName.adult);
    });
    out("avatar", player ? player->avatar : Player{}.avatar);
  });
}

void AccountReplies::load(std::int64_t user, const std::string& saved) {
  rapidjson::Document state;
  if (state.Parse(saved.c_str()).HasParseError() || !state.IsObject()) return;
  const std::string mobile = saved::text(state, "mobile");
  PasswordDigest password{saved::text(state, "salt"), saved::text(state, "digest")};
  // All three or nothing, and before anything is changed: an entry without salt or digest could
  // not be checked at login.
  if (mobile.empty() || password.salt.empty() || password.digest.empty()) return;
  mobiles_[mobile] = {std::move(password), user};
  // Keeps new ids above those loaded here. Otherwise try_emplace() in commit() could meet a loaded
  // account and leave the new number sharing its purse.
  nextUser_ = std::max(nextUser_, user + 1);
  Player& player = players_[user];
  if (const auto kept = state.FindMember("realName"); kept != state.MemberEnd() && kept->value.IsObject()) {
    const rapidjson::Value& record = kept->value;
    player.realName = {.level = static_cast<int>(saved::integer(record, "level")),
                       .state = static_cast<int>(saved::integer(record, "state", kRegistered)),
                       .name = saved::text(record, "name"),
                       .id = saved::text(record, "id"),
                       .freshTime = saved::text(record, "freshTime"),
                       .reason = saved::text(record, "reason"),
                       .adult = saved::flag(record, "adult")};
  }
  if (std::string avatar = saved::text(state, "avatar"); !avatar.empty()) player.avatar = std::move(avatar);
}

}  // namespace quorvel::standin
