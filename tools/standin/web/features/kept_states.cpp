// What the features that pay into the purse keep of each account, so that nothing is paid twice once the stand-in has
// been started again.

#include <fmt/format.h>

#include <algorithm>

#include "standin/web/features/activities.h"
#include "standin/web/features/chest.h"
#include "standin/web/features/gifts.h"
#include "standin/web/features/mail.h"
#include "standin/web/features/red_packet.h"
#include "standin/web/features/share.h"
#include "standin/web/features/sign_in.h"
#include "standin/web/features/week_card.h"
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
    mails.push_back(fmt::format(R"({{"id":{},"status":{},"claimed":{},"sentAt":{}}})", jsonText(mail.id), mail.status,
                                mail.claimed, mail.sentAt));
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
    mail->sentAt = saved::integer(*kept, "sentAt", mail->sentAt);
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

std::string RedPacketReplies::save(std::int64_t user) const {
  const auto found = offers_.find(user);
  if (found == offers_.end()) return {};
  const Offer& offer = found->second;
  return fmt::format(R"({{"status":[{}],"cents":[{}],"totalCents":{},"exchanged":{},"firstDay":{}}})",
                     fmt::join(offer.status, ","), fmt::join(offer.cents, ","), offer.totalCents, offer.exchanged,
                     offer.firstDay);
}

void RedPacketReplies::load(std::int64_t user, const std::string& saved) {
  const auto state = parsed(saved);
  if (!state) return;
  Offer& offer = offers_[user];
  const auto status = saved::elements(*state, "status");
  const auto cents = saved::elements(*state, "cents");
  for (std::size_t day = 0; day < offer.status.size() && day < status.size() && day < cents.size(); ++day) {
    if (status[day]->IsInt()) offer.status[day] = status[day]->GetInt();
    if (cents[day]->IsInt()) offer.cents[day] = cents[day]->GetInt();
  }
  offer.totalCents = static_cast<int>(saved::integer(*state, "totalCents"));
  offer.exchanged = saved::flag(*state, "exchanged");
  offer.firstDay = saved::integer(*state, "firstDay", -1);
}

std::string SignInReplies::save(std::int64_t user) const {
  std::vector<std::string> months;
  for (const auto& [key, month] : months_) {
    if (key.first != user) continue;
    months.push_back(fmt::format(R"({{"month":{},"signed":[{}],"resignsLeft":{}}})", key.second,
                                 fmt::join(month.signedDays, ","), month.resignsLeft));
  }
  return months.empty() ? std::string() : fmt::format(R"({{"months":[{}]}})", fmt::join(months, ","));
}

void SignInReplies::load(std::int64_t user, const std::string& saved) {
  const auto state = parsed(saved);
  if (!state) return;
  for (const rapidjson::Value* month : saved::elements(*state, "months")) {
    if (!month->IsObject()) continue;
    months_[{user, static_cast<int>(saved::integer(*month, "month"))}] = {
        .signedDays = saved::integers(*month, "signed"),
        .resignsLeft = static_cast<int>(saved::integer(*month, "resignsLeft"))};
  }
}

std::string WeekCardReplies::save(std::int64_t user) const {
  std::vector<std::string> held, taken;
  if (const auto found = held_.find(user); found != held_.end()) {
    for (const auto& [tier, card] : found->second) {
      held.push_back(fmt::format(R"({{"tier":{},"spare":{},"boughtAt":{},"claimedOn":{}}})", tier, card.spare,
                                 card.boughtAt, card.claimedOn));
    }
  }
  if (const auto found = ordersTaken_.find(user); found != ordersTaken_.end()) {
    for (const std::string& id : found->second) taken.push_back(jsonText(id));
  }
  if (held.empty() && taken.empty()) return {};
  return fmt::format(R"({{"held":[{}],"ordersTaken":[{}]}})", fmt::join(held, ","), fmt::join(taken, ","));
}

void WeekCardReplies::load(std::int64_t user, const std::string& saved) {
  const auto state = parsed(saved);
  if (!state) return;
  for (const rapidjson::Value* card : saved::elements(*state, "held")) {
    if (!card->IsObject()) continue;
    held_[user][static_cast<int>(saved::integer(*card, "tier"))] = {
        .spare = static_cast<int>(saved::integer(*card, "spare")),
        .boughtAt = saved::integer(*card, "boughtAt"),
        .claimedOn = saved::integer(*card, "claimedOn", -1)};
  }
  for (const rapidjson::Value* id : saved::elements(*state, "ordersTaken")) {
    if (id->IsString()) ordersTaken_[user].insert(id->GetString());
  }
}

std::string GiftReplies::save(std::int64_t user) const {
  std::vector<std::string> claimed;
  for (const auto& [key, day] : claimedOn_) {
    if (key.first == user) claimed.push_back(fmt::format(R"({{"prop":{},"day":{}}})", key.second, day));
  }
  const auto since = oneYuanSince_.find(user);
  if (claimed.empty() && since == oneYuanSince_.end()) return {};
  return fmt::format(R"({{"oneYuanSince":{},"claimed":[{}]}})", since == oneYuanSince_.end() ? -1 : since->second,
                     fmt::join(claimed, ","));
}

void GiftReplies::load(std::int64_t user, const std::string& saved) {
  const auto state = parsed(saved);
  if (!state) return;
  if (const std::int64_t since = saved::integer(*state, "oneYuanSince", -1); since >= 0) oneYuanSince_[user] = since;
  for (const rapidjson::Value* claim : saved::elements(*state, "claimed")) {
    if (claim->IsObject())
      claimedOn_[{user, static_cast<int>(saved::integer(*claim, "prop"))}] = saved::integer(*claim, "day");
  }
}

std::string ActivityReplies::save(std::int64_t user) const {
  const auto found = comeBack_.find(user);
  if (found == comeBack_.end()) return {};
  const ComeBack& state = found->second;
  return fmt::format(R"({{"show":{},"received":{},"play":{},"firstDay":{},"claimed":[{}]}})", state.show,
                     state.received, state.play, state.firstDay, fmt::join(state.claimed, ","));
}

void ActivityReplies::load(std::int64_t user, const std::string& saved) {
  const auto state = parsed(saved);
  if (!state) return;
  ComeBack& comeBack = comeBack_[user];
  comeBack.show = saved::flag(*state, "show");
  comeBack.received = saved::flag(*state, "received");
  comeBack.play = saved::flag(*state, "play");
  comeBack.firstDay = saved::integer(*state, "firstDay", -1);
  comeBack.claimed = saved::integers(*state, "claimed");
}

std::string InvitationReplies::save(std::int64_t user) const {
  const auto found = invitations_.find(user);
  if (found == invitations_.end()) return {};
  const Invitation& invitation = found->second;
  return fmt::format(R"({{"activated":{},"inviter":{},"games":{},"rewardsClaimed":{}}})", invitation.activated,
                     invitation.inviter, invitation.games, invitation.rewardsClaimed);
}

void InvitationReplies::load(std::int64_t user, const std::string& saved) {
  const auto state = parsed(saved);
  if (!state) return;
  invitations_[user] = {.activated = saved::flag(*state, "activated"),
                        .inviter = saved::integer(*state, "inviter"),
                        .games = static_cast<int>(saved::integer(*state, "games")),
                        .rewardsClaimed = saved::flag(*state, "rewardsClaimed")};
}

}  // namespace quorvel::standin
