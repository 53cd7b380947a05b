/*
 * Holds each rule set's built-in list of bonus patterns and builds a table's configuration from
 * it. The constructor picks the list by rule set, copies it into config_ and sets the flags for
 * multiplying and for charging the discarder. setRuleInfo can later replace all of that except the
 * rule set. The constant lists stay untouched, so a replaced configuration affects only its own
 * RuleInfo.
 */
#include "rules/rule_info.h"

#include <span>

namespace quorvel {
namespace {

// Keeps the name as a plain pointer so that the lists can be constexpr. An entry that leaves out
// the kind is a multiple.
struct Pattern {
  int id;
  const char* name;
  int value;
  int kind = kPatternMultiple;
};

// In the order in which the scoring tests them and a result lists them.
constexpr Pattern kChangde[]{
    {1, "红胡", 2},    {2, "点胡", 3},   {4, "乌胡", 5},   {5, "对对胡", 4},
    {6, "大字胡", 6},  {7, "小字胡", 8}, {8, "海底胡", 4}, {9, "自摸", 1, kPatternTun},
    {10, "耍猴", 6},   {11, "听胡", 6},  {12, "天胡", 6},  {13, "地胡", 6},
    {14, "大团圆", 6},
};
constexpr Pattern kChangsha[]{
    {31, "天胡", 5},   {32, "地胡", 5},   {33, "碰碰胡", 5}, {34, "黑胡", 5}, {35, "十红", 2}, {36, "一点红", 4},
    {38, "十八小", 5}, {37, "十八大", 5}, {39, "二比", 2},   {40, "三比", 3}, {41, "四比", 4}, {42, "双飘", 2},
};
constexpr Pattern kChenzhou[]{
    {61, "天胡", 2}, {62, "地胡", 2}, {63, "红胡", 2}, {64, "黑胡", 2}, {65, "自摸", 2}, {66, "毛胡", 15, kPatternHuXi},
    {67, "放炮", 3},
};
constexpr Pattern kShaoyang[]{{91, "自摸", 1, kPatternExtraTun}};
// All of these add hu-xi. The ids matter beyond this list: hasGreatCrookPattern takes 121 to 134
// as great patterns and 140 at the caller's choice, while 135 to 139 are not, so a new entry's id
// decides how the hand is counted.
constexpr Pattern kYueyang[]{
    {121, "天胡", 100, kPatternHuXi},  {122, "地胡", 100, kPatternHuXi},  {123, "报听", 60, kPatternHuXi},
    {124, "十三红", 80, kPatternHuXi}, {125, "一点红", 60, kPatternHuXi}, {126, "全黑", 80, kPatternHuXi},
    {127, "全大", 100, kPatternHuXi},  {128, "全小", 100, kPatternHuXi},  {129, "无对", 100, kPatternHuXi},
    {130, "十对", 100, kPatternHuXi},  {131, "一对", 100, kPatternHuXi},  {132, "九对", 100, kPatternHuXi},
    {133, "行行息", 60, kPatternHuXi}, {134, "对子息", 80, kPatternHuXi}, {135, "海捞", 30, kPatternHuXi},
    {136, "外豪", 20, kPatternHuXi},   {137, "内豪", 30, kPatternHuXi},   {138, "清溜", 40, kPatternHuXi},
    {139, "散豪", 50, kPatternHuXi},   {140, "全求人", 60, kPatternHuXi},
};
// Ids 158 to 167 stand for two patterns met at once and carry the product of their values: 158 is
// 2 × 4 = 8 from 151 and 155, and 161 is 4 × 8 = 32 from 153 and 157. This rule set's values add,
// so the two parts listed apart would only reach 6 and 12. If a single value changes, its
// combinations need changing too.
constexpr Pattern kYongzhou[]{
    {168, "加一底", 1, kPatternTun},
    {151, "红胡", 2},
    {152, "一点朱", 3},
    {153, "黑胡", 4},
    {154, "自摸", 2},
    {155, "王钓", 4},
    {156, "王钓王", 8},
    {157, "王闯", 8},
    {158, "红胡王钓", 8},
    {159, "红胡王闯", 16},
    {160, "黑胡王钓", 16},
    {161, "黑胡王闯", 32},
    {162, "点胡王钓", 12},
    {163, "点胡王闯", 24},
    {165, "点胡王钓王", 24},
    {166, "红胡王钓王", 16},
    {167, "黑胡王钓王", 32},
};
constexpr Pattern kHengyangTen[]{
    {181, "点胡", 3},
    {182, "小红", 2},
    {183, "大红", 5},
    {184, "黑胡", 5},
    {185, "自摸", 2},
    {187, "天胡", 6},
    {188, "地胡", 3},
    {189, "飘胡", 15, kPatternHuXi},
    {190, "卡胡", 15, kPatternHuXi},
    {191, "海底胡", 3},
};
constexpr Pattern kQuorvel[]{
    {211, "天胡", 1, kPatternTun}, {212, "地胡", 1, kPatternTun}, {213, "自摸", 1, kPatternTun}};
constexpr Pattern kQidong[]{
    {241, "天胡", 2}, {242, "地胡", 2}, {244, "自摸", 2},   {243, "黑胡", 5},
    {245, "小红", 2}, {246, "大红", 4}, {247, "一点红", 3},
};
constexpr Pattern kHengyangSix[]{{0, "", 0, kPatternTun}};
// 307 and 308 share a name but differ in kind, one adding hu-xi and the other multiplying, so only
// the id tells them apart.
constexpr Pattern kXiangxiang[]{
    {301, "自摸", 10, kPatternHuXi},
    {302, "放炮", 10, kPatternHuXi},
    {303, "红胡", 2},
    {304, "红乌", 100, kPatternHuXi},
    {305, "黑胡", 100, kPatternHuXi},
    {306, "天胡", 100, kPatternHuXi},
    {307, "地胡", 100, kPatternHuXi},
    {308, "地胡", 2},
    {309, "30胡息", 2},
    {310, "30胡息(十红)", 100, kPatternHuXi},
};
// Ids 1 to 14 are those of kChangde, mostly with other values, so an id gives a value only
// together with its rule set.
constexpr Pattern kBloodFlow[]{
    {1, "红胡", 4},    {2, "点胡", 4},    {4, "乌胡", 6},      {5, "对对胡", 6},
    {6, "大字胡", 6},  {7, "小字胡", 8},  {8, "海底胡", 6},    {9, "自摸", 1, kPatternTun},
    {10, "耍猴", 8},   {11, "起手叫", 2}, {12, "天胡", 6},     {13, "地胡", 6},
    {14, "大团圆", 8}, {17, "小团圆", 4}, {18, "三暗刻", 4},   {19, "行行息", 6},
    {21, "素胡", 6},   {20, "节节高", 8}, {22, "金玉满堂", 6}, {23, "红运当头", 8},
    {24, "一般高", 6},
};

std::span<const Pattern> patternsOf(PLAYTYPE playType) {
  // In the order of PLAYTYPE. The empty entry keeps kBloodFlow at index 12. The spans point to
  // arrays of static lifetime, so they may be returned.
  static constexpr std::array<std::span<const Pattern>, kPlayTypeCount> kLists{{kChangde,
                                                                                kChangsha,
                                                                                kChenzhou,
                                                                                kShaoyang,
                                                                                kYueyang,
                                                                                kYongzhou,
                                                                                kHengyangTen,
                                                                                kQuorvel,
                                                                                kQidong,
                                                                                kHengyangSix,
                                                                                kXiangxiang,
                                                                                {/* Huaihua has none */},
                                                                                kBloodFlow}};
  const auto index = static_cast<std::size_t>(playType);
  // Unlike the parameters of a rule set, which fall back to the first row, an unknown number gets
  // no patterns at all.
  return index < kLists.size() ? kLists[index] : std::span<const Pattern>{};
}

}  // namespace

// Blood flow is the one rule set whose patterns multiply. Its fangPao starts at 0 although
// checkFangPao is true for it, so the two must not be taken for the same thing.
RuleInfo::RuleInfo(PLAYTYPE playType)
    : config_{.playType = playType,
              .configValue2 = -1,
              .configValue3 = -1,
              .multiplyPatterns = playType == PLAYTYPE::kBloodFlow,
              .fangPao = TingUtil::checkFangPao(playType) && playType != PLAYTYPE::kBloodFlow} {
  for (const Pattern& pattern : patternsOf(playType)) {
    // KKREASONWINTYPE has the value before the name, the reverse of Pattern, hence the order here.
    config_.patterns.push_back({pattern.id, pattern.value, pattern.name, pattern.kind});
  }
}

void RuleInfo::setRuleInfo(const KKRULECONFIGE& config) {
  // Saved first, because the assignment below overwrites it with the rule set of the incoming
  // configuration.
  const PLAYTYPE playType = config_.playType;
  config_ = config;
  config_.playType = playType;
}

}  // namespace quorvel
