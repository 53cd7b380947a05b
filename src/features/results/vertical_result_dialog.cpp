/*
 * Draws the players of a hand side by side on an upright screen, while LMVResultDialog supplies
 * the rest of the dialog. Each call of addPlayer() fills one column from top to bottom. The
 * player's seat decides where the column stands, and the result decides its colours.
 */
#include "features/results/vertical_result_dialog.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "widgets/head.h"
#include "widgets/result_pieces.h"

namespace quorvel {
namespace {

// The columns stand 205 apart, so lines fitted to 180 leave at least 25 between neighbours.
constexpr float kMiddle = 360, kTextWidth = 180;

struct Column {
  float x;
  const char* word;
};
// Indexed by seat: seat 0 in the middle, seat 1 on the right and seat 2 on the left.
constexpr Column kColumns[] = {{kMiddle, "本家"}, {565, "下家"}, {155, "上家"}};

struct Inks {
  Colour seat, name, gain;
};
constexpr Inks kMineOnRed{{164, 46, 0}, {134, 71, 17}, {165, 66, 21}};
constexpr Inks kMineOnBlue{kWhite, {224, 243, 255}, {193, 222, 255}};
constexpr Inks kOthersOnRed{kWhite, kResultLemon, {249, 233, 162}};
constexpr Inks kOthersOnBlue{{252, 234, 163}, {210, 223, 252}, {249, 233, 162}};

}  // namespace

void LMVVerticalResultDialog::initData() {
  LMVResultDialog::initData();
  // It has to follow the base class's initData(), whose choice it overrides.
  heavyLoss_ = false;  // The gift is not offered upright at a table of three.
}

void LMVVerticalResultDialog::addPlayer(const KKPLAYINFO& player) {
  // A seat of 3 or more has no entry in kColumns, so such a player gets no column.
  if (player.seat >= std::ssize(kColumns)) return;
  const bool mine = player.seat == kOwnSeat;
  const auto [x, seatWord] = kColumns[player.seat];
  const Inks inks = mine ? (looksWon() ? kMineOnRed : kMineOnBlue) : (looksWon() ? kOthersOnRed : kOthersOnBlue);
  const auto addLine = [this, x = x](const NodePtr& line, float y) {
    container_->add(fitted(line, kTextWidth), {.at = {x, y}});
  };

  const std::string back = fmt::format("vertical/bg/bg_result_{}_round_{}_vertical.png", mine ? "my" : "other", hue());
  container_->add(mirrored(back, player.seat == 1), {.at = {x, 935}, .anchor = anchor::kTop});
  addLine(headOf(player), 930);
  addMarks(*container_, player, {x + 64, 905}, 1);
  addLine(util::GetZyLabel(28, seatWord, inks.seat), 848);
  addLine(resultNickname(player.nickname, 28, inks.name, LMVNickname::kUsualLength), 794);
  // In a series the running total takes the place that the bankrupt mark has otherwise, and the
  // gain is shown without the bean.
  if (isSeries()) {
    addLine(util::GetZyLabel(28, gainOf(player), inks.gain), 738);
    addLine(util::GetZyLabel(28, fmt::format("(累计:{})", player.accrualTotal), inks.gain), 693);
    return;
  }
  addLine(beanLine(gainOf(player), 34, inks.gain, 0.8f), 738);
  container_->add(bankruptMark(player), {.at = {x, 688}});
}

}  // namespace quorvel
