#pragma once

#include <cstdint>
#include <string>

#include "app/core/event.h"

// The events of the attached mini-games.
namespace quorvel {

struct GameDownload {
  int gameid = 0;
  std::string url{};
};

struct GameDownloadProgress {
  int gameid = 0;
  int percent = 0;
  std::string des{};
};

// What the game server passes on to the running mini-game.
struct AttachedMessage {
  std::uint32_t id = 0;
  std::string body{};
};

struct GameDownloadResult {
  int gameid = 0;
  int code = 0;
};

inline constexpr Event<int> EVT_ATTACHED_GAME_CONFIG{"EVT_ATTACHED_GAME_CONFIG"};  // 0 fetches silently.
inline constexpr Event<GameDownload> EVT_ATTACHED_GAME_DOWNLOAD{"EVT_ATTACHED_GAME_DOWNLOAD"};
inline constexpr Event<std::string> EVT_ATTACHED_H5_LAUNCH{"EVT_ATTACHED_H5_LAUNCH"};  // Game id.
inline constexpr Event<int> EVT_GET_UPDATE_CONFIG{"EVT_GET_UPDATE_CONFIG"};            // Game id.
// The table's result asks for the little games: the matched table is left for them, with no game to start at once.
inline constexpr Event<> EVT_LEAVE_TABLE_FOR_ATTACHED_GAMES{"EVT_LEAVE_TABLE_FOR_ATTACHED_GAMES"};
// The table's result asks for the partner's H5 game: the table is left, and the game is started from the list.
inline constexpr Event<> EVT_LEAVE_TABLE_FOR_PARTNER_GAME{"EVT_LEAVE_TABLE_FOR_PARTNER_GAME"};
inline constexpr Event<> NTF_ATTACHED_GAME_LIST{"NTF_ATTACHED_GAME_LIST"};
inline constexpr Event<AttachedMessage> NTF_ATTACHED_MESSAGE{"NTF_ATTACHED_MESSAGE"};
inline constexpr Event<GameDownloadProgress> NTF_ATTACHED_WAITING_UPDATE{"NTF_ATTACHED_WAITING_UPDATE"};
inline constexpr Event<> NTF_CLOSE_ATTACHED_GAME{"NTF_CLOSE_ATTACHED_GAME"};
inline constexpr Event<GameDownloadProgress> NTF_DOWNLOAD_PROGRESS{"NTF_DOWNLOAD_PROGRESS"};
inline constexpr Event<GameDownloadResult> NTF_DOWNLOAD_RESULT{"NTF_DOWNLOAD_RESULT"};
inline constexpr Event<> NTF_OPEN_KESTU_FISH{"NTF_OPEN_KESTU_FISH"};
inline constexpr Event<> NTF_UPDATE_ATTACHED{"NTF_UPDATE_ATTACHED"};
inline constexpr Event<> NTF_UPDATE_HALL_ATTACH{"NTF_UPDATE_HALL_ATTACH"};

}  // namespace quorvel
