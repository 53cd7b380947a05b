/*
 * Binds the chat's events to their effects: an outgoing message goes to the game service, the
 * draft and tab to the chat model, a gain in charm to the user model.
 */
#include "net/game/chat_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/table.h"
#include "model/chat_model.h"
#include "model/records/chat.h"
#include "model/user_model.h"
#include "net/game/game_service.h"

namespace quorvel {

void LMVChatController::listEventNames() {
  on(EVT_SEND_CHAT, &LMVChatController::sendNormalChatMsg);
  on(EVT_KEEP_CHAT_DRAFT, [](std::string draft) { getModel<LMVChatModel>().setEditContent(std::move(draft)); });
  on(EVT_KEEP_CHAT_TAB, [](int tab) { getModel<LMVChatModel>().setBtnCentre(tab); });
  on(EVT_GAIN_CHARM, [](CharmGain gain) {
    auto& users = getModel<LMVUserModel>();
    // The event brings a change but the model takes a total: 120 displayed and a change of -5
    // store 115.
    users.updateUserCharm(gain.user, users.getDisplayedInfo(gain.user).charm + gain.change);
  });
}

void LMVChatController::sendNormalChatMsg(const KKCHATINFO& chat) {
  app->gameService().SendNormalChat(chat.type, chat.num, chat.toUser, chat.id, chat.content, chat.superExps);
}

}  // namespace quorvel
