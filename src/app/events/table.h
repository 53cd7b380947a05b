#pragma once

#include <vector>

#include "app/core/event.h"
#include "app/events/payloads.h"
#include "engine/base/geometry.h"
#include "rules/card.h"

// The events of the card table. A seat is a screen seat.
namespace quorvel {

enum class OPTION : int;
struct KKACCRUALCHANGE;
struct KKCHARMCHANGE;
struct KKCHATINFO;
struct KKCHECKTINGRESULT;
struct KKCLOCKINFO;
struct KKCURTINGINFO;
struct KKEATACTIONINFO;
struct KKGAMEACTIONINFO;
struct KKGAMEINFO;
struct KKMENUSHOW;
struct KKMONEYCHANGE;
struct KKNOAUTOBYOPTION;
struct KKPLAYCARDS;
struct KKSEAT;
struct KKSEATCARDS;
struct KKWATERITTEM;
struct KKWEIINFO;
struct __KKACTIONINFO__;
struct __OPTION__;

struct SeatExpression {
  int seat = 0;
  int expId = 0;
};

struct SeatScore {
  int seat = 0;
  int score = 0;
};

struct GameOverTip {
  int reson = 0;
  int hand = 0;
};

// A new hand, before the own cards are dealt into it.
struct DealtHand {
  int banker = -1;               // Seat.
  bool streakProtected = false;  // The player's streak is protected in this hand, where streaks count.
};

struct PlayTuoFlag {
  int seat = -1;  // -1 for every seat.
  bool playtuo = false;
};

struct TingCheck {
  int nSeat = 0;           // The seat that played or took a card.
  bool bPlayCard = false;  // The own seat played the card that was analysed during the drag.
};

struct TingIcon {
  bool isShowTing = false;
  int cardId = -1;  // -1 for every card.
  int tingCardNum = 0;
};

struct CardLight {
  bool isLight = false;
  int cardId = -1;
};

struct CardTouch {
  Point position{};  // In the hand's coordinates.
  int cardId = 0;
};

// A card tapped into the three to be changed, or out of them.
struct ChangeChoice {
  int cardId = 0;
  bool chosen = false;
};

// Props to throw at a player.
struct Interaction {
  int propid = 0;
  int propnum = 0;
  bool propSuper = false;
};

// Waiting cards
inline constexpr Event<bool> NTF_AUTO_HUPAI{"NTF_AUTO_HUPAI"};
inline constexpr Event<TingCheck> NTF_CHECK_TINGPAI{"NTF_CHECK_TINGPAI"};
inline constexpr Event<> NTF_CLOSE_AUTO_HU{"NTF_CLOSE_AUTO_HU"};
inline constexpr Event<> NTF_COMMON_HIDETING{"NTF_COMMON_HIDETING"};
inline constexpr Event<> NTF_GET_ALLTING{"NTF_GET_ALLTING"};
inline constexpr Event<int> NTF_MOVE_BEGIN{"NTF_MOVE_BEGIN"};  // The card picked up.
inline constexpr Event<> NTF_MOVE_END{"NTF_MOVE_END"};
inline constexpr Event<> NTF_REMOVE_CARD_TING_TAG{"NTF_REMOVE_CARD_TING_TAG"};
inline constexpr Event<> NTF_REMOVE_TING{"NTF_REMOVE_TING"};
inline constexpr Event<KKCHECKTINGRESULT> NTF_THREAD_CHECK_TING_COMPLETE{"NTF_THREAD_CHECK_TING_COMPLETE"};
inline constexpr Event<KKCURTINGINFO> NTF_THREAD_SELECT_CARD_CHECK_TING_COMPLETE{
    "NTF_THREAD_SELECT_CARD_CHECK_TING_COMPLETE"};
inline constexpr Event<TingIcon> NTF_UPDATA_SHOW_TING_ICON{"NTF_UPDATA_SHOW_TING_ICON"};
inline constexpr Event<bool> NTF_UPDATE_TING{"NTF_UPDATE_TING"};  // The card in play may not be won on.

// Changing three cards
inline constexpr Event<ChangeChoice> EVT_CHOOSE_CARD_TO_CHANGE{"EVT_CHOOSE_CARD_TO_CHANGE"};
inline constexpr Event<int> EVT_SWITCH_CARD{"EVT_SWITCH_CARD"};  // 1 the choice changed, 2 it is final.
inline constexpr Event<int> NTF_CHANGE_THREE_CARD_ACTION{"NTF_CHANGE_THREE_CARD_ACTION"};  // Direction.
inline constexpr Event<int> NTF_CHANGE_THREE_THINK_OVER{"NTF_CHANGE_THREE_THINK_OVER"};    // Seat.
inline constexpr Event<> NTF_CHECK_SELECT_MARK{"NTF_CHECK_SELECT_MARK"};
inline constexpr Event<> NTF_CLEAR_CHANGE_THREE_ACTION{"NTF_CLEAR_CHANGE_THREE_ACTION"};
inline constexpr Event<> NTF_CLEAR_SELECT_MARK{"NTF_CLEAR_SELECT_MARK"};
inline constexpr Event<> NTF_CLEAR_SWITCH_HAND_CARD{"NTF_CLEAR_SWITCH_HAND_CARD"};
inline constexpr Event<int> NTF_CLOCK_SWITCH_CARD{"NTF_CLOCK_SWITCH_CARD"};  // Seconds.
inline constexpr Event<> NTF_DELETE_HAND_CARD{"NTF_DELETE_HAND_CARD"};
inline constexpr Event<int> NTF_PUSH_SWITCH_HAND_CARD{"NTF_PUSH_SWITCH_HAND_CARD"};  // The card's tag.
inline constexpr Event<> NTF_REMOVE_FIRST_SWITCH_CARD{"NTF_REMOVE_FIRST_SWITCH_CARD"};
inline constexpr Event<int> NTF_REMOVE_SWITCH_HAND_CARD{"NTF_REMOVE_SWITCH_HAND_CARD"};  // The card's tag.
inline constexpr Event<int> NTF_SHOW_CHANGE_THREE_THINK{"NTF_SHOW_CHANGE_THREE_THINK"};  // Seat.
inline constexpr Event<int> NTF_SHOW_CHANGE_THREE_TURN{"NTF_SHOW_CHANGE_THREE_TURN"};    // Direction.
inline constexpr Event<int> NTF_UPDATE_SELECT_MARK{"NTF_UPDATE_SELECT_MARK"};            // Card id.

// Options
inline constexpr Event<__OPTION__> EVT_OPTION{"EVT_OPTION"};
inline constexpr Event<> EVT_OPTION_EAT{"EVT_OPTION_EAT"};
inline constexpr Event<int> EVT_OPTION_EAT_COMPELETE{"EVT_OPTION_EAT_COMPELETE"};  // Compare groups chosen.
inline constexpr Event<> EVT_OPTION_HU{"EVT_OPTION_HU"};
inline constexpr Event<> EVT_OPTION_PASS{"EVT_OPTION_PASS"};
inline constexpr Event<> EVT_OPTION_PENG{"EVT_OPTION_PENG"};
inline constexpr Event<int> EVT_OPTION_PLAY{"EVT_OPTION_PLAY"};  // The card played.
inline constexpr Event<> EVT_OPTION_SLEEK{"EVT_OPTION_SLEEK"};
inline constexpr Event<> EVT_OPTION_SLEEK_COMPELETE{"EVT_OPTION_SLEEK_COMPELETE"};
inline constexpr Event<> NTF_AUTO_OPTION{"NTF_AUTO_OPTION"};
inline constexpr Event<> NTF_CLEAR_COMPARE_DIALOG{"NTF_CLEAR_COMPARE_DIALOG"};
inline constexpr Event<> NTF_CLEAR_EAT_DIALOG{"NTF_CLEAR_EAT_DIALOG"};
inline constexpr Event<> NTF_CLEAR_SLEEK_DIALOG{"NTF_CLEAR_SLEEK_DIALOG"};
inline constexpr Event<> NTF_OPTION_CLEAR{"NTF_OPTION_CLEAR"};
inline constexpr Event<> NTF_OPTION_PLAY{"NTF_OPTION_PLAY"};
inline constexpr Event<std::vector<OPTION>> NTF_OPTION_UPDATE{"NTF_OPTION_UPDATE"};
inline constexpr Event<> NTF_PLAY_TIPS_HIDE{"NTF_PLAY_TIPS_HIDE"};

// The deal, the stock and the card in play
inline constexpr Event<> EVT_DEAL_END{"EVT_DEAL_END"};
inline constexpr Event<KKPLAYCARDS> NTF_BRIGHT_CARD_TO_HAND{"NTF_BRIGHT_CARD_TO_HAND"};
inline constexpr Event<std::uint64_t> NTF_CARD_TO_HAND{"NTF_CARD_TO_HAND"};  // User id.
inline constexpr Event<> NTF_CLEAE_BRIGHT_CARD{"NTF_CLEAE_BRIGHT_CARD"};
inline constexpr Event<> NTF_CLEAR_DEAL_CARD{"NTF_CLEAR_DEAL_CARD"};
inline constexpr Event<> NTF_CLEAR_FAN_XING_CARD{"NTF_CLEAR_FAN_XING_CARD"};
inline constexpr Event<SeatCard> NTF_COMMON_CARDEFFECT{"NTF_COMMON_CARDEFFECT"};
inline constexpr Event<Columns> NTF_DEAL_BEGIN{"NTF_DEAL_BEGIN"};
inline constexpr Event<DealtHand> NTF_HAND_DEALT{"NTF_HAND_DEALT"};
inline constexpr Event<KKPLAYCARDS> NTF_DEAL_BRIGHT_CARD{"NTF_DEAL_BRIGHT_CARD"};
inline constexpr Event<KKPLAYCARDS> NTF_DEAL_CARD{"NTF_DEAL_CARD"};
inline constexpr Event<std::vector<int>> NTF_FANXING_ACTION{"NTF_FANXING_ACTION"};  // The turned cards.
inline constexpr Event<int> NTF_REFRESH_HEAP{"NTF_REFRESH_HEAP"};                   // Cards just taken.
inline constexpr Event<> NTF_REFRESH_HEAP_POS{"NTF_REFRESH_HEAP_POS"};
inline constexpr Event<int> NTF_SET_HEAPCARDS{"NTF_SET_HEAPCARDS"};  // Cards left in the stock.
inline constexpr Event<> NTF_UPDATE_HEAP{"NTF_UPDATE_HEAP"};

// Clocks
inline constexpr Event<> NTF_CLEAR_COUNT_DOWN{"NTF_CLEAR_COUNT_DOWN"};
inline constexpr Event<int> NTF_CLEAR_ONE_CLOCK{"NTF_CLEAR_ONE_CLOCK"};  // The seat that is ready.
inline constexpr Event<> NTF_CLOCK_CLEAR{"NTF_CLOCK_CLEAR"};
inline constexpr Event<int> NTF_CLOCK_PLAYTUO_START{"NTF_CLOCK_PLAYTUO_START"};  // Seconds.
inline constexpr Event<> NTF_CLOCK_READY{"NTF_CLOCK_READY"};
inline constexpr Event<> NTF_CLOCK_SHOW{"NTF_CLOCK_SHOW"};
inline constexpr Event<KKCLOCKINFO> NTF_CLOCK_START{"NTF_CLOCK_START"};
inline constexpr Event<int> NTF_COUNT_DOWN{"NTF_COUNT_DOWN"};  // Seconds.

// Results
inline constexpr Event<> NTF_CLOSE_RESULT{"NTF_CLOSE_RESULT"};
// The player has closed the hand's result.
inline constexpr Event<> EVT_LEAVE_RESULT{"EVT_LEAVE_RESULT"};
inline constexpr Event<> NTF_COMMON_ADDRESULT{"NTF_COMMON_ADDRESULT"};
inline constexpr Event<> NTF_CONTINUE_RESULT{"NTF_CONTINUE_RESULT"};
inline constexpr Event<GameOverTip> NTF_GAME_OVER_TIP{"NTF_GAME_OVER_TIP"};
inline constexpr Event<> NTF_GAME_RESULT{"NTF_GAME_RESULT"};
inline constexpr Event<> NTF_GAME_RESULT_REMOVE{"NTF_GAME_RESULT_REMOVE"};
inline constexpr Event<> NTF_HIDE_WATER_LIST_DIALOG{"NTF_HIDE_WATER_LIST_DIALOG"};
inline constexpr Event<SeatScore> NTF_RESULT_SCORE_ACTION{"NTF_RESULT_SCORE_ACTION"};
inline constexpr Event<KKWATERITTEM> NTF_SHOW_WATER_DETAIL_DIALOG{"NTF_SHOW_WATER_DETAIL_DIALOG"};
inline constexpr Event<> NTF_SHOW_WATER_LIST_DIALOG{"NTF_SHOW_WATER_LIST_DIALOG"};
inline constexpr Event<> NTF_XUELIU_RESULT{"NTF_XUELIU_RESULT"};

// Announcements and melds
inline constexpr Event<std::uint64_t> NTF_ABANDON_ACTION{"NTF_ABANDON_ACTION"};  // User id.
inline constexpr Event<__KKACTIONINFO__> NTF_ADD_ACTION{"NTF_ADD_ACTION"};
inline constexpr Event<KKGAMEACTIONINFO> NTF_BRIGHT_TI_ACTION{"NTF_BRIGHT_TI_ACTION"};
inline constexpr Event<> NTF_CHECK_DATUO_ACTION{"NTF_CHECK_DATUO_ACTION"};
inline constexpr Event<> NTF_CLEAR_ACTION{"NTF_CLEAR_ACTION"};
inline constexpr Event<__KKACTIONINFO__> NTF_DO_ARMATURE{"NTF_DO_ARMATURE"};
inline constexpr Event<KKEATACTIONINFO> NTF_EAT_ACTION{"NTF_EAT_ACTION"};
inline constexpr Event<> NTF_ON_REMOVE_ACTION{"NTF_ON_REMOVE_ACTION"};
inline constexpr Event<KKGAMEACTIONINFO> NTF_PLAYCARD_ACTION{"NTF_PLAYCARD_ACTION"};
inline constexpr Event<> NTF_REMOVE_ACTION{"NTF_REMOVE_ACTION"};
inline constexpr Event<Interaction> NTF_SEND_INTERACTION{"NTF_SEND_INTERACTION"};

// The hand and the rows of cards
// The player has rearranged the own hand into these columns.
inline constexpr Event<Columns> EVT_ARRANGE_HAND{"EVT_ARRANGE_HAND"};
// A dragged card was let go there, on the stage.
inline constexpr Event<Point> EVT_DROP_HAND_CARD{"EVT_DROP_HAND_CARD"};
// The card just played was dragged out of the hand.
inline constexpr Event<> EVT_PLAYED_FROM_HAND{"EVT_PLAYED_FROM_HAND"};
// The card dragged out is somebody's wei, which the rules punish playing into: the player is asked first.
inline constexpr Event<KKWEIINFO> EVT_ASK_TO_PLAY_INTO_WEI{"EVT_ASK_TO_PLAY_INTO_WEI"};
// The player has confirmed that the card asked about is played.
inline constexpr Event<> EVT_PLAY_INTO_WEI{"EVT_PLAY_INTO_WEI"};
inline constexpr Event<Columns> EVT_CARD_SORT{"EVT_CARD_SORT"};
inline constexpr Event<CardTouch> NTF_CARD_BEGIN{"NTF_CARD_BEGIN"};
inline constexpr Event<std::vector<int>> NTF_CARD_DISABLE{"NTF_CARD_DISABLE"};  // Cards that may not be played.
inline constexpr Event<Point> NTF_CARD_FINISH{"NTF_CARD_FINISH"};
inline constexpr Event<CardTouch> NTF_CARD_MOVE{"NTF_CARD_MOVE"};
inline constexpr Event<> NTF_CHECK_DOUBLE_SORTCARD{"NTF_CHECK_DOUBLE_SORTCARD"};
inline constexpr Event<> NTF_DECK_CLEAR{"NTF_DECK_CLEAR"};
inline constexpr Event<> NTF_HIDE_TIP_SORT{"NTF_HIDE_TIP_SORT"};
inline constexpr Event<Columns> NTF_ME_DECK_RESET{"NTF_ME_DECK_RESET"};
inline constexpr Event<> NTF_SHOP_GIVE_CARD_EFFECT{"NTF_SHOP_GIVE_CARD_EFFECT"};
inline constexpr Event<bool> NTF_SHOW_CLICK_SORTCCARD{"NTF_SHOW_CLICK_SORTCCARD"};  // The sort button is shown.
inline constexpr Event<> NTF_UPDATE_CARDTXT{"NTF_UPDATE_CARDTXT"};
inline constexpr Event<> NTF_UPDATE_GAMEBACK_CARDTXT{"NTF_UPDATE_GAMEBACK_CARDTXT"};
inline constexpr Event<KKSEATCARDS> NTF_UPDATE_USER_ABANDONCARDS{"NTF_UPDATE_USER_ABANDONCARDS"};
inline constexpr Event<CardLight> NTF_UPDATE_USER_CARDLIGHT{"NTF_UPDATE_USER_CARDLIGHT"};
inline constexpr Event<KKSEATCARDS> NTF_UPDATE_USER_ENTERCARDS{"NTF_UPDATE_USER_ENTERCARDS"};
inline constexpr Event<KKSEATCARDS> NTF_UPDATE_USER_HANDCARDS{"NTF_UPDATE_USER_HANDCARDS"};

// Chat and thrown props
inline constexpr Event<KKCHATINFO> EVT_SEND_CHAT{"EVT_SEND_CHAT"};
inline constexpr Event<std::uint64_t> NTF_CLOSE_CHAT{"NTF_CLOSE_CHAT"};  // User id.
inline constexpr Event<KKCHARMCHANGE> NTF_EXEC_CHARM{"NTF_EXEC_CHARM"};
inline constexpr Event<> NTF_EXP_CLOSE_USER_INFO{"NTF_EXP_CLOSE_USER_INFO"};
inline constexpr Event<> NTF_GET_INT_EXP_INFO_FINISH{"NTF_GET_INT_EXP_INFO_FINISH"};
inline constexpr Event<SeatExpression> NTF_PLAY_EXP{"NTF_PLAY_EXP"};
inline constexpr Event<KKCHATINFO> NTF_SHOW_CHAT{"NTF_SHOW_CHAT"};

// Seats
inline constexpr Event<std::uint64_t> EVT_GET_GAMEINFO{"EVT_GET_GAMEINFO"};  // User id.
inline constexpr Event<> NTF_CLEAR_HEAD_SCORE{"NTF_CLEAR_HEAD_SCORE"};
inline constexpr Event<> NTF_CLEAR_TOTALACCRUAL{"NTF_CLEAR_TOTALACCRUAL"};
inline constexpr Event<KKGAMEINFO> NTF_GIVEUP{"NTF_GIVEUP"};
inline constexpr Event<std::uint64_t> NTF_HEAD_CLICK{"NTF_HEAD_CLICK"};  // User id.
inline constexpr Event<bool> NTF_IS_SHOW_ACCRUAL{"NTF_IS_SHOW_ACCRUAL"};
inline constexpr Event<bool> NTF_IS_UPDATA_TOTALACCRUAL{"NTF_IS_UPDATA_TOTALACCRUAL"};
inline constexpr Event<bool> NTF_JIEHU_ANIMATION{"NTF_JIEHU_ANIMATION"};
inline constexpr Event<KKGAMEINFO> NTF_OFFLINE{"NTF_OFFLINE"};
inline constexpr Event<KKMONEYCHANGE> NTF_PLAY_MONEY_CHANGE{"NTF_PLAY_MONEY_CHANGE"};
inline constexpr Event<KKSEAT> NTF_SEAT_CLEAR{"NTF_SEAT_CLEAR"};
inline constexpr Event<KKSEAT> NTF_SEAT_UPDATE{"NTF_SEAT_UPDATE"};
inline constexpr Event<bool> NTF_SET_XUELIU_ALMS_STATUS_SHOW{"NTF_SET_XUELIU_ALMS_STATUS_SHOW"};
inline constexpr Event<int> NTF_SHOW_BANK_FLAG{"NTF_SHOW_BANK_FLAG"};  // Seat, or -1.
inline constexpr Event<PlayTuoFlag> NTF_SHOW_PLAYTUO_FLAG{"NTF_SHOW_PLAYTUO_FLAG"};
inline constexpr Event<> NTF_UPDATA_TOTALACCRUAL{"NTF_UPDATA_TOTALACCRUAL"};
inline constexpr Event<KKACCRUALCHANGE> NTF_UPDATE_USERS_ACCRUAL{"NTF_UPDATE_USERS_ACCRUAL"};
inline constexpr Event<KKMONEYCHANGE> NTF_UPDATE_USERS_MONEY{"NTF_UPDATE_USERS_MONEY"};

// The table, its menu and its tips
inline constexpr Event<int> EVT_AUTO{"EVT_AUTO"};  // 0 starts trusteeship, 1 ends it.
inline constexpr Event<> EVT_GAME_CONTINUE{"EVT_GAME_CONTINUE"};
// The player ends trusteeship from the table's menu; no option waits to be played once it has ended.
inline constexpr Event<> EVT_CANCEL_TRUSTEESHIP{"EVT_CANCEL_TRUSTEESHIP"};
// An option button was pressed: during trusteeship it waits to be acted on once that has ended, otherwise none waits.
inline constexpr Event<KKNOAUTOBYOPTION> EVT_NOTE_PRESSED_OPTION{"EVT_NOTE_PRESSED_OPTION"};
inline constexpr Event<bool> NTF_AUTO{"NTF_AUTO"};  // Trusteeship is on.
inline constexpr Event<> NTF_CLEAR_SCREEN_CHANGE_TIP{"NTF_CLEAR_SCREEN_CHANGE_TIP"};
inline constexpr Event<> NTF_CLEAR_TABLE{"NTF_CLEAR_TABLE"};
inline constexpr Event<> NTF_CLEAR_WAITING_PLAYER_OPT{"NTF_CLEAR_WAITING_PLAYER_OPT"};
inline constexpr Event<> NTF_CLOSE_GAMETIPS{"NTF_CLOSE_GAMETIPS"};
inline constexpr Event<> NTF_CLOSE_HU_GAMETIPS{"NTF_CLOSE_HU_GAMETIPS"};
inline constexpr Event<> NTF_COMMON_CLEAR_TABLE{"NTF_COMMON_CLEAR_TABLE"};
inline constexpr Event<bool> NTF_CUR_GAME_SCHEDULE{"NTF_CUR_GAME_SCHEDULE"};
inline constexpr Event<> NTF_GAME_START{"NTF_GAME_START"};
inline constexpr Event<> NTF_HIDE_WEI_CANNT_ENTER{"NTF_HIDE_WEI_CANNT_ENTER"};
inline constexpr Event<> NTF_MENUSHRINDHIDE{"NTF_MENUSHRINDHIDE"};
inline constexpr Event<int> NTF_NOT_PLAY{"NTF_NOT_PLAY"};  // 2 shows the defend picture.
inline constexpr Event<bool> NTF_ROOM_BASE_SCORE_BLEND{"NTF_ROOM_BASE_SCORE_BLEND"};
inline constexpr Event<int> NTF_ROOM_BASE_SCORE_CHANGE{"NTF_ROOM_BASE_SCORE_CHANGE"};
// None brings the general tips back.
inline constexpr Event<std::optional<std::string>> NTF_SHOW_GAMETIPS{"NTF_SHOW_GAMETIPS"};
inline constexpr Event<KKMENUSHOW> NTF_SHOW_MENU{"NTF_SHOW_MENU"};
inline constexpr Event<> NTF_SHOW_MENU_CHANGE{"NTF_SHOW_MENU_CHANGE"};
inline constexpr Event<> NTF_SHOW_SCREEN_CHANGE_TIP{"NTF_SHOW_SCREEN_CHANGE_TIP"};
inline constexpr Event<int> NTF_SHOW_START{"NTF_SHOW_START"};  // 0 shows the ready button, 1 hides it.
inline constexpr Event<> NTF_SHOW_WAITING_PLAYER_OPT{"NTF_SHOW_WAITING_PLAYER_OPT"};
inline constexpr Event<> NTF_SHOW_WEI_CANNT_ENTER{"NTF_SHOW_WEI_CANNT_ENTER"};

}  // namespace quorvel
