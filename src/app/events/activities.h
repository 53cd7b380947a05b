#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/core/event.h"
#include "app/events/payloads.h"

// The events of tasks, activities and rewards.
namespace quorvel {

struct KKCONTINUEWINTASKINFO;
struct KKPOSTQUESTION;
struct KKTASKDATAINFO;

// Where a screen keeps the activity centre. The hold is shared, because the centre may open only once the activities
// have come: it opens while the screen that asked for it is there, and not once that screen has gone.
using ActivityCentreHold = std::weak_ptr<Held<Node>>;

// The activity centre, on the page of one activity.
struct ActivityCentreRequest {
  ActivityCentreHold held;
  int activityId = 0;
};

// A way to earn beans, in a table's layer of dialogs.
struct EarnGuideRequest {
  Node& layer;
  bool withShare = false;  // Or by sharing.
};

struct EarnQuery {
  bool isSilent = false;
};

struct TaskQuery {
  int tasktype = 4;
  bool isopen = false;  // Show the list once it has arrived.
  bool issilent = false;
};

// Win streak
inline constexpr Event<int> EVT_GET_CONTINUEWIN_TASK_REWARD{"EVT_GET_CONTINUEWIN_TASK_REWARD"};  // Task id.
// What to do with the reply.
inline constexpr Event<std::optional<int>> EVT_GET_CONTINUEWIN_WEEK_INFO{"EVT_GET_CONTINUEWIN_WEEK_INFO"};
// What to open afterwards.
inline constexpr Event<std::optional<int>> EVT_QUERY_CONTINUEWIN_RANK{"EVT_QUERY_CONTINUEWIN_RANK"};
inline constexpr Event<> EVT_RECOVER_MAX_CONTINUEWIN{"EVT_RECOVER_MAX_CONTINUEWIN"};
inline constexpr Event<> EVT_USEBEAN_CONTINUEWIN{"EVT_USEBEAN_CONTINUEWIN"};
// Whether a broken streak is kept with beans without asking, as the player has just set it.
inline constexpr Event<bool> EVT_KEEP_STREAK_BY_DEFAULT{"EVT_KEEP_STREAK_BY_DEFAULT"};
// A dialog that sells a streak opens: until the player answers the offer to recover the week's best, it is not made
// again this login.
inline constexpr Event<> EVT_STREAK_PRICE_SHOWN{"EVT_STREAK_PRICE_SHOWN"};
// The offer to recover the week's best is made, and not again this login unless the player asks for it.
inline constexpr Event<> EVT_RECOVER_MAX_OFFERED{"EVT_RECOVER_MAX_OFFERED"};
// The player answers whether the offer to recover the week's best is made again this login.
inline constexpr Event<bool> EVT_ANSWER_RECOVER_MAX_OFFER{"EVT_ANSWER_RECOVER_MAX_OFFER"};
// Turning protection on has offered to recover the week's best, which it does once.
inline constexpr Event<> EVT_RECOVER_MAX_OFFERED_WITH_PROTECTION{"EVT_RECOVER_MAX_OFFERED_WITH_PROTECTION"};
// The ranking is shown: the player goes where the week's best belongs, which the server's list may not know yet.
inline constexpr Event<> EVT_PLACE_ME_IN_STREAK_RANKING{"EVT_PLACE_ME_IN_STREAK_RANKING"};
inline constexpr Event<> NTF_AUTOPOP_CONTINUEIN_RANK_GIFT{"NTF_AUTOPOP_CONTINUEIN_RANK_GIFT"};
inline constexpr Event<> NTF_CONTINUEWIN_REFRESH_RESULT_DIALOG{"NTF_CONTINUEWIN_REFRESH_RESULT_DIALOG"};
inline constexpr Event<> NTF_OPEN_CONTINUEWIN_FAIL_DIALOG{"NTF_OPEN_CONTINUEWIN_FAIL_DIALOG"};
inline constexpr Event<> NTF_OPEN_CONTINUEWIN_RANK{"NTF_OPEN_CONTINUEWIN_RANK"};
inline constexpr Event<> NTF_OPEN_CONTINUEWIN_RANK_AWARD{"NTF_OPEN_CONTINUEWIN_RANK_AWARD"};
inline constexpr Event<> NTF_OPEN_CONTINUEWIN_RANK_DIALOG{"NTF_OPEN_CONTINUEWIN_RANK_DIALOG"};
inline constexpr Event<> NTF_OPEN_CONTINUEWIN_RECOVER_DIALOG{"NTF_OPEN_CONTINUEWIN_RECOVER_DIALOG"};
inline constexpr Event<> NTF_OPEN_CONTINUEWIN_STRAEGY_DIALOG{"NTF_OPEN_CONTINUEWIN_STRAEGY_DIALOG"};
inline constexpr Event<> NTF_OPEN_CONTINUEWIN_TASK{"NTF_OPEN_CONTINUEWIN_TASK"};
inline constexpr Event<> NTF_REFRESH_CONTINUEWIN_SHOW_INFO{"NTF_REFRESH_CONTINUEWIN_SHOW_INFO"};
inline constexpr Event<> NTF_REFRESH_CONTINUEWIN_TASK_DIALOG{"NTF_REFRESH_CONTINUEWIN_TASK_DIALOG"};
inline constexpr Event<> NTF_REMOVE_CONTINUEWIN_TASK_COMPLETE{"NTF_REMOVE_CONTINUEWIN_TASK_COMPLETE"};
inline constexpr Event<> NTF_REMOVE_RECOVER_MAX_CONTINUEWIN{"NTF_REMOVE_RECOVER_MAX_CONTINUEWIN"};
inline constexpr Event<KKCONTINUEWINTASKINFO> NTF_SHOW_CONTINUEWIN_TASK_COMPLETE{"NTF_SHOW_CONTINUEWIN_TASK_COMPLETE"};
inline constexpr Event<> NTF_SHOW_CONTINUEWIN_USING{"NTF_SHOW_CONTINUEWIN_USING"};
inline constexpr Event<> NTF_UPDATE_CONTINUEWIN_ICON{"NTF_UPDATE_CONTINUEWIN_ICON"};
inline constexpr Event<> NTF_USEBEAN_CONTINUEWIN_COMPLETE{"NTF_USEBEAN_CONTINUEWIN_COMPLETE"};

// Returning players
// As a step of the pop-up queue.
inline constexpr Event<std::optional<bool>> EVT_QUERY_COMEBACK_GIFTS{"EVT_QUERY_COMEBACK_GIFTS"};
inline constexpr Event<> EVT_QUERY_COMEBACK_SEVEN{"EVT_QUERY_COMEBACK_SEVEN"};
inline constexpr Event<> EVT_RECEIVE_COMEBACK_GIFTS{"EVT_RECEIVE_COMEBACK_GIFTS"};
inline constexpr Event<> EVT_RECEIVE_COMEBACK_SEVEN{"EVT_RECEIVE_COMEBACK_SEVEN"};
// The come-back panel has come on the screen; it counts as shown while the hall is to offer it.
inline constexpr Event<> EVT_COMEBACK_PANEL_SHOWN{"EVT_COMEBACK_PANEL_SHOWN"};
// The player asks for the gifts himself, before they are queried; the hall no longer offers them.
inline constexpr Event<> EVT_COMEBACK_GIFTS_ASKED{"EVT_COMEBACK_GIFTS_ASKED"};
inline constexpr Event<> NTF_AUTOPOP_COMEBACK{"NTF_AUTOPOP_COMEBACK"};
inline constexpr Event<> NTF_CLOSE_COMEBACK_PANEL{"NTF_CLOSE_COMEBACK_PANEL"};
inline constexpr Event<> NTF_SHOW_COMEBACK_PANEL{"NTF_SHOW_COMEBACK_PANEL"};
inline constexpr Event<> NTF_UPDATE_COMEBACK_GIFT_VIEW{"NTF_UPDATE_COMEBACK_GIFT_VIEW"};
inline constexpr Event<> NTF_UPDATE_COMEBACK_SEVEN_VIEW{"NTF_UPDATE_COMEBACK_SEVEN_VIEW"};
inline constexpr Event<> NTF_UPDATE_COMEBACK_TASK_VIEW{"NTF_UPDATE_COMEBACK_TASK_VIEW"};

// Invitations
inline constexpr Event<> EVT_INVITED_ACTIVATE{"EVT_INVITED_ACTIVATE"};
inline constexpr Event<> EVT_INVITED_INFO{"EVT_INVITED_INFO"};
inline constexpr Event<> EVT_INVITED_REWARD{"EVT_INVITED_REWARD"};
inline constexpr Event<std::uint64_t> EVT_INVITED_VERIFY{"EVT_INVITED_VERIFY"};  // The code typed: a user id.
inline constexpr Event<> EVT_ONLY_INVITED_INFO{"EVT_ONLY_INVITED_INFO"};
inline constexpr Event<> NTF_INVITED_ACTIVATE{"NTF_INVITED_ACTIVATE"};
inline constexpr Event<> NTF_INVITED_INFO{"NTF_INVITED_INFO"};
inline constexpr Event<> NTF_INVITED_INPUT{"NTF_INVITED_INPUT"};
inline constexpr Event<> NTF_INVITED_LEVEL_DIALOG{"NTF_INVITED_LEVEL_DIALOG"};
inline constexpr Event<> NTF_INVITED_REWARD{"NTF_INVITED_REWARD"};
inline constexpr Event<> NTF_INVITED_REWARD_DIALOG{"NTF_INVITED_REWARD_DIALOG"};
inline constexpr Event<> NTF_INVITED_VERIFY{"NTF_INVITED_VERIFY"};

// Sign-in
inline constexpr Event<std::optional<int>> EVT_GET_SIGNINFO{"EVT_GET_SIGNINFO"};  // 0 fetches silently.
inline constexpr Event<> EVT_RESIGN{"EVT_RESIGN"};
inline constexpr Event<> EVT_SIGN{"EVT_SIGN"};
inline constexpr Event<> NTF_AUTOSHOW_SIGN{"NTF_AUTOSHOW_SIGN"};
inline constexpr Event<> NTF_CLOSE_SIGN{"NTF_CLOSE_SIGN"};
inline constexpr Event<> NTF_GET_SIGNINFO_BEGIN{"NTF_GET_SIGNINFO_BEGIN"};
inline constexpr Event<Failure> NTF_GET_SIGNINFO_FAILED{"NTF_GET_SIGNINFO_FAILED"};
inline constexpr Event<> NTF_GET_SIGNINFO_FINISH{"NTF_GET_SIGNINFO_FINISH"};
inline constexpr Event<> NTF_RESIGN_BEGIN{"NTF_RESIGN_BEGIN"};
inline constexpr Event<Failure> NTF_RESIGN_FAILED{"NTF_RESIGN_FAILED"};
inline constexpr Event<> NTF_RESIGN_FINISH{"NTF_RESIGN_FINISH"};
inline constexpr Event<> NTF_SHOW_SIGN{"NTF_SHOW_SIGN"};
inline constexpr Event<> NTF_SIGN_BEGIN{"NTF_SIGN_BEGIN"};
inline constexpr Event<TipRequest> NTF_SIGN_CLOSEOPENTIP{"NTF_SIGN_CLOSEOPENTIP"};
inline constexpr Event<Failure> NTF_SIGN_FAILED{"NTF_SIGN_FAILED"};
inline constexpr Event<> NTF_SIGN_FINISH{"NTF_SIGN_FINISH"};
inline constexpr Event<> NTF_UPDATE_SIGNLAYER{"NTF_UPDATE_SIGNLAYER"};

// Chest
inline constexpr Event<MenuEntries> EVT_ADD_CHEST_ENTRY{"EVT_ADD_CHEST_ENTRY"};  // The draw's progress.
inline constexpr Event<> EVT_GET_CHEST_AWARD{"EVT_GET_CHEST_AWARD"};
inline constexpr Event<> EVT_GET_CHEST_PROGRESS{"EVT_GET_CHEST_PROGRESS"};
inline constexpr Event<> EVT_GET_CHEST_RECORD{"EVT_GET_CHEST_RECORD"};
inline constexpr Event<> EVT_ONPLAY_ONE_GAME{"EVT_ONPLAY_ONE_GAME"};
inline constexpr Event<ViewHold> EVT_OPEN_CHEST{"EVT_OPEN_CHEST"};  // The draw at a table.
inline constexpr Event<> NTF_BOX_NUM{"NTF_BOX_NUM"};
inline constexpr Event<> NTF_SHOW_ACTION{"NTF_SHOW_ACTION"};
inline constexpr Event<> NTF_SHOW_OTHER_CORD{"NTF_SHOW_OTHER_CORD"};
// The gift for the signed days that the last sign-in reached is shown, and not again.
inline constexpr Event<> EVT_STEP_GIFT_SHOWN{"EVT_STEP_GIFT_SHOWN"};
inline constexpr Event<> NTF_UPDATE_CHEST_PROGRESS{"NTF_UPDATE_CHEST_PROGRESS"};

// Tasks
inline constexpr Event<int> EVT_GET_REWARD{"EVT_GET_REWARD"};  // Task id.
inline constexpr Event<ShareOutcome> EVT_POST_TASKINFOR{"EVT_POST_TASKINFOR"};
inline constexpr Event<> EVT_OPEN_TASKS_IN_GAME{"EVT_OPEN_TASKS_IN_GAME"};
inline constexpr Event<> EVT_QUERY_OPEN_TASK{"EVT_QUERY_OPEN_TASK"};
inline constexpr Event<TaskQuery> EVT_QUERY_TASKINFO{"EVT_QUERY_TASKINFO"};
inline constexpr Event<TaskQuery> EVT_SEND_QUERY_TASK_DATA{"EVT_SEND_QUERY_TASK_DATA"};
inline constexpr Event<KKTASKDATAINFO> EVT_TASK_ITEM_CLICK{"EVT_TASK_ITEM_CLICK"};
// The day's activity points have reached the box, which is done.
inline constexpr Event<KKTASKDATAINFO> EVT_ACTIVE_BOX_REACHED{"EVT_ACTIVE_BOX_REACHED"};
inline constexpr Event<std::vector<int>> EVT_TASK_RECEIVE_ALL{"EVT_TASK_RECEIVE_ALL"};  // Task ids.
inline constexpr Event<> NTF_CLOSE_LINGDOU{"NTF_CLOSE_LINGDOU"};
inline constexpr Event<> NTF_FREEBEAN_SHARE{"NTF_FREEBEAN_SHARE"};
inline constexpr Event<> NTF_FREE_BEAN_IMAGELOAD_COMPLETE{"NTF_FREE_BEAN_IMAGELOAD_COMPLETE"};
inline constexpr Event<int> NTF_GET_REWARD{"NTF_GET_REWARD"};  // Task id.
inline constexpr Event<> NTF_OPEN_TASK{"NTF_OPEN_TASK"};
inline constexpr Event<> NTF_OPEN_XUELIU_TASK{"NTF_OPEN_XUELIU_TASK"};
inline constexpr Event<int> NTF_POST_TASKINFOR{"NTF_POST_TASKINFOR"};      // Task id.
inline constexpr Event<int> NTF_REQUEST_TASKINFO{"NTF_REQUEST_TASKINFO"};  // Task list.
inline constexpr Event<> NTF_TASKINFO_CHANGE{"NTF_TASKINFO_CHANGE"};
inline constexpr Event<int> NTF_TASK_ACTIVEBOX_HIDETIP{"NTF_TASK_ACTIVEBOX_HIDETIP"};  // The task that keeps its tip.
inline constexpr Event<int> NTF_TASK_REWARD_CLAIMED{"NTF_TASK_REWARD_CLAIMED"};        // Task id.

// Activity centre, newcomers and earning beans
inline constexpr Event<EarnQuery> EVT_GET_EARN_INFO{"EVT_GET_EARN_INFO"};
inline constexpr Event<ShareOutcome> EVT_REPORT_EARN_INFO{"EVT_REPORT_EARN_INFO"};
inline constexpr Event<> EVT_SHOW_SHARE_EARN{"EVT_SHOW_SHARE_EARN"};
inline constexpr Event<EarnGuideRequest> EVT_OPEN_EARN_GUIDE{"EVT_OPEN_EARN_GUIDE"};
inline constexpr Event<> EVT_OPEN_EARN_INTRODUCTION{"EVT_OPEN_EARN_INTRODUCTION"};  // Of the earn-bean rooms.
// The player has too many beans for the earn-bean room that was asked for.
inline constexpr Event<> EVT_OPEN_EARN_UPGRADE{"EVT_OPEN_EARN_UPGRADE"};
inline constexpr Event<> NTF_AUTOSHOW_ACTIVITY{"NTF_AUTOSHOW_ACTIVITY"};
// The centre's turn among the hall's pop-ups, in the asker's hold.
inline constexpr Event<ActivityCentreHold> EVT_AUTOSHOW_ACTIVITY{"EVT_AUTOSHOW_ACTIVITY"};
inline constexpr Event<> NTF_CLOSE_EARNORSHARE_DIALOG{"NTF_CLOSE_EARNORSHARE_DIALOG"};
inline constexpr Event<int> NTF_GET_ACTIVITYINFO{"NTF_GET_ACTIVITYINFO"};  // Fetch mode.
inline constexpr Event<> NTF_GET_EARNORSHARE_SUCCESS{"NTF_GET_EARNORSHARE_SUCCESS"};
inline constexpr Event<> NTF_GET_QUESTION{"NTF_GET_QUESTION"};
inline constexpr Event<int> NTF_GET_QUESTION_REWORD{"NTF_GET_QUESTION_REWORD"};  // Beans.
inline constexpr Event<int> NTF_OPEN_ACTIVITY_PANEL{"NTF_OPEN_ACTIVITY_PANEL"};  // Activity id.
// Takes the place of a centre in the same hold.
inline constexpr Event<ActivityCentreRequest> EVT_OPEN_ACTIVITY_CENTRE{"EVT_OPEN_ACTIVITY_CENTRE"};
// The player's tap: the activities are fetched, and the centre opens on its first page in the asker's hold.
inline constexpr Event<ActivityCentreHold> EVT_FETCH_ACTIVITY_CENTRE{"EVT_FETCH_ACTIVITY_CENTRE"};
// The player has looked at the activity, whose red point goes (activity id).
inline constexpr Event<int> EVT_ACTIVITY_SEEN{"EVT_ACTIVITY_SEEN"};
inline constexpr Event<KKPOSTQUESTION> NTF_POST_QUESTION{"NTF_POST_QUESTION"};
inline constexpr Event<> NTF_ROOM_ACTIVITY_INFO_FINISH{"NTF_ROOM_ACTIVITY_INFO_FINISH"};
inline constexpr Event<> NTF_SHOW_FEEDBACK{"NTF_SHOW_FEEDBACK"};
inline constexpr Event<> NTF_SHOW_QUICKGAME{"NTF_SHOW_QUICKGAME"};
inline constexpr Event<> NTF_SHOW_SHAREOREARN{"NTF_SHOW_SHAREOREARN"};
inline constexpr Event<> NTF_START_GUIDE{"NTF_START_GUIDE"};
// The newcomer's guide, questionnaire and quick game, in the hall's layer of dialogs.
inline constexpr Event<DialogLayer> EVT_OFFER_NEWCOMER_GUIDE{"EVT_OFFER_NEWCOMER_GUIDE"};
inline constexpr Event<DialogLayer> EVT_OFFER_NEWCOMER_FEEDBACK{"EVT_OFFER_NEWCOMER_FEEDBACK"};
inline constexpr Event<DialogLayer> EVT_OFFER_NEWCOMER_QUICK_GAME{"EVT_OFFER_NEWCOMER_QUICK_GAME"};
// The guide's panel is up (true) and the next rule set entered leads straight to a table, or it gave way to the
// picker (false).
inline constexpr Event<bool> EVT_NEWCOMER_GUIDE_PLAYS{"EVT_NEWCOMER_GUIDE_PLAYS"};
// The guide's picker of rule sets opens.
inline constexpr Event<> EVT_NEWCOMER_GUIDE_OPENED{"EVT_NEWCOMER_GUIDE_OPENED"};
// The guide's picker closes without a pick: the questionnaire asked next is the first kind.
inline constexpr Event<> EVT_NEWCOMER_GUIDE_CLOSED{"EVT_NEWCOMER_GUIDE_CLOSED"};
// A rule set picked in the guide, with the voice that its table speaks in.
inline constexpr Event<int> EVT_NEWCOMER_GUIDE_PICKED{"EVT_NEWCOMER_GUIDE_PICKED"};

}  // namespace quorvel
