/*
 * Lets through only events on a fixed list, compared by exact name, and raises them through the
 * bus.
 */
#include "app/core/navigation.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"

namespace quorvel {

namespace {

// Keep the size equal to the number of names: one too many does not compile, and a size too large
// would add empty names that an empty event matches.
constexpr std::array<std::string_view, 21> kAcceptedNavigation{
    "EVT_GET_SHOPINFO",
    "NTF_MENU_CLICK",
    "NTF_QUICK_START_GAME",
    "EVT_QUERY_OPEN_TASK",
    "NTF_OPEN_TASK",
    "NTF_OPEN_XUELIU_TASK",
    "NTF_FREEBEAN_SHARE",
    "EVT_OPEN_REALNAME",
    "EVT_INVITED_INFO",
    "NTF_INVITED_INPUT",
    "EVT_GET_SIGNINFO",
    "NTF_SHOW_SIGN",
    "EVT_QUERY_COMEBACK_GIFTS",
    "EVT_GET_CONTINUEWIN_WEEK_INFO",
    "NTF_OPEN_ACTIVITY_PANEL",
    "NTF_SHOW_VANTOR",
    "NTF_OPEN_KESTU_FISH",
    "NTF_OPEN_SHOPPING_HALL_BET",
    "NTF_HALL_BANKSHARE",
    "NTF_SHOP_PROPTIP",
    "EVT_QUICK_SHOP",
};

}  // namespace

bool isAcceptedNavigation(std::string_view event) {
  return std::ranges::find(kAcceptedNavigation, event) != kAcceptedNavigation.end();
}

bool navigateTo(std::string_view event, const LoosePayload& payload) {
  if (!isAcceptedNavigation(event)) {
    logInfo("Navigation >>> 忽略未知的跳转: {:.60}", event);
    return false;
  }
  // The result is ignored: true means the name was accepted, even if nobody listens or the payload
  // does not fit.
  dispatchEventByName(event, payload);
  return true;
}

}  // namespace quorvel
