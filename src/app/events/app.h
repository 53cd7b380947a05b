#pragma once

#include "app/core/event.h"
#include "app/core/menu_id.h"
#include "app/core/scene_id.h"
#include "app/events/payloads.h"

// The events of the framework.
namespace quorvel {

struct StaticConfigSource {
  std::string url{};
  int version = 0;
};

// A link to a place inside the app.
struct KKINNERLINK {
  int type = -1;
  int fstlevel = 0;
  int sndlevel = 0;
  std::string data{};
};

// A call that an H5 game's page makes over the bridge.
struct PageCall {
  std::string name;
  std::string data;  // JSON
  std::string callId;
};

// Screens and their rotation
inline constexpr Event<SCENE> EVT_SCENE_CHANGE{"EVT_SCENE_CHANGE"};
inline constexpr Event<> EVT_SCENE_ENTER{"EVT_SCENE_ENTER"};
inline constexpr Event<> NTF_AFTER_SCREEN_CHANGE{"NTF_AFTER_SCREEN_CHANGE"};
inline constexpr Event<> NTF_CLOSE_NIGHTMODE{"NTF_CLOSE_NIGHTMODE"};
inline constexpr Event<> NTF_OFFLINE_GAME_SCREENCHANGE{"NTF_OFFLINE_GAME_SCREENCHANGE"};
inline constexpr Event<> NTF_OPEN_NIGHTMODE{"NTF_OPEN_NIGHTMODE"};
inline constexpr Event<> NTF_PROMPT_SCREEN_CHANGE{"NTF_PROMPT_SCREEN_CHANGE"};
inline constexpr Event<> NTF_SCENE_CHANGE{"NTF_SCENE_CHANGE"};
inline constexpr Event<> NTF_SCENE_CLEAR{"NTF_SCENE_CLEAR"};
inline constexpr Event<> NTF_SCENE_EXIT{"NTF_SCENE_EXIT"};
inline constexpr Event<> NTF_SCREEN_CHANGE_GETAWARD{"NTF_SCREEN_CHANGE_GETAWARD"};
inline constexpr Event<SCREENDIR> NTF_SCREEN_DIR_CHANGE{"NTF_SCREEN_DIR_CHANGE"};
inline constexpr Event<> NTF_SCREEN_DIR_CHANGE_BACK{"NTF_SCREEN_DIR_CHANGE_BACK"};
inline constexpr Event<bool> NTF_SCREEN_DIR_CHANGE_COMPLETE{"NTF_SCREEN_DIR_CHANGE_COMPLETE"};  // Now portrait.
// 0 for a web page, 1 for the fishing game.
inline constexpr Event<int> NTF_SCREEN_DIR_CHANGE_TO_LANDSCAPE{"NTF_SCREEN_DIR_CHANGE_TO_LANDSCAPE"};
inline constexpr Event<> NTF_UPDATA_NIGHTMODE{"NTF_UPDATA_NIGHTMODE"};

// Start-up
inline constexpr Event<> EVT_DOWNLOAD_COMPLETE{"EVT_DOWNLOAD_COMPLETE"};
inline constexpr Event<StaticConfigSource> EVT_DOWNLOAD_STATIC_CONFIG{"EVT_DOWNLOAD_STATIC_CONFIG"};
inline constexpr Event<> EVT_PRELOAD{"EVT_PRELOAD"};
inline constexpr Event<> EVT_RESZIP_LOAD{"EVT_RESZIP_LOAD"};
inline constexpr Event<> EVT_RES_ERROR_DIALOG{"EVT_RES_ERROR_DIALOG"};
inline constexpr Event<> EVT_RES_UNZIP_OVER{"EVT_RES_UNZIP_OVER"};
inline constexpr Event<> NTF_CHECK_VERSION{"NTF_CHECK_VERSION"};
// The dialog of a new version, in the hall's layer of dialogs; the queue goes on when it closes.
inline constexpr Event<DialogLayer> EVT_OFFER_VERSION_UPDATE{"EVT_OFFER_VERSION_UPDATE"};
inline constexpr Event<> NTF_GET_IP{"NTF_GET_IP"};
inline constexpr Event<int> NTF_NEW_VERSION_TIP{"NTF_NEW_VERSION_TIP"};
inline constexpr Event<> NTF_PRELOAD_UPDATE{"NTF_PRELOAD_UPDATE"};
inline constexpr Event<> NTF_TRY_UNZIP{"NTF_TRY_UNZIP"};
inline constexpr Event<> NTF_WEB_INIT_ERROR{"NTF_WEB_INIT_ERROR"};

// Errors, tips and what every screen shares
inline constexpr Event<> CurrencyPanelSizeChange{"CurrencyPanelSizeChange"};
inline constexpr Event<int> EVT_COMMON_ERROR{"EVT_COMMON_ERROR"};  // The error code.
inline constexpr Event<> EVT_REMOVE_ALL_CHILDREN{"EVT_REMOVE_ALL_CHILDREN"};
inline constexpr Event<> IMAGE_LOADED{"IMAGE_LOADED"};
inline constexpr Event<> NTF_CHECK_SHOW_AWARD{"NTF_CHECK_SHOW_AWARD"};
inline constexpr Event<std::string> NTF_CLOSEDIALOGPANEL{"NTF_CLOSEDIALOGPANEL"};  // The dialog's name.
inline constexpr Event<> NTF_CLOSE_GETAWARD_PANEL{"NTF_CLOSE_GETAWARD_PANEL"};
inline constexpr Event<> NTF_CLOSE_HALL_DIALOG{"NTF_CLOSE_HALL_DIALOG"};
inline constexpr Event<> NTF_CLOSE_TIPDIALOG{"NTF_CLOSE_TIPDIALOG"};
inline constexpr Event<> NTF_CLOSE_WEB_TIP{"NTF_CLOSE_WEB_TIP"};
inline constexpr Event<> NTF_COMMON_ERROR{"NTF_COMMON_ERROR"};
inline constexpr Event<> NTF_DO_BACK_EVENT{"NTF_DO_BACK_EVENT"};
inline constexpr Event<TipRequest> NTF_HALL_TIPDIALOG{"NTF_HALL_TIPDIALOG"};
inline constexpr Event<MENU> NTF_MENU_CLICK{"NTF_MENU_CLICK"};
inline constexpr Event<> NTF_RESET_CLICK_PRESSKEYBACK_NUMS{"NTF_RESET_CLICK_PRESSKEYBACK_NUMS"};
inline constexpr Event<std::string> NTF_SHOW_COMMON_TIP{"NTF_SHOW_COMMON_TIP"};
inline constexpr Event<> NTF_TIP_WEB_ERROR{"NTF_TIP_WEB_ERROR"};
inline constexpr Event<std::string> NTF_TOPBAR_TIP_SHOW{"NTF_TOPBAR_TIP_SHOW"};
inline constexpr Event<> NTF_WAITINGLAYER_HIDE{"NTF_WAITINGLAYER_HIDE"};
inline constexpr Event<> VIEW_CLICK_BUTTON{"VIEW_CLICK_BUTTON"};
inline constexpr Event<> VIEW_SCROLLVIEW_MOVING_END{"VIEW_SCROLLVIEW_MOVING_END"};
inline constexpr Event<> VIEW_SCROLLVIEW_MOVING_NOW{"VIEW_SCROLLVIEW_MOVING_NOW"};
inline constexpr Event<> VIEW_SCROLLVIEW_PAGE_MOVING{"VIEW_SCROLLVIEW_PAGE_MOVING"};

// Web pages and links
inline constexpr Event<> EVT_CHECK_SCHEMES{"EVT_CHECK_SCHEMES"};
inline constexpr Event<KKINNERLINK> EVT_INNER_LINK{"EVT_INNER_LINK"};
inline constexpr Event<> EVT_INNER_LINK_IMAGEEND{"EVT_INNER_LINK_IMAGEEND"};
inline constexpr Event<KKINNERLINK> EVT_WEBVIEW_TOUCHED{"EVT_WEBVIEW_TOUCHED"};
inline constexpr Event<> NTF_CHECK_CLIPBOARD{"NTF_CHECK_CLIPBOARD"};
inline constexpr Event<> NTF_CLOSE_WEBVIEW{"NTF_CLOSE_WEBVIEW"};
inline constexpr Event<std::string> NTF_SHOW_WEBVIEW{"NTF_SHOW_WEBVIEW"};  // Address.
// The same, in the screen's orientation: an upright screen does not turn for the page.
inline constexpr Event<std::string> EVT_SHOW_WEBVIEW_UNTURNED{"EVT_SHOW_WEBVIEW_UNTURNED"};  // Address.
inline constexpr Event<> NTF_X5_OPEN_SHOP{"NTF_X5_OPEN_SHOP"};
inline constexpr Event<PageCall> NTF_X5_PAGE_CALL{"NTF_X5_PAGE_CALL"};

}  // namespace quorvel
