/*
 * Tells a user what each kind of share pays and pays it out a limited number of times. Each
 * account gets its own copy of the kinds on first use, and that copy carries the counts of shares
 * left and shares paid. A payout picks the prizes by kind and, where given, by item, credits the
 * account and then moves both counts, so the next listing shows the new state.
 */
#include "standin/web/features/share.h"

#include <charconv>

#include "standin/web/json_out.h"
#include "standin/web/reply_book.h"

namespace quorvel::standin {
namespace {

enum Prop {
  kBeans = 800,
  kResignCard = 1006,
  kHorn = 1010,
  kKiss = 1015,
  kBrick = 1016,
  kEgg = 1020,
  kArrow = 1021,
  kTicket = 2001
};
enum ShareKind {
  kHall = 1,
  kRelief = 2,
  kResult = 3,
  kSignIn = 4,
  kEarnBeans = 5,
  kCutWin = 8,
  kExpression = 10,
  kResign = 17,
  kTask = 18,
  kChest = 19
};
// Stands for a missing or unreadable award id. It must not be a key of any byItem map, so that the
// lookup falls through to the kind's plain award.
constexpr int kNoItem = -1;
constexpr int kThrownAtOnce = 10;  // enough for a throw of ten

void writePrizes(JsonOut& out, std::string_view name, const std::vector<ShareReplies::Prize>& prizes) {
  out.array(name, [&] {
    for (const auto& prize : prizes) out.object([&] { out("type", prize.prop)("value", prize.count); });
  });
}

// The whole text has to be a number: "12" gives 12, while "12x", an empty text and a number too
// large for an int give the fallback.
int numberOf(const std::string& text, int otherwise) {
  int value = otherwise;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : otherwise;
}

}  // namespace

// Builds a new map at each call, so that accounts can change their counts without affecting each
// other. A kind without an award, such as kExpression, pays only when a known item is named.
std::map<int, ShareReplies::Kind> ShareReplies::kindsOnOffer() {
  return {
      {kHall, {.award = {{kBeans, 1000}}}},
      {kRelief, {.award = {{kBeans, 3000}}}},
      {kResult, {.award = {{kBeans, 1000}}}},
      {kSignIn, {.award = {{kBeans, 300}}}},
      {kEarnBeans, {.award = {{kBeans, 2000}}}},
      {kCutWin, {.award = {{kBeans, 2000}}}},
      {kExpression,
       {.byItem = {{1, {{kKiss, kThrownAtOnce}}},
                   {2, {{kBrick, kThrownAtOnce}}},
                   {3, {{kEgg, kThrownAtOnce}}},
                   {4, {{kArrow, kThrownAtOnce}}}}}},
      // The card that a re-sign for a share then uses up.
      {kResign, {.award = {{kResignCard, 1}}}},
      {kTask, {.award = {{kBeans, 500}}}},
      // As much again of the chest's prize, by the prize's award id.
      {kChest,
       {.award = {{kBeans, 500}},
        .byItem = {{1, {{kBeans, 500}}},
                   {2, {{kResignCard, 1}}},
                   {3, {{kKiss, 2}}},
                   {4, {{kBrick, 2}}},
                   {5, {{kEgg, 2}}},
                   {6, {{kArrow, 2}}},
                   {7, {{kHorn, 1}}},
                   {8, {{kTicket, 1}}}}}},
  };
}

std::optional<std::string> ShareReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  // Without a user only the share paths are refused; other paths stay nullopt.
  if (call.user == 0) return path.starts_with("/appgame/share") ? askedByNobody() : std::nullopt;
  if (path == "/appgame/shareinfo") return info(kindsOf(call.user));
  if (path == "/appgame/share/receive") return receive(call, kindsOf(call.user));
  return std::nullopt;
}

void ShareReplies::setSpare(std::int64_t user, int type, int spare) {
  auto& kinds = kindsOf(user);
  // A type that is not on offer is ignored, since adding it would create a kind without prizes.
  if (kinds.contains(type)) kinds.at(type).spare = spare;
}

std::map<int, ShareReplies::Kind>& ShareReplies::kindsOf(std::int64_t user) {
  const auto [found, added] = accounts_.try_emplace(user);
  // Only a new account is filled; doing it again would give back the shares already used.
  if (added) found->second = kindsOnOffer();
  return found->second;
}

std::string ShareReplies::info(const std::map<int, Kind>& kinds) const {
  return jsonObject([&](JsonOut& out) {
    out("code", 0).array("list", [&] {
      // Kinds come in the order of their numbers, and one with no shares left is still listed,
      // with a spare of 0.
      for (const auto& [type, kind] : kinds) {
        out.object([&] {
          out("type", type)("cnt", kind.cnt)("spare", kind.spare);
          writePrizes(out, "award", kind.award);
          out.array("awardlist", [&] {
            for (const auto& [item, prizes] : kind.byItem) {
              out.object([&] { writePrizes(out("awardid", item), "award", prizes); });
            }
          });
        });
      }
    });
  });
}

// Pays into the account's purse, which the game server shares.
std::string ShareReplies::receive(WebCall& call, std::map<int, Kind>& kinds) const {
  // A missing type becomes 0, which is no kind on offer, and is refused like an unknown one.
  const auto found = kinds.find(numberOf(call.request.value("type"), 0));
  if (found == kinds.end()) return refusal(1, "该分享暂无奖励");
  Kind& kind = found->second;
  if (kind.spare <= 0) return refusal(1, "今日分享奖励已领完");
  const int item = numberOf(call.request.value("awardid"), kNoItem);
  const auto byItem = kind.byItem.find(item);
  // Type 19 with award id 7 pays one of prop 1010; with the unlisted id 9 it falls back to 500 of
  // prop 800. Type 10 with id 9 falls back to an empty award and is refused below. The reference
  // points into the account's map and stays valid, as only the counts change afterwards.
  const std::vector<Prize>& prizes = byItem == kind.byItem.end() ? kind.award : byItem->second;
  if (prizes.empty()) return refusal(1, "该分享暂无奖励");
  for (const Prize& prize : prizes) {
    call.account.holding(prize.prop) += prize.count;
  }
  // Counts only after every refusal has been passed, so a refused request uses up nothing. From
  // the start the pair of spare and cnt goes 2 and 0, 1 and 1, 0 and 2, and the next request is
  // refused.
  --kind.spare;
  ++kind.cnt;
  return jsonObject([&](JsonOut& out) {
    writePrizes(out("code", 0), "award", prizes);
    out("cnt", kind.cnt)("spare", kind.spare);
  });
}

}  // namespace quorvel::standin
