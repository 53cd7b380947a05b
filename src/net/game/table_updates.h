#pragma once

#include <string_view>
#include <vector>

#include "app/core/app_model.h"
#include "app/events/ready_button.h"
#include "model/records/table.h"
#include "model/records/user_id.h"
#include "rules/option.h"

// The steps that the channels and the adapter have in common.
namespace quorvel {

// NTF_NOT_PLAY
inline constexpr int kDefending = 2;

bool isMe(UserId user);
// The screen seat, or kNoSeat.
SEAT seatOf(UserId user);
inline bool isSeated(UserId user) { return seatOf(user) != kNoSeat; }
// A user and a real seat that the table has.
bool canBeSeated(UserId user, int realSeat);

inline bool inRoom(ROOMTYPE type) { return appModel->getRoomType() == type; }
inline bool isPlaying(PLAYTYPE playType) { return appModel->getPlayType() == playType; }

// Asks the server for the whole table again.
void rejoinTable();
// Drops a frame that no table could hold, and asks for the whole table again.
void refuseFrame(std::string_view message);
void updateMoneyTotal(UserId user, std::int64_t total);

void announce(SEAT seat, ACTIONTYPE action);
void showMenu(MENU menu);
void hideMenu(MENU menu);
// Shows the buttons for those of the options that have one.
void offerOptions(const std::vector<Option>& options);
void checkOwnTing(bool playedCard = false);

// Change three: makes these cards the selection, and marks them in the hand.
void selectForSwitch(const CardIds& cards);
// Shows the button, the two others thinking, and the clock.
void askForSwitch(int seconds);

}  // namespace quorvel
