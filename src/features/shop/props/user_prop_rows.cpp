/*
 * Decides what the props page lists and what its texts and button say, without any state of its
 * own. shownProps starts from the fixed catalogue, copies in the player's counts and times, drops
 * hidden rows and sorts the rest by rank. The text functions then branch on the kind that the
 * catalogue gave each row, and actionFor picks the button from the id and ownership.
 */
#include "features/shop/props/user_prop_rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "app/util/props.h"
#include "app/util/time_util.h"

namespace quorvel::userprops {
namespace {

// Must stay above the last index of kRanks, now 14, for unknown props to sort last.
constexpr int kUnknownRank = 99;

constexpr KKPROPINFO row(int propId, int kind = kCountedProp) { return {.propId = propId, .kind = kind}; }

// The catalogue of the page, in its own order: every prop that it can show, with its kind, which the server never sets.
constexpr std::array PropInfos{
    row(kPropResignCard),
    row(kPropKiss),
    row(kPropBrick),
    row(kPropEgg),
    row(kPropArrow),
    row(kPropScoreEraser),
    row(kPropRecordEraser),
    row(kPropHorn),
    row(kPropExchangeTicket),
    row(kPropSilverTicket),
    row(kPropGoldTicket),
    row(kPropMonthCard, kTimedProp),
    row(kPropFreePlayCard, kTimedProp),
    row(kPropLotteryTicket),
    row(kPropCharmCard),
};

// The position is the rank: kPropMonthCard has 0, kPropCharmCard 14. A prop added to the catalogue
// needs a place here too, or it sorts last.
constexpr std::array kRanks{
    kPropMonthCard,    kPropFreePlayCard, kPropLotteryTicket, kPropExchangeTicket, kPropGoldTicket,
    kPropSilverTicket, kPropResignCard,   kPropHorn,          kPropScoreEraser,    kPropRecordEraser,
    kPropKiss,         kPropBrick,        kPropEgg,           kPropArrow,          kPropCharmCard,
};

bool isShown(const KKPROPINFO& prop, bool betEnabled, bool vipEnabled) {
  switch (prop.propId) {
    case kPropSilverTicket:
    case kPropGoldTicket:
      return betEnabled;
    case kPropMonthCard:
      return vipEnabled;
    case kPropExchangeTicket:
      return prop.count >= 1;
    default:
      return true;
  }
}

}  // namespace

int sortProp(int propId) {
  const auto* rank = std::ranges::find(kRanks, propId);
  return rank == kRanks.end() ? kUnknownRank : static_cast<int>(rank - kRanks.begin());
}

std::vector<KKPROPINFO> shownProps(const std::vector<KKPROPINFO>& owned, bool betEnabled, bool vipEnabled) {
  std::vector<KKPROPINFO> shown;
  // Each row is a copy, as the catalogue is constant. An owned prop that the catalogue lacks is
  // not listed.
  for (KKPROPINFO prop : PropInfos) {
    const auto mine = std::ranges::find(owned, prop.propId, &KKPROPINFO::propId);
    if (mine != owned.end()) {
      prop.count = mine->count;
      prop.secondsLeft = mine->secondsLeft;
    }
    // Comes after the merge, because the exchange ticket is shown or hidden by the player's count.
    if (!isShown(prop, betEnabled, vipEnabled)) continue;
    prop.sortRank = sortProp(prop.propId);
    shown.push_back(prop);
  }
  // Props of equal rank, such as several unknown ones, keep the catalogue's order.
  std::ranges::stable_sort(shown, {}, &KKPROPINFO::sortRank);
  return shown;
}

std::string countText(const KKPROPINFO& prop) {
  // 3 gives "x3", but 0 gives a bare "0".
  if (prop.kind != kTimedProp) return prop.count >= 1 ? fmt::format("x{}", prop.count) : std::to_string(prop.count);
  return config::timeCountText(prop.secondsLeft);
}

std::string detailText(const KKPROPINFO& prop, int secondsLeft) {
  if (prop.kind == kTimedProp) {
    // Uses the time passed in, not the row's, so the caller can count down without listing anew.
    return fmt::format("剩余时间：{}", util::LMVTimeUtil::SecondsConvertoStrtimeGame(secondsLeft));
  }
  return fmt::format("剩余数量：{}个", prop.count);
}

PropAction actionFor(int propId, bool owned) {
  constexpr const char* kUse = "使 用";
  constexpr const char* kBuy = "购 买";
  if (!owned) {
    switch (propId) {
      case kPropExchangeTicket:
      case kPropLotteryTicket:
        return {Effect::kTicketLess, "获 取"};
      case kPropSilverTicket:
        return {Effect::kQuickExchange, "兑 换"};
      default:
        return {Effect::kBuy, kBuy};
    }
  }
  // From here the prop is owned. The third value is the confirmation's button, which differs from
  // the action button only for the resign card.
  switch (propId) {
    case kPropResignCard:
      return {Effect::kTip, kUse, "补 签"};
    case kPropScoreEraser:
    case kPropHorn:
    case kPropRecordEraser:
    case kPropMonthCard:
    case kPropFreePlayCard:
    case kPropExchangeTicket:
    case kPropSilverTicket:
    case kPropGoldTicket:
    case kPropLotteryTicket:
    case kPropCharmCard:
      return {Effect::kTip, kUse, kUse};
    default:  // the interaction props are thrown at the table
      // Owning some changes nothing here: with five of kPropEgg the button still buys.
      return {Effect::kBuy, kBuy};
  }
}

}  // namespace quorvel::userprops
