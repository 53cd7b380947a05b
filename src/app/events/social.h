#pragma once

#include <vector>

#include "app/core/event.h"
#include "app/events/payloads.h"

// The events of mail, horns and sharing.
namespace quorvel {

struct KKAWARDPROPINFO;
struct KKHORNINFO;
struct KKSHAREEXPCHAT;
struct RewardedShare;

struct ShareResult {
  bool success = false;
  int taskid = 0;
  std::string event{};  // The name of the event that follows a share that counts.
};

struct KKSHAREDATA {
  int platform = 0;  // 1 WeChat friend, 2 WeChat moments, 3 QQ friend, 4 QQ space.
  std::string link{};
  std::string text{};
  std::string title{};
  std::string event{};  // Raised when the share counts, empty for none.
  int taskid = 0;
};

// Mail
inline constexpr Event<std::string> EVT_MAIL_ATTACH{"EVT_MAIL_ATTACH"};  // Mail id.
inline constexpr Event<std::string> EVT_MAIL_DETAIL{"EVT_MAIL_DETAIL"};  // Mail id.
inline constexpr Event<> EVT_MAIL_UPDATE_COUNT{"EVT_MAIL_UPDATE_COUNT"};
inline constexpr Event<int> EVT_MAIL_UPDATE_LIST{"EVT_MAIL_UPDATE_LIST"};  // 0 fetches silently.
inline constexpr Event<std::vector<KKAWARDPROPINFO>> NTF_MAIL_ATTACH{"NTF_MAIL_ATTACH"};
inline constexpr Event<std::optional<int>> NTF_MAIL_UPDATE_COUNT{"NTF_MAIL_UPDATE_COUNT"};  // Unread mails.
inline constexpr Event<> NTF_REMOVE_MAILLIST{"NTF_REMOVE_MAILLIST"};
inline constexpr Event<std::string> NTF_SHOW_MAILDETAIL{"NTF_SHOW_MAILDETAIL"};  // Mail id.
inline constexpr Event<> NTF_SHOW_MAILLIST{"NTF_SHOW_MAILLIST"};

// Horns
inline constexpr Event<> EVT_UPDATE_MESSAGE_SCROLL{"EVT_UPDATE_MESSAGE_SCROLL"};
inline constexpr Event<KKHORNINFO> NTF_NEW_HORN{"NTF_NEW_HORN"};
inline constexpr Event<KKHORNINFO> NTF_PUSHN_ONE_NOTICE{"NTF_PUSHN_ONE_NOTICE"};
inline constexpr Event<> NTF_REMOVE_NOTICE_DIALOG{"NTF_REMOVE_NOTICE_DIALOG"};
inline constexpr Event<bool> NTF_SHOW_NEW_MESSAGE{"NTF_SHOW_NEW_MESSAGE"};
inline constexpr Event<> NTF_SHOW_NOTICE_DIALOG{"NTF_SHOW_NOTICE_DIALOG"};
inline constexpr Event<> NTF_UPDATE_HOREN_NUM{"NTF_UPDATE_HOREN_NUM"};
inline constexpr Event<> SINGLELINE_DISPLAYED{"SINGLELINE_DISPLAYED"};
inline constexpr Event<bool> VIEW_NOTICE_SHOW{"VIEW_NOTICE_SHOW"};

// Sharing
inline constexpr Event<ShareOutcome> EVT_QUERY_SHAREAWARD{"EVT_QUERY_SHAREAWARD"};
inline constexpr Event<> EVT_QUERY_SHAREINFO{"EVT_QUERY_SHAREINFO"};
inline constexpr Event<KKSHAREDATA> EVT_SHARE{"EVT_SHARE"};
// A throw of expressions that waits for a share to earn its props: at whom, and what.
inline constexpr Event<KKSHAREEXPCHAT> EVT_KEEP_EXPRESSION_THROW{"EVT_KEEP_EXPRESSION_THROW"};
// Shares the app's link, and claims the reward once the share has counted.
inline constexpr Event<RewardedShare> EVT_SHARE_FOR_REWARD{"EVT_SHARE_FOR_REWARD"};
// The share that a web page's link describes.
inline constexpr Event<std::string> EVT_SHARE_FROM_PAGE{"EVT_SHARE_FROM_PAGE"};
// The hall's menu asks for the code to scan.
inline constexpr Event<> EVT_OPEN_QRCODE{"EVT_OPEN_QRCODE"};
inline constexpr Event<ShareResult> EVT_SHARE_RESULT{"EVT_SHARE_RESULT"};
inline constexpr Event<> NTF_CLOSE_LINK_SHAREIMAGE{"NTF_CLOSE_LINK_SHAREIMAGE"};
inline constexpr Event<bool> NTF_NOSHOWBUTTON{"NTF_NOSHOWBUTTON"};  // The buttons are visible.
inline constexpr Event<> NTF_RESULT_SHARE_BTN_UNSHOW{"NTF_RESULT_SHARE_BTN_UNSHOW"};
inline constexpr Event<> NTF_SCREENSHOT_DIALOGS{"NTF_SCREENSHOT_DIALOGS"};
inline constexpr Event<> NTF_SHAREIMAGE_CLOSED{"NTF_SHAREIMAGE_CLOSED"};
inline constexpr Event<ShareResult> NTF_SHARE_COMPLETED{"NTF_SHARE_COMPLETED"};
// A link's share has left for the Java part.
inline constexpr Event<> NTF_SHARE_STARTED{"NTF_SHARE_STARTED"};
inline constexpr Event<int> NTF_SHOW_SHARE_EXP_DIALOG{"NTF_SHOW_SHARE_EXP_DIALOG"};  // Award id.
inline constexpr Event<int> EVT_OPEN_SHARE_EXP{"EVT_OPEN_SHARE_EXP"};                // Award id.

}  // namespace quorvel
