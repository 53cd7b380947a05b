/*
 * Turns the bingo game's numbers into the Chinese texts its views show, and holds the price
 * arithmetic they share. The functions keep no state, and those that multiply go through times.
 */
#include "minigames/bingo/dizir_text.h"

#include <fmt/format.h>

#include "app/util/props.h"
#include "model/records/bingo.h"

namespace quorvel {

std::string util::formatNumber(std::int64_t amount) {
  constexpr std::int64_t kTenThousand = 10'000;
  if (amount < kTenThousand) return fmt::format("{}", amount);
  if (amount % kTenThousand == 0) return fmt::format("{}万", amount / kTenThousand);
  // Rounds to one decimal: 12,345 gives "1.2万".
  return fmt::format("{:.1f}万", static_cast<double>(amount) / kTenThousand);
}

namespace dizir {

int catalogueId(int propId) {
  constexpr int kRepliedCoin = 900;
  return propId == kRepliedCoin ? kPropCoin : propId;
}

// Both operands are widened before the product, so 2,000,000 times 2,000 gives 4,000,000,000,
// which 32 signed bits could not hold.
std::int64_t times(std::int64_t count, std::int64_t multiple) { return count * multiple; }

bool isEnough(std::int64_t held, int costCount, int multiple) { return times(costCount, multiple) <= held; }

std::string cellAmount(std::int64_t count, int multiple) { return "x" + util::formatNumber(times(count, multiple)); }

std::string typeLabel(const KKBENKOINFO& board, int multiple) {
  if (board.costCount > 0) {
    return fmt::format("{}{}/次", times(board.costCount, multiple), config::getPropName(board.costPropId));
  }
  // Minutes are not carried into hours: 75 seconds read "01:15", 3600 read "60:00".
  if (board.timeLeft > 0) return fmt::format("{:02}:{:02}", board.timeLeft / 60, board.timeLeft % 60);
  return "免费";
}

std::string boxMultipleName(int multiple) { return multiple == 1 ? "普通" : fmt::format("{}倍", multiple); }

std::string energyText(int energy) { return energy > 0 ? fmt::format("消耗{}能量值", energy) : "不消耗能量值"; }

// Uses the same wording and limits as boxMultipleName and energyText, so a change there belongs
// here too.
std::string confirmText(int multiple, int energy) {
  return fmt::format("确定使用{}领取，{}领取宝箱奖励吗？领取后无法再使用其他倍率领取。",
                     multiple == 1 ? "普通" : fmt::format("{}倍", multiple),
                     energy < 1 ? "不消耗能量值" : fmt::format("消耗{}能量值", energy));
}

}  // namespace dizir
}  // namespace quorvel
