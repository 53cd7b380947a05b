#pragma once

#include <vector>

#include "app/core/event.h"
#include "app/events/payloads.h"
#include "engine/base/geometry.h"

// The events of the bingo mini-game.
namespace quorvel {

struct KKBENKOREWARD;
struct KKPROPITEMNUM;

struct BingoBox {
  int type = 0;
  int boxid = 0;
  int mult = 0;
};

struct BingoLight {
  int type = 0;
  int mult = 0;
};

struct KKBENKOBOXREWARD {
  int type = 0;
  int boxId = 0;
  int multiple = 0;
  int energy = 0;
};

inline constexpr Event<BingoBox> EVT_DIZIR_BOX_CONFIG{"EVT_DIZIR_BOX_CONFIG"};
inline constexpr Event<BingoBox> EVT_DIZIR_BOX_REWARD{"EVT_DIZIR_BOX_REWARD"};
// Where the bingo button of the screen in front stands; its tips rise there and the closing board flies back to it.
inline constexpr Event<Point> EVT_PLACE_DIZIR_BUTTON{"EVT_PLACE_DIZIR_BUTTON"};
inline constexpr Event<MenuEntries> EVT_ADD_DIZIR_ENTRY{"EVT_ADD_DIZIR_ENTRY"};  // The bingo's button.
inline constexpr Event<> EVT_OPEN_DIZIR_AT_TABLE{"EVT_OPEN_DIZIR_AT_TABLE"};
// The board that the bingo opens on next.
inline constexpr Event<int> EVT_CHOOSE_DIZIR_BOARD{"EVT_CHOOSE_DIZIR_BOARD"};
// The player has turned lighting by itself on or off, or picking another board has turned it off.
inline constexpr Event<bool> EVT_AUTO_DIZIR{"EVT_AUTO_DIZIR"};
// A second has passed on the open bingo, which counts its boards' free time down.
inline constexpr Event<> EVT_DIZIR_SECOND_PASSED{"EVT_DIZIR_SECOND_PASSED"};
// The bingo flies to its button and hides behind it (true), or comes back out.
inline constexpr Event<bool> EVT_HIDE_DIZIR{"EVT_HIDE_DIZIR"};
// The bingo has closed: nothing is lit by itself or being lit, and it is not hidden.
inline constexpr Event<> EVT_DIZIR_CLOSED{"EVT_DIZIR_CLOSED"};
// The light that was asked for has been shown: the next one may be asked for.
inline constexpr Event<> EVT_DIZIR_LIGHT_SHOWN{"EVT_DIZIR_LIGHT_SHOWN"};
inline constexpr Event<int> EVT_DIZIR_CONFIG{"EVT_DIZIR_CONFIG"};  // 0 fetches silently.
inline constexpr Event<BingoLight> EVT_DIZIR_LIGHT{"EVT_DIZIR_LIGHT"};
inline constexpr Event<> EVT_DIZIR_RECORD{"EVT_DIZIR_RECORD"};
inline constexpr Event<> NTF_CLOSE_DIZIR_LAYER{"NTF_CLOSE_DIZIR_LAYER"};
inline constexpr Event<> NTF_DIZIR_BOX_REWARD{"NTF_DIZIR_BOX_REWARD"};
inline constexpr Event<> NTF_DIZIR_HELP_LAYER{"NTF_DIZIR_HELP_LAYER"};
inline constexpr Event<std::string> NTF_DIZIR_HIDDEN_POP{"NTF_DIZIR_HIDDEN_POP"};  // Tip.
inline constexpr Event<KKBENKOREWARD> NTF_DIZIR_LIGHT_ANIM_END{"NTF_DIZIR_LIGHT_ANIM_END"};
inline constexpr Event<> NTF_DIZIR_LIGHT_FAILED{"NTF_DIZIR_LIGHT_FAILED"};
inline constexpr Event<KKBENKOREWARD> NTF_DIZIR_LIGHT_FINISH{"NTF_DIZIR_LIGHT_FINISH"};
inline constexpr Event<> NTF_DIZIR_LINE_ANIM_END{"NTF_DIZIR_LINE_ANIM_END"};
inline constexpr Event<KKBENKOREWARD> NTF_DIZIR_REWARD_ADD{"NTF_DIZIR_REWARD_ADD"};
inline constexpr Event<KKBENKOREWARD> NTF_HIDE_DIZIR_REWARD_LAYER{"NTF_HIDE_DIZIR_REWARD_LAYER"};
inline constexpr Event<> NTF_OPEN_DIZIR_LAYER{"NTF_OPEN_DIZIR_LAYER"};
inline constexpr Event<KKBENKOBOXREWARD> NTF_SHOW_DIZIR_BOX_COMFIRM{"NTF_SHOW_DIZIR_BOX_COMFIRM"};
inline constexpr Event<> NTF_SHOW_DIZIR_BOX_LAYER{"NTF_SHOW_DIZIR_BOX_LAYER"};
inline constexpr Event<> NTF_SHOW_DIZIR_LAYER{"NTF_SHOW_DIZIR_LAYER"};
inline constexpr Event<> EVT_OPEN_DIZIR_LAYER{"EVT_OPEN_DIZIR_LAYER"};  // Over the lobby's screens.
inline constexpr Event<> NTF_SHOW_DIZIR_RECORD_LAYER{"NTF_SHOW_DIZIR_RECORD_LAYER"};
inline constexpr Event<std::vector<KKPROPITEMNUM>> NTF_SHOW_DIZIR_REWARD_LAYER{"NTF_SHOW_DIZIR_REWARD_LAYER"};
inline constexpr Event<> NTF_UPDATE_DIZIR_LAYER{"NTF_UPDATE_DIZIR_LAYER"};

}  // namespace quorvel
