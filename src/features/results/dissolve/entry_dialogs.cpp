/*
 * Shows two prompts: a statement whose agree button unlocks after a countdown, and a warning that
 * pictures the players on one IP address. Agreeing or continuing just closes the dialog, while the
 * other button leads to leaving or dissolving, depending on the game's status and on who owns the
 * room.
 */
#include "features/results/dissolve/entry_dialogs.h"

#include <fmt/core.h>

#include "app/core/app_model.h"
#include "app/events/rooms.h"
#include "model/remote_model.h"
#include "model/user_model.h"

namespace quorvel {
namespace {

constexpr const char* kStatement =
    "本功能仅用于好友切磋牌技、休闲娱乐，严\n"
    "禁利用本功能从事或参与赌博、交易游戏豆\n"
    "等违法行为，一经发现，将立即封停账号。\n"
    "如发现上述行为，请联系客服举报。";

}  // namespace

void LMVPrivyStatementDialog::initSize() { setUp(oriented<Size>({738, 525}, {622, 445}), "反赌博声明"); }

void LMVPrivyStatementDialog::initContent() {
  container_->add(paragraph(kStatement, oriented(32.f, 26.f), 0, 50), {.at = midX(dialogHeight() / 2 + 20)});
  agree_ = addButton(kYellowButton, "同 意", midX(90, -145), thenClose());
  addButton(kBlueButton, "拒 绝", midX(90, 145), refuse);

  setAgreeGray(true);
  every("countdown", 1, [this](float) { updateCountDownTime(); });
  // This call shows 3 without waiting for the timer. The next two show 2 and 1, and the fourth
  // stops the timer and unlocks the button.
  updateCountDownTime();
}

void LMVPrivyStatementDialog::updateCountDownTime() {
  if (secondsLeft_ >= 1) return setCaption(*agree_, fmt::format("同 意({})", secondsLeft_--));
  stopTimer("countdown");
  setCaption(*agree_, "同 意");
  setAgreeGray(false);
}

void LMVPrivyStatementDialog::setAgreeGray(bool grey) {
  agree_->setGrey(grey);
  agree_->setEnabled(!grey);
}

// A guest may leave while the room is unplayed; the owner, or anyone after that, has to ask for
// dissolution. Nothing here closes the dialog.
void LMVPrivyStatementDialog::refuse() {
  if (isFriendRoomUnplayed() && !ownsFriendRoom()) return dispatchEvent(EVT_LEAVE_GAME);
  askToDissolve();
}

void LMVIpConflictDialog::initSize() { setUp(oriented<Size>({775, 530}, {610, 545}), "同IP报警"); }

void LMVIpConflictDialog::initContent() {
  const PlayerRow row = oriented<PlayerRow>({214, 338, 383, 195, 115}, {175, 250, 305, 180, 115});
  addPlayers(getModel<LMVUserModel>().getAllSameIp(), row, 424);
  container_->add(dialogText("以上玩家处同一IP下,是否要继续游戏？", oriented(32.f, 30.f)), {.at = midX(180)});
  addButton(kBlueButton, "解 散", midX(93, -136), [this] { dissolve(); });
  addButton(kYellowButton, "继 续", midX(93, 136), thenClose());
}

void LMVIpConflictDialog::dissolve() {
  close();
  const auto& remote = getModel<LMVRemoteModel>();
  // Being offline is tested first and overrides both the status and the ownership checked below.
  if (!remote.getIsOnline()) return dispatchEvent(NTF_LEAVE_GAME);
  if (remote.getGameStatus() != GameStatus::kNone) return askToDissolve();
  ownsFriendRoom() ? dispatchEvent(NTF_SHOW_OWNER_DISSOLVE) : dispatchEvent(EVT_LEAVE_GAME);
}

}  // namespace quorvel
