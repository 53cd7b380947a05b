#pragma once

#include <cstdint>
#include <string>

// Large numbers in the units 万 and 亿. Decimals are cut off, never rounded up.
namespace quorvel::config {

// 99999, 12.3万, 1.2345亿, 123.45亿; a debt has a minus sign before it.
std::string getCalculateMoney(int64_t amount);
// The same without the unit, for pictures that draw it themselves; 亿 always keeps up to four decimals.
std::string getHuanSuanMoney(int64_t amount);
// Whether the two above use a unit for this amount.
bool isMoneyFormat(int64_t amount);
// Like money, but with a unit from 10000 on.
std::string getCalculateBasicScore(int64_t score);
// "99+" from 100 on.
std::string getCalculatePropNum(int64_t count);

}  // namespace quorvel::config
