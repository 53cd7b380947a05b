/*
 * Shows how a blood-flow match ended for each player, in columns on an upright screen. initData()
 * stores the whole record in result_, from which the columns, the stake and the special share are
 * made. A button in each column opens the list of that player's wins, which waterList_ holds until
 * a touch on the dialog ends.
 */
#include "features/results/vertical_xue_liu_result_dialog.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "model/game_model.h"
#include "table/views/dialogs/water_list_dialog.h"
#include "table/views/dialogs/win_texts.h"
#include "widgets/result_pieces.h"

namespace quorvel {

void LMVVerticalXueLiuResultDialog::initData() {
  result_ = getModel<LMVGameModel>().getXLTotalResult();
  protection_ = result_.winStreak;
}

void LMVVerticalXueLiuResultDialog::initContent() {
  // The stake below is read from the first item, so an empty record leaves the dialog without
  // content.
  if (result_.items.empty()) return;
  // The first item is the player's own and is told by its address, so the loop has to go by
  // reference: a copy would never match.
  for (const KKXLRESULTITEM& player : result_.items) addPlayer(player, &player == &result_.items.front());
  addStake(fmt::format("门票:{}", result_.items.front().cost), 1);
  specialShare_.onCheckSpecialShare(result_, *this);
}

void LMVVerticalXueLiuResultDialog::addPlayer(const KKXLRESULTITEM& player, bool mine) {
  const Lines& at = lines();
  PlayerColumn& column =
      addColumn(player.nickname, player.faceId, player.avatarUrl, signedBeans(player.moneyChange), player.won);
  column.addLine(column.figure("胡牌次数:", player.handsWon, at.figureSize), at.first);

  const NodePtr look = util::GetSpriteFromFile("button/btn_result_water.png");
  // A dark jade outline sets the white caption off the jade button.
  look->add(util::GetZyLabel(24, "查看流水"), {.at = look->centre() + Point{0, 1}})->setOutline({23, 104, 76}, 2);
  // The click keeps a reference to the item, so result_.items must not change while the buttons
  // are there.
  column.addLine(button(look, [this, &player] { onClickWaterList(player); }), at.second);
  if (mine) addStreakBanner(column, player.won);
}

void LMVVerticalXueLiuResultDialog::onClickWaterList(const KKXLRESULTITEM& player) {
  // Filtered in a copy, so that the record stays whole for the next click.
  std::vector<KKWATERITTEM> wins = player.water;
  std::erase_if(wins, [&](const KKWATERITTEM& win) { return win.userId != player.userId; });
  waterList_.show(*this, LMVWaterListDialog::create(true, std::move(wins)));
}

void LMVVerticalXueLiuResultDialog::onShareClick() {
  // The picture is the fallback for when there is no special share to send.
  if (!specialShare_.share()) sharePicture();
}

void LMVVerticalXueLiuResultDialog::onClose() {
  dispatchEvent(EVT_LEAVE_RESULT);
  ColumnResult::onClose();
}

}  // namespace quorvel
