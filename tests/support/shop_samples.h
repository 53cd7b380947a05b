#pragma once

#include <cstdint>

namespace quorvel {

// Fills the shop's lists as the stand-in's reply does: beans of 1 (a limited pack with tips), 6 (Alipay and WeChat
// too), 12 (WeChat only) and 30 yuan (not shown); coins of 12 and 30 yuan; props packs of 10 to 300 coins, the horns
// at 100 and the score reset at 50, and the silver and gold tickets.
void stockTheShop();
// The same with the whole range of packs that a shop offers: beans from 1 to 328 yuan, coins from 6 to 288.
void stockTheWholeRange();
// The local player, with so many coins.
void ownCoins(std::int64_t coins);

}  // namespace quorvel
