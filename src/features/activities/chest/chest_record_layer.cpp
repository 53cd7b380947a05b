/*
 * Builds a page with two tabs and a table of prize tiles that is filled row by row on request. The
 * constructor lays out the frame by orientation, selects the first tab and loads its prizes. A tab
 * press restyles the tabs, then copies one of the model's two lists into tiles_ and sets won_. The
 * table's callbacks work out rows, sizes and positions from these two members, so both must be set
 * before the table reloads. When the player has won nothing, the table is emptied and a bubble
 * with a woman is put on the plate.
 */
#include "features/activities/chest/chest_record_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/util/node_factories.h"
#include "app/util/props.h"
#include "app/util/window_util.h"
#include "engine/scene/stage.h"
#include "engine/text/text_style.h"
#include "features/activities/chest/chest_pieces.h"
#include "model/chest_model.h"
#include "net/web/online_params.h"
#include "widgets/click.h"

namespace quorvel {
namespace {

constexpr const char* kTabCaptions[] = {"奖励记录", "奖励列表"};
constexpr Colour kBubbleText = kDialogBrown;
constexpr Colour kNumberText{187, 90, 11};
// Equals the height LMVRecordItem gives such a tile, 160 of picture and 5 of gap, so the two must
// change together.
constexpr float kListTile = 165;  // the height of a tile of the list of prizes, its gap under it included
// The selected tab hangs lower than the list's top; the list's tiles stand over its foot, so it seems to lie behind
// the plate in place of covering the first row.
constexpr int kOverTheTabs = 11;
// LMVRecordItem makes this tile 193 + 2 high.
constexpr float kRecordTile = 195;  // and of a prize won, whose rows stand 196 apart in the content's height

// Upright the frame is narrower and taller: three columns of tiles in place of five, the tabs and the title closer,
// and the rows of the list of prizes tighter, all but the last overlapping the next by 2.
struct Layout {
  // The scroll must stay inside the plate: in landscape it hangs from 477 and is 435 high, so it
  // ends at 42, while the plate spans 35 to 483.
  Size frame, panel, plate;
  Point frameShift;  // from the stage's centre
  float plateY, ornamentY, ornamentScale, titleY, titleScale;
  Size scroll;
  float scrollY;
  const char* close;
  Point closeInset;   // from the frame's top right corner
  Point probability;  // from the frame's right edge, and up
  // Indexed by the Tab values, as tabs_ and captions_ are.
  float tabX[2], tabY, tabSelectedY;
  int columns;
  float listOverlap;
  // With no records: a bubble, which upright holds the words in three lines, over a woman.
  const char* bubble;
  // Measured from the plate's bottom left corner, not the frame's, as womanX is from the plate's
  // left edge.
  Point bubbleAt;
  float bubbleTextSize;
  const char* woman;
  float womanX;
};

// The columns must fit the scroll's width: tiles 163 wide, the first centred at 90 and the others
// 164 apart, end at 90 + 4 * 164 + 81.5 = 827.5 of 836.
constexpr Layout kLandscape{.frame = {890, 595},
                            .panel = {863, 566},
                            .plate = {839, 448},
                            .frameShift = {-4, -28},
                            .plateY = 35,
                            .ornamentY = 593,
                            .ornamentScale = 1,
                            .titleY = 622,
                            .titleScale = 1,
                            .scroll = {836, 435},
                            .scrollY = 477,
                            .close = "baseRes/button_common_close.png",
                            .closeInset = {20, 9},
                            .probability = {100, 496},
                            .tabX = {121, 315},
                            .tabY = 537,
                            .tabSelectedY = 528,
                            .columns = 5,
                            .listOverlap = 0,
                            .bubble = "bg/bg_chest_bubble.png",
                            .bubbleAt = {302, 110},
                            .bubbleTextSize = 35,
                            .woman = "bg/bg_chest_woman.png",
                            .womanX = 175};
// Three columns end at 90 + 2 * 164 + 81.5 = 499.5 of 512; a fourth would not fit.
constexpr Layout kPortrait{.frame = {580, 836},
                           .panel = {553, 807},
                           .plate = {512, 678},
                           .frameShift = {-4, 13},
                           .plateY = 40,
                           .ornamentY = 824,
                           .ornamentScale = 0.8f,
                           .titleY = 847,
                           .titleScale = 0.8f,
                           .scroll = {512, 662},
                           .scrollY = 714,
                           .close = "vertical/button/btn_vertical_close.png",
                           .closeInset = {40, 33},
                           .probability = {94, 724},
                           .tabX = {125, 314},
                           .tabY = 774,
                           .tabSelectedY = 765,
                           .columns = 3,
                           .listOverlap = 2,
                           .bubble = "vertical/bg/bg_chest_bubble_vertical.png",
                           .bubbleAt = {131, 416},
                           .bubbleTextSize = 32,
                           .woman = "vertical/bg/bg_chest_woman_vertical.png",
                           .womanX = 142};

// Returns a copy. Callers bind it to a const reference, which keeps the temporary alive until the
// end of their scope.
Layout layout() { return oriented(kLandscape, kPortrait); }

LMVChestModel& chest() { return getModel<LMVChestModel>(); }

// Texts side by side, each starting where the one before it ends.
NodePtr line(std::initializer_list<std::pair<std::string, Colour>> parts, float size) {
  // x adds up the widths of the labels and becomes the row's width. The height stays 0, so the y
  // at which a row is placed is the mid-height of its text.
  const NodePtr row = Node::create();
  float x = 0;
  for (const auto& [text, colour] : parts) {
    const auto label = row->add(util::GetLabel(size, text, colour), {.at = Point{x, 0}, .anchor = anchor::kLeft});
    x += label->width();
  }
  row->setSize({x, 0});
  return row;
}

}  // namespace

std::shared_ptr<LMVRecordItem> LMVRecordItem::create(const KKCHESTAWARD& prize, bool isRecord) {
  return std::make_shared<LMVRecordItem>(prize, isRecord);
}

LMVRecordItem::LMVRecordItem(const KKCHESTAWARD& prize, bool isRecord) {
  // A prize won takes the shop's tile, whose gold rim runs to its picture's edge: it is drawn 6 narrower than its
  // place, so that tiles side by side stand apart.
  const NodePtr back = isRecord ? util::GetScale9Sprite("bg/bg_shop_item_back.png", {158, 193}, {30, 30, 120, 152})
                                : util::GetScale9Sprite("bg/bg_chest_item.png", {163, 160}, {25, 25, 3, 3});
  const float margin = isRecord ? 3 : 0;
  // A prize won takes 164 by 195 and a listed one 163 by 165; tileRows and fillRow build their
  // distances on these sizes.
  setSize({back->width() + 2 * margin, back->height() + (isRecord ? 2 : 5)});
  add(back, {.at = Point{margin, 0}, .anchor = anchor::kBottomLeft});
  // Taken from the background, which holds the content, so the margin does not enter into it: 79
  // for a prize won, 81.5 for a listed one.
  const float middle = back->width() / 2;
  back->add(util::GetSpriteFromFile(config::getPropIcon(prize.type)), {.at = Point{middle, isRecord ? 127.f : 93.f}});
  back->add(prizeCount(prize.value), {.at = Point{middle, isRecord ? 67.f : 30.f}});
  if (isRecord) {
    // A time too short to be cut gives an empty label here.
    back->add(util::GetLabel(22, shortPrizeTime(prize.time), kDialogBrown), {.at = Point{middle, 25}});
  }
}

std::shared_ptr<LMVChestRecordLayer> LMVChestRecordLayer::create() { return std::make_shared<LMVChestRecordLayer>(); }

LMVChestRecordLayer::LMVChestRecordLayer() {
  const Layout& at = layout();
  setSize(stage().size());
  frame_ = add(util::GetScale9Sprite("baseRes/bg_dialog_bg0.png", at.frame), {.at = centre() + at.frameShift});
  // The content is centred 4 left of the frame's own middle, at 441 of 890 in landscape.
  const float middle = at.frame.width / 2 - 4;
  frame_->add(util::GetScale9Sprite("baseRes/bg_dialog_bg1.png", at.panel),
              {.at = Point{middle, at.frame.height / 2 + 5}});
  plate_ = frame_->add(util::GetScale9Sprite("bg/bg_chest_bg.png", at.plate),
                       {.at = Point{middle, at.plateY}, .anchor = anchor::kBottom});
  // One picture serves for both halves. Anchored by its right edge at the middle it reaches to the
  // left, and a negative x scale mirrors it to the right about the same point.
  for (const float side : {1.f, -1.f}) {
    const NodePtr ornament = frame_->add(util::GetSpriteFromFile("bg/bg_chest_title_bottom.png"),
                                         {.at = Point{middle, at.ornamentY}, .anchor = anchor::kRight});
    ornament->setScale(side * at.ornamentScale, at.ornamentScale);
  }
  frame_->add(util::GetSpriteFromFile("txt/txt_chest_reward.png"),
              {.at = Point{middle, at.titleY}, .scale = at.titleScale});

  // The callbacks read tiles_ and won_ as they are when the table asks, so a change to either
  // needs a reload. The z of 11 puts the table over the tabs, which have 10.
  scroll_ = frame_->add(TableView::create(at.scroll, {.count = [this] { return rowCount(); },
                                                      .cellSize = [this](int row) { return rowSize(row); },
                                                      .fill = [this](Node& cell, int row) { fillRow(cell, row); }}),
                        {.at = Point{middle, at.scrollY}, .anchor = anchor::kTop, .z = kOverTheTabs});
  scroll_->setBounces(true);
  scroll_->setSwallowTouches(true);

  frame_->add(button(
                  at.close, [this] { removeFromParent(); }, 30),
              {.at = Point{at.frame.width - at.closeInset.x, at.frame.height - at.closeInset.y}, .z = 10});
  frame_->add(button(
                  "txt/txt_gailv_red.png", [this] { onGaiLv(); }, 30),
              {.at = Point{at.frame.width - at.probability.x, at.probability.y}, .anchor = anchor::kBottom, .z = 10});
  // Both tabs must exist before selectPage, which uses their buttons and captions. Selecting a
  // page changes only the tabs, so the prizes are loaded by a separate call.
  for (int tab : {kMyRewards, kRewardList}) addTab(tab);
  selectPage(kMyRewards);
  updateMyReward();
  onBackKey(*this, [this] { removeFromParent(); });
}

void LMVChestRecordLayer::addTab(int tab) {
  const Layout& at = layout();
  const NodePtr look = util::GetSpriteFromFile("button/btn_new_normal.png");
  tabs_[tab] =
      frame_->add(button(look, [this, tab] { onMenuTagCall(tab); }),
                  {.at = Point{at.tabX[tab], at.tabY}, .anchor = anchor::kTop, .scale = 0.7f, .z = 10, .tag = tab});
  // The caption is a child of a button scaled to 0.7; the inverse scale brings its text back to
  // full size.
  captions_[tab] = tabs_[tab]->add(styledLabel("fonts/fnt_lmv_16.fnt", kTabCaptions[tab]),
                                   {.at = tabs_[tab]->centre(), .scale = 1 / 0.7f});
}

// Restyles the old and the new tab without touching the table; a caller that wants the matching
// prizes must load them too.
void LMVChestRecordLayer::selectPage(int tab) {
  if (tab == current_) return;
  // On the first call current_ is -1, which is no index into tabs_. The first tab then stands in
  // as the old one; if it is also the new one, it is restyled twice and the second, selected look
  // stays.
  if (current_ < 0) current_ = kMyRewards;
  const Layout& at = layout();
  const auto restyle = [&](int which, bool selected) {
    Button& item = *tabs_[which];
    item.setLooks(
        {.normal = util::GetSpriteFromFile(selected ? "button/btn_new_click.png" : "button/btn_new_normal.png")});
    item.setY(selected ? at.tabSelectedY : at.tabY);
    // The selected tab takes no presses, so its list is not loaded again while it is shown.
    item.setEnabled(!selected);
    captions_[which]->setStyle(TextStyle::load(selected ? "fonts/fnt_lmv_15.fnt" : "fonts/fnt_lmv_16.fnt"));
    // The 7 is in the tab's own units, which at its scale of 0.7 makes about 5 in the frame.
    captions_[which]->setPosition(item.centre() + Point{0, selected ? 7.f : 0.f});
  };
  restyle(current_, false);
  current_ = tab;
  restyle(current_, true);
}

void LMVChestRecordLayer::onMenuTagCall(int tab) {
  selectPage(tab);
  if (tab == kMyRewards) {
    reportClick("翻牌抽奖记录界面-点击奖励记录");
    updateMyReward();
  } else {
    reportClick("翻牌抽奖记录界面-点击奖励列表");
    updateRewardList();
  }
}

void LMVChestRecordLayer::onGaiLv() {
  reportClick("翻牌抽奖记录界面-点击概率公式");
  // With no address set, the press is reported but nothing opens.
  if (const std::string& address = app->onlineParams().probabilityUrl(); !address.empty()) {
    dispatchEvent(NTF_SHOW_WEBVIEW, address);
  }
}

// Stores the list and its kind before the reload, because the callbacks size and draw the rows
// from both. An empty list leaves no rows.
void LMVChestRecordLayer::showTiles(std::vector<KKCHESTAWARD> prizes, bool won) {
  tiles_ = std::move(prizes);
  won_ = won;
  scroll_->reload();
}

void LMVChestRecordLayer::updateMyReward() {
  auto prizes = chest().getChestAwardList();
  if (prizes.empty()) return showEmptyState();
  // A bubble left by an earlier empty list would otherwise stay over the tiles.
  removeEmptyState();
  showTiles(std::move(prizes), true);
}

// This list has no empty state of its own: without prizes the table is just blank. The bubble of
// the other tab has to go first.
void LMVChestRecordLayer::updateRewardList() {
  removeEmptyState();
  showTiles(chest().getChestRecordList(), false);
}

// The rows of tiles, made as they come into view. A row's tiles hang `drop` below where its pitch starts, and what they
// draw begins `lead` below that: the cells are cut there, so that each holds its tiles whole.
LMVChestRecordLayer::TileRows LMVChestRecordLayer::tileRows() const {
  const int columns = layout().columns;
  const int count = static_cast<int>(tiles_.size());
  // Rounds up so that a partly filled row counts: 7 prizes in 5 columns make (7 + 4) / 5 = 2 rows,
  // and none make 0.
  const int rows = (count + columns - 1) / columns;
  // The total allows 196 a row against a pitch of 195, so two rows have a content height of 392,
  // not 390.
  if (won_) return {.rows = rows, .pitch = kRecordTile, .drop = 98, .lead = 0.5f, .firstX = 88, .total = 196.f * rows};
  const float pitch = kListTile - layout().listOverlap;
  // Full rows count with the pitch and an incomplete last one with the whole tile. Upright, 7
  // prizes in 3 columns give 2 * 163 + 165 = 491, while 6 give 326.
  return {.rows = rows,
          .pitch = pitch,
          .drop = 82,
          .lead = 4,
          .firstX = 90,
          .total = pitch * static_cast<float>(count / columns) + (count % columns != 0 ? kListTile : 0.f)};
}

int LMVChestRecordLayer::rowCount() const { return tileRows().rows; }

Size LMVChestRecordLayer::rowSize(int row) const {
  const TileRows at = tileRows();
  // scroll_ is still null until TableView::create has returned, so a size asked for before that
  // comes from the layout.
  return {scroll_ ? scroll_->width() : layout().scroll.width,
          TableView::evenCellLength(row, at.rows, at.pitch, at.lead, at.total)};
}

void LMVChestRecordLayer::fillRow(Node& cell, int row) {
  const TileRows at = tileRows();
  const int columns = layout().columns;
  // Counted up from the cell's foot. A cell after the first starts `lead` lower than its row's
  // pitch, so its tiles hang that much less below its top: 82 in the first row of the prize list,
  // 78 in the others.
  const float y = cell.height() - at.drop + (row == 0 ? 0 : at.lead);
  // Clears what an earlier fill left, so that tiles do not pile up in the cell.
  cell.removeAllChildren();
  // The last row stops at the end of the list: with 7 prizes in 5 columns, row 1 holds only
  // indexes 5 and 6.
  for (int i = row * columns; i < std::min((row + 1) * columns, static_cast<int>(tiles_.size())); ++i) {
    const auto tile = LMVRecordItem::create(tiles_[i], won_);
    cell.add(tile, {.at = Point{at.firstX + static_cast<float>(i % columns) * (tile->width() + 1), y},
                    .anchor = anchor::kCentre});
  }
}

void LMVChestRecordLayer::showEmptyState() {
  // Empties the table first, so that no tiles of the other tab remain around the bubble.
  showTiles({}, true);
  removeEmptyState();
  const Layout& at = layout();
  const KKCHESTPROGRESS progress = chest().getChessProgress();
  // The games still to play before a draw: a target of 10 with a schedule of 4 gives 6.
  const std::string games = std::to_string(progress.target - progress.schedule);
  // One node of the plate's size holds the bubble and the woman, so that removing it takes both
  // away.
  empty_ = plate_->add(Node::create(plate_->size()), {.at = Point{0, 0}, .anchor = anchor::kBottomLeft});
  const NodePtr bubble =
      empty_->add(util::GetSpriteFromFile(at.bubble), {.at = at.bubbleAt, .anchor = anchor::kBottomLeft});
  const float size = at.bubbleTextSize;
  if (isPortraitLayout()) {
    // Three lines that break between words: 奖励 and 就可以 stay whole.
    bubble->add(line({{"亲您还没有", kBubbleText}}, size), {.at = Point{115, 152}});
    bubble->add(line({{"奖励记录再玩", kBubbleText}, {games, kNumberText}, {"局", kBubbleText}}, size),
                {.at = Point{82, 102}});
    bubble->add(line({{"就可以抽奖哦！", kBubbleText}}, size), {.at = Point{115, 52}});
  } else {
    bubble->add(util::GetLabel(size, "亲您还没有奖励记录", kBubbleText), {.at = Point{260, 152}});
    // The number has its own colour and so its own label; the words after it move right as it
    // grows longer.
    bubble->add(line({{"再玩", kBubbleText}, {games, kNumberText}, {"局就可以抽奖哦！", kBubbleText}}, size),
                {.at = Point{72, 102}});
  }
  empty_->add(util::GetSpriteFromFile(at.woman), {.at = Point{at.womanX, 0}, .anchor = anchor::kBottom});
}

void LMVChestRecordLayer::removeEmptyState() {
  if (empty_) empty_->removeFromParent();
  // Cleared so that a second call does nothing and emptyState() returns null once the bubble is
  // gone.
  empty_ = nullptr;
}

void LMVChestRecordLayer::onEnter() { playOpening(*this, *frame_); }

void LMVChestRecordLayer::onTouchEnded(const Touch& touch) {
  // The place where the touch ends decides: outside the frame it closes the page, inside it does
  // nothing.
  if (!frame_->contains(touch.position)) removeFromParent();
}

}  // namespace quorvel
