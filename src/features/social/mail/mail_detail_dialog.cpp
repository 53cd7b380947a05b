/*
 * Shows one mail: its text, a strip of attachments and at most one button, which claims the
 * attachments or follows the mail's link. The type of the mail and its attachment flags choose the
 * layout and the button. The text frame is measured against the button, so the menu must be built
 * before the content. After a claim, setAttachGray greys the strip and builds the button again.
 */
#include "features/social/mail/mail_detail_dialog.h"

#include <algorithm>

#include "app/events/social.h"
#include "app/platform/platform_function.h"
#include "app/util/number_text.h"
#include "app/util/props.h"
#include "engine/base/log.h"
#include "engine/controls/scroll_view.h"
#include "engine/text/digit_strip.h"

namespace quorvel {
namespace {

enum MailType { kWebLink = 1, kInnerLinkMail = 2 };

constexpr const char* kDigits = "num/num_orange.png";
constexpr Size kDigitCell{22, 29};
// A count gets a unit picture only from 100000 on, and the second picture from 100000000.
constexpr std::int64_t kTenThousands = 100000, kHundredMillions = 100000000;
constexpr int kSpentGlowOpacity = 70;  // of 255

// label and scroll are measured from the frame's lower left corner. A text that fits hangs from
// label by its top; a longer one goes into a scroll view of the size area, placed at scroll.
struct TextFrame {
  Size frame;
  float frameDrop;  // from the dialog's top
  float frameShift;
  Size area;
  float labelWidth, lineHeight;
  bool indent;
  Point label, scroll;
};
constexpr TextFrame kLandscapeTall{{866, 457}, 100, 0, {810, 425}, 800, 0, false, {34, 432}, {25, 10}};
// The short frame is 175 lower than the tall one, which leaves room for the strip and the button.
constexpr TextFrame kLandscapeShort{{866, 282}, 96, 0, {810, 250}, 800, 0, false, {34, 257}, {25, 10}};
// Upright the two frames differ only in the indent of the first line.
constexpr TextFrame kPortraitTall{{570, 480}, 87, -5, {560, 415}, 540, 47.2f, true, {20, 453}, {20, 32}};
constexpr TextFrame kPortraitShort{{570, 480}, 87, -5, {560, 415}, 540, 47.2f, false, {20, 453}, {20, 32}};

bool hasLink(const KKMAIL& mail) { return mail.type == kWebLink || mail.type == kInnerLinkMail; }

// Without a strip of attachments the text frame reaches down into the room the strip would take: to this far above
// the button, or to this height over the dialog's floor where there is no button (where the landscape tall frame ends).
constexpr float kGapAboveTheButton = 36, kLowestFrameFoot = 85;

}  // namespace

std::shared_ptr<LMVMailAttachCell> LMVMailAttachCell::create(const KKAWARDPROPINFO& item) {
  auto cell = std::make_shared<LMVMailAttachCell>();
  cell->update(item);
  return cell;
}

LMVMailAttachCell::LMVMailAttachCell() {
  setSize(kSize);
  glow_ = add(util::GetSpriteFromFile("bg/bg_shop_light.png"), {.at = Point{49, 42}, .scale = 0.55f});
  iconHolder_ = add(Node::create(), {.at = Point{50, 42}, .scale = 0.5f});
  sign_ = add(util::GetSpriteFromFile("txt/txt_yellow_x.png"), {.at = Point{79, 18}});
  count_ = add(DigitStrip::create("", kDigits, kDigitCell, '.'),
               {.at = Point{sign_->x() + sign_->width() / 2 - 5, 18}, .anchor = anchor::kLeft});
  // This hidden picture only holds the place; update puts a visible one there when the count is
  // large enough.
  unitPicture_ = add(Sprite::create("txt/txt_num_wan.png"), {.anchor = anchor::kLeft, .visible = false});
}

void LMVMailAttachCell::update(const KKAWARDPROPINFO& item) {
  // The text is set first, because the unit picture is placed at the right end of the digits,
  // whose width depends on it.
  count_->setText(config::getHuanSuanMoney(item.count));
  iconHolder_->removeAllChildren();
  iconHolder_->add(util::GetSpriteFromFile(config::getPropIcon(item.propId)));
  if (item.count >= kTenThousands) {
    // 250000 takes the first unit picture and 300000000 the second.
    unit_ = item.count >= kHundredMillions ? "txt/txt_num_yi.png" : "txt/txt_num_wan.png";
    if (unitPicture_) unitPicture_->removeFromParent();
    unitPicture_ = add(Sprite::create(unit_), {.anchor = anchor::kLeft});
  }
  if (unitPicture_) unitPicture_->setPosition({count_->x() + count_->width(), count_->y()});
}

const std::string& LMVMailAttachCell::countText() const { return count_->text(); }

// The digits and their unit are left to greyLabel, so a spent attachment needs both calls.
void LMVMailAttachCell::greyIcon() {
  for (const NodePtr& node : {glow_, iconHolder_, sign_}) {
    if (node) node->setGrey(true);
  }
  // Grey, the gold glow darkens the paper under it into a patch round the prop: a spent one is only a trace.
  glow_->setOpacity(kSpentGlowOpacity);
}

void LMVMailAttachCell::greyLabel() {
  count_->setGrey(true);
  if (unitPicture_) unitPicture_->setGrey(true);
}

std::shared_ptr<LMVMailAttachList> LMVMailAttachList::create(const AwardList& items) {
  return std::make_shared<LMVMailAttachList>(items);
}

// All cells share the width of the longest count, written out in full. If that is 12000, the width
// is 5 * 22 + 100 = 210 lying down and 195 upright. An empty list gives just the margin.
float LMVMailAttachList::cellWidth(const AwardList& items) {
  std::size_t widest = 0;
  for (const KKAWARDPROPINFO& item : items) widest = std::max(widest, std::to_string(item.count).size());
  return static_cast<float>(widest) * kDigitCell.width + oriented(100.f, 85.f);
}

// The width is computed from the member, since the parameter has been moved from by then. Members
// are initialised in the order of their declaration, so items_ must be declared before cellWidth_.
LMVMailAttachList::LMVMailAttachList(AwardList items) : items_(std::move(items)), cellWidth_(cellWidth(items_)) {
  const float stripWidth = static_cast<float>(items_.size()) * cellWidth_;
  setSize({stripWidth, 110});
  // Lying down, five cells of 210 make 1050: 816 of it shows and the strip can be dragged. Three
  // cells make 630, which fits, so dragging stays off.
  const float shown = std::min(stripWidth, oriented(816.f, 480.f));
  view_ = add(ScrollView::create({shown, kCellHeight}, ScrollAxis::kHorizontal), {.at = Point{0, oriented(0.f, 55.f)}});
  view_->setTouchEnabled(shown < stripWidth);
  view_->setContentSize({stripWidth, kCellHeight});
  for (std::size_t index = 0; index < items_.size(); ++index) {
    cells_.push_back(view_->content()->add(LMVMailAttachCell::create(items_[index]),
                                           {.at = Point{static_cast<float>(index) * cellWidth_, 0}}));
  }
  // The strip is as wide as the part that shows.
  setSize({shown, 110});
}

void LMVMailAttachList::grayRewardIcon() {
  greyed_ = true;
  for (const auto& cell : cells_) cell->greyIcon();
}

void LMVMailAttachList::grayRewardLabel() {
  greyed_ = true;
  for (const auto& cell : cells_) cell->greyLabel();
}

void LMVMailDetailDialog::initSize() {
  // Upright a mail with neither attachments nor a link has no button and nothing under its text: the dialog ends
  // under the text frame, as lying down.
  const bool textAlone = !mail_.hasAttach && !hasLink(mail_) && mail_.attachments.empty();
  // For text alone this is 87 + 480 + 85 = 652 instead of 930. The fixed landscape height is the
  // same kind of sum: 100 + 457 + 85 = 642.
  const float uprightHeight = textAlone ? kPortraitTall.frameDrop + kPortraitTall.frame.height + kLowestFrameFoot : 930;
  style_ = {.size = oriented(Size{1016, 642}, Size{656, uprightHeight}),
            .frame = oriented(DialogFrame::kCommon, DialogFrame::kLeaf),
            .title = "邮 件",
            .name = "LMVMailDetailDialog"};
}

void LMVMailDetailDialog::initMenu() {
  LMVBaseDialog::initMenu();
  buttonHolder_ = container_->add(Node::create());
  // False doesn't undo a claim: a mail that already has gotAttach set keeps it.
  updateMenu(false);
}

void LMVMailDetailDialog::initContent() {
  // A mail with only a link takes the short frame as well, to leave room for its button; addText
  // then stretches the frame over the strip's unused place.
  const bool shortFrame = mail_.hasAttach || hasLink(mail_);
  addText(shortFrame);
  if (shortFrame && !mail_.attachments.empty()) {
    attachList_ =
        container_->add(LMVMailAttachList::create(mail_.attachments), {.at = midX(135), .anchor = anchor::kBottom});
    // A mail claimed earlier opens with its strip already grey.
    if (mail_.gotAttach) {
      attachList_->grayRewardIcon();
      attachList_->grayRewardLabel();
    }
  }
}

void LMVMailDetailDialog::addText(bool shortFrame) {
  TextFrame layout = isPortraitLayout() ? (shortFrame ? kPortraitShort : kPortraitTall)
                                        : (shortFrame ? kLandscapeShort : kLandscapeTall);
  // Say the button's top is at 110 lying down: the foot is 146, the top 642 - 96 = 546, and the
  // short frame grows by 546 - 146 - 282 = 118 to a height of 400.
  if (mail_.attachments.empty()) {
    const float top = dialogHeight() - layout.frameDrop;
    const float foot = button_ ? button_->boundingBox().top() + kGapAboveTheButton : kLowestFrameFoot;
    // The frame may only grow; a high button never makes it shorter than its layout.
    const float grown = std::max(0.f, top - foot - layout.frame.height);
    layout.frame.height += grown;
    // The area and the label's height grow with the frame, because the label hangs from a point
    // measured from the frame's foot.
    layout.area.height += grown;
    layout.label.y += grown;
  }
  const auto frame =
      container_->add(util::GetScale9Sprite("bg/bg_dialog_bottom.png", layout.frame, {18, 18, 1, 1}),
                      {.at = midX(dialogHeight() - layout.frameDrop, layout.frameShift), .anchor = anchor::kTop});
  const auto text =
      paragraph((layout.indent ? "        " : "") + mail_.content, 28, layout.labelWidth, layout.lineHeight);
  if (text->height() <= layout.area.height) {
    frame->add(text, {.at = layout.label, .anchor = anchor::kTopLeft});
    return;
  }
  const auto view = frame->add(ScrollView::create(layout.area), {.at = layout.scroll});
  view->content()->add(text, {.anchor = anchor::kBottomLeft});
  view->setContentSize(text->size());
}

// The button is built anew from the mail's state. Attachments not yet claimed come first, then the
// link; a claimed mail without a link gets a grey button, and a mail with neither gets none.
void LMVMailDetailDialog::updateMenu(bool claimed) {
  buttonHolder_->removeAllChildren();
  // The old button has just been removed, and addText takes a null here to mean that there is
  // none.
  button_ = nullptr;
  if (claimed) mail_.gotAttach = true;
  std::string text;
  ButtonCode code = kClaim;
  bool enabled = true;
  const auto linkSettings = [&] {
    if (mail_.type == kWebLink) {
      code = kOpenPage;
      text = "立即前往";
      enabled = true;
    } else if (mail_.type == kInnerLinkMail) {
      code = kInnerLink;
      text = "立即查看";
      enabled = true;
    }
  };
  if (mail_.hasAttach) {
    text = oriented("领取", "领 取");
    if (mail_.gotAttach) {
      // A space isn't empty, so the button is still made below, but without visible words; the
      // grey label is laid over it there. For a mail with a link, linkSettings replaces these
      // values and the button works again.
      text = " ";
      enabled = false;
      linkSettings();
    }
  } else {
    linkSettings();
  }
  if (text.empty()) return;

  button_ = buttonHolder_->add(button(kYellowButton, text, [this, code] { act(code); }),
                               {.at = midX(oriented(40.f, 92.f)), .anchor = anchor::kBottom});
  button_->setEnabled(enabled);
  if (!enabled) {
    button_->setGrey(true);
    button_->add(styledLabel(kYellowButton.font, "已领取"), {.at = button_->centre() - Point{0, 2}})->setGrey(true);
  }
}

void LMVMailDetailDialog::setAttachGray() {
  // A mail without a strip has no list to grey, but its button must still change.
  if (attachList_) {
    attachList_->grayRewardIcon();
    attachList_->grayRewardLabel();
  }
  updateMenu(true);
}

void LMVMailDetailDialog::act(ButtonCode code) const {
  switch (code) {
    case kClaim:
      logInfo("领取");
      // This only asks for the claim. Strip and button stay as they are until setAttachGray is
      // called.
      return dispatchEvent(EVT_MAIL_ATTACH, mail_.id);
    case kOpenPage:
      logInfo("前往");
      return PlatformFunction::openURL(mail_.extra);
    case kInnerLink:
      return;
  }
}

}  // namespace quorvel
