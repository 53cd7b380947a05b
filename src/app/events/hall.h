#pragma once

#include "app/core/event.h"
#include "app/events/payloads.h"

// The events of the hall and its bars.
namespace quorvel {

// The hall's page without its room menu, behind the list of another screen.
inline constexpr Event<ViewHold> EVT_SHOW_HALL_BACKDROP{"EVT_SHOW_HALL_BACKDROP"};
// The hall's page has come on the screen; the mail is counted again if the server has changed the player's data since.
inline constexpr Event<> EVT_HALL_PAGE_ENTERED{"EVT_HALL_PAGE_ENTERED"};
inline constexpr Event<> EVT_UPDATE_MY_HALL_INFO{"EVT_UPDATE_MY_HALL_INFO"};
inline constexpr Event<> NTF_GET_RECOMMEND_TYPE{"NTF_GET_RECOMMEND_TYPE"};
inline constexpr Event<> NTF_MORE_CLICK{"NTF_MORE_CLICK"};
inline constexpr Event<> NTF_MORE_HIDE{"NTF_MORE_HIDE"};
inline constexpr Event<> NTF_QZ_SERVICE_DIALOG{"NTF_QZ_SERVICE_DIALOG"};
inline constexpr Event<> NTF_SHOW_VANTOR{"NTF_SHOW_VANTOR"};
inline constexpr Event<> NTF_UPDATA_BET{"NTF_UPDATA_BET"};
inline constexpr Event<> NTF_UPDATE_EXTER_BTN{"NTF_UPDATE_EXTER_BTN"};
inline constexpr Event<> NTF_UPDATE_HALL_PLAYTYPE_BTN{"NTF_UPDATE_HALL_PLAYTYPE_BTN"};
inline constexpr Event<> NTF_UPDATE_RED_POINT{"NTF_UPDATE_RED_POINT"};
inline constexpr Event<> NTF_UPDATE_RIGHT_BTN{"NTF_UPDATE_RIGHT_BTN"};
inline constexpr Event<> NTF_WELFARE_CLICK{"NTF_WELFARE_CLICK"};
inline constexpr Event<> NTF_WELFARE_HIDE{"NTF_WELFARE_HIDE"};

}  // namespace quorvel
