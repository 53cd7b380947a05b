#pragma once

#include <vector>

#include "model/records/user_id.h"
#include "widgets/prompts/prompt_dialog.h"

namespace quorvel {

bool ownsFriendRoom();
// No hand has been dealt in the friends' room yet, so nobody needs a vote to leave it.
bool isFriendRoomUnplayed();
// The owner dissolves a room that is unplayed at once; otherwise this starts a vote.
void askToDissolve();

// A dialog over a friends' table that only its own buttons, or the server, can end.
class RoomPrompt : public PromptDialog {
 protected:
  // Where a row of players stands: from `pairX` for one or two, about `middleX` for more.
  struct PlayerRow {
    float pairX, pairStep, middleX, step;
    float faceSize;
  };

  void setUp(Size size, std::string title = "提 示");
  void initMenu() override {}

  // Heads with the nicknames under them. Returns the point under each nickname.
  std::vector<Point> addPlayers(const std::vector<UserId>& players, const PlayerRow& row, float top);
};

}  // namespace quorvel
