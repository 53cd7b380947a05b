/*
 * Carries profile changes from an event to the server and back. Each kind has a flag that is set
 * before its request goes out and cleared by the reply; after that the user model is updated and
 * FINISH announced, or accepted() passes the error on. Nickname and face are also copied into the
 * account record kept on the device, if there is one. The flags are independent, so a new face can
 * be sent while a nickname is still pending.
 */
#include "features/account/profile/modify_controller.h"

#include <fmt/format.h>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/held.h"
#include "app/events/account.h"
#include "app/util/text.h"
#include "engine/base/log.h"
#include "features/account/profile/user_center_panel.h"
#include "features/account/profile/user_info_panel.h"
#include "model/local_storage_model.h"
#include "model/user_model.h"
#include "net/web/results/account.h"
#include "net/web/web_manager.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

// As the message for this limit puts it, five Chinese characters fill it just as ten Latin ones
// do.
constexpr int kLongestNickname = 10;  // in display units

LMVUserModel& users() { return getModel<LMVUserModel>(); }
LMVLocalStorageModel& storage() { return getModel<LMVLocalStorageModel>(); }

// True when the reply succeeded; a common error goes to its handler, any other to `failed`.
bool accepted(const LMVWebResult& result, Event<Failure> failed, std::string message) {
  if (result.succeeded()) return true;
  if (!passOnCommonError(result)) dispatchEvent(failed, {.code = result.code, .message = std::move(message)});
  return false;
}

// The middle of its head a little in from the top left corner.
void showUserCard(const ViewHold& hold) {
  // The offset counts down from the screen's top edge: lying down on a screen 720 high, the card
  // goes to (57, 668).
  const Point at = Point{0, stage().size().height} + oriented<Point>({57, -52}, {52, -54});
  const auto card = makeView<LMVUserInfoPanel>(users().getMyUserInfo());
  hold.held.show(LAYER::kTopBar, card, {.at = at});
  card->showSelf();
}

}  // namespace

void LMVModifyController::listEventNames() {
  on(EVT_MODIFY_NICK, &LMVModifyController::doModifyNick);
  on(EVT_MODIFY_FACE, &LMVModifyController::doModifyFace);
  on(EVT_MODIFY_GENDER, &LMVModifyController::doModifyGender);
  // A reply that never came, when its waiting layer gave up, must not bar the next change for good.
  on(NTF_RESET_ON_LOGIN, [this] { modifyingNick_ = modifyingFace_ = modifyingGender_ = false; });
  on(EVT_OPEN_USER_CENTRE,
     [](const DialogLayer& dialogs) { dialogs.layer.add(std::make_shared<LMVUserCenterPanel>()); });
  on(EVT_SHOW_USER_CARD, [](const ViewHold& hold) { showUserCard(hold); });
}

// The order decides which message is shown: a name that is both too long and has a space in it
// gets the one about length. Being static, it can be called without a controller, before any
// request is made.
std::optional<std::string> LMVModifyController::validateModifyNick(std::string_view nickname) {
  if (nickname.empty()) return "昵称不能为空";
  if (GetStringLength(nickname) > kLongestNickname) return "昵称不能超过5个汉字或10个字符";
  if (HasSpecialChars(nickname)) return "昵称不能包含空格或特殊字符";
  return std::nullopt;
}

// The record has to exist already: the callers read it, change their own fields and save it whole,
// so this check keeps them from saving a record for an account that was not stored.
bool LMVModifyController::isCanModifyAccountInfo() {
  return !storage().isGuestEnabled() && storage().hasAccountInfo(users().getMyUserId());
}

void LMVModifyController::doModifyNick(const std::string& nickname) {
  // A second change during a pending one is dropped without an event, even before its text is
  // checked.
  if (modifyingNick_) return;
  if (const auto message = validateModifyNick(nickname)) {
    logInfo("LMVModifyController::doModifyNick >>> 昵称未通过本地检查");
    return dispatchEvent(NTF_MODIFY_NICK_VALIDATE_FALIED, {.message = *message});
  }
  // Set before the call, because a reply handled inside the call would otherwise clear the flag
  // first and leave it set for good.
  modifyingNick_ = true;
  app->webManager().doModifyNick(nickname, whileAlive([this](const LMVModifyNickResult& result) {
                                   modifyingNick_ = false;
                                   if (!accepted(result, NTF_MODIFY_NICK_FAILED, result.reason)) return;
                                   // The name kept is the one the server returns, not the one
                                   // typed.
                                   users().updateMyNickName(result.nick);
                                   dispatchEvent(NTF_MODIFY_NICK_FINISH);
                                   if (!isCanModifyAccountInfo()) return;
                                   KKACCOUNTINFO account = storage().getAccountInfo(users().getMyUserId());
                                   account.nickname = result.nick;
                                   storage().saveRecordAccountInfo(account);
                                 }));
  dispatchEvent(NTF_MODIFY_NICK_BEGIN);
}

void LMVModifyController::doModifyFace(const std::string& avatar) {
  if (modifyingFace_) return;
  modifyingFace_ = true;
  app->webManager().doModifyFace(
      avatar, whileAlive([this](const LMVModifyFaceResult& result) {
        modifyingFace_ = false;
        // Unlike the other two kinds, a failed face change shows the code and not the server's
        // reason: code 7 ends in 问题代码[7]！
        if (!accepted(result, NTF_MODIFY_FACE_FAILED,
                      fmt::format("发生未知错误，请向客服人员反馈问题代码[{}]！", result.code))) {
          return;
        }
        users().updateMyAvatar(result.avatar);
        users().updateMyAvatarUrl(result.avatarUrl);
        dispatchEvent(NTF_MODIFY_FACE_FINISH);
        if (!isCanModifyAccountInfo()) return;
        KKACCOUNTINFO account = storage().getAccountInfo(users().getMyUserId());
        account.avatar = result.avatar;
        account.avatarUrl = result.avatarUrl;
        storage().saveRecordAccountInfo(account);
      }));
  dispatchEvent(NTF_MODIFY_FACE_BEGIN);
}

void LMVModifyController::doModifyGender(GENDER gender) {
  // Choosing the gender already shown sends nothing and announces no BEGIN, so no waiting layer
  // comes up for it.
  if (gender == users().getMyDisplayedInfo().gender || modifyingGender_) return;
  modifyingGender_ = true;
  app->webManager().doModifyGender(static_cast<int>(gender), whileAlive([this](const LMVModifyGenderResult& result) {
                                     modifyingGender_ = false;
                                     if (!accepted(result, NTF_MODIFY_GENDER_FAILED, result.reason)) return;
                                     users().updateMyGender(static_cast<GENDER>(result.gender));
                                     dispatchEvent(NTF_MODIFY_GENDER_FINISH);
                                   }));
  dispatchEvent(NTF_MODIFY_GENDER_BEGIN);
}

}  // namespace quorvel
