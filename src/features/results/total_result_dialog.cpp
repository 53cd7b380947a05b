/*
 * Lays out the final totals of a friends' room, with a column for each player, in landscape or
 * upright. init() picks the measures by portrait_ and sets up the container, and initContent()
 * then takes the totals from the model, builds the columns and has them arranged in a row. Within
 * a column the heights are counted down from its head, so they are negative. The back key and the
 * main button both leave the room.
 */
#include "features/results/total_result_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/rooms.h"
#include "engine/text/digit_strip.h"
#include "features/results/player_column.h"
#include "model/friend_model.h"
#include "widgets/result_pieces.h"

namespace quorvel {
namespace {

// The two constants below fill this by position, so a field added or moved here has to be added or
// moved in both of them.
struct Layout {
  Size design;
  float headY, rowY, shareSpread;
  // In a column.
  float name, number, upperRule, lowerRule;
  float left, nameSize, numberSize, figureSize;
};

constexpr Layout kLandscape{{1280, 720}, 625, 62, 192, -84, -120, -146, -336, -95, 30, 24, 28};
constexpr Layout kPortrait{{720, 1280}, 890, 330, 144, -76, -110, -134, -302, -82, 24, 21, 24};

// An upright column made narrower to let a fourth player in keeps the length of three: what lies below its head moves
// down by as much as the column shrinks.
Layout lengthened(Layout layout, float length) {
  // With a length of 1.25 the upright name line goes from -76 to -95 and the lower rule from -302
  // to -377.5. Text sizes and the left edge stay as they are.
  for (float* y : {&layout.name, &layout.number, &layout.upperRule, &layout.lowerRule}) *y *= length;
  return layout;
}

void leaveRoom() { dispatchEvent(NTF_LEAVE_GAME); }

// Players who tie for the highest score all count, provided that it is above 0. With 30, 30 and
// -60 both of the first two are marked; with 0 all round nobody is.
bool isTopWinner(const KKTOTALRESULTUSER& user, const KKTOTALRESULT& totals) {
  const auto beatsUser = [&](const KKTOTALRESULTUSER& other) { return other.totalScore > user.totalScore; };
  return user.totalScore > 0 && std::ranges::none_of(totals.users, beatsUser);
}

void addStatistics(PlayerColumn& column, const Layout& layout, const KKTOTALRESULTUSER& user, PLAYTYPE playType) {
  using Statistic = std::pair<const char*, int>;
  const Statistic statistics[] = {{"获胜局数:", user.wins},
                                  {"自摸次数:", user.selfDraws},
                                  {"单局最高:", user.maxScore},
                                  TingUtil::checkFangPao(playType) ? Statistic{"放炮次数:", user.fangPao}
                                                                   : Statistic{"连胜次数:", user.maxWinStreak}};
  // The 4 is the number of statistics, and the 12 leaves 6 free at either rule. In landscape the
  // pitch is (-146 + 336 - 12) / 4 = 44.5, so the lines stand from -174.25 down to -307.75.
  const float pitch = (layout.upperRule - layout.lowerRule - 12) / 4;
  float y = layout.upperRule - 6 - pitch / 2;
  for (const auto& [caption, value] : statistics) {
    // The widest line allowed is 2.2 times the left offset, as left is negative. In landscape that
    // is 209, from -95 to 114.
    column.add(fitted(column.figure(caption, value, layout.figureSize), -2.2f * layout.left),
               {.at = {layout.left, y}, .anchor = anchor::kLeft});
    y -= pitch;
  }
}

}  // namespace

void LMVTotalResultDialog::init() {
  const Layout& layout = portrait_ ? kPortrait : kLandscape;
  // The container has to exist before initContent() and the buttons are added to it.
  initContainer(layout.design);
  onBackKey(*this, &leaveRoom);
  initContent();
  addMainButton("离开房间", &leaveRoom, layout.rowY);
  addShareButton({"好友房总结算界面-点击分享", [this] { sharePicture(); }}, layout.shareSpread);
}

void LMVTotalResultDialog::initContent() {
  if (portrait_) {
    container_->add(util::GetScale9Sprite("vertical/bg/bg_total_result_vertical_di.png", {700, 770}),
                    {.at = {360, 1020}, .anchor = anchor::kTop});
    container_->add(sprite("vertical/txt/txt_total_result_title_vertical.png"), {.at = {360, 1020}});
  }
  // All columns are built from this one record, so the winner's mark compares scores of the same
  // moment.
  const KKTOTALRESULT totals = getModel<LMVFriendModel>().getTotalResult();
  std::vector<NodePtr> columns;
  for (std::size_t i = 0; i < totals.users.size(); ++i) columns.push_back(playerColumn(totals, i));
  arrangeColumns(*container_, columns, (portrait_ ? kPortrait : kLandscape).headY);
}

NodePtr LMVTotalResultDialog::playerColumn(const KKTOTALRESULT& totals, std::size_t index) const {
  // Only upright columns are stretched, by the inverse of how far they were narrowed: a fit of 0.8
  // gives a length of 1.25.
  const float length = portrait_ ? 1 / uprightColumnFit(totals.users.size()) : 1;
  const Layout layout = lengthened(portrait_ ? kPortrait : kLandscape, length);
  const KKTOTALRESULTUSER& user = totals.users[index];
  const PlayerColumn::Look look{portrait_, !portrait_ || index == 1, index == 2, length};
  const auto column = std::make_shared<PlayerColumn>(look, user.faceId, user.avatarUrl);
  if (user.userId == totals.owner) column->addOwnerMark();
  if (isTopWinner(user, totals)) column->addWinnerMark();

  const Colour ink = column->inks().name;
  column->addLine(resultNickname(user.nickname, layout.nameSize, ink, 8), layout.name);
  column->addLine(util::GetZyLabel(layout.numberSize, fmt::format("Kestu号：{}", user.userId), ink), layout.number);
  column->addRule(layout.upperRule);
  addStatistics(*column, layout, user, totals.playType);
  column->addRule(layout.lowerRule);

  const NodePtr caption = util::GetSpriteFromFile("txt/txt_total_result_score.png");
  const NodePtr score = DigitStrip::create(std::to_string(user.totalScore), "num/num_total_score.png", {32, 41}, '-');
  // Upright, the caption and the score stand one above the other, and their distances from the
  // rule grow with the column. In landscape they share a row, and length is 1 there, so it is left
  // out.
  if (portrait_) {
    column->addLine(scaled(caption, 0.9f), layout.lowerRule - 36 * length);
    column->addLine(score, layout.lowerRule - 84 * length);
  } else {
    column->addLine(inRow({caption, score}, 14), layout.lowerRule - 46);
  }
  return column;
}

}  // namespace quorvel
