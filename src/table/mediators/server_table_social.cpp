/*
 * Turns the chat and head-click events of a server's table into dialogs, effects and requests. A
 * message reaches onShowChat, which acts on its type and, when the player sent it, may start the
 * cooldown that lockChat and onChatDisable count in chatLockSeconds_. A click on a head shows
 * information that is at hand or asks the web manager for it; onGetGameInfoComplete then stores
 * the reply and opens the dialog.
 */
#include "app/core/app_main.h"
#include "app/events/table.h"
#include "engine/text/digit_strip.h"
#include "model/records/chat.h"
#include "net/web/results/config.h"
#include "net/web/web_manager.h"
#include "table/mediators/server_table_mediator.h"
#include "table/mediators/table_models.h"
#include "table/views/social/anim_exp_node.h"
#include "table/views/social/chat_dialog.h"
#include "table/views/social/user_info_dialog.h"
#include "table/views/table/game_menu.h"
#include "widgets/view.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

using namespace table;

constexpr int kChatLockSeconds = 5;
// Subtracted from a chat id for NTF_PLAY_EXP: id 23 goes out as 3.
constexpr int kFirstExpressionId = 20;

}  // namespace

void LMVServerTableMediator::listenToPlayers() {
  on(NTF_SHOW_CHAT, &LMVServerTableMediator::onShowChat);
  on(NTF_CLOSE_CHAT, [this](UserId speaker) {
    if (seatOf(speaker) == kOwnSeat) chatDialog_.reset();
  });
  on(NTF_HEAD_CLICK, &LMVServerTableMediator::onHeadClick);
  on(EVT_GET_GAMEINFO, &LMVServerTableMediator::doGetGameInfo);
}

void LMVServerTableMediator::openChat() {
  reportClick("游戏中-点击聊天");
  chatDialog_.show(*dialogLayer_, makeView<LMVChatDialog>());
}

void LMVServerTableMediator::onShowChat(const KKCHATINFO& chat) {
  const SEAT seat = seatOf(chat.fromUser);
  if (seat == kOwnSeat) chatDialog_.reset();
  if (chat.type == kChatExpression) dispatchEvent(NTF_PLAY_EXP, {seat, chat.id - kFirstExpressionId});
  if (chat.type == kChatProp) openView(LAYER::kEffects, LMVAnimExpNode::create(chat));
  // A prop does not count as spoken: sending one closes the chat dialog but leaves the button
  // enabled.
  const bool spoken = chat.type == kChatPhrase || chat.type == kChatExpression || chat.type == kChatText;
  if (seat == kOwnSeat && spoken) lockChat();
}

void LMVServerTableMediator::lockChat() {
  chatLockSeconds_ = kChatLockSeconds;
  menu_->setButtonEnabel(MENU::kChat, false);
  const auto seconds = DigitStrip::create(std::to_string(chatLockSeconds_), "num/num_white.png", {18, 27}, '0');
  chatCooldown_.show(LAYER::kMenu, seconds, {.at = menu_->getPos(), .anchor = anchor::kCentre, .scale = 1.4f});
  tick(&LMVServerTableMediator::onChatDisable, 1);
}

// The count drops before it is tested, so the label runs from 5 to 1 and the fifth tick ends the
// lock. The tick has to stop along with the label, since a sixth would use an emptied
// chatCooldown_.
void LMVServerTableMediator::onChatDisable() {
  chatCooldown_->setText(std::to_string(--chatLockSeconds_));
  if (chatLockSeconds_ > 0) return;
  unTick(&LMVServerTableMediator::onChatDisable);
  menu_->setButtonEnabel(MENU::kChat, true);
  chatCooldown_.reset();
}

void LMVServerTableMediator::onHeadClick(UserId user) {
  const bool known = users().getUpdateGameInfo(user);
  // Known information is shown even while a request is out; only a click that would need another
  // request is dropped.
  if (!known && infoPending_) return;
  playClickSound();
  dispatchEvent(NTF_MENUSHRINDHIDE);
  if (known) return showPlayer(user);
  dispatchEvent(EVT_GET_GAMEINFO, user);
}

void LMVServerTableMediator::doGetGameInfo(UserId user) {
  infoPending_ = app->webManager().doGetGameInfo({user}, whileAlive(&LMVServerTableMediator::onGetGameInfoComplete));
}

void LMVServerTableMediator::onGetGameInfoComplete(const LMVGameInfoResult& result) {
  users().storeGameInfo(result.users);
  // Cleared before the reply is judged, so that a failed one does not block later clicks.
  infoPending_ = false;
  if (!checkReply(result, Tell::kReason)) return;
  for (const UserId user : result.userIds) {
    showPlayer(user);
    users().updateChickGameInfo(user, true);
  }
}

void LMVServerTableMediator::showPlayer(UserId user) {
  const SEAT seat = std::max(seats().getTopoSeat(user), kOwnSeat);
  playerDialog_.show(*dialogLayer_, makeView<LMVUserInfoDialog>(users().getDisplayedInfo(user), seat));
}

}  // namespace quorvel
