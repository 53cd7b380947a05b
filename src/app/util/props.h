#pragma once

#include <span>
#include <string>

namespace quorvel {

// The props that this version knows. The servers may name others, so records and functions carry plain integers.
enum PROPSTYPEID : int {
  kPropBean = 800,
  kPropCoin = 801,
  kPropResignCard = 1006,
  kPropScoreEraser = 1007,
  kPropHorn = 1010,
  kPropRecordEraser = 1011,
  kPropKiss = 1015,
  kPropBrick = 1016,
  kPropMonthCard = 1018,
  kPropFreePlayCard = 1019,
  kPropEgg = 1020,
  kPropArrow = 1021,
  kPropExchangeTicket = 2001,
  kPropSilverTicket = 2002,
  kPropGoldTicket = 2003,
  kPropLotteryTicket = 2004,
  kPropCharmBox = 2005,
  kPropCharmCard = 2006,
  kPropExpressionPack = 8000,
};

enum PropKind : int { kCountedProp = 1, kTimedProp = 2 };

// A row of the prop catalogue.
struct PropInfoConfig {
  int id = -1;
  const char* icon = "";
  const char* name = "";
  const char* description = "";
  const char* productId = "";  // the shop product that sells it
  const char* unit = "";
  int acquisitionKind = 1;  // 2: not sold by itself
  const char* useRestriction = "";
  const char* usageTip = "";
  float iconScale = 0.8f;
  int propType = 1;  // a PropKind; the amount of a timed prop is a number of days
};

// What a thrown prop does to the charm of its target.
struct CharmConfig {
  int propId;
  int change;
};

// An id that is not in the catalogue is shown as a mystery prop.
namespace config {

const PropInfoConfig& getPropsInfoById(int propId);
std::string getPropName(int propId);
std::string getPropIcon(int propId);
std::string getPropDes(int propId);
std::string getPropUnit(int propId);
std::string getProductId(int propId);
float getDaojuIconScale(int propId);
int getPropType(int propId);
// The time left of a timed prop as a count: "x3天", "x5小时", "不足1小时", or "0" when none is left.
std::string timeCountText(int seconds);

std::span<const CharmConfig> getCharmConfig();
int getCharmConfigByPropId(int propId);

}  // namespace config
}  // namespace quorvel
