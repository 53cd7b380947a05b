/*
 * Draws one past table as a row: the outcome and the index on the left, then a headline above a
 * line of players. Everything is placed from the constants of the current orientation. The size is
 * the same for every record, so the list can ask for rowSize before a row exists, and the
 * constructor sets it first because the later steps read height() and centre().
 */
#include "features/results/records/record_item.h"

#include <fmt/core.h>

#include "features/results/records/record_pieces.h"
#include "model/records/friend_history.h"

namespace quorvel {
namespace {

using namespace records;
using util::GetZyLabel;

// `step` is the distance from the start of one player to the next. Lying down, three start at 152,
// 412 and 672, and four at 152, 348, 544 and 740.
struct Players {
  float fontSize, step;
  int nameLength;
};
struct Layout {
  Size size;
  float scale, iconScale, iconX, dividerX;
  float left, right, headlineY, nameSize, detailSize, timeX;
  float playersY;
  Players three, four;
  const char* scoreGap;
};
// Four names keep four characters lying down and three upright, so that each stays at the size of the others beside
// its score.
constexpr Layout kLandscape{{952, 134}, 1, 1, 72, 137, 152, 928, 99, 30, 28, 375, 38, {26, 260, 7}, {25, 196, 4}, "  "};
constexpr Layout kPortrait{{605, 122}, 0.8f, 0.7f, 46, 87,           95,           592, 90,
                           24,         21,   238,  34, {22, 168, 4}, {20, 125, 3}, ""};
Layout layout() { return oriented(kLandscape, kPortrait); }

// An outcome that is neither won nor lost gets the draw icon.
const char* iconOf(KKRECORDDATAINFO::Outcome outcome) {
  if (outcome == KKRECORDDATAINFO::kWon) return "icon/icon_record_win.png";
  return outcome == KKRECORDDATAINFO::kLost ? "icon/icon_record_lose.png" : "icon/icon_record_draw.png";
}

}  // namespace

Size LMVRecordItemData::rowSize() { return layout().size; }

LMVRecordItemData::LMVRecordItemData(const KKRECORDDATAINFO& record) {
  setSize(rowSize());
  add(util::GetScale9Sprite("bg/bg_scrollview_item.png", size(), {33, 63, 1, 1}), {.at = centre()});
  addOutcome(record);
  add(divider(height() - 24), {.at = {layout().dividerX, height() / 2}});
  addHeadline(record);
  // divider() makes an upright line, so this one is turned on its side. Lying down, it is 928 -
  // 152 = 776 long with its middle at x = 540.
  add(divider(layout().right - layout().left), {.at = {(layout().left + layout().right) / 2, height() / 2}})
      ->setRotation(90);
  addPlayers(record);
  setCascading(true);
}

void LMVRecordItemData::addOutcome(const KKRECORDDATAINFO& record) {
  const Point at{layout().iconX, height() / 2 - 3};
  add(sprite("bg/bg_sharelight.png"), {.at = at, .scale = layout().scale});
  add(sprite(iconOf(record.outcome)), {.at = at, .scale = layout().iconScale});
  add(sprite("bg/bg_sharelightpoint.png"), {.at = at, .scale = layout().scale});
  const auto badge = add(util::GetSpriteFromFile("bg/bg_record_index.png"),
                         {.at = {0, height()}, .anchor = anchor::kTopLeft, .scale = layout().scale});
  // A child of the badge, so that the index is scaled along with it.
  badge->add(GetZyLabel(26, std::to_string(record.index), kDialogBrown), {.at = badge->centre()});
}

void LMVRecordItemData::addHeadline(const KKRECORDDATAINFO& record) {
  const Layout at = layout();
  // The name stops 6 short of the time, which leaves it 375 - 152 - 6 = 217 lying down. The time
  // and the table's number are not fitted.
  add(fitted(GetZyLabel(at.nameSize, record.playName, kScoreColour), at.timeX - at.left - 6),
      {.at = {at.left, at.headlineY}, .anchor = anchor::kLeft});
  add(GetZyLabel(at.detailSize, record.beginTime, kDialogBrown),
      {.at = {at.timeX, at.headlineY}, .anchor = anchor::kLeft});
  add(GetZyLabel(at.detailSize, fmt::format("{}房间", record.tableNumber), kDialogBrown),
      {.at = {at.right, at.headlineY}, .anchor = anchor::kRight});
}

void LMVRecordItemData::addPlayers(const KKRECORDDATAINFO& record) {
  const Players players = record.users.size() > 3 ? layout().four : layout().three;
  Point at{layout().left, layout().playersY};
  for (const KKRECORDUSERINFO& user : ownFirst(record.users, &KKRECORDUSERINFO::userId)) {
    // The score keeps its size; a name too long for what is left gives way.
    const auto score =
        GetZyLabel(players.fontSize, fmt::format("{}{:+}", layout().scoreGap, user.totalScore), kScoreColour);
    // The score is made before the name because its width, with the gap in its text, decides what
    // is left: at a step of 196 a score 80 wide leaves 196 - 6 - 80 = 110.
    const auto name = fitted(resultNickname(user.nick, players.fontSize, kDialogBrown, players.nameLength),
                             players.step - 6 - score->width());
    add(inRow({name, score}), {.at = at, .anchor = anchor::kLeft});
    at.x += players.step;
  }
}

}  // namespace quorvel
