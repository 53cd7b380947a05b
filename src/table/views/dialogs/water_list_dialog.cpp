/*
 * Lists wins as rows that can be tapped, under the sum of what they brought or cost the player.
 * The constructor takes its own copy of the rows and builds the whole panel from it, so later wins
 * do not appear. Whether the match is finished and how the screen lies decide where the panel
 * stands and whether it slides. A tap sends the row's win out as an event, for the detail to be
 * shown elsewhere.
 */
#include "table/views/dialogs/water_list_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/table.h"
#include "app/util/amount.h"
#include "app/util/number_text.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/shapes.h"
#include "model/game_model.h"
#include "table/views/cards/card.h"
#include "table/views/dialogs/panel_parts.h"
#include "table/views/dialogs/win_texts.h"

namespace quorvel {
namespace {

using util::GetScale9Sprite;
using util::GetZyLabel;

constexpr Size kPanel{732, 262};
constexpr Size kRow{694, 42};
constexpr float kMenuStrip = 100;  // at the right edge; the panel slides out from under it
constexpr float kSlideTop = 378;
constexpr float kSlideSeconds = 0.3f;

// For a panel anchored at its top right corner: its right edge lies a panel's width and 10 more
// past the stage, so its left edge is 10 outside.
Point outOfSight() { return {stage().size().width + kPanel.width + 10, kSlideTop}; }

// One win: who, with what, and what it meant for the player's beans.
class LMVWaterListItemCell : public Node {
 public:
  explicit LMVWaterListItemCell(const KKWATERITTEM& win) {
    setSize(kRow);
    const float y = height() / 2;
    add(sprite("icon/icon_glass.png"), {.at = {30, y}, .scale = 0.55f});
    add(dialogText(winnerText(win.winSeat), 22), {.at = {103, y}});
    add(dialogText(util::getCutStringByLength(patternNames(win.mt_list), 22, 180), 22),
        {.at = {170, y}, .anchor = anchor::kLeft});
    addFigure(config::getCalculateMoney(win.total_mult) + "倍", 378);
    add(sprite("icon/icon_dou.png"), {.at = {505, y}, .scale = 0.66f});
    addFigure(signedBeans(win.moneyChange), 523);
    add(LMVCard::create(win.curcard, CardLook::kTable), {.at = {660, y}, .anchor = anchor::kCentre, .scale = 0.84f});
  }

