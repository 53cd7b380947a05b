#pragma once

#include <cstdint>
#include <string>

// The 18 player levels. Scores and levels beyond the table take its first or last row.
namespace quorvel::config {

int getDegreeLevel(int64_t score);
std::string getDegreeName(int level);

}  // namespace quorvel::config
