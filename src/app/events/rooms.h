#pragma once

#include <vector>

#include "app/core/event.h"
#include "app/core/room_type.h"
#include "app/core/scene_id.h"
#include "app/events/payloads.h"
#include "rules/play_type.h"

// The events of finding, entering and leaving a room.
namespace quorvel {

struct __FRIENDSELECTCONFIG__;

struct RoomEntry {
  int roomId = 0;
  ROOMTYPE roomType{};
};

struct RoomChoice {
  PLAYTYPE playType{};
  ROOMTYPE roomType{};
};

// A matched room that the earn-bean upgrade offers, under its rule set.
struct OfferedRoom {
  int roomId = 0;
  PLAYTYPE playType{};
};

struct DissolveVote {
  int type = 0;  // 0 asks to dissolve.
  bool agree = false;
};

// Friends' rooms
inline constexpr Event<__FRIENDSELECTCONFIG__> EVT_CREATE_FRIEND_ROOM{"EVT_CREATE_FRIEND_ROOM"};
inline constexpr Event<> EVT_CREATE_FRIEND_ROOM_COMPLETE{"EVT_CREATE_FRIEND_ROOM_COMPLETE"};
inline constexpr Event<DissolveVote> EVT_DISSOLVE_GAME{"EVT_DISSOLVE_GAME"};
inline constexpr Event<PLAYTYPE> EVT_FRIEND_CONFIG{"EVT_FRIEND_CONFIG"};
inline constexpr Event<std::string> EVT_FRIEND_RECORD{"EVT_FRIEND_RECORD"};  // Table id.
inline constexpr Event<> EVT_FRIEND_RECORD_TOTAL{"EVT_FRIEND_RECORD_TOTAL"};
// The friends' room is over and its last result left: its totals are shown once, after that the table is left.
inline constexpr Event<> EVT_END_FRIEND_ROOM{"EVT_END_FRIEND_ROOM"};
inline constexpr Event<int> EVT_GET_FRIEND_ROOMINFO{"EVT_GET_FRIEND_ROOMINFO"};  // Table number.
inline constexpr Event<> EVT_GET_FRIEND_ROOMINFO_COMPLETE{"EVT_GET_FRIEND_ROOMINFO_COMPLETE"};
inline constexpr Event<DialogLayer> EVT_OPEN_ROOM_INFO{"EVT_OPEN_ROOM_INFO"};           // Of the room just asked about.
inline constexpr Event<ViewHold> EVT_OPEN_ROOM_NUMBER_PAD{"EVT_OPEN_ROOM_NUMBER_PAD"};  // To join a friend's room.
inline constexpr Event<int> EVT_JOIN_FRIEND_ROOM{"EVT_JOIN_FRIEND_ROOM"};               // Table number.
inline constexpr Event<> EVT_JOIN_FRIEND_ROOM_COMPLETE{"EVT_JOIN_FRIEND_ROOM_COMPLETE"};
inline constexpr Event<> NTF_CLEAR_FRIEND_PANEL{"NTF_CLEAR_FRIEND_PANEL"};
inline constexpr Event<> NTF_CREATE_FRIEND_ROOM_COMPLETE{"NTF_CREATE_FRIEND_ROOM_COMPLETE"};
inline constexpr Event<> NTF_DISSOLVE_GAME{"NTF_DISSOLVE_GAME"};
inline constexpr Event<> NTF_FRIEND_RECORD_TOTAL{"NTF_FRIEND_RECORD_TOTAL"};
inline constexpr Event<> NTF_GAME_SCHEDULE{"NTF_GAME_SCHEDULE"};
inline constexpr Event<std::vector<std::uint64_t>> NTF_IP_CONFLICT{"NTF_IP_CONFLICT"};  // User ids.
inline constexpr Event<bool> NTF_ROOMINFO_SHOW_HIDE{"NTF_ROOMINFO_SHOW_HIDE"};
inline constexpr Event<> NTF_SHOW_OWNER_DISSOLVE{"NTF_SHOW_OWNER_DISSOLVE"};
inline constexpr Event<> NTF_TOTAL_RESULT{"NTF_TOTAL_RESULT"};

// Entering and leaving
inline constexpr Event<PLAYTYPE> EVT_CHANGE_TABLE{"EVT_CHANGE_TABLE"};  // The rule set of the next table.
inline constexpr Event<RoomEntry> EVT_COMMON_ENTER_ROOM{"EVT_COMMON_ENTER_ROOM"};
// The player takes the room that the earn-bean upgrade offers; the seats, rule set and room are set, then it is
// entered.
inline constexpr Event<OfferedRoom> EVT_ENTER_OFFERED_ROOM{"EVT_ENTER_OFFERED_ROOM"};
inline constexpr Event<RoomChoice> EVT_COMMON_JOIN_ROOM{"EVT_COMMON_JOIN_ROOM"};
// The kind of room, or the rule set, that a page or dialog picks before it changes the scene or asks for a room.
inline constexpr Event<ROOMTYPE> EVT_PICK_ROOM_TYPE{"EVT_PICK_ROOM_TYPE"};
inline constexpr Event<PLAYTYPE> EVT_PICK_RULE_SET{"EVT_PICK_RULE_SET"};
inline constexpr Event<> EVT_DO_DEGRADE{"EVT_DO_DEGRADE"};
// The blood-flow introduction has been closed; how it was closed counts for so many closings.
inline constexpr Event<int> EVT_CLOSE_XUELIU_INTRODUCTION{"EVT_CLOSE_XUELIU_INTRODUCTION"};
inline constexpr Event<> EVT_GAME_EXIT_ERR{"EVT_GAME_EXIT_ERR"};
inline constexpr Event<> EVT_JOIN_EARN_ROOM{"EVT_JOIN_EARN_ROOM"};
inline constexpr Event<std::optional<SCENE>> EVT_LEAVE_GAME{"EVT_LEAVE_GAME"};
inline constexpr Event<> EVT_ONLINE_GAME_START{"EVT_ONLINE_GAME_START"};
inline constexpr Event<> EVT_QUICK_JOIN_ROOM{"EVT_QUICK_JOIN_ROOM"};
inline constexpr Event<> EVT_RECCONE{"EVT_RECCONE"};
inline constexpr Event<> EVT_RECONNECT_INGAME{"EVT_RECONNECT_INGAME"};
inline constexpr Event<> EVT_TABLE_READY{"EVT_TABLE_READY"};
inline constexpr Event<> NTF_ADD_DEGRADE_POP{"NTF_ADD_DEGRADE_POP"};
inline constexpr Event<int> NTF_ENTER_FAILED_ROOM{"NTF_ENTER_FAILED_ROOM"};  // The error code.
inline constexpr Event<> NTF_ENTER_FINISH_ROOM{"NTF_ENTER_FINISH_ROOM"};
inline constexpr Event<std::optional<SCENE>> NTF_LEAVE_GAME{"NTF_LEAVE_GAME"};
inline constexpr Event<SCENE> NTF_LEAVE_GAME_END{"NTF_LEAVE_GAME_END"};
// Rule set; none differs from 0.
inline constexpr Event<std::optional<int>> NTF_QUICK_START_GAME{"NTF_QUICK_START_GAME"};
inline constexpr Event<> NTF_READY_FAILED{"NTF_READY_FAILED"};
inline constexpr Event<> NTF_RECCONE{"NTF_RECCONE"};
inline constexpr Event<> NTF_RESET_ENTER_ROOM{"NTF_RESET_ENTER_ROOM"};
inline constexpr Event<> NTF_TIP_DEGRADE{"NTF_TIP_DEGRADE"};
inline constexpr Event<> NTF_TIP_UPGRADE{"NTF_TIP_UPGRADE"};

}  // namespace quorvel
