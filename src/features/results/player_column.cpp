/*
 * Builds one player's column of a result and sets several of them side by side. A column's origin
 * is the middle of its top edge, and y falls towards its foot, so lines, rules and marks are
 * placed by offsets from there. The constructor fixes look_ and inks_ and draws the back and the
 * head; the other methods read the same two fields to choose pictures, widths and colours.
 * arrangeColumns() comes last, scaling whole columns to the room in their parent.
 */
#include "features/results/player_column.h"

#include <fmt/format.h>

#include <algorithm>

#include "widgets/head.h"
#include "widgets/result_pieces.h"

namespace quorvel {
namespace {

constexpr float kLandscapeWidth = 280, kPortraitWidth = 222, kLandscapeHeight = 475;

// Landscape columns all use this set. Upright ones take kOnGold when prominent and kOnLacquer
// otherwise.
constexpr PlayerColumn::Inks kOnPaper{kDialogBrown, {200, 92, 43}, kDialogBrown, kDialogBrown};
constexpr PlayerColumn::Inks kOnGold{{164, 46, 0}, {134, 71, 17}, {134, 71, 17}, {164, 46, 0}};
constexpr PlayerColumn::Inks kOnLacquer{kResultLemon, kWhite, {255, 242, 180}, {249, 233, 162}};

const char* whose(const PlayerColumn::Look& look) { return look.prominent ? "me" : "other"; }

}  // namespace

PlayerColumn::PlayerColumn(const Look& look, int faceId, const std::string& avatarUrl)
    : look_(look), inks_(look.portrait ? (look.prominent ? kOnGold : kOnLacquer) : kOnPaper) {
  if (look.portrait) {
    const NodePtr back =
        mirrored(fmt::format("vertical/bg/bg_total_result_player_{}_vertical.png", whose(look)), look.flipped);
    // Stretches the back alone; the head and the lines are its siblings and keep their
    // proportions.
    back->setScaleY(look.length);
    add(back, {.anchor = anchor::kTop});
    add(resultHead(faceId, avatarUrl), {.at = {0, 4}});
  } else {
    addLandscapeBack();
    addHead(faceId, avatarUrl);
  }
}

void PlayerColumn::addLandscapeBack() {
  const char* half = look_.prominent ? "bg/bg_total_result_back.png" : "bg/bg_result_gray_back.png";
  const Point foot{0, -kLandscapeHeight};
  add(sprite("icon/icon_total_result_pendant.png"), {.at = foot + Point{0, 12}, .anchor = anchor::kTop});
  // One picture serves as both halves: it ends at the middle line, and its mirror image starts
  // there.
  add(sprite(half), {.at = foot, .anchor = anchor::kBottomRight});
  add(mirrored(half), {.at = foot, .anchor = anchor::kBottomLeft});
  add(sprite("baseRes/bg_dialog_leaf.png"),
      {.at = foot + Point{-128, 22}, .anchor = anchor::kBottomLeft, .scale = 0.8f});
  if (look_.prominent) {
    add(sprite("bg/bg_total_result_light.png"), {.at = foot + Point{0, 18}, .anchor = anchor::kBottom});
  }
}

void PlayerColumn::addHead(int faceId, const std::string& avatarUrl) {
  add(sprite("bg/bg_total_result_face.png"));
  add(LMVHead::create(faceId, avatarUrl, {94, 94}, {.circle = true, .noFrame = true}), {.anchor = anchor::kCentre});
}

void PlayerColumn::addLine(const NodePtr& line, float y) {
  // Leaves 16 free on either side, so a line gets 190 upright and 248 in landscape.
  add(fitted(line, (look_.portrait ? kPortraitWidth : kLandscapeWidth) - 32),
      {.at = {0, y}, .anchor = anchor::kCentre});
}

// Digits stand a tenth larger than their caption, whose ideographs fill more of the em, so that both read alike when
// four columns share an upright screen.
NodePtr PlayerColumn::figure(std::string_view caption, int value, float size) const {
  return inRow({util::GetZyLabel(size, caption, inks_.caption),
                util::GetZyLabel(size * 1.1f, std::to_string(value), inks_.value)},
               8);
}

void PlayerColumn::addRule(float y) {
  add(sprite(look_.portrait ? fmt::format("vertical/bg/bg_total_result_line_{}_vertical.png", whose(look_))
                            : "bg/bg_total_result_line.png"),
      {.at = {0, y}});
}

void PlayerColumn::addWinnerMark() {
  add(sprite(look_.portrait ? "vertical/icon/icon_total_result_max_winer_vertical.png"
                            : "icon/icon_total_result_max_winer.png"),
      {.at = look_.portrait ? Point{78, -18} : Point{96, -22}, .name = "top winner"});
}

void PlayerColumn::addOwnerMark() {
  add(sprite(look_.portrait ? "vertical/icon/icon_vertical_total_result_owner.png"
                            : "icon/icon_total_result_owner.png"),
      {.at = look_.portrait ? Point{-80, -28} : Point{-97, -43}, .name = "owner"});
}

// Three columns or fewer keep their full size and four get 3 / 4 = 0.75. The lower bound of 1
// avoids a division by zero for an empty row.
float uprightColumnFit(std::size_t count) {
  return std::min(3.0f / static_cast<float>(std::max<std::size_t>(count, 1)), 1.0f);
}

void arrangeColumns(Node& parent, const std::vector<NodePtr>& columns, float y, float scale) {
  const auto count = static_cast<float>(std::max<std::size_t>(columns.size(), 1));
  // The parent's shape decides here, not the columns' look_; a square parent counts as landscape.
  const bool portrait = parent.height() > parent.width();
  const float pitch = portrait ? uprightColumnFit(columns.size()) * kPortraitWidth : parent.width() / count;
  // The given scale is an upper limit. Four upright columns have a pitch of 0.75 * 222 = 166.5 and
  // so shrink to 0.75, while four in a landscape parent 1280 wide have 320 each and keep a scale
  // of 1.
  const float fit = std::min(pitch / (portrait ? kPortraitWidth : kLandscapeWidth), scale);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    parent.add(columns[i], {.at = {parent.width() / 2 + offsetInRow(i, columns.size()) * pitch, y}, .scale = fit});
  }
}

}  // namespace quorvel