 private:
  // A figure has room for 110 before it is made smaller. The one that starts at 378 thus ends by
  // 488, short of the icon centred at 505.
  void addFigure(const std::string& text, float x) {
    const auto figure = add(GetZyLabel(22, text, kFigureRed), {.at = {x, height() / 2}, .anchor = anchor::kLeft});
    figure->setScale(std::min(110 / figure->width(), 1.f));
  }
};

void addCapMark(Node& inner) {
  if (roomMultipleCap() < 1) return;
  const auto text = GetZyLabel(26, fmt::format("封顶：{}倍", config::getCalculateMoney(roomMultipleCap())));
  // The plate follows its text: one 100 wide gets a plate of 132, with 12 before the text and 20
  // after it.
  const NodePtr mark = inner.add(GetScale9Sprite("bg/bg_waterlist_mark.png", {text->width() + 32, 38}),
                                 {.at = {0, inner.height() - 25}, .anchor = anchor::kLeft, .z = 10});
  mark->add(text, {.at = {12, 19}, .anchor = anchor::kLeft});
}

}  // namespace

std::shared_ptr<LMVWaterListDialog> LMVWaterListDialog::create(bool finished) {
  return std::make_shared<LMVWaterListDialog>(finished);
}

std::shared_ptr<LMVWaterListDialog> LMVWaterListDialog::create(bool finished, std::vector<KKWATERITTEM> rows) {
  return std::make_shared<LMVWaterListDialog>(finished, std::move(rows));
}

LMVWaterListDialog::LMVWaterListDialog(bool finished)
    : LMVWaterListDialog(finished, getModel<LMVGameModel>().getWaterList()) {}

// The direction is settled here once, so placePanel() and onRemove() agree on whether the panel
// slides.
LMVWaterListDialog::LMVWaterListDialog(bool finished, std::vector<KKWATERITTEM> rows)
    : finished_(finished),
      slides_(!finished && !isPortraitLayout()),
      rows_(std::move(rows)),
      panel_(GetScale9Sprite("baseRes/bg_dialog_bg0.png", kPanel)) {
  // The rows came by value, so reversing them leaves the game model's list alone. It is done
  // before the table is built, since fill and tap look rows up by index.
  std::ranges::reverse(rows_);
  placePanel();
  const NodePtr inner = addPaper(*panel_, {16, 19});
  initBg(*inner);
  addTotal(*inner);
  initWaterList(*inner);
  swallowTouchesOn(*this, panel_);
}

void LMVWaterListDialog::onEnter() {
  // Place and scale were chosen for one orientation, so the dialog goes away when the screen
  // changes instead of being laid out again.
  addEventListener(NTF_AFTER_SCREEN_CHANGE, [this] { removeFromParent(); });
}

void LMVWaterListDialog::placePanel() {
  panel_->setScale(oriented(1.f, 0.96f));
  if (slides_) {
    // The clip ends where the menu strip begins, which hides the part of the panel that is still
    // beneath the strip during the slide.
    add(Clip::create(Rect{0, 0, width() - kMenuStrip, height()}))
        ->add(panel_, {.at = outOfSight(), .anchor = anchor::kTopRight});
    panel_->run(moveTo(kSlideSeconds, {width() - kMenuStrip, kSlideTop}));
  } else if (finished_) {
    add(panel_, {.at = centre()});
  } else {
    add(panel_, {.at = {width() / 2, 830}, .anchor = anchor::kTop});
  }
}

void LMVWaterListDialog::onRemove() {
  if (!slides_) return removeFromParent();
  // Ends a slide in that may still be running, which would otherwise pull against the slide out.
  panel_->stopAllActions();
  panel_->run(moveTo(kSlideSeconds, outOfSight()));
  // The dialog removes itself after the same time as the panel's slide takes; removed at once, it
  // would take the moving panel with it.
  run(sequence(delay(kSlideSeconds), removeSelf()));
}

void LMVWaterListDialog::initBg(Node& inner) const {
  const Point top = inner.size().at(0.5f, 1);
  inner.add(styledLabel("fonts/fnt_lmv_19.fnt", "对局流水"), {.at = top - Point{0, 24}});
  inner.add(GetScale9Sprite("bg/bg_dialog_bottom.png", {696, 192}), {.at = top - Point{0, 142}});
  inner.add(GetScale9Sprite("icon/icon_hu_line.png", {550, 2.5f}), {.at = top - Point{0, 84}});
  addCapMark(inner);
  // What follows is drawn only for an empty list.
  if (!rows_.empty()) return;
  inner.add(sprite("icon/icon_mailbox.png"), {.at = top - Point{0, 142}, .scale = 0.36f});
  inner.add(GetZyLabel(18, "暂无流水", kDialogOrange), {.at = top - Point{0, 207}});
}

void LMVWaterListDialog::addTotal(Node& inner) const {
  std::int64_t total = 0;
  for (const KKWATERITTEM& row : rows_) total = addAmounts(total, row.moneyChange);
  const auto title = GetZyLabel(24, finished_ ? "本局输赢豆:" : "本局当前输赢豆:", kDialogOrange);
  const auto amount = GetZyLabel(24, signedBeans(total), kDialogOrange);
  const Point middle{inner.width() / 2, inner.height() - 65};
  // Centres title and amount as a pair: widths of 130 and 85 with the gap of 15 make 230, so the
  // title starts 115 left of the middle and the amount ends 115 right of it.
  const Point half{(title->width() + 15 + amount->width()) / 2, 0};
  inner.add(title, {.at = middle - half, .anchor = anchor::kLeft});
  inner.add(amount, {.at = middle + half, .anchor = anchor::kRight});
}

void LMVWaterListDialog::initWaterList(Node& inner) {
  const auto fill = [this](Node& cell, int row) {
    // A cell can be handed in again for another row, so its former content has to go first.
    cell.removeAllChildren();
    cell.add(std::make_shared<LMVWaterListItemCell>(rows_[row]));
  };
  // The detail opens once the touch is over.
  const auto tapped = [this](Node&, int row) {
    // The callback holds a copy of the win and so does not need rows_ when it runs.
    after("detail", 0, [win = rows_[row]] {
      playClickSound();
      dispatchEvent(NTF_SHOW_WATER_DETAIL_DIALOG, win);
    });
  };
  const auto count = [this] { return static_cast<int>(rows_.size()); };
  // A height of 140 shows three rows of 42 and part of a fourth; the others are reached by
  // scrolling.
  inner.add(TableView::create({kRow.width, 140}, {count, [](int) { return kRow; }, fill, tapped}),
            {.at = {(inner.width() - kRow.width) / 2, 12}});
}

}  // namespace quorvel
