#pragma once

#include "model/records/game_result.h"

// How a win of a blood-flow match reads in a list.
namespace quorvel {

// Empty for a seat that such a table does not have.
const char* winnerText(SEAT seat);
std::vector<KKREASONWINTYPE> highestFirst(std::vector<KKREASONWINTYPE> patterns);
std::string patternNames(const std::vector<KKREASONWINTYPE>& patterns);
// In units of 万 and 亿, and 0 without a sign.
std::string signedBeans(std::int64_t beans);

}  // namespace quorvel
