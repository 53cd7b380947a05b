/*
 * Shows recent broadcasts in a scrolling list inside a dialog. The dialog turns each record into
 * text runs and hands them to the panel, which puts the newest at the bottom, pushes the older
 * ones up and drops the oldest beyond its limit. A reader who has scrolled away keeps his place
 * and is told of new messages through NTF_SHOW_NEW_MESSAGE. The first touch on the list that finds
 * more cached broadcasts than the opening showed loads them all.
 */
#include "features/social/horn/notice_board.h"

#include <algorithm>
#include <numeric>

#include "app/core/app_model.h"
#include "app/events/social.h"
#include "engine/controls/scroll_view.h"
#include "model/horn_model.h"
#include "widgets/horn_line.h"
#include "widgets/slide_module.h"

namespace quorvel {
namespace {

// The limit holds for the loaded history too: of 25 cached broadcasts the last 20 remain.
constexpr int kMaxEntries = 20;

struct Layout {
  Size size;
  Size innerPanel;
  Point innerAt;
  const char* close;
  Point closeInset;  // from the top right corner
  Size list;
  float drop;  // of the contents
};
constexpr Layout kLandscape{{953, 631}, {918, 575}, {14, 40}, "baseRes/button_common_close.png",
                            {10, 13},   {870, 510}, 8};
constexpr Layout kPortrait{{610, 778}, {574, 717}, {14, 45}, "vertical/button/btn_notice_close_vertical.png",
                           {46, 41},   {490, 660}, 0};

// A list without runs counts as blank too, since all_of is true for an empty range. A run of
// spaces does not.
bool isBlank(const std::vector<KKRICHTEXT>& runs) {
  return std::ranges::all_of(runs, [](const KKRICHTEXT& run) { return run.text.empty(); });
}

}  // namespace

std::shared_ptr<LMVRichTextScrollPanel> LMVRichTextScrollPanel::create(Size size, int maxEntries) {
  return std::make_shared<LMVRichTextScrollPanel>(size, maxEntries);
}

LMVRichTextScrollPanel::LMVRichTextScrollPanel(Size size, int maxEntries) : maxEntries_(maxEntries), panelSize_(size) {
  view_ = add(ScrollView::create(size), {.at = Point{-size.width / 2, 10}});
  // Above the list, so that it hears a touch before the list can claim it.
  background_ = add(Node::create(size), {.anchor = anchor::kBottom, .z = 1});
  background_->listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); }});
  // Dragging stays off until append finds the text taller than the panel.
  view_->setTouchEnabled(false);
  view_->setBounces(false);
  view_->setOnScroll([this] { onScrolled(); });
  indicator_ = add(LMVSlideModule::create("", "bg/bg_ting_silder.png", size.height, view_),
                   {.at = Point{size.width / 2 + 5, 10 + size.height / 2}});
  indicator_->setSlideView(-1, 60, size.height / 2, 150);
}

void LMVRichTextScrollPanel::onEnter() {
  Listening::onEnter();
  addEventListener(EVT_UPDATE_MESSAGE_SCROLL, [this] {
    // The flag is cleared before the scroll, so that onScrolled doesn't announce the end of the
    // new messages as well.
    newMessage_ = false;
    scrollToNewest();
  });
}

// Half a unit of slack absorbs rounding: with a maximum of 0, an offset of -0.4 still counts as
// the newest and -3 doesn't.
bool LMVRichTextScrollPanel::isAtNewest() const { return view_->offset().y >= view_->maxOffset().y - 0.5f; }

void LMVRichTextScrollPanel::scrollToNewest() { view_->scrollToEnd(); }

void LMVRichTextScrollPanel::append(const std::vector<KKRICHTEXT>& runs) {
  if (isBlank(runs)) return;
  // Both values must be read before the content grows, since the new height moves the limits they
  // are compared with.
  const bool atNewest = isAtNewest();
  const float offsetBefore = view_->offset().y;
  view_->setTouchEnabled(false);

  const auto entry = LMVMultipleLine::create(panelSize_.width, kFontSize, runs, kShowOnBoard);
  view_->content()->add(entry, {.at = Point{0, 0}, .anchor = anchor::kBottomLeft});
  entries_.push_back(entry);
  total_ += entry->height();
  // The first entry brings no gap. Two entries of 30 make a total of 30 + 20 + 30 = 80.
  const float added = entry->height() + (entries_.size() > 1 ? kGap : 0);
  if (entries_.size() > 1) {
    total_ += kGap;
    // The newest entry stands at y 0, so the older ones make room: for an entry of 30 they all
    // move up by 50.
    for (std::size_t index = 0; index + 1 < entries_.size(); ++index) {
      entries_[index]->setY(entries_[index]->y() + entry->height() + kGap);
    }
  }
  // The oldest is at the front and at the top, so removing it leaves the others where they are. A
  // newer entry remains below it, hence its gap goes too.
  while (std::ssize(entries_) > maxEntries_) {
    total_ -= entries_.front()->height() + kGap;
    entries_.front()->removeFromParent();
    entries_.erase(entries_.begin());
  }
  view_->setContentSize({panelSize_.width, total_});

  if (atNewest) {
    scrollToNewest();
  } else {
    // The content grew at its foot, so the offset falls by the same amount to keep the same lines
    // in view: -100 becomes -150 when 50 is added. The lower limit applies where dropped entries
    // have shortened the list.
    const float offset = std::max(offsetBefore - added, view_->minOffset().y);
    view_->setOffset({0, offset});
    referenceHeight_ = total_ + offset;
    // The event is sent for the first unseen message only, until the reader reaches the end again.
    if (!newMessage_) {
      newMessage_ = true;
      dispatchEvent(NTF_SHOW_NEW_MESSAGE, true);
    }
  }
  if (total_ > panelSize_.height) {
    view_->setTouchEnabled(true);
    indicator_->setSlideView(total_ - panelSize_.height, 60, panelSize_.height / 2, 150);
  }
}

