/*
 * Draws the mailbox as a table of reused rows and turns a tap on a row into a request for that
 * mail. The dialog takes its own copy of the mails in initSize, the table asks fillRow to bind one
 * of them to a cell, and the touch handlers follow a single pressed row by its index in that copy.
 * Landscape and portrait run the same code and differ mainly in the layout constants. A mail
 * opened here is marked read in the dialog's copy, so a row drawn again later keeps that look.
 */
#include "features/social/mail/mailbox.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "app/core/app_model.h"
#include "app/events/social.h"
#include "engine/controls/scroll_view.h"
#include "features/social/mail/mail_detail_dialog.h"
#include "model/mail_model.h"
#include "widgets/awards_popup.h"
#include "widgets/scroll_notice.h"

namespace quorvel {
namespace {

enum MailStatus { kUnread = 0, kRead = 1 };
constexpr std::uint64_t kLastOperator = 3;
// Travel on either axis from which a press counts as scrolling and no longer as a tap.
constexpr float kSlide = 10;
constexpr Colour kPressedTint{166, 166, 166};

struct RowLayout {
  const char* background;
  Size size;
  // Height of a table cell, not of the row: 123 for a row of 111, or 165 for one of 153, leaves 12
  // between neighbours.
  float pitch;
  float backgroundX;
  Point title;     // from the background's top left corner, downwards
  float senderY;   // from its bottom
  float daysDrop;  // portrait: from the top
  float titleWidth;
  float iconTurn;
};
constexpr RowLayout kLandscapeRow{"bg/bg_cell_bg.png", {944, 111}, 123, 470, {175, 20}, 22, 0, 375, -15};
constexpr RowLayout kPortraitRow{
    "vertical/bg/bg_cell_bg_vertical.png", {675, 153}, 165, 335.5f, {155, 25}, 64, 114, 300, -10};

struct ListLayout {
  Size size;
  Point view;  // its top left corner, from the dialog's top
  Size viewSize;
  float emptyDrop;
  Colour emptyColour;
};
constexpr ListLayout kLandscapeList{{1016, 642}, {36, 87}, {952, 528}, 167, kDialogBrown};
constexpr ListLayout kPortraitList{{720, 1080}, {24, 98}, {952, 927}, 385, kWhite};

RowLayout rowLayout() { return oriented(kLandscapeRow, kPortraitRow); }

}  // namespace

std::shared_ptr<LMVMailListItem> LMVMailListItem::create(const KKMAIL& mail) {
  auto item = std::make_shared<LMVMailListItem>();
  item->updataView(mail);
  return item;
}

// A title that is too wide keeps as much as fits with its dots, so that the dots too stay clear of what stands beside.
std::string LMVMailListItem::cutTitle(const std::string& title, float width) {
  // Has to equal the size of title_ in the constructor, since the cut is measured with it.
  constexpr float kSize = 26;
  constexpr std::string_view kDots = "...";
  const TextStyle style{.face = util::kAppFace, .size = kSize};
  if (textWidth(title, style) <= width) return title;
  return util::getCutStringByLength(title, kSize, width - textWidth(kDots, style), kDots);
}

// Builds the parts that stay for the row's whole life. The icon and button holders begin empty,
// because their content depends on the mail and is replaced by updataView. Heights given from the
// top are subtracted, as y counts upwards: a portrait row puts the days at 153 - 114 = 39.
LMVMailListItem::LMVMailListItem() {
  const RowLayout layout = rowLayout();
  setSize(layout.size);
  background_ = add(util::GetScale9Sprite(layout.background, layout.size, {160, 0, 1, 111}),
                    {.at = Point{layout.backgroundX, 8}, .anchor = anchor::kBottom});
  const float height = layout.size.height;
  const Colour daysColour{165, 110, 78};
  if (isPortraitLayout()) {
    days_ = background_->add(util::GetZyLabel(24, "", daysColour),
                             {.at = Point{155, height - layout.daysDrop}, .anchor = anchor::kLeft});
  } else {
    const auto panel = background_->add(util::GetScale9Sprite("bg/bg_small_bg.png", {158, 36}, {20, 18, 1, 1}),
                                        {.at = Point{644, height / 2}});
    days_ = panel->add(util::GetZyLabel(24, "", daysColour), {.at = panel->centre()});
  }
  title_ = background_->add(util::GetZyLabel(26, "", kDialogBrown),
                            {.at = Point{layout.title.x, height - layout.title.y}, .anchor = anchor::kTopLeft});
  title_->setAlign(Align::kLeft);
  sender_ = background_->add(util::GetZyLabel(22, "发件人：", {186, 119, 70}),
                             {.at = Point{layout.title.x, layout.senderY}, .anchor = anchor::kBottomLeft});
  sender_->setAlign(Align::kLeft);
  iconHolder_ = background_->add(Node::create(), {.at = Point{72, height / 2 + 6}});
  buttonHolder_ =
      background_->add(Node::create(), {.at = Point{layout.size.width - 105, height / 2 + 4}, .scale = 0.8f});
  // The press tint is set on the holder, which has no picture of its own, so it must pass down to
  // the plate and its caption.
  buttonHolder_->setCascading(true);
}

// Binds the row to a mail, both when new and when reused. The old pictures go first or they would
// pile up, and redDot_ is cleared with them so that it can't point at a dot of the previous mail.
// mail_ is set before addLook, which reads the status from it.
void LMVMailListItem::updataView(const KKMAIL& mail) {
  mail_ = mail;
  iconHolder_->removeAllChildren();
  buttonHolder_->removeAllChildren();
  redDot_ = nullptr;

  const auto addLook = [this](std::string_view icon, const ButtonSkin& skin, std::string_view caption) {
    if (const auto envelope = iconHolder_->add(util::GetSpriteFromFile(icon))) {
      envelope->setRotation(rowLayout().iconTurn);
      if (mail_.status == kUnread) {
        // A child of the envelope, so the dot sits at its top right corner and turns with it.
        redDot_ = envelope->add(util::GetSpriteFromFile("icon/icon_red_dot.png"),
                                {.at = Point{envelope->width() - 5, envelope->height() - 5}, .scale = 0.7f});
      }
    }
    if (const auto plate = buttonHolder_->add(util::GetSpriteFromFile(skin.picture))) {
      plate->add(styledLabel(skin.font, caption), {.at = plate->centre() - Point{0, 2}});
      // A mail already read opens as well, but its button is drawn grey: a bright one read as a call to act.
      plate->setGrey(mail_.status == kRead);
    }
  };
  // A status other than these two adds nothing, which leaves the row without envelope and button.
  if (mail.status == kUnread) addLook("icon/icon_close_mail.png", kYellowButton, "查看");
  if (mail.status == kRead) addLook("icon/icon_opened_mail.png", kBlueButton, "已查看");

  title_->setText(cutTitle(mail.title, rowLayout().titleWidth));
  days_->setText(fmt::format("{}天后删除", getModel<LMVMailModel>().getRemainDays(mail.outDate)));
  // Sender ids 1 to 3 show the operators' line; 0, or 4 and above, hide it. Visibility is set both
  // ways because a reused row may have hidden it for its last mail.
  const bool fromOperators = mail.fromId >= 1 && mail.fromId <= kLastOperator;
  sender_->setText("发件人：Kestu运营团队");
  sender_->setVisible(fromOperators);
}

void LMVMailListItem::setButtonColor(Colour colour) { buttonHolder_->setColour(colour); }

void LMVMailListItem::setRedFalse() {
  if (redDot_) redDot_->setVisible(false);
}

void LMVMailListDialog::initSize() {
  style_ = {.size = oriented(kLandscapeList, kPortraitList).size, .title = "邮 箱", .name = "LMVMailListDialog"};
  // Must be filled before initContent, which chooses between the list and the empty notice by it.
  mails_ = getModel<LMVMailModel>().getMailList();
}

void LMVMailListDialog::initContent() {
  if (isPortraitLayout()) notice_.show(LAYER::kResult, LMVScrollNotice::create(kNoticeInLobby));
  initMailView();
}

void LMVMailListDialog::initMailView() {
  const ListLayout layout = oriented(kLandscapeList, kPortraitList);
  const float pitch = rowLayout().pitch;
  // The callbacks read mails_ when the table calls them. The layout gives the view's top edge
  // while the position is its lower one, so the height is subtracted too: 642 - 87 - 528 = 27 in
  // landscape, 1080 - 98 - 927 = 55 in portrait.
  view_ = container_->add(
      TableView::create(layout.viewSize, {.count = [this] { return static_cast<int>(mails_.size()); },
                                          .cellSize =
                                              [pitch, width = layout.viewSize.width](int) {
                                                return Size{width, pitch};
                                              },
                                          .fill = [this](Node& cell, int index) { fillRow(cell, index); }}),
      {.at = Point{layout.view.x, dialogHeight() - layout.view.y - layout.viewSize.height}});
  if (isPortraitLayout()) {
    const auto panel =
        container_->add(util::GetScale9Sprite("baseRes/bg_dialog_common.png",
                                              {dialogWidth() - 28, dialogHeight() - 283}, {25, 250, 2, 2}),
                        {.at = midX(dialogHeight() / 2 - 340), .anchor = anchor::kTop, .z = -1});
    // Turned about its top anchor, the panel reaches upwards from that point: in a dialog 1080
    // high it is 797 high and covers 200 to 997, behind the list.
    panel->setRotation(180);
  }

  if (mails_.empty()) {
    emptyNode_ = container_->add(Node::create());
    const auto label = emptyNode_->add(util::GetZyLabel(28, "您当前没有邮件哦~", layout.emptyColour),
                                       {.at = midX(dialogHeight() - layout.emptyDrop), .anchor = anchor::kTop});
    // Hung from the label's lower edge, 78 beneath it, so it follows the label's height.
    emptyNode_->add(util::GetSpriteFromFile("icon/icon_mailbox.png"),
                    {.at = midX(label->y() - label->height() - 78), .anchor = anchor::kTop});
  } else {
    selected_ = 0;
  }
}

// A row stands 5 above the middle of its pitch, so that the first leaves a margin under the list's top.
void LMVMailListDialog::fillRow(Node& cell, int index) {
  const KKMAIL& mail = mails_.at(index);
  // A cell holds at most one row, its first child; a cell that has one is redrawn instead of
  // filled again.
  auto row = cell.children().empty() ? nullptr : std::dynamic_pointer_cast<LMVMailListItem>(cell.children().front());
  if (row) {
    row->updataView(mail);
  } else {
    const RowLayout layout = rowLayout();
    row = cell.add(LMVMailListItem::create(mail),
                   {.at = Point{layout.size.width / 2, layout.pitch / 2 - 5}, .anchor = anchor::kCentre});
  }
  // Set on every fill: a reused row could still carry the tint of the mail it showed before.
  row->setButtonColor(index == pressed_ ? kPressedTint : kWhite);
}

// Null before the table is built, for a cell out of view and for a cell not yet filled, so callers
// holding an older index have to test it.
std::shared_ptr<LMVMailListItem> LMVMailListDialog::row(int index) const {
  const NodePtr cell = view_ ? view_->cellAt(index) : nullptr;
  return cell && !cell->children().empty() ? std::dynamic_pointer_cast<LMVMailListItem>(cell->children().front())
                                           : nullptr;
}

// The notice was shown in a layer of its own, not inside this dialog, so it has to be let go here.
void LMVMailListDialog::closeAttch() { notice_.reset(); }

// Only the part of the list in view counts: a row scrolled out of it is not touched through the title bar.
int LMVMailListDialog::rowUnder(Point world) const {
  for (const TableView::Cell& cell : view_->cellsInView()) {
    if (const auto shown = row(cell.index); shown && shown->contains(world)) return cell.index;
  }
  return -1;
}

bool LMVMailListDialog::onTouchBegan(const Touch& touch) {
  if (mails_.empty()) return true;
  touchStart_ = touch.position;
  pressed_ = rowUnder(touch.position);
  if (pressed_ >= 0) {
    selected_ = pressed_;
    // Needs no test for null, as rowUnder has just found this row.
    row(pressed_)->setButtonColor(kPressedTint);
  }
  return true;
}

void LMVMailListDialog::onTouchMoved(const Touch& touch) {
  const Point travel = touch.position - touchStart_;
  // A move of (9, 9) keeps the press and (10, 0) drops it. Once dropped it stays so until the next
  // touch begins, even if the finger returns.
  if (pressed_ < 0 || (std::abs(travel.x) < kSlide && std::abs(travel.y) < kSlide)) return;
  if (const auto shown = row(pressed_)) shown->setButtonColor(kWhite);
  pressed_ = -1;
}

void LMVMailListDialog::onTouchEnded(const Touch& touch) {
  // Cleared before anything else, so that a row filled from here on isn't tinted.
  const int pressed = std::exchange(pressed_, -1);
  if (const auto shown = pressed >= 0 ? row(pressed) : nullptr) {
    shown->setButtonColor(kWhite);
    // A release outside the pressed row opens nothing and goes on to the base class, like a touch
    // that pressed no row.
    if (shown->contains(touch.position)) {
      KKMAIL& mail = mails_.at(pressed);
      // Changes the dialog's copy, from which fillRow draws this mail when it scrolls back in.
      mail.status = kRead;
      shown->updataView(mail);
      shown->setRedFalse();
      playClickSound();
      dispatchEvent(EVT_MAIL_DETAIL, std::string(mail.id));
      return;
    }
  }
  LMVBaseDialog::onTouchEnded(touch);
}

}  // namespace quorvel
