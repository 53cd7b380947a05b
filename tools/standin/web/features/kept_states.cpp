// What the features that pay into the purse keep of each account, so that nothing is paid twice once the stand-in has
// been started again.

#include <fmt/format.h>

#include <algorithm>

#include "standin/web/features/chest.h"
#include "standin/web/features/mail.h"
#include "standin/web/features/share.h"
#include "standin/web/features/win_streak.h"
#include "standin/web/reply_book.h"
#include "standin/web/saved_state.h"

namespace quorvel::standin {
namespace {

// The saved object, or null when it is no JSON object.
std::unique_ptr<rapidjson::Document> parsed(const std::string& saved) {
  auto state = std::make_unique<rapidjson::Document>();
  if (state->Parse(saved.c_str()).HasParseError() || !state->IsObject()) return nullptr;
  return state;
}

}  // namespace

std::string ChestReplies::save(std::int64_t user) const {
  const auto found = chests_.find(user);
  if (found == chests_.end()) return {};
  const Chest& chest = found->second;
  std::vector<std::string> won;
  for (const Prize& prize : chest.won) {
    won.push_back(fmt::format(R"({{"type":{},"value":{},"time":{}}})", prize.type, prize.value, jsonText(prize.time)));
  }
  return fmt::format(R"({{"hands":{},"draws":{},"extraChances":{},"won":[{}]}})", chest.hands, chest.draws,
                     chest.extraChances, fmt::join(won, ","));
}

void ChestReplies::load(std::int64_t user, const std::string& saved) {
  const auto state = parsed(saved);
  if (!state) return;
  Chest& chest = chests_[user];
  chest.hands = static_cast<int>(saved::integer(*state, "hands"));
  chest.draws = static_cast<int>(saved::integer(*state, "draws"));
  chest.extraChances = static_cast<int>(saved::integer(*state, "extraChances"));
  chest.won.clear();
  for (const rapidjson::Value* prize : saved::elements(*state, "won")) {
    if (!prize->IsObject()) continue;
    chest.won.push_back({.type = static_cast<int>(saved::integer(*prize, "type")),
                         .value = static_cast<int>(saved::integer(*prize, "value")),
                         .time = saved::text(*prize, "time")});
  }
}

std::string ShareReplies::save(std::int64_t user) const {
  const auto found = accounts_.find(user);
  if (found == accounts_.end()) return {};
  std::vector<std::string> kinds;
  for (const auto& [type, kind] : found->second) {
    kinds.push_back(fmt::format(R"({{"type":{},"spare":{},"cnt":{}}})", type, kind.spare, kind.cnt));
  }
  return fmt::format(R"({{"kinds":[{}]}})", fmt::join(kinds, ","));
}

void ShareReplies::load(std::int64_t user, const std::string& saved) {
  const auto state = parsed(saved);
  if (!state) return;
  std::map<int, Kind>& kinds = kindsOf(user);
  for (const rapidjson::Value* kept : saved::elements(*state, "kinds")) {
    if (!kept->IsObject()) continue;
    const auto kind = kinds.find(static_cast<int>(saved::integer(*kept, "type")));
    if (kind == kinds.end()) continue;
    kind->second.spare = static_cast<int>(saved::integer(*kept, "spare", kind->second.spare));
    kind->second.cnt = static_cast<int>(saved::integer(*kept, "cnt", kind->second.cnt));
  }
}

std::string MailReplies::save(std::int64_t user) const {
  const auto found = boxes_.find(user);
  if (found == boxes_.end()) return {};
  std::vector<std::string> mails;
  for (const Mail& mail : found->second.mails) {
    mails.push_back(
        fmt::format(R"({{"id":{},"status":{},"claimed":{}}})", jsonText(mail.id), mail.status, mail.claimed));
  }
  return fmt::format(R"({{"mails":[{}]}})", fmt::join(mails, ","));
}

// The first mails come again, as they were read and claimed.
void MailReplies::load(std::int64_t user, const std::string& saved) {
  const auto state = parsed(saved);
  if (!state) return;
  Box& box = boxOf(user);
  for (const rapidjson::Value* kept : saved::elements(*state, "mails")) {
    if (!kept->IsObject()) continue;
    const auto mail = std::ranges::find(box.mails, saved::text(*kept, "id"), &Mail::id);
    if (mail == box.mails.end()) continue;
    mail->status = static_cast<int>(saved::integer(*kept, "status", mail->status));
    mail->claimed = saved::flag(*kept, "claimed");
  }
}

std::string WinStreakReplies::save(std::int64_t user) const {
  const auto found = weeks_.find(user);
  if (found == weeks_.end()) return {};
  return fmt::format(R"({{"claimed":[{}]}})", fmt::join(found->second.claimed, ","));
}

void WinStreakReplies::load(std::int64_t user, const std::string& saved) {
  if (const auto state = parsed(saved)) weeks_[user].claimed = saved::integers(*state, "claimed");
}

}  // namespace quorvel::standin
