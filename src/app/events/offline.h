/*
 * Declares typed event constants for offline play, each tying one payload type to the name that it
 * passes as a string. Being inline constexpr, a constant is one object shared by every source file
 * that includes it. The payload's type is part of the constant's type, so changing one affects
 * both the senders and the handlers.
 */
#pragma once

#include <vector>

#include "app/core/event.h"
#include "app/core/scene_id.h"
#include "app/events/payloads.h"
#include "rules/play_type.h"

// What passes between the offline driver, its controller and the offline table.
namespace quorvel {

// Naming these as payloads needs no definition; code that builds one or reads its fields must
// include the full type.
struct KKGAMERESULT;
struct KKPLAYCARDS;
struct KKUSERINFO;
struct __OPTION__;

// Both fields start at zero, so a banker left unset reads the same as banker 0.
struct ContinuousDeal {
  PLAYTYPE gametypeid{};
  int banker = 0;
};

inline constexpr Event<ShareOutcome> EVT_GET_COUNT{"EVT_GET_COUNT"};
inline constexpr Event<ContinuousDeal> EVT_OFFLINE_CONTINUOUS_GAME{"EVT_OFFLINE_CONTINUOUS_GAME"};
inline constexpr Event<PLAYTYPE> EVT_OFFLINE_DEAL_GAME{"EVT_OFFLINE_DEAL_GAME"};
inline constexpr Event<> EVT_OFFLINE_GAME_EXIT{"EVT_OFFLINE_GAME_EXIT"};
// The scene may be absent, so test the optional before reading it.
inline constexpr Event<std::optional<SCENE>> EVT_OFFLINE_GAME_EXIT_TOH5{"EVT_OFFLINE_GAME_EXIT_TOH5"};
inline constexpr Event<PLAYTYPE> EVT_OFFLINE_GAME_START{"EVT_OFFLINE_GAME_START"};
inline constexpr Event<> NTF_COLSE_GTOONLINEDIALOG{"NTF_COLSE_GTOONLINEDIALOG"};
inline constexpr Event<int> NTF_CONTINUOUS_GAME{"NTF_CONTINUOUS_GAME"};  // The last banker.
inline constexpr Event<KKPLAYCARDS> NTF_DANJI_BRIGHTOHAND{"NTF_DANJI_BRIGHTOHAND"};
inline constexpr Event<KKPLAYCARDS> NTF_DANJI_BTIGHTCARD{"NTF_DANJI_BTIGHTCARD"};
inline constexpr Event<> NTF_DANJI_DEALCARDSEND{"NTF_DANJI_DEALCARDSEND"};
inline constexpr Event<std::vector<int>> NTF_DANJI_DEALHANDSCARDS{"NTF_DANJI_DEALHANDSCARDS"};
inline constexpr Event<__OPTION__> NTF_DANJI_DOPLAYCARDSACTION{"NTF_DANJI_DOPLAYCARDSACTION"};
inline constexpr Event<__OPTION__> NTF_DANJI_OPTION{"NTF_DANJI_OPTION"};
// Names the seat beside the card, unlike the bare list of ints in NTF_DANJI_DEALHANDSCARDS.
inline constexpr Event<SeatCard> NTF_DANJI_OPTIONQIPAI{"NTF_DANJI_OPTIONQIPAI"};
inline constexpr Event<__OPTION__> NTF_DANJI_PLAYCARDEND{"NTF_DANJI_PLAYCARDEND"};
inline constexpr Event<KKGAMERESULT> NTF_DANJI_RESULTHU{"NTF_DANJI_RESULTHU"};
inline constexpr Event<std::vector<KKUSERINFO>> NTF_DANJI_UPDATEUSERINFO{"NTF_DANJI_UPDATEUSERINFO"};
inline constexpr Event<> NTF_DANJI_WANGBATOHAND{"NTF_DANJI_WANGBATOHAND"};
inline constexpr Event<> NTF_GOTO_ONLINEGAME{"NTF_GOTO_ONLINEGAME"};
inline constexpr Event<> NTF_TIP_GOTOONLINEGAME{"NTF_TIP_GOTOONLINEGAME"};
inline constexpr Event<> NTF_UPDATE_ACTIVIE_ACCRUAL{"NTF_UPDATE_ACTIVIE_ACCRUAL"};
inline constexpr Event<> NTF_UPDATE_HANDDECK{"NTF_UPDATE_HANDDECK"};

}  // namespace quorvel
