/*
 * Draws a two-column table of places and their rewards from the model's award data. initContent
 * lays out the fixed header, copies the ranges into ranges_ and hands the list callbacks that read
 * that copy whenever a row is needed. fillRow then builds one row, breaking its rewards into lines
 * and spacing them by their real widths. The free functions below hold the arithmetic for names
 * and positions. Header, rows and vertical rules share one DetailLayout, so their columns line up.
 */
#include "features/activities/win_streak/continue_win_rank_detail_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/util/number_text.h"
#include "app/util/props.h"
#include "engine/controls/scroll_view.h"
#include "model/continue_win_model.h"

namespace quorvel {
namespace {

constexpr const char* kLine = "bg/bg_continuewin_detail_line.png";
constexpr float kLineWidth = 1.2f;
constexpr float kIconScale = 0.35f;

// rankX, rewardX and dividerX count from the table's left edge. heightCap is six rows in both
// layouts, 6 × 64 = 384 and 6 × 100 = 600, so it has to change with rowHeight for whole rows to
// fit the view.
struct DetailLayout {
  Size size;
  float headingY, tableWidth, heightCap, headerHeight, rowHeight, rewardWidth, rewardX, headerTop, dividerX, rankX,
      rewardTitleX;
  std::size_t mostItems;  // on a line
  std::size_t lines;      // of rewards in a row: upright a row holds two, so that it shows what lying down shows
  float lineGap;
};
constexpr DetailLayout kLandscape{{934, 580}, 484, 880, 384, 45, 64, 690, 487, 466, 190, 96, 527, 5, 1, 0};
constexpr DetailLayout kPortrait{{668, 932}, 788, 616, 600, 62, 100, 428, 365, 760, 189, 95, 405, 3, 2, 44};

NodePtr line(Size size) { return util::GetScale9Sprite(kLine, size); }

// Rules at the left edge, the divider and the right edge, the outer two half a unit inside the
// table. The shift is 0 in the header and 4 in the list, whose rows start 4 units in.
void addUprights(Node& parent, const DetailLayout& layout, float height, float shift) {
  for (const float x : {0.5f, layout.dividerX, layout.tableWidth - 0.5f}) {
    parent.add(line({kLineWidth, height}), {.at = Point{x + shift, height / 2}});
  }
}

// The icon with its count to the right; the node's x 0 is the item's left edge and its width the item's.
NodePtr rewardItem(const KKAWARDPROPINFO& award) {
  const NodePtr item = Node::create();
  // The icon has to stay the first child: fillRow measures children().front() to find its half
  // width.
  const auto icon = item->add(util::GetSpriteFromFile(config::getPropIcon(award.propId)), {.scale = kIconScale});
  const float iconHalf = icon->width() * kIconScale / 2;
  const auto count = item->add(util::GetZyLabel(24, "x" + config::getCalculateMoney(award.count), kDialogBrown),
                               {.at = Point{iconHalf + 5, 0}, .anchor = anchor::kLeft});
  // Both parts were placed with the icon's middle on 0; moving them right by half the icon puts
  // its left edge there. A scaled icon 40 wide then spans 0 to 40 and the count starts at 45.
  for (const NodePtr& part : {NodePtr(icon), NodePtr(count)}) part->setPosition(part->position() + Point{iconHalf, 0});
  item->setSize({iconHalf * 2 + 5 + count->width(), 0});
  return item;
}

}  // namespace

std::string rankRangeText(const std::vector<int>& range) {
  // A range without exactly two entries gets no text, and fillRow then leaves the first column of
  // that row blank.
  if (range.size() != 2) return {};
  return range[0] == range[1] ? fmt::format("第 {} 名", range[0]) : fmt::format("{}-{}名", range[0], range[1]);
}

std::vector<float> rewardItemCentres(std::size_t items, std::size_t most, float width) {
  const std::size_t count = std::min(items, most);
  if (count == 0) return {};
  // Five items in a width of 690 stand 138 apart, at -276, -138, 0, 138 and 276. The return above
  // keeps an empty row from dividing by zero.
  return centredOffsets(count, width / static_cast<float>(count));
}

std::vector<float> centredOffsets(std::size_t count, float spacing) {
  std::vector<float> centres;
  // half is the index that falls on x = 0: 1 for three items, giving -1, 0, 1 times the spacing,
  // and 1.5 for four, between the second and the third.
  const float half = static_cast<float>(count / 2) - (count % 2 == 0 ? 0.5f : 0);
  for (std::size_t n = 0; n < count; ++n) centres.push_back((static_cast<float>(n) - half) * spacing);
  return centres;
}

void LMVContinueWinRankDetailDialog::initSize() {
  style_ = {.size = oriented(kLandscape, kPortrait).size,
            .frame = DialogFrame::kLeaf,
            .title = "提 示",
            .name = "LMVContinueWinRankDetailDialog"};
}

void LMVContinueWinRankDetailDialog::initContent() {
  const DetailLayout& layout = oriented(kLandscape, kPortrait);
  const float width = layout.tableWidth;
  container_->add(dialogText("每周最后一天24点结算奖励，具体如下：", 24), {.at = midX(layout.headingY, -4)});

  const auto header =
      container_->add(util::GetScale9Sprite("bg/bg_continuewin_detail_bg1.png", {width, layout.headerHeight}),
                      {.at = midX(layout.headerTop, -4), .anchor = anchor::kTop});
  const float captionY = layout.headerHeight / 2 - 2;
  header->add(styledLabel("fonts/fnt_lmv_8.fnt", "排名"), {.at = Point{layout.rankX, captionY}, .scale = 0.8f});
  header->add(styledLabel("fonts/fnt_lmv_8.fnt", "奖励"), {.at = Point{layout.rewardTitleX, captionY}, .scale = 0.8f});
  for (const float y : {0.f, layout.headerHeight}) header->add(line({width, kLineWidth}), {.at = Point{width / 2, y}});
  addUprights(*header, layout, layout.headerHeight, 0);

  // Filled before the list is created, because its callbacks read ranges_, and kept as a member
  // because rows are still made while the player scrolls.
  ranges_ = getModel<LMVContinueWinModel>().getContinueWinRankAwardData();
  const float rowsHeight = static_cast<float>(ranges_.size()) * layout.rowHeight;
  const float rowHeight = layout.rowHeight;
  // Four ranges lying down need 4 × 64 = 256 and the list shrinks to that; ten would need 640, so
  // it stops at 384 and scrolls. The extra 8 in width leaves 4 on either side of the rows.
  const auto list = TableView::create({width + 8, std::min(rowsHeight, layout.heightCap)},
                                      {.count = [this] { return static_cast<int>(ranges_.size()); },
                                       .cellSize =
                                           [width, rowHeight](int) {
                                             return Size{width + 8, rowHeight};
                                           },
                                       .fill = [this](Node& cell, int index) { fillRow(cell, index); }});
  // The list starts one unit above the header's foot, at 466 - 45 + 1 = 422 lying down, so that no
  // gap shows between them.
  container_->add(list, {.at = midX(layout.headerTop - layout.headerHeight + 1, -4), .anchor = anchor::kTop});
  // Over the rows, also those that scroll into view later.
  const NodePtr uprights = list->content()->add(Node::create(list->content()->size()), {.z = 1});
  // Takes the height of all rows, not the capped height of the view, since the rules scroll with
  // the content.
  addUprights(*uprights, layout, rowsHeight, 4);
}

// A row's rewards are made when it comes into view.
void LMVContinueWinRankDetailDialog::fillRow(Node& cell, int index) {
  const DetailLayout& layout = oriented(kLandscape, kPortrait);
  const float width = layout.tableWidth;
  const KKCONTINUEWINRANKAWARDINFO& range = ranges_.at(index);
  // A cell that is filled again must not keep the row it held before.
  cell.removeAllChildren();
  const auto row = cell.add(
      util::GetScale9Sprite(index % 2 == 0 ? "bg/bg_continuewin_detail_bg2.png" : "bg/bg_continuewin_detail_bg3.png",
                            {width, layout.rowHeight}),
      {.at = Point{4, 0}, .anchor = anchor::kBottomLeft});
  // A row draws just its lower rule; the upper one belongs to the row above, or to the header for
  // the first.
  row->add(line({width, kLineWidth}), {.at = Point{width / 2, 0}});
  const float middle = layout.rowHeight / 2;
  if (const std::string text = rankRangeText(range.range); !text.empty()) {
    row->add(util::GetZyLabel(28, text, kDialogBrown), {.at = Point{layout.rankX, middle}});
  }
  // Both orientations show the same rewards: as many as one line holds lying down.
  const std::size_t shown = std::min({range.award.size(), layout.mostItems * layout.lines, kLandscape.mostItems});
  // Rounds up: five rewards upright make (5 + 2) / 3 = 2 lines, of three and two. Without rewards
  // there are no lines, so count below is never 0 where it divides.
  const std::size_t lines = (shown + layout.mostItems - 1) / layout.mostItems;
  for (std::size_t line = 0; line < lines; ++line) {
    const std::size_t first = line * layout.mostItems;
    const std::size_t count = std::min(layout.mostItems, shown - first);
    // Spreads the lines evenly about the row's middle: upright, two lines stand at 50 + 22 = 72
    // and 50 - 22 = 28, while a single line stays at 50.
    const float y = middle + layout.lineGap * ((static_cast<float>(lines) - 1) / 2 - static_cast<float>(line));
    std::vector<NodePtr> items;
    float widths = 0;
    for (std::size_t n = 0; n < count; ++n) {
      items.push_back(rewardItem(range.award[first + n]));
      widths += items.back()->width();
    }
    // The same gap between every two items across the rewards' column, so that a long count ("x50000") does not
    // crowd the next one; items too wide for that stand with their icons on the places that divide the row evenly.
    const float column = width - layout.dividerX;
    // Half a gap goes before the first item and half after the last. Two items 120 wide in a
    // column of 690 get a gap of 225, so the first starts 112.5 past the divider.
    const float gap = (column - widths) / static_cast<float>(count);
    const std::vector<float> centres = rewardItemCentres(count, layout.mostItems, layout.rewardWidth);
    float x = layout.dividerX + gap / 2;
    for (std::size_t n = 0; n < count; ++n) {
      const float iconHalf = items[n]->children().front()->width() * kIconScale / 2;
      const float left = gap > 0 ? x : layout.rewardX + centres[n] - iconHalf;
      row->add(items[n], {.at = Point{left, y}});
      x += items[n]->width() + gap;
    }
  }
}

}  // namespace quorvel