// Reaching the end by hand ends the notice just as the jump to the newest does.
void LMVRichTextScrollPanel::onScrolled() {
  if (newMessage_ && isAtNewest()) {
    newMessage_ = false;
    dispatchEvent(NTF_SHOW_NEW_MESSAGE, false);
  }
}

bool LMVRichTextScrollPanel::touchBegan(const Touch& touch) {
  if (background_->contains(touch.position)) loadHistory();
  // The touch is only observed, never claimed, so the list underneath can still be dragged with
  // it.
  return false;
}

// The whole history takes the place of the newest ones that the board opened with, so that none stands twice.
void LMVRichTextScrollPanel::loadHistory() {
  const std::vector<KKHORNINFO> history = getModel<LMVHornModel>().getCachedHorn();
  // A cache no larger than the opening's share has nothing to add. The flag then stays unset, so a
  // later touch can load the history once more has arrived.
  if (historyLoaded_ || history.size() <= LMVNoticeDialog::kShownAtOpening) return;
  historyLoaded_ = true;
  clearEntries();
  for (const KKHORNINFO& horn : history) append(LMVHornModel::getHornRichText(horn));
}

void LMVRichTextScrollPanel::clearEntries() {
  for (const auto& entry : entries_) entry->removeFromParent();
  entries_.clear();
  // append adds to this total, so it must start from 0 again along with the entries.
  total_ = 0;
  view_->setContentSize({panelSize_.width, 0});
}

void LMVNoticeDialog::initSize() {
  style_ = {.size = oriented(kLandscape, kPortrait).size, .frame = DialogFrame::kNone, .name = "LMVNoticeDialog"};
}

void LMVNoticeDialog::initBg() {
  const Layout layout = oriented(kLandscape, kPortrait);
  // Stretched about the middle of the picture, as every dialog's frame is: fixed corners of 100 units are wider than
  // half of it and would draw its inside as a band along the top and the left.
  container_->add(util::GetScale9Sprite("baseRes/bg_dialog_bg0.png", style_.size), {.anchor = anchor::kBottomLeft});
  container_->add(util::GetScale9Sprite("bg/bg_notice_bg.png", layout.innerPanel, {24, 24, 2, 2}),
                  {.at = layout.innerAt, .anchor = anchor::kBottomLeft});
  // The button only sends an event; the mediator holds the board and removes it. Lying down, the
  // inset puts the button at (943, 618).
  container_->add(button(
                      layout.close, [] { dispatchEvent(NTF_REMOVE_NOTICE_DIALOG); }, kTouchMargin),
                  {.at = style_.size.at(1, 1) - layout.closeInset, .z = 1000, .name = "close"});
}

void LMVNoticeDialog::initContent() {
  const Layout layout = oriented(kLandscape, kPortrait);
  container_->setY(container_->y() - layout.drop);
  panel_ = container_->add(LMVRichTextScrollPanel::create(layout.list, kMaxEntries), {.at = midX(60, -4)});
  const std::vector<KKHORNINFO> horns = getModel<LMVHornModel>().getCachedHorn();
  // With 14 cached broadcasts the first shown is number 4, counting from 0. The comparison keeps
  // the unsigned subtraction from wrapping when there are fewer than ten.
  const std::size_t first = horns.size() > kShownAtOpening ? horns.size() - kShownAtOpening : 0;
  for (std::size_t index = first; index < horns.size(); ++index) pushOneNotice(horns[index]);
}

void LMVNoticeDialog::pushOneNotice(const KKHORNINFO& horn) { panel_->append(LMVHornModel::getHornRichText(horn)); }

}  // namespace quorvel
