/*
 * Counts the hands that finish at matched tables and turns them into draws, whose prizes go to the
 * account at once. onHandPlayed fills the player's chest, chancesOf works out from it what is
 * left, and draw uses up a chance. The place in the prize list is shared by all accounts, so one
 * player's draw moves on the next prize of another.
 */
#include "standin/web/features/chest.h"

#include "standin/web/json_out.h"
#include "standin/web/reply_book.h"

namespace quorvel::standin {

namespace {

constexpr int kBeans = 800;
// The order here is the order of the draws; after the sixth prize the first comes again.
const ChestReplies::Prize kPrizes[] = {{kBeans, 500}, {1010, 1}, {kBeans, 1000}, {1015, 2}, {2001, 1}, {kBeans, 2000}};
constexpr int kPrizeCount = static_cast<int>(std::size(kPrizes));

void writeItem(JsonOut& out, const ChestReplies::Prize& prize) {
  out.object([&] { out("type", prize.type)("value", prize.value); });
}

}  // namespace

void ChestReplies::onHandPlayed(HandReport& report, std::map<std::int64_t, GameAccount>& /*accounts*/) {
  if (report.moment == HandReport::Moment::kOver && report.matched) ++chests_[report.userId].hands;
}

std::optional<std::string> ChestReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (!path.starts_with("/tengamesbox/")) return std::nullopt;
  Chest& chest = chests_[call.user];
  if (path == "/tengamesbox/query") {
    return jsonObject([&](JsonOut& out) {
      // Draws do not use up hands. With 23 hands, a target of 10 and one draw made, schedule is 23
      // % 10 = 3 and count is 23 / 10 - 1 = 1. The target must not be 0, as it divides here and in
      // chancesOf.
      out("code", 0)("target", target)("schedule", chest.hands % target)("count", chancesOf(chest))("cards", kCards);
    });
  }
  if (path == "/tengamesbox/receive") return draw(chest, call.account);
  if (path == "/tengamesbox/record") {
    return jsonObject([&](JsonOut& out) {
      out("code", 0).array("record", [&] {
        for (const Prize& prize : chest.won) {
          out.object([&] { out.array("award", [&] { writeItem(out, prize); })("time", prize.time); });
        }
      });
      out.array("list", [&] {
        for (const Prize& prize : kPrizes) out.array([&] { writeItem(out, prize); });
      });
    });
  }
  return std::nullopt;
}

std::string ChestReplies::draw(Chest& chest, GameAccount& account) {
  if (chancesOf(chest) < 1) return refusal(1, "暂无抽奖机会");
  ++chest.draws;
  Prize prize = kPrizes[nextPrize_++ % kPrizeCount];
  prize.time = localNow();
  chest.won.insert(chest.won.begin(), prize);
  account.holding(prize.type) += prize.value;
  return jsonObject([&](JsonOut& out) {
    out("code", 0).array("award", [&] { writeItem(out, prize); });
    out.array("list", [&] {
      for (int card = 1; card < kCards; ++card)
        out.array([&] { writeItem(out, kPrizes[(nextPrize_ + card) % kPrizeCount]); });
    });
  });
}

}  // namespace quorvel::standin
