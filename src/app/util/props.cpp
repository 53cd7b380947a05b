/*
 * Answers questions about props from constant tables. The getters go through getPropsInfoById,
 * which searches the catalogue and falls back to one shared mystery row, so an unknown id still
 * yields texts that can be shown. Charm changes have a table of their own, and timeCountText words
 * the time left without looking at either table.
 */
#include "app/util/props.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/util/profile.h"

namespace quorvel::config {
namespace {

constexpr int kNotSold = 2;
constexpr int kDay = 86'400;
constexpr int kHour = 3'600;

// Fills in the texts that the thrown props share. What it does not set, such as the icon scale of
// 0.8 and the counted type, comes from the defaults of the struct.
constexpr PropInfoConfig thrown(int id, const char* icon, const char* name, const char* productId) {
  PropInfoConfig row{id, icon, name, "游戏中对他人使用", productId, "个"};
  row.useRestriction = "互动表情只能在游戏中使用哦！";
  row.usageTip = "对局内可以点击玩家头像使用互动表情";
  return row;
}

constexpr PropInfoConfig timed(PropInfoConfig row) {
  row.propType = kTimedProp;
  return row;
}

// Ids must be unique, since the lookup stops at the first match. Texts left out are empty strings
// rather than null, so the getters can build a std::string from them.
constexpr PropInfoConfig kCatalogue[] = {
    {kPropBean, "icon/icon_doudou1.png", "游戏豆"},
    {kPropCoin, "icon/icon_bi.png", "Kestu币"},
    {kPropResignCard, "icon/prop_1006.png", "补签卡", "清除签到漏签记录", "lmv_bqc10", "张"},
    thrown(kPropKiss, "icon/prop_1015.png", "飞吻", "lmv_kiss10"),
    thrown(kPropBrick, "icon/prop_1016.png", "板砖", "lmv_brick10"),
    thrown(kPropEgg, "icon/prop_1020.png", "臭鸡蛋", "lmv_choudan10"),
    thrown(kPropArrow, "icon/prop_1021.png", "爱心箭", "lmv_axj10"),
    {kPropExpressionPack, "icon/prop_8000.png", "表情包", "每种表情各1个", "", "个", kNotSold},
    {kPropScoreEraser, "icon/prop_1007.png", "负分清零擦", "清除游戏负分记录", "lmv_scorezero", "个"},
    {kPropRecordEraser, "icon/prop_1011.png", "战绩清零擦", "清除全部游戏记录", "lmv_gameszero", "个"},
    {kPropHorn, "icon/prop_1010.png", "喇叭", "用于发送游戏全服消息", "lmv_horn10", "个"},
    {kPropExchangeTicket, "icon/prop_2001.png", "兑换券", "用于兑换道具等", "", "张", kNotSold},
    {kPropSilverTicket, "icon/prop_2002.png", "银票", "用于彩星盘抽奖", "lmv_doupiao50000", "张", kNotSold},
    {kPropGoldTicket, "icon/prop_2003.png", "金票", "用于彩星盘抽奖", "lmv_charmcardbox", "张", kNotSold},
    timed({kPropMonthCard, "icon/prop_1018.png", "月卡", "每天领取游戏豆奖励", "lmv_monthcard1", "天"}),
    timed({kPropFreePlayCard, "icon/prop_1019.png", "畅玩卡", "游戏内破产无限领豆", "lmv_freeplaycard3", "天"}),
    {kPropLotteryTicket, "icon/prop_2004.png", "奖券", "用于兑换道具等", "", "张", kNotSold},
    {kPropCharmBox, "icon/prop_2005.png", "魅力卡礼盒", "打开后获得5张魅力卡，同时获赠30金票", "lmv_charmcardbox",
     "个"},
    {kPropCharmCard, "icon/prop_2006.png", "魅力卡", "使用后获得1魅力值", "lmv_charmcardbox", "个"},
};

// The scale and type are zero in this row, but getDaojuIconScale and getPropType answer 1.0 and
// kCountedProp for an unknown id.
constexpr PropInfoConfig kMystery{.icon = "icon/icon_prop_no.png",
                                  .name = "神秘道具",
                                  .description = "当前版本无法使用",
                                  .acquisitionKind = kNotSold,
                                  .useRestriction = "当前版本无法使用",
                                  .iconScale = 0,
                                  .propType = 0};

constexpr CharmConfig kCharms[] = {{kPropKiss, 1}, {kPropBrick, -1}, {kPropEgg, -5}, {kPropArrow, 5}};

// Compares addresses, which works because getPropsInfoById returns a reference to the one kMystery
// object; with a copy it would be true for every id.
bool isKnown(int propId) { return &getPropsInfoById(propId) != &kMystery; }

}  // namespace

const PropInfoConfig& getPropsInfoById(int propId) {
  const auto* row = std::ranges::find(kCatalogue, propId, &PropInfoConfig::id);
  return row == std::end(kCatalogue) ? kMystery : *row;
}

std::string getPropName(int propId) { return getPropsInfoById(propId).name; }

std::string getPropIcon(int propId) { return getPropsInfoById(propId).icon; }

std::string getPropDes(int propId) {
  const bool buysAirtime = propId == kPropExchangeTicket || propId == kPropLotteryTicket;
  // The switch is asked only for the two tickets; other ids go straight to the catalogue text.
  return buysAirtime && profile::isExchangeEanbled() ? "用于兑换话费和道具等" : getPropsInfoById(propId).description;
}

std::string getPropUnit(int propId) { return getPropsInfoById(propId).unit; }

std::string getProductId(int propId) { return getPropsInfoById(propId).productId; }

float getDaojuIconScale(int propId) { return isKnown(propId) ? getPropsInfoById(propId).iconScale : 1.0f; }

int getPropType(int propId) { return isKnown(propId) ? getPropsInfoById(propId).propType : kCountedProp; }

std::span<const CharmConfig> getCharmConfig() { return kCharms; }

int getCharmConfigByPropId(int propId) {
  const auto* row = std::ranges::find(kCharms, propId, &CharmConfig::propId);
  // A prop without a row, such as the horn, changes nothing, while an egg takes 5 away.
  return row == std::end(kCharms) ? 0 : row->change;
}

// Thirty days less a minute is 2,591,940 seconds and rounds up to 30 days; 86,401 seconds already
// counts as 2.
std::string timeCountText(int seconds) {
  // A day or more counts its part day, as the card's own end date does: a 30-day card bought a minute ago has 30.
  if (seconds / kDay >= 1) return fmt::format("x{}天", (seconds + kDay - 1) / kDay);
  // Hours round down, unlike days: 86,399 seconds gives 23 and 7,199 gives 1.
  if (seconds / kHour >= 1) return fmt::format("x{}小时", seconds / kHour);
  // Zero and negative times both end as "0".
  return seconds >= 1 ? "不足1小时" : "0";
}

}  // namespace quorvel::config
