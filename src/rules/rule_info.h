#pragma once

#include <string>
#include <vector>

#include "rules/play_type.h"

namespace quorvel {

// KKREASONWINTYPE::kind: what the pattern's value is.
inline constexpr int kPatternTun = 0;
inline constexpr int kPatternMultiple = 1;
inline constexpr int kPatternHuXi = 2;
inline constexpr int kPatternExtraTun = 3;

// One bonus pattern of a win. The scoring knows it by its id.
struct KKREASONWINTYPE {
  int id = 0;
  int value = 0;
  std::string name{};
  int kind = 0;

  bool operator==(const KKREASONWINTYPE&) const = default;
};

// The rules that a table plays by.
struct KKRULECONFIGE {
  int configValue = 0;
  PLAYTYPE playType = PLAYTYPE::kChangde;
  int configValue2 = 0;
  int configValue3 = 0;
  int multiplyPatterns = 0;  // 1: the values of the patterns met multiply; 0: they add
  int fangPao = 0;           // 1: the discarder pays; 2: a hu on a drawn card is forced as well
  std::vector<KKREASONWINTYPE> patterns{};

  bool operator==(const KKRULECONFIGE&) const = default;
};

// A rule set's built-in configuration, which a friends' room may replace.
class RuleInfo {
 public:
  explicit RuleInfo(PLAYTYPE playType);

  const KKRULECONFIGE& getRuleInfo() const& { return config_; }
  KKRULECONFIGE getRuleInfo() && { return std::move(config_); }
  // Takes everything but the rule set itself.
  void setRuleInfo(const KKRULECONFIGE& config);

 private:
  KKRULECONFIGE config_;
};

}  // namespace quorvel
