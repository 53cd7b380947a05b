// What the features that pay into the purse keep of each account, so that nothing is paid twice once the stand-in has
// been started again.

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
#include "standin/web/json_out.h"
#include "standin/web/reply_book.h"
#include "standin/web/saved_state.h"

namespace quorvel::standin {
namespace {

// The saved object, or null when it is no JSON object.
std::unique_ptr<rapidjson::Document> parsed(const std::string& saved) {
  // The document owns the values that the load methods reach through pointers, so they hold on to
  // it until they are done. Empty text, which the save methods give for an account with nothing
  // kept, is a parse error and so comes back as null; load then returns before it has changed
  // anything.
  auto state = std::make_unique<rapidjson::Document>();
  if (state->Parse(saved.c_str()).HasParseError() || !state->IsObject()) return nullptr;
  return state;
}

}  // namespace

// Looks the account up with find, so that saving does not create a chest for a player who has
// none. The other save methods here keep to the same rule.
std::string ChestReplies::save(std::int64_t user) const {
  const auto found = chests_.find(user);
  if (found == chests_.end()) return {};
  const Chest& chest = found->second;
  return jsonObject([&](JsonOut& out) {
    out("hands", chest.hands)("draws", chest.draws)("extraChances", chest.extraChances).array("won", [&] {
      for (const Prize& prize : chest.won) {
        out.object([&] { out("type", prize.type)("value", prize.value)("time", prize.time); });
      }
    });
  });
}

void ChestReplies::load(std::int64_t user, const std::string& saved) {
  const auto state = parsed(saved);
  if (!state) return;
  // Reached after the text has been parsed, so a broken save neither creates a chest nor clears
  // one.
  Chest& chest = chests_[user];
  chest.hands = static_cast<int>(saved::integer(*state, "hands"));
  chest.draws = static_cast<int>(saved::integer(*state, "draws"));
  chest.extraChances = static_cast<int>(saved::integer(*state, "extraChances"));
  // The saved prizes are appended below, so without this a load over a chest already in use would
  // list its prizes twice.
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
  return jsonObject([&](JsonOut& out) {
    out.array("kinds", [&] {
      for (const auto& [type, kind] : found->second) {
        out.object([&] { out("type", type)("spare", kind.spare)("cnt", kind.cnt); });
      }
    });
  });
}

// Works on the kinds that kindsOf gives for the player and changes those that the save names. A
// saved type that is not among them is dropped, and a kind that the save does not mention stays as
// it is.
void ShareReplies::load(std::int64_t user, const std::string& saved) {
  const auto state = parsed(saved);
  if (!state) return;
  std::map<int, Kind>& kinds = kindsOf(user);
  for (const rapidjson::Value* kept : saved::elements(*state, "kinds")) {
    if (!kept->IsObject()) continue;
    const auto kind = kinds.find(static_cast<int>(saved::integer(*kept, "type")));
    if (kind == kinds.end()) continue;
    // The present value is passed as the fallback, so an entry without this field does not reset
    // the count.
    kind->second.spare = static_cast<int>(saved::integer(*kept, "spare", kind->second.spare));
    kind->second.cnt = static_cast<int>(saved::integer(*kept, "cnt", kind->second.cnt));
  }
}

// Writes what can change about a mail and its id, by which load finds it again. The contents are
// not saved, so they have to come from boxOf.
std::string MailReplies::save(std::int64_t user) const {
  const auto found = boxes_.find(user);
  if (found == boxes_.end()) return {};
  return jsonObject([&](JsonOut& out) {
    out.array("mails", [&] {
      for (const Mail& mail : found->second.mails) {
        out.object([&] { out("id", mail.id)("status", mail.status)("claimed", mail.claimed)("sentAt", mail.sentAt); });
      }
    });
  });
}

// The first mails come again, as they were read and claimed.
void MailReplies::load(std::int64_t user, const std::string& saved) {
  const auto state = parsed(saved);
  if (!state) return;
  Box& box = boxOf(user);
  for (const rapidjson::Value* kept : saved::elements(*state, "mails")) {
    if (!kept->IsObject()) continue;
    // Matched by id and not by position, so the mails may stand in another order than when they
    // were saved. A saved mail that the box no longer has is skipped.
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
  return jsonObject([&](JsonOut& out) { out.list("claimed", found->second.claimed); });
}

void WinStreakReplies::load(std::int64_t user, const std::string& saved) {
  // Replaces the claimed list as a whole, so loading twice does not double it. The rest of the
  // week's state is neither saved nor changed here.
  if (const auto state = parsed(saved)) weeks_[user].claimed = saved::integers(*state, "claimed");
}

std::string RedPacketReplies::save(std::int64_t user) const {
  const auto found = offers_.find(user);
  if (found == offers_.end()) return {};
  const Offer& offer = found->second;
  return jsonObject([&](JsonOut& out) {
    // The two lists run side by side, one entry for each day, and load pairs them again by
    // position.
    out.list("status", offer.status).list("cents", offer.cents)("totalCents", offer.totalCents);
    out("exchanged", offer.exchanged)("firstDay", offer.firstDay);
  });
}

void RedPacketReplies::load(std::int64_t user, const std::string& saved) {
  const auto state = parsed(saved);
  if (!state) return;
  Offer& offer = offers_[user];
  const auto status = saved::elements(*state, "status");
  const auto cents = saved::elements(*state, "cents");
  // Stops at the shortest of the lists: with seven statuses and five amounts saved, nothing past
  // day 4 is read. The amounts are indexed by the same day, so offer.cents must be at least as
  // long as offer.status.
  for (std::size_t day = 0; day < offer.status.size() && day < status.size() && day < cents.size(); ++day) {
    // A value that is no int leaves this day as it was, and the days after it keep their places.
    if (status[day]->IsInt()) offer.status[day] = status[day]->GetInt();
    if (cents[day]->IsInt()) offer.cents[day] = cents[day]->GetInt();
  }
  // Taken as saved and not added up from the amounts, so the two agree only as far as the save
  // did.
  offer.totalCents = static_cast<int>(saved::integer(*state, "totalCents"));
  offer.exchanged = saved::flag(*state, "exchanged");
  offer.firstDay = saved::integer(*state, "firstDay", -1);
}

std::string SignInReplies::save(std::int64_t user) const {
  // The map is keyed by user and month together, so the entries are searched for one whose key
  // begins with this user.
  if (std::ranges::none_of(months_, [&](const auto& entry) { return entry.first.first == user; })) return {};
  return jsonObject([&](JsonOut& out) {
    out.array("months", [&] {
      for (const auto& [key, month] : months_) {
        if (key.first != user) continue;
        out.object(
            [&] { out("month", key.second).list("signed", month.signedDays)("resignsLeft", month.resignsLeft); });
      }
    });
  });
}

void SignInReplies::load(std::int64_t user, const std::string& saved) {
  const auto state = parsed(saved);
  if (!state) return;
  for (const rapidjson::Value* month : saved::elements(*state, "months")) {
    if (!month->IsObject()) continue;
    // Overwrites the month named in the save. Months that it does not name are left alone, and if
    // one is named twice the later entry wins.
    months_[{user, static_cast<int>(saved::integer(*month, "month"))}] = {
        .signedDays = saved::integers(*month, "signed"),
        .resignsLeft = static_cast<int>(saved::integer(*month, "resignsLeft"))};
  }
}

std::string WeekCardReplies::save(std::int64_t user) const {
  const auto held = held_.find(user);
  const auto taken = ordersTaken_.find(user);
  // An entry with nothing in it counts the same as no entry. The two flags also guard the
  // iterators below, which are dereferenced only where the flag is true.
  const bool holds = held != held_.end() && !held->second.empty();
  const bool took = taken != ordersTaken_.end() && !taken->second.empty();
  if (!holds && !took) return {};
  return jsonObject([&](JsonOut& out) {
    out.array("held", [&] {
      // Leaves only this array empty; the orders taken are still written after it.
      if (!holds) return;
      for (const auto& [tier, card] : held->second) {
        out.object(
            [&] { out("tier", tier)("spare", card.spare)("boughtAt", card.boughtAt)("claimedOn", card.claimedOn); });
      }
    });
    out.list("ordersTaken", took ? taken->second : std::set<std::string>{});
  });
}

void WeekCardReplies::load(std::int64_t user, const std::string& saved) {
  const auto state = parsed(saved);
  if (!state) return;
  for (const rapidjson::Value* card : saved::elements(*state, "held")) {
    if (!card->IsObject()) continue;
    // Keyed by tier, so a saved card replaces the one held in that tier instead of joining it.
    held_[user][static_cast<int>(saved::integer(*card, "tier"))] = {
        .spare = static_cast<int>(saved::integer(*card, "spare")),
        .boughtAt = saved::integer(*card, "boughtAt"),
        .claimedOn = saved::integer(*card, "claimedOn", -1)};
  }
  for (const rapidjson::Value* id : saved::elements(*state, "ordersTaken")) {
    // Goes into a set, so an order already known is not entered twice.
    if (id->IsString()) ordersTaken_[user].insert(id->GetString());
  }
}

std::string GiftReplies::save(std::int64_t user) const {
  const auto since = oneYuanSince_.find(user);
  // The claims are keyed by user and prop, so one claim for either card is enough to make the
  // account worth saving.
  const bool claimed = std::ranges::any_of(claimedOn_, [&](const auto& entry) { return entry.first.first == user; });
  if (!claimed && since == oneYuanSince_.end()) return {};
  return jsonObject([&](JsonOut& out) {
    // A player who has claimed a card but was not yet offered the one-yuan pack is saved with -1,
    // which load tells apart from a real time.
    out("oneYuanSince", since == oneYuanSince_.end() ? -1 : since->second).array("claimed", [&] {
      for (const auto& [key, day] : claimedOn_) {
        if (key.first == user) out.object([&] { out("prop", key.second)("day", day); });
      }
    });
  });
}

void GiftReplies::load(std::int64_t user, const std::string& saved) {
  const auto state = parsed(saved);
  if (!state) return;
  // The -1 must not be stored: preferences would take it for a start long past and show the offer
  // as over. A real start is put back as it was, so the hour runs on instead of beginning anew.
  if (const std::int64_t since = saved::integer(*state, "oneYuanSince", -1); since >= 0) oneYuanSince_[user] = since;
  for (const rapidjson::Value* claim : saved::elements(*state, "claimed")) {
    // Puts back the day that claimCard compares with today, so a reward claimed before the restart
    // is refused for the rest of that day.
    if (claim->IsObject())
      claimedOn_[{user, static_cast<int>(saved::integer(*claim, "prop"))}] = saved::integer(*claim, "day");
  }
}

std::string ActivityReplies::save(std::int64_t user) const {
  const auto found = comeBack_.find(user);
  if (found == comeBack_.end()) return {};
  const ComeBack& state = found->second;
  return jsonObject([&](JsonOut& out) {
    out("show", state.show)("received", state.received)("play", state.play)("firstDay", state.firstDay);
    out.list("claimed", state.claimed);
  });
}

// Sets the saved fields one by one on the player's entry, making it if there is none. The claimed
// list is replaced and not added to, so a second load gives the same state.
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
  return jsonObject([&](JsonOut& out) {
    out("activated", invitation.activated)("inviter", invitation.inviter)("games", invitation.games);
    out("rewardsClaimed", invitation.rewardsClaimed);
  });
}

void InvitationReplies::load(std::int64_t user, const std::string& saved) {
  const auto state = parsed(saved);
  if (!state) return;
  // Replaces the whole entry, unlike the loads that set single fields: whatever the player's
  // invitation held before is gone, including the inviter and the games counted.
  invitations_[user] = {.activated = saved::flag(*state, "activated"),
                        .inviter = saved::integer(*state, "inviter"),
                        .games = static_cast<int>(saved::integer(*state, "games")),
                        .rewardsClaimed = saved::flag(*state, "rewardsClaimed")};
}

}  // namespace quorvel::standin
