/*
 * Small steps shared by the code that handles server messages: questions about users and seats,
 * answered from the models at the moment of the call, and updates sent to the screen as events.
 * Answers can therefore change once a player is seated or removed.
 */
#include "net/game/table_updates.h"

#include "app/core/app_main.h"
#include "app/events/table.h"
#include "engine/base/log.h"
#include "model/game_model.h"
#include "model/records/option_button.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "net/game/game_service.h"

namespace quorvel {

bool isMe(UserId user) { return user == getModel<LMVUserModel>().getMyUserId(); }

SEAT seatOf(UserId user) { return getModel<LMVSeatModel>().getTopoSeat(user); }

bool canBeSeated(UserId user, int realSeat) {
  // Real seats count from 0, so a table of three accepts 0, 1 and 2 and refuses -1 and 3. User 0
  // stands for nobody.
  return user != 0 && realSeat >= 0 && realSeat < getModel<LMVSeatModel>().getSeats();
}

void rejoinTable() { app->gameService().SendReconnGame(); }

// Only logs and asks again; the caller has to stop handling the frame itself.
void refuseFrame(std::string_view message) {
  logWarning("A {} that no table could hold is refused", message);
  rejoinTable();
}

void updateMoneyTotal(UserId user, std::int64_t total) {
  getModel<LMVUserModel>().updateUserMoney(user, total);
  // The seats of a friends' room show its score instead.
  if (!inRoom(ROOMTYPE::kFriend)) dispatchEvent(NTF_UPDATE_USERS_MONEY, {.userId = user, .money = total});
}

void announce(SEAT seat, ACTIONTYPE action) { dispatchEvent(NTF_ADD_ACTION, {.seat = seat, .type = action}); }

void showMenu(MENU menu) { dispatchEvent(NTF_SHOW_MENU, {.menu = menu, .hide = false}); }

void hideMenu(MENU menu) { dispatchEvent(NTF_SHOW_MENU, {.menu = menu, .hide = true}); }

void offerOptions(const std::vector<Option>& options) {
  std::vector<OPTION> buttons;
  for (const Option option : options) {
    if (const auto button = buttonOf(option)) buttons.push_back(*button);
  }
  // With no button to show, no event goes out, so an empty list does not take away buttons that
  // are already on the screen.
  if (!buttons.empty()) dispatchEvent(NTF_OPTION_UPDATE, buttons);
}

void checkOwnTing(bool playedCard) { dispatchEvent(NTF_CHECK_TINGPAI, {.nSeat = kOwnSeat, .bPlayCard = playedCard}); }

void selectForSwitch(const CardIds& cards) {
  auto& game = getModel<LMVGameModel>();
  // The old selection goes first. An empty list thus leaves nothing selected and sends no marks.
  game.clearSwitchCard();
  game.setSwitchCards(cards);
  for (const int card : cards) dispatchEvent(NTF_UPDATE_SELECT_MARK, card);
}

void askForSwitch(int seconds) {
  showMenu(MENU::kChangeThree);
  for (const SEAT seat : {2, 1}) dispatchEvent(NTF_SHOW_CHANGE_THREE_THINK, seat);
  dispatchEvent(NTF_CLOCK_SWITCH_CARD, seconds);
}

}  // namespace quorvel
