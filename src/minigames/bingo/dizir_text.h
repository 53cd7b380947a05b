#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

struct KKBENKOINFO;

namespace util {

// A prize amount: 9999, then 1万, 1.5万 and 12万.
std::string formatNumber(std::int64_t amount);

}  // namespace util

// The sums and the words of the bingo game. Server numbers are 32-bit, so their products are taken in 64 bits.
namespace dizir {

// The replies name the coins 900; the catalogue knows them by another id.
int catalogueId(int propId);
std::int64_t times(std::int64_t count, std::int64_t multiple);
// Whether what the player holds pays for one light; exactly the price is enough.
bool isEnough(std::int64_t held, int costCount, int multiple);
// "x" and the amount, as a cell shows its prize.
std::string cellAmount(std::int64_t count, int multiple);
// Under a type's button: its price at the multiple, else its countdown, else "免费".
std::string typeLabel(const KKBENKOINFO& board, int multiple);
// A box's multiple: "普通" for 1, else "2倍".
std::string boxMultipleName(int multiple);
std::string energyText(int energy);
std::string confirmText(int multiple, int energy);

}  // namespace dizir
}  // namespace quorvel
