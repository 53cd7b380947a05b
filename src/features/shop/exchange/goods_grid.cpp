/*
 * Shows the goods of one exchange tab as cards, in a sideways strip or, upright, in a grid of
 * three columns. onUpdateInfo copies the goods into goods_ and reloads the table, which calls back
 * for the number, size and content of its lines. Each card carries its index in goods_ as its tag,
 * and the touch handlers use it to get from a point on the screen to the goods. A tap opens the
 * confirmation, while a card's description button opens a bubble. NTF_SHOP_HIDETIPS closes the
 * open bubbles, and NTF_UPDATA_EXCHANGE_LAYER reloads the goods from the model.
 */
#include "features/shop/exchange/goods_grid.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/core/app_model.h"
#include "app/events/shop.h"
#include "app/util/number_text.h"
#include "engine/controls/scroll_view.h"
#include "features/shop/exchange/exchange_prompts.h"
#include "model/exchange_model.h"

namespace quorvel {
namespace {

constexpr Colour kPressedTint{166, 166, 166};
constexpr Size kPictureBox{140, 140};
constexpr Size kPanel{1200, 620};
// After a tap further taps are ignored for this long, so a quick double tap does not open two
// confirmations.
constexpr float kClickLockSeconds = 0.5f;
constexpr float kBubbleSeconds = 0.3f;
// The bubble grows out of this point, on its upper edge towards the right.
constexpr Point kBubbleAnchor{0.8f, 1};

struct CardLayout {
  const char* background;
  float pictureY;
  float nameY, nameSize, nameWidth;
  float stockY;
  Point descButton;  // from the bottom left corner
  float descSize;
  float priceY;
};
constexpr CardLayout kLandscapeCard{"bg/bg_exchange_item.png", 245, 148, 27, 220, 112, {214, 282}, 25, 45};
constexpr CardLayout kPortraitCard{"bg/bg_shop_item.png", 165, 65, 24, 190, 103, {179, 208}, 23, 24};

// The strip's, and upright the grid's.
constexpr Size kStripView{1015, 360};
constexpr float kStripGap = 2;
// A finger that travels this far along the strip is scrolling and no longer tapping;
// kPortraitSlide is the same for the grid.
constexpr float kLandscapeSlide = 60;
// Upright the grid's view ends 10 under the foot of the centre's tabs, which hang 96 down from the top of its 893-high
// page: 804 high, it reached under them, and they lay over the tops of the first row's cards.
constexpr Point kGridView{19, 4};
// Checked against the page: 4 + 783 = 787, and the tabs end at 893 - 96 = 797, which leaves the 10
// between them. In width 19 + 656 + 19 gives the page's 694.
constexpr Size kGridViewSize{656, 783};
constexpr int kGridColumns = 3;
// With the first card's centre at 104, the columns stand at 104, 328 and 552, and 656 - 552 = 104
// leaves the same room on the right.
constexpr float kGridColumn = 224, kGridRow = 260, kGridScale = 0.96f, kGridPressedScale = 0.9f;
constexpr float kPortraitSlide = 80;

std::shared_ptr<Label> priceLabel(const KKEXCHANGEINFO& item, bool upright) {
  if (upright) return label(exchange::priceText(item), 26, {197, 82, 46});
  return styledLabel("fonts/fnt_lmv_26.fnt", exchange::priceText(item));
}

}  // namespace

namespace exchange {

std::string stockText(const KKEXCHANGEINFO& item) {
  // -1 marks unlimited stock; 0 is a real count and reads as none left.
  return item.left == -1 ? "不限量" : fmt::format("剩余：{}", item.left);
}

std::string priceText(const KKEXCHANGEINFO& item) {
  // Exchange tickets and lottery tickets share the same unit here.
  return config::getCalculateMoney(item.price) + (item.type == kCostBeans ? "豆" : "券");
}

}  // namespace exchange

// ---- A card ----

std::shared_ptr<LMVExchangeCell> LMVExchangeCell::create(const KKEXCHANGEINFO& item) {
  auto card = std::make_shared<LMVExchangeCell>();
  card->init(item);
  return card;
}

std::shared_ptr<LMVExchangeCellVertical> LMVExchangeCellVertical::create(const KKEXCHANGEINFO& item) {
  auto card = std::make_shared<LMVExchangeCellVertical>();
  card->init(item);
  return card;
}

void LMVExchangeCell::init(const KKEXCHANGEINFO& item) {
  const CardLayout& layout = upright_ ? kPortraitCard : kLandscapeCard;
  background_ = add(util::GetSpriteFromFile(layout.background), {.anchor = anchor::kBottomLeft});
  // The card takes the size of its background before anything else is placed, since the positions
  // below are worked out from width() and height().
  setSize(background_->size());
  const float middle = width() / 2;
  if (upright_) {
    add(sprite("bg/bg_shop_item_bottom.png"), {.at = Point{middle, 110}, .z = 1});
  } else {
    add(sprite("bg/bg_exchange_item_light.png"), {.at = Point{middle, 243}});
  }
  const NodePtr picture =
      add(Node::create(kPictureBox), {.at = Point{middle, layout.pictureY}, .anchor = anchor::kCentre});
  // Lets a tint set on the holder reach the picture that is loaded into it, which may arrive after
  // the tint.
  picture->setCascadeColour(true);
  exchange::loadGoodsPicture(picture, item.icon, kPictureBox);

  const auto name = add(label(item.name, layout.nameSize, {110, 55, 9}),
                        {.at = Point{middle, layout.nameY}, .z = 2, .tag = kNameTag});
  // Long names shrink to fit and short ones keep their size: lying down, a name 275 wide is scaled
  // by 220 / 275 = 0.8.
  if (name->width() > layout.nameWidth) name->setScale(layout.nameWidth / name->width());
  add(label(exchange::stockText(item), 22, kDialogOrange),
      {.at = Point{middle, layout.stockY}, .z = 2, .tag = kStockTag});
  // Goods without a description get no button, so descButton_ can be null. The bubble is made
  // regardless, and so getIsVisible and hideDesc use it without a check.
  if (!item.desc.empty()) {
    descButton_ =
        add(button("button/btn_shopdesc.png", Click::silent([this] { clicked(); })), {.at = layout.descButton});
  }
  addDescription(item.desc);
  add(priceLabel(item, upright_), {.at = Point{middle, layout.priceY}});
}

void LMVExchangeCell::addDescription(const std::string& text) {
  const CardLayout& layout = upright_ ? kPortraitCard : kLandscapeCard;
  const auto words = label(text, layout.descSize, kDialogBrown);
  words->setMaxLineWidth(200);
  // The bubble fits its text plus a margin but has a least size: words of 200 by 60 give 232 by
  // 88, while words of 80 by 20 give 140 by 64.
  const Size size{std::max(140.f, words->width() + 32), std::max(64.f, words->height() + 28)};
  bubble_ = add(util::GetScale9Sprite("bg/bg_tipsback1.png", size, {20, 20, 4, 4}),
                {.at = Point{width() / 2 + 10 + 0.3f * size.width, height() / 2 + 25 + size.height / 2},
                 .anchor = kBubbleAnchor,
                 .scale = 0,
                 .z = 10,
                 .visible = false});
  bubble_->add(words, {.at = bubble_->centre()});
  bubble_->add(sprite("bg/bg_tipsback2.png"),
               {.at = Point{15 + 0.75f * size.width, size.height}, .anchor = anchor::kBottom});
}

void LMVExchangeCell::clicked() {
  playClickSound();
  const Point corner = toWorld({0, 0});
  // A card whose lower left corner has left the panel's area in the middle of the stage opens
  // nothing, though the click sound has played by then.
  const Rect panel{stage().centre() - Point{kPanel.width / 2, kPanel.height / 2}, kPanel};
  if (!panel.contains(corner)) return;
  // Must come before the bubble is shown: the list answers by hiding each visible bubble, and this
  // one would be among them.
  dispatchEvent(NTF_SHOP_HIDETIPS);
  standOut(true);
  bubble_->setVisible(true);
  bubble_->setScale(0);
  bubble_->run(scaleTo(kBubbleSeconds, 1));
}

bool LMVExchangeCell::getIsVisible() const { return bubble_->isVisible(); }

// The card stands over its neighbours while its bubble shows, and so does the list's cell that holds it.
void LMVExchangeCell::standOut(bool on) {
  setZ(on ? 1 : 0);
  // Without raising the cell too, the bubble could be covered by the next cell, as z orders only
  // nodes with the same parent.
  if (parent()) parent()->setZ(on ? 1 : 0);
}

void LMVExchangeCell::hideDesc() {
  standOut(false);
  // Hidden at once, so getIsVisible is false from here on and does not wait for the shrinking to
  // end.
  bubble_->setVisible(false);
  bubble_->run(scaleTo(kBubbleSeconds, 0));
}

// Puts a plain picture in the button's place, so the mark stays visible but no longer reacts. A
// card without a description is left alone.
void LMVExchangeCell::changeBtn() {
  if (!descButton_) return;
  add(sprite("button/btn_shopdesc.png"), {.at = descButton_->position()});
  descButton_->removeFromParent();
  descButton_ = nullptr;
}

// ---- The strip ----

std::shared_ptr<LMVExchangeShowDialog> LMVExchangeShowDialog::create(const std::vector<KKEXCHANGEINFO>& goods) {
  auto strip = std::make_shared<LMVExchangeShowDialog>();
  strip->init(goods);
  return strip;
}

std::shared_ptr<LMVExchangeShowDialogVertical> LMVExchangeShowDialogVertical::create(
    const std::vector<KKEXCHANGEINFO>& goods) {
  auto grid = std::make_shared<LMVExchangeShowDialogVertical>();
  grid->init(goods);
  return grid;
}

void LMVExchangeShowDialog::init(const std::vector<KKEXCHANGEINFO>& goods) {
  const Point viewAt = upright_ ? kGridView : Point{};
  const Size viewSize = upright_ ? kGridViewSize : kStripView;
  setSize({viewAt.x * 2 + viewSize.width, viewAt.y + viewSize.height});
  // The table holds no goods itself; it asks through these callbacks, which read goods_ at the
  // time of the call.
  view_ = add(TableView::create(viewSize,
                                {.count = [this] { return lineCount(); },
                                 .cellSize = [this](int line) { return lineSize(line); },
                                 .fill = [this](Node& cell, int line) { fillLine(cell, line); }},
                                upright_ ? ScrollAxis::kVertical : ScrollAxis::kHorizontal),
              {.at = viewAt});
  // Marks the view's rectangle for onTouchBegan, because a card partly scrolled out of the view
  // still reaches beyond it.
  blocker_ = add(Node::create(viewSize), {.at = viewAt});
  listenToTouches({
      .began = [this](const Touch& touch) { return onTouchBegan(touch); },
      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
      .ended = [this](const Touch& touch) { onTouchEnded(touch); },
      .cancelled = [this](const Touch&) { onTouchCancelled(); },
  });
  // Last, since it reloads view_, which has to exist.
  onUpdateInfo(goods);
}

void LMVExchangeShowDialog::onEnter() {
  Listening::onEnter();
  addEventListener(NTF_UPDATA_EXCHANGE_LAYER, &LMVExchangeShowDialog::onUpdataLayer);
  addEventListener(NTF_SHOP_HIDETIPS, &LMVExchangeShowDialog::hideITemDescShow);
}

void LMVExchangeShowDialog::onUpdateInfo(const std::vector<KKEXCHANGEINFO>& goods) {
  goods_ = goods;
  // The pressed index belongs to the old list and could lie past the end of the new one, so a
  // touch still held during an update ends without a click.
  pressedIndex_ = kNonePressed;
  cardWidth_ = goods_.empty() ? 0 : util::GetSpriteFromFile(kLandscapeCard.background)->width();
  view_->reload();
}

// A line is a card of the strip, or a row of three of the grid; its cards are made when it comes into view.
int LMVExchangeShowDialog::lineCount() const {
  const auto count = static_cast<int>(goods_.size());
  // Rounds up, so a last row that is not full still counts: 7 goods give (7 + 2) / 3 = 3 rows, and
  // none give 0.
  return upright_ ? (count + kGridColumns - 1) / kGridColumns : count;
}

// The strip's cards stand 5 left of their pitch, and it ends 10 past the last.
Size LMVExchangeShowDialog::lineSize(int line) const {
  if (upright_) return {kGridViewSize.width, kGridRow};
  // With cards 250 wide the pitch is 252, and four of them make a strip of 4 * 252 + 10 = 1018.
  // The -5 here goes with the -5 at which fillLine puts the first card.
  const float pitch = cardWidth_ + kStripGap;
  const int count = lineCount();
  return {TableView::evenCellLength(line, count, pitch, -5, pitch * static_cast<float>(count) + 10), kStripView.height};
}

void LMVExchangeShowDialog::fillLine(Node& cell, int line) {
  // The cell may still hold earlier cards, and standOut may have raised it for a bubble, so both
  // are reset before filling.
  cell.removeAllChildren();
  cell.setZ(0);
  const int first = upright_ ? line * kGridColumns : line;
  // Cut off at the end of the goods: with 7 of them, row 2 starts at 6 and ends at 7, so it gets
  // one card.
  const int end = std::min(first + (upright_ ? kGridColumns : 1), static_cast<int>(goods_.size()));
  for (int index = first; index < end; ++index) {
    const KKEXCHANGEINFO& item = goods_[index];
    const auto card = upright_ ? LMVExchangeCellVertical::create(item) : LMVExchangeCell::create(item);
    card->setCascadeColour(true);
    if (item.left == 0) coverSoldOut(*card);
    if (upright_) {
      cell.add(card, {.at = Point{104 + kGridColumn * static_cast<float>(index - first), kGridRow - 126},
                      .anchor = anchor::kCentre,
                      .scale = kGridScale,
                      .tag = index});
    } else {
      cell.add(card, {.at = Point{line == 0 ? -5.f : 0.f, 7}, .anchor = anchor::kBottomLeft, .tag = index});
    }
  }
}

// Gives null for kNonePressed and for a card whose line has no cell at the moment, so callers must
// check the result.
std::shared_ptr<LMVExchangeCell> LMVExchangeShowDialog::card(int index) const {
  const NodePtr line = index >= 0 ? view_->cellAt(upright_ ? index / kGridColumns : index) : nullptr;
  return line ? line->childByTag<LMVExchangeCell>(index) : nullptr;
}

std::vector<std::shared_ptr<LMVExchangeCell>> LMVExchangeShowDialog::cardsInView() const {
  return view_->childrenInView<LMVExchangeCell>();
}

void LMVExchangeShowDialog::coverSoldOut(LMVExchangeCell& card) const {
  // The description button is swapped first, so none is left working under the cover. The cover's
  // z of 5 puts it over the name and the stock, which have 2.
  card.changeBtn();
  const NodePtr cover = upright_
                            ? card.add(util::GetScale9Sprite("vertical/bg/bg_exchange_gray_vertical.png", card.size()),
                                       {.at = card.centre(), .z = 5})
                            : card.add(util::GetScale9Sprite("bg/bg_exchange_gray.png", {246, 330}),
                                       {.at = Point{6, 7}, .anchor = anchor::kBottomLeft, .z = 5});
  // Upright the card has no room between its picture and its name: the stamp, smaller, hangs in its top left corner
  // (the description's mark has the right one), where it leaves the goods' picture in view.
  if (upright_) {
    cover->add(sprite("icon/icon_no_prop.png"),
               {.at = Point{4, cover->height() - 4}, .anchor = anchor::kTopLeft, .scale = 0.6f});
  } else {
    cover->add(sprite("icon/icon_no_prop.png"), {.at = Point{cover->width() / 2, 150}});
  }
}

int LMVExchangeShowDialog::cardAt(Point world) const {
  for (const auto& shown : cardsInView()) {
    if (shown->contains(world)) return shown->tag();
  }
  return kNonePressed;
}

bool LMVExchangeShowDialog::onTouchBegan(const Touch& touch) {
  // While a bubble is open, a touch does nothing but close it; returning false gives up the rest
  // of that touch, so it cannot also press a card.
  if (std::ranges::any_of(cardsInView(), [](const auto& shown) { return shown->getIsVisible(); })) {
    hideITemDescShow();
    return false;
  }
  pressed_ = false;
  pressedIndex_ = kNonePressed;
  touchStart_ = touch.position;
  // Claimed but without a pressed card, so the later handlers find nothing to do.
  if (!blocker_->contains(touch.position)) return true;
  const int index = cardAt(touch.position);
  // Sold-out goods cannot be pressed, so they never reach the confirmation. Unlimited stock, -1,
  // passes this test.
  if (index != kNonePressed && goods_[index].left != 0) {
    pressed_ = true;
    pressedIndex_ = index;
    changeItemColor(true);
  }
  return true;
}

// Looks only along the direction in which the list scrolls. Lying down, 59 sideways still counts
// as a tap and 60 does not.
bool LMVExchangeShowDialog::strayed(Point travel) const {
  return upright_ ? std::abs(travel.y) >= kPortraitSlide : std::abs(travel.x) >= kLandscapeSlide;
}

void LMVExchangeShowDialog::onTouchMoved(const Touch& touch) {
  const auto pressed = card(pressedIndex_);
  if (!pressed) return;
  if (pressed->contains(touch.position) && strayed(touch.position - touchStart_)) {
    // Stays false for the rest of the touch, so returning to the starting point does not make it a
    // tap again. pressedIndex_ is kept, as onTouchEnded still needs it.
    pressed_ = false;
    changeItemColor(false);
  }
}

void LMVExchangeShowDialog::onTouchEnded(const Touch& touch) {
  if (pressedIndex_ == kNonePressed) return;
  const int index = pressedIndex_;
  const auto pressed = card(index);
  const bool tapped = pressed && pressed->contains(touch.position) && !strayed(touch.position - touchStart_);
  // The look is restored before the index is cleared, because changeItemColor finds its card
  // through pressedIndex_; the local copy serves the click below.
  changeItemColor(false);
  pressedIndex_ = kNonePressed;
  if (tapped && pressed_ && canClick_) {
    // The lock is set before the dialog opens, and the timer takes it off through updataCanClick.
    canClick_ = false;
    after("releaseClick", kClickLockSeconds, [this] { updataCanClick(); });
    onClick(goods_[index]);
  }
}

void LMVExchangeShowDialog::onTouchCancelled() {
  if (pressedIndex_ == kNonePressed) return;
  pressed_ = false;
  changeItemColor(false);
  pressedIndex_ = kNonePressed;
}

void LMVExchangeShowDialog::changeItemColor(bool pressed) {
  const auto shown = card(pressedIndex_);
  if (!shown) return;
  // Upright a press shrinks the card a little and leaves its colours alone; the scale returns to
  // kGridScale, not to 1.
  if (upright_) return shown->setScale(pressed ? kGridPressedScale : kGridScale);
  for (const NodePtr& child : shown->children()) {
    // The name and the stock keep their own colours: resetting them to white on release would lose
    // the brown and orange they were made with.
    if (child->tag() != LMVExchangeCell::kNameTag && child->tag() != LMVExchangeCell::kStockTag) {
      child->setColour(pressed ? kPressedTint : kWhite);
    }
  }
}

void LMVExchangeShowDialog::onClick(const KKEXCHANGEINFO& item) {
  playClickSound();
  LMVTipExchangeDefineDialog::open(LAYER::kControllerDialog, item);
}

void LMVExchangeShowDialog::hideITemDescShow() {
  for (const auto& shown : cardsInView()) {
    if (shown->getIsVisible()) shown->hideDesc();
  }
}

void LMVExchangeShowDialog::updataCanClick() {
  canClick_ = true;
  // Ends the timer by the name under which onTouchEnded started it, so it does not run again.
  stopTimer("releaseClick");
}

void LMVExchangeShowDialog::onUpdataLayer(int tab) {
  const auto& model = getModel<LMVExchangeModel>();
  // Read before the reload and put back after it, so the player stays at the same place in the
  // list. A tab that is not one of the three goods tabs leaves the goods as they are.
  const Point offset = view_->offset();
  if (tab == static_cast<int>(EXCHANGE_TYPE::kTickets)) onUpdateInfo(model.getTicketCfg());
  if (tab == static_cast<int>(EXCHANGE_TYPE::kBeans)) onUpdateInfo(model.getCoinCfg());
  if (tab == static_cast<int>(EXCHANGE_TYPE::kLottery)) onUpdateInfo(model.getLotteryCfg());
  view_->setOffset(offset);
}

}  // namespace quorvel
