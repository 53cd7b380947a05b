/*
 * Lays out a screen of totals as columns, one for each player, and takes it down again. init() has
 * the subclass load its data once, then initView() builds the picture: initContent() calls
 * addColumn() for the players in turn, and the finished columns are arranged, followed by the
 * buttons and the streak block. A refresh event sets `restored_` and runs initView() again on the
 * data already loaded. The main button, the close button and the back key all end in leave().
 */
#include "features/results/column_result.h"

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/table.h"
#include "features/results/win_streak_block.h"
#include "model/continue_win_model.h"
#include "widgets/head.h"
#include "widgets/result_pieces.h"

namespace quorvel {
namespace {

struct Layout {
  Size design;
  float headY, columnScale;
  float rowY, shareSpread;
  const char* closePicture;
  Point close, attachedGames, stakes;
  Colour stakeColour;
  StreakLayout streak;
};

constexpr Layout kLandscape{.design = {1280, 720},
                            .headY = 603,
                            .columnScale = 0.92f,
                            .rowY = 72,
                            .shareSpread = 192,
                            .closePicture = "button/btn_close.png",
                            .close = {1225, 668},
                            .attachedGames = {215, 72},
                            .stakes = {25, 690},
                            .stakeColour = {232, 213, 195},
                            .streak = {{1184, 88}, {83, 88}, {1124, 20}, 20}};
constexpr Layout kPortrait{.design = {720, 1280},
                           .headY = 923,
                           .columnScale = 1,
                           .rowY = 320,
                           .shareSpread = 150,
                           .closePicture = "vertical/button/btn_notice_close_vertical.png",
                           .close = {665, 1228},
                           .attachedGames = {300, 80},
                           .stakes = {20, 1243},
                           .stakeColour = {255, 242, 180},
                           .streak = {{628, 86}, {83, 88}, {360, 408}, 24}};

Layout layout() { return oriented(kLandscape, kPortrait); }

}  // namespace

const ColumnResult::Lines& ColumnResult::lines() {
  // The values are matched to the fields of Lines by position, so a reordered field changes its
  // meaning silently. In landscape the eight heights run from banner -76 to foot -412; then 40, 30
  // and 40 are the sizes of name, figures and gain, and 1.2 scales the bean.
  static constexpr Lines kLandscapeLines{-76, -124, -161, -205, -254, -299, -350, -412, 40, 30, 40, 1.2f};
  static constexpr Lines kPortraitLines{-76, -122, -152, -184, -226, -260, -302, -370, 28, 24, 34, 1};
  return isPortraitLayout() ? kPortraitLines : kLandscapeLines;
}

ColumnResult::ColumnResult() {
  addEventListener(NTF_CONTINUEWIN_REFRESH_RESULT_DIALOG, &ColumnResult::onRefreshDialog);
}

void ColumnResult::init() {
  initData();
  initView();
  // Bound here and not in initView(), which runs again on a refresh and would bind it a second
  // time.
  onBackKey(*this, [this] { leave(ResultExit::kClose); });
}

void ColumnResult::initView() {
  clearTable();
  dispatchEvent(NTF_CLOSE_GAMETIPS);
  initContainer(layout().design);
  // Must be emptied before initContent(): addColumn() tells the first and the third column by the
  // number already here.
  columns_.clear();
  initContent();
  if (isPortraitLayout()) {
    container_->add(sprite("vertical/txt/txt_total_result_title_vertical.png"), {.at = {360, 1060}});
    // With three players the order [me, A, B] becomes [A, me, B]. The looks were settled in
    // addColumn(), so the swap moves columns without restyling them. It has to precede
    // arrangeColumns(), which receives the order.
    if (columns_.size() > 2) std::swap(columns_[0], columns_[1]);  // The local player stands in the middle.
  }
  arrangeColumns(*container_, columns_, layout().headY, layout().columnScale);
  initMenu();
  container_->add(winStreakBlock(layout().streak, protection_));
}

// The reference returned is to the column itself, which the shared pointers keep, and not to an
// element of `columns_`; adding further columns therefore leaves it valid.
PlayerColumn& ColumnResult::addColumn(const std::string& nickname, int faceId, const std::string& avatarUrl,
                                      std::string_view gain, bool winner) {
  const PlayerColumn::Look look{isPortraitLayout(), columns_.empty(), columns_.size() == 2};
  const auto column = std::make_shared<PlayerColumn>(look, faceId, avatarUrl);
  const Lines& at = lines();
  column->addLine(resultNickname(nickname, at.nameSize, column->inks().name, LMVNickname::kUsualLength), at.name);
  column->addRule(at.upperRule);
  column->addRule(at.lowerRule);
  column->addLine(beanLine(gain, at.gainSize, column->inks().gain, at.beanScale), at.gain);
  if (winner) column->addWinnerMark();
  columns_.push_back(column);
  return *column;
}

bool ColumnResult::addStreakBanner(PlayerColumn& column, bool winner) const {
  // A broken streak is announced whether or not the player won, until it is restored. Otherwise
  // the streak must be at least 1 and the player a winner, or the streak restored: a loser with a
  // streak of 3 gets no banner at first, but gets one after the refresh.
  const bool broken = getModel<LMVContinueWinModel>().showContinueWinBreakTitle() && !restored_;
  if (!broken && (currentStreak() < 1 || !(winner || restored_))) return false;
  column.add(broken ? util::GetSpriteFromFile("txt/txt_continuewin_result_break.png") : streakTitle(),
             {.at = {0, lines().banner}, .scale = 0.5f});
  return true;
}

void ColumnResult::addStake(std::string_view text, int line) {
  if (appModel->getRoomType() != ROOMTYPE::kMatched) return;
  container_->add(onShade(util::GetZyLabel(25, text, layout().stakeColour)),
                  {.at = layout().stakes - Point{14, 32 * line}, .anchor = anchor::kLeft});
}

void ColumnResult::initMenu() {
  addMainButton(
      isFriendRoomOver() ? "离开房间" : "继续游戏", [this] { leave(ResultExit::kContinue); }, layout().rowY);
  addShareButton([this] { onShareClick(); }, layout().shareSpread);
  container_->add(button(layout().closePicture, [this] { leave(ResultExit::kClose); }),
                  {.at = layout().close, .scale = 1.2f, .name = "close"});
  addAttachedGamesEntrance(layout().attachedGames);
}

void ColumnResult::leave(ResultExit exit) {
  // onClose() takes the dialog off its parent, which may hold the last reference to it. This one
  // keeps the object alive for goOnFromTotals().
  const NodePtr self = shared_from_this();
  onClose();
  goOnFromTotals(exit);
}

void ColumnResult::onClose() {
  dispatchEvent(NTF_CHECK_SHOW_AWARD);
  playClickSound();
  removeFromParent();
}

void ColumnResult::onRefreshDialog() {
  // Set before the rebuild, because addStreakBanner() reads it on the way. Nothing sets it back,
  // so it holds for the rest of the dialog's life.
  restored_ = true;
  initView();
  celebrateRestoredStreak();
}

}  // namespace quorvel
