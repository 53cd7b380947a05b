/*
 * Shows the list of past tables and the list of one table's hands in a common frame. Each dialog
 * keeps its rows in a vector of its own, filled from the friend model, and the table view asks for
 * count, cell size and content through callbacks that read this vector. Neither dialog switches to
 * the other: they raise events, and the controller does it.
 */
#include "features/results/records/record_dialogs.h"

#include "app/core/app_model.h"
#include "app/events/rooms.h"
#include "features/results/records/record_detail_item.h"
#include "features/results/records/record_item.h"
#include "model/friend_model.h"

namespace quorvel {
namespace {

struct Layout {
  Size size;
  DialogFrame frame;
  float explanationY, explanationSize;
  Rect well, table;
  float hintY, hintSize;
};
constexpr Layout kLandscape{{1008, 636},        DialogFrame::kCommon, 549, 30,
                            {21, 21, 966, 484}, {18, 24, 965, 478},   284, 35};
constexpr Layout kPortrait{{668, 932}, DialogFrame::kLeaf, 847, 26, {21, 30, 618, 782}, {17, 36, 618, 770}, 448, 30};
Layout layout() { return oriented(kLandscape, kPortrait); }

constexpr float kRowGap = 10;

LMVFriendModel& friends() { return getModel<LMVFriendModel>(); }

// The rows are set kRowGap / 2 above the foot of the cell, which leaves the other half on top: a
// table's row of 134 reaches from 5 to 139 in a cell of 144.
Size cellFor(Size row) { return {row.width, row.height + kRowGap}; }

}  // namespace

// Replaces the whole style, so a field such as the name has to be set after this call.
void RecordSheet::setUp(std::string title) {
  style_ = {.size = layout().size, .frame = layout().frame, .title = std::move(title), .closesOnBlank = false};
}

// The count is read before `source` is moved into the table. The table is made even without rows,
// so that updateTablePos has one to scroll.
void RecordSheet::addList(std::string_view explanation, TableView::Source source) {
  if (source.count() == 0) {
    container_->add(dialogText("暂无战绩，快去邀请好友玩一局吧！", layout().hintSize), {.at = midX(layout().hintY)});
  } else {
    container_->add(dialogText(explanation, layout().explanationSize),
                    {.at = midX(layout().explanationY, oriented(0.f, -4.f)), .anchor = anchor::kTop});
    container_->add(util::GetScale9Sprite("bg/bg_record_bottom.png", layout().well.size, {24, 24, 2, 2}),
                    {.at = layout().well.centre()});
  }
  table_ = container_->add(TableView::create(layout().table.size, std::move(source)), {.at = layout().table.origin});
}

void LMVRecordDialog::initContent() {
  // Must be filled before addList, which calls count at once.
  records_ = friends().getTotalRecord();
  addList("在战绩中您可以查看最近10场私人场中战绩结果",
          {.count = [this] { return static_cast<int>(records_.size()); },
           .cellSize = [](int) { return cellFor(LMVRecordItemData::rowSize()); },
           .fill = [this](Node& cell, int index) { fillCell(cell, index); }});
}

void LMVRecordDialog::fillCell(Node& cell, int index) {
  // Clearing first lets a cell be filled again for another index without keeping the old row.
  cell.removeAllChildren();
  cell.add(button(std::make_shared<LMVRecordItemData>(records_[index]), [this, index] { open(index); }),
           {.at = {10, kRowGap / 2}, .anchor = anchor::kBottomLeft, .name = records_[index].tableId});
}

void LMVRecordDialog::open(int index) {
  // Selection and scroll position are stored before the event goes out: the compact rows of the
  // details read the first, and the list, with its offset, is dropped once the details arrive.
  friends().setSelectRecordId(index);
  friends().setRecordPos(table_->offset());
  dispatchEvent(EVT_FRIEND_RECORD, records_[index].tableId);
}

void LMVRecordDialog::updateTablePos(Point offset) { table_->setOffset(offset); }

void LMVRecordDetailDialog::initSize() {
  setUp("详 情");
  style_.name = "LMVRecordDetailDialog";
}

void LMVRecordDetailDialog::initContent() {
  hands_ = friends().getDetailRecord();
  // The height depends on the hand here: lying down, a full row takes a cell of 340 and a compact
  // one a cell of 145.
  addList("在详情页面中您可以查看本桌的详情战绩结果",
          {.count = [this] { return static_cast<int>(hands_.size()); },
           .cellSize = [this](int index) { return cellFor(LMVRecordDetailItemData::sizeFor(hands_[index])); },
           .fill = [this](Node& cell, int index) { fillCell(cell, index); }});
}

void LMVRecordDetailDialog::fillCell(Node& cell, int index) const {
  cell.removeAllChildren();
  cell.add(std::make_shared<LMVRecordDetailItemData>(hands_[index]), {.at = {0, kRowGap / 2}});
}

void LMVRecordDetailDialog::onClose() {
  playClickSound();
  dispatchEvent(NTF_FRIEND_RECORD_TOTAL);
}

// Leaves by the same event as onClose, but without the click sound.
void LMVRecordDetailDialog::onPressKeyBack() {
  resetBackKeyCount();
  dispatchEvent(NTF_FRIEND_RECORD_TOTAL);
}

}  // namespace quorvel
