#include "standin/web/features/chest.h"

#include <fmt/format.h>

#include "standin/web/reply_book.h"

namespace quorvel::standin {

namespace {

constexpr int kBeans = 800;
const ChestReplies::Prize kPrizes[] = {{kBeans, 500}, {1010, 1}, {kBeans, 1000}, {1015, 2}, {2001, 1}, {kBeans, 2000}};
constexpr int kPrizeCount = static_cast<int>(std::size(kPrizes));

std::string itemJson(const ChestReplies::Prize& prize) {
  return fmt::format(R"({{"type":{},"value":{}}})", prize.type, prize.value);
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
    return fmt::format(R"({{"code":0,"target":{},"schedule":{},"count":{},"cards":{}}})", target, chest.hands % target,
                       chancesOf(chest), kCards);
  }
  if (path == "/tengamesbox/receive") return draw(chest, call.account);
  if (path == "/tengamesbox/record") {
    std::vector<std::string> won, all;
    for (const Prize& prize : chest.won) {
      won.push_back(fmt::format(R"({{"award":[{}],"time":"{}"}})", itemJson(prize), prize.time));
    }
    for (const Prize& prize : kPrizes) all.push_back(fmt::format("[{}]", itemJson(prize)));
    return fmt::format(R"({{"code":0,"record":[{}],"list":[{}]}})", fmt::join(won, ","), fmt::join(all, ","));
  }
  return std::nullopt;
}

std::string ChestReplies::draw(Chest& chest, GameAccount& account) {
  if (chancesOf(chest) < 1) return R"({"code":1,"reason":"暂无抽奖机会"})";
  ++chest.draws;
  Prize prize = kPrizes[nextPrize_++ % kPrizeCount];
  prize.time = localNow();
  chest.won.insert(chest.won.begin(), prize);
  account.holding(prize.type) += prize.value;
  std::vector<std::string> others;
  for (int card = 1; card < kCards; ++card)
    others.push_back(fmt::format("[{}]", itemJson(kPrizes[(nextPrize_ + card) % kPrizeCount])));
  return fmt::format(R"({{"code":0,"award":[{}],"list":[{}]}})", itemJson(prize), fmt::join(others, ","));
}

}  // namespace quorvel::standin
