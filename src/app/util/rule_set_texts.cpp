/*
 * Maps a rule set to its icon, its panel lines and its table caption. One table, indexed by the
 * numeric value of the play type, holds all three, and the public functions read it through
 * presentationOf. A rule set without a caption of its own gets one composed from the rules'
 * functions.
 */
#include "app/util/rule_set_texts.h"

#include <fmt/format.h>

#include <iterator>

namespace quorvel::config {
namespace {

// clang-format off
constexpr const char* roomCDInfo[] = {
    "常德Lumvar", "15胡起胡", "3胡一囤", "自摸+1囤", "赢家不封顶", "天胡:6 地胡:6", "听胡:6 耍猴:6",
    "对对胡:4 乌胡:5", "大团圆:6 点胡:3", "红胡:2+n", "小字胡:8+n", "大字胡:6+n"};
// The lines are handed out as they stand and are not format strings, so the n is plain text.
constexpr const char* roomCSInfo[] = {
    "长沙Lumvar", "15胡起胡", "3胡一囤", "赢家不封顶", "天胡:5 地胡:5", "碰碰胡:5 黑胡:5", "十红:2+n", "一点红:4",
    "十八小:5+n", "十八大:5+n", "二比:2 三比:3", "四比:4 双飘:2"};
constexpr const char* roomCZInfo[] = {
    "郴州字牌", "9胡起胡", "放炮必胡", "3胡一囤", "赢家不封顶", "天胡:2 地胡:2", "红胡:2 黑胡:2", "毛胡:15息",
    "自摸:2 放炮:3"};
// The least hu-xi in the second line is typed by hand, whereas this rule set's caption takes the
// number from CardsUtil; a change in the rules has to be repeated here.
constexpr const char* roomSYInfo[] = {
    "邵阳字牌", "10胡起胡", "5胡一等", "自摸+1等", "赢家不封顶"};
// The 8 is written once more in the caption in kPresentations, so the two have to be changed
// together. The same holds for the 15 of roomXXGHZInfo and roomXLLMVInfo.
constexpr const char* roomYYInfo[] = {
    "岳阳歪胡子", "8胡起胡", "胡摸的牌", "天胡:100 地胡:100", "无对:100 一对:100", "九对:100 十对:100",
    "听胡:60 海捞:40", "全黑:80 全小:100", "外豪:20 内豪:30", "清溜:40 散豪:50", "行行息:60", "对子息:100",
    "全大:100", "一点红:60", "十三红:80息起"};
constexpr const char* roomYZInfo[] = {
    "永州扯胡子", "15胡起胡", "3胡一囤", "加一底：1囤", "红胡:2番", "一点朱:3番", "黑胡:4番", "自摸:2番", "王钓:4番",
    "王钓王:8番", "王闯:8番", "红胡王钓:8番", "红胡王闯:16番", "黑胡王钓:16番", "黑胡王闯:32番", "点胡王钓:12番",
    "点胡王闯:24番"};
constexpr const char* roomHYSHKInfo[] = {
    "衡阳十胡卡", "10胡起胡", "3胡一囤", "点胡:3番", "小红:2番", "大红:5番", "黑胡:5番", "自摸:2番", "天胡:6番",
    "地胡:3番", "飘胡:15息", "卡胡:15息", "海底胡: 3番"};
constexpr const char* roomQVInfo[] = {
    "Quorvel", "10胡起胡", "5胡一舵", "天胡:1舵", "地胡:1舵", "自摸:1舵"};
constexpr const char* roomQDLHQInfo[] = {
    "祁东六胡抢", "6胡起胡", "放炮必胡", "3胡一囤", "天胡:2番", "地胡:2番", "黑胡:5番", "自摸:2番", "小红:2番",
    "大红:4番", "一点红:3番"};
constexpr const char* roomXXGHZInfo[] = {
    "湘乡告胡子", "15胡起胡", "百胡结算", "放炮必罚", "红胡:胡息翻倍", "红乌:100胡", "黑胡:100胡", "天胡:100胡",
    "地胡:胡息翻倍", "起手地胡:胡息翻倍", "30胡息:胡息翻倍", "30胡息(十红):100胡", "自摸:10胡", "放炮:10胡"};
constexpr const char* roomXLLMVInfo[] = {
    "血流字牌", "15胡起胡", "血流到底", "3胡一囤", "自摸+1囤", "赢家不封顶", "听胡:6 耍猴:6", "对对胡:4 乌胡:5",
    "大团圆:6 点胡:3", "红胡:2+n", "小字胡:8+n", "大字胡:6+n"};
// clang-format on

struct Presentation {
  const char* icon;
  // Views one of the static arrays above, so a span given to a caller stays valid. The arrays
  // differ in length, from 5 lines to 17.
  std::span<const char* const> lines;
  const char* caption = nullptr;  // the one from the rules, if none
};

// In the order of PLAYTYPE.
constexpr Presentation kPresentations[] = {
    {"icon/icon_changde.png", roomCDInfo},
    {"icon/icon_changsha.png", roomCSInfo},
    {"icon/icon_chenzhou.png", roomCZInfo},
    {"icon/icon_shaoyang.png", roomSYInfo},
    {"icon/icon_yueyang.png", roomYYInfo, "8胡息起胡 胡摸的牌"},
    {"icon/icon_yongzhou.png", roomYZInfo},
    {"icon/icon_hengyang.png", roomHYSHKInfo},
    {"icon/icon_quorvel.png", roomQVInfo},
    {"icon/icon_qidong.png", roomQDLHQInfo, "红黑自摸  无一五十"},
    {"icon/icon_hengyang.png", {}},
    {"icon/icon_xiangxiang.png", roomXXGHZInfo, "15胡息起胡 百胡结算 放炮必罚"},
    {"icon/icon_changde.png", {}},
    {"icon/icon_xueliu.png", roomXLLMVInfo, "15胡息起胡 血流{}王霸"},
};

// A negative play type becomes a huge index in the cast, so the one comparison catches both ends.
// An unknown type gets the first row's icon, no lines and a composed caption.
const Presentation& presentationOf(PLAYTYPE playType) {
  static constexpr Presentation kUnknown{kPresentations[0].icon, {}};
  const auto index = static_cast<size_t>(playType);
  return index < std::size(kPresentations) ? kPresentations[index] : kUnknown;
}

}  // namespace

std::string getGameIcon(PLAYTYPE playType) { return presentationOf(playType).icon; }

std::span<const char* const> getRoomInfo(PLAYTYPE playType) { return presentationOf(playType).lines; }

std::string getTableCaption(PLAYTYPE playType, int wildCards) {
  // The caption is a format string known only at run time, hence fmt::runtime. With 4 wild cards
  // the {} in the last row becomes 4; captions without a placeholder ignore the argument. A
  // literal brace in a caption would have to be doubled.
  if (const char* caption = presentationOf(playType).caption) return fmt::format(fmt::runtime(caption), wildCards);
  const char* discard = TingUtil::checkFangPao(playType) ? "放炮必胡" : "胡摸的牌";
  return fmt::format("{}胡息起胡 {}", CardsUtil::getAccrualByPlayType(playType), discard);
}

}  // namespace quorvel::config
