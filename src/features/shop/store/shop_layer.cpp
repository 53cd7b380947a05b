/*
 * Draws the store and turns a press on a product into an event. The page base filters the chosen
 * tab's products into shown_ and builds a scrolling grid whose rows read shown_ by index, so list
 * and grid have to be replaced together. The landscape and portrait pages supply the background,
 * the tabs, their marking and the grid's measures, and the portrait one adds adverts. Tabs must
 * exist before one is selected, because selecting also marks them.
 */
#include "features/shop/store/shop_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/hall.h"
#include "app/events/shop.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "engine/base/clock.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/action.h"
#include "engine/scene/shapes.h"
#include "engine/text/digit_strip.h"
#include "features/shop/store/shop_dialog.h"
#include "model/remote_model.h"
#include "model/shop_model.h"
#include "model/task_model.h"
#include "net/web/web_view.h"
#include "widgets/click.h"

namespace quorvel {

namespace {

constexpr Colour kNameColour{110, 55, 9};
constexpr Colour kPriceColour{197, 82, 46};
constexpr Size kCell{220, 248};
// Limits a press in two directions: up or down it ends the press during the move, sideways it is
// checked at release.
constexpr float kDragLimit = 80;
constexpr float kClickPause = 0.5f;
constexpr int kExchangeTag = 51, kFirstChargeTag = 47, kMonthCardTag = 57, kDescriptionTag = 1;
// A tab's number is its index here, in kTabClicks and in tabs_, so the three have to keep the same
// order.
constexpr const char* kTabNames[] = {"游戏豆", "Kestu币", "道 具"};
constexpr const char* kTabClicks[] = {"商城界面-点击游戏豆", "商城界面-点击Kestu币", "商城界面-点击道具"};
constexpr const char* kUnselectedTab = "button/btn_store_unselect.png";
constexpr const char* kSelectedTab = "button/btn_store_select.png";
constexpr const char* kTabFont = "fonts/fnt_lmv_11.fnt";
constexpr const char* kSelectedFont = "fonts/fnt_lmv_10.fnt";

struct IconRow {
  const char* productId;
  const char* icon;
};
constexpr IconRow kIcons[] = {
    {"lumvarhd_coin6", "icon/icon_kestubi1.png"},   {"lumvarhd_coin12", "icon/icon_kestubi2.png"},
    {"lumvarhd_coin30", "icon/icon_kestubi3.png"},  {"lumvarhd_coin60", "icon/icon_kestubi4.png"},
    {"lumvarhd_coin128", "icon/icon_kestubi5.png"}, {"lumvarhd_coin288", "icon/icon_kestubi7.png"},
    {"lumvarhd_dou1", "icon/icon_one_pay.png"},     {"lumvarhd_dou6", "icon/icon_doudou1.png"},
    {"lumvarhd_dou12", "icon/icon_doudou2.png"},    {"lumvarhd_dou30", "icon/icon_doudou3.png"},
    {"lumvarhd_dou60", "icon/icon_doudou4.png"},    {"lumvarhd_dou128", "icon/icon_doudou5.png"},
    {"lumvarhd_dou258", "icon/icon_doudou6.png"},   {"lumvarhd_dou328", "icon/icon_doudou7.png"},
};

LMVShopModel& shopModel() { return getModel<LMVShopModel>(); }

// A file of the icon folder, and nothing that reaches out of it.
bool isPlainFileName(const std::string& name) {
  // The name becomes part of a path. No slash passes, and refusing a leading dot keeps ".." out:
  // "coin_1.png" is accepted, "a/b.png" is not. Taking the characters as unsigned keeps
  // std::isalnum defined for bytes above 127.
  if (name.empty() || name.front() == '.') return false;
  return std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

// The point is converted into the node's own coordinates, so the test holds wherever scrolling has
// moved the node.
bool isOver(const Node& node, Point world) { return Rect({}, node.size()).contains(node.toLocal(world)); }

}  // namespace

namespace shop {

std::string iconOf(const ProductPaymentInfo& product, int tab) {
  if (tab == kShopProps) return fmt::format("icon/prop_{}.png", product.icon);
  if (isPlainFileName(product.icon)) return "icon/" + product.icon;
  // Reached when the server's name is empty or not plain. An id must match a row exactly; one
  // without a row, such as "lumvarhd_dou45", falls through to the general beans picture because it
  // contains "dou", and other ids get a coin picture.
  const auto* row =
      std::ranges::find_if(kIcons, [&](const IconRow& each) { return product.productId == each.productId; });
  if (row != std::end(kIcons)) return row->icon;
  return product.productId.find("dou") != std::string::npos ? "icon/icon_doudou1.png" : "icon/icon_kestubi4.png";
}

std::vector<ProductPaymentInfo> shownProducts(int tab) {
  // The filter works on a vector of its own, so products hidden now are still in the model when
  // the tab is chosen again under other settings.
  std::vector<ProductPaymentInfo> shown = shopModel().getProductInfoVec(tab);
  if (tab == kShopProps) {
    std::erase_if(shown, [](const ProductPaymentInfo& pack) {
      const bool ticket = pack.buyPropId == kPropSilverTicket || pack.buyPropId == kPropGoldTicket;
      return (ticket && !profile::isBetEnabled()) || (pack.buyPropId == kPropMonthCard && !profile::isVIPEnabled());
    });
  } else {
    // Beans and coins are also checked for being on sale, so a limited offer that has run out is
    // missing the next time the tab is built.
    std::erase_if(shown,
                  [](const ProductPaymentInfo& product) { return product.goodsType == 2 || !isOnSale(product); });
  }
  return shown;
}

std::string timeLeft(std::int64_t seconds) {
  // Zero and negative times both show as zeros. Otherwise 3725 seconds give 01:02:05; hours are
  // not wrapped into days, so 90000 seconds give 25:00:00.
  if (seconds < 1) return "00:00:00";
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace shop

// ---- The cell ----

std::shared_ptr<LMVShopItem> LMVShopItem::create(int buyPropId, const ProductPaymentInfo& product, int tab) {
  auto item = std::make_shared<LMVShopItem>();
  // The size comes before the contents, because build() places the background by centre().
  item->setSize(kCell);
  item->updataView(buyPropId, product, tab);
  return item;
}

void LMVShopItem::updataView(int buyPropId, const ProductPaymentInfo& product, int tab) {
  buyPropId_ = buyPropId;
  product_ = product;
  tab_ = tab;
  removeAllChildren();
  setGrey(false);  // a cell that showed a pack whose hour is over shows another
  build();
}

void LMVShopItem::build() {
  const float width = kCell.width;
  const bool props = tab_ == kShopProps;
  background_ = add(sprite("bg/bg_shop_item.png"), {.at = centre()});
  add(sprite("bg/bg_shop_item_bottom.png"), {.at = {width / 2, 110}});
  add(sprite(shop::iconOf(product_, tab_)), {.at = {width / 2, 165}});
  add(label(shop::isLimitedOffer(product_) ? "限时礼包" : product_.name, 24, kNameColour), {.at = {width / 2, 65}});
  // Props cost coins and the other tabs cost yuan. A props price therefore moves 20 to the right,
  // from 110 to 130, to leave room for the coin picture at 81.
  const std::string price = props ? std::to_string(product_.cost) : fmt::format("￥{}", product_.cost);
  add(label(price, 26, kPriceColour), {.at = {width / 2 + (props ? 20.f : 0.f), 24}});
  if (props) add(sprite("icon/icon_coin_small.png"), {.at = {81, 24}});

  // Indexed by the product's label. Entry 0 is a filler that the range check below keeps from
  // being used, and the same check leaves a product with a label outside 1 to 3 without a marker.
  const char* markers[] = {"", shop::isLimitedOffer(product_) ? "bg/bg_shop_one_pay.png" : "bg/bg_shop_tip1.png",
                           "bg/bg_shop_tip2.png", "bg/bg_shop_tip3.png"};
  if (product_.label >= 1 && product_.label <= 3) {
    add(sprite(markers[product_.label]), {.at = {26, kCell.height + 2}, .anchor = anchor::kTop});
  }

  // Tips take one of three forms: a red tag on a limited offer, a slanting ribbon on other beans
  // and coins, or a button on props that opens a bubble. Empty tips draw none of them.
  const bool redTag = !props && shop::isLimitedOffer(product_) && !product_.tips.empty();
  if (!props && shop::isLimitedOffer(product_)) {
    // The label's existence is what makes onEnter() start the tick. Filling it right away avoids
    // an empty countdown until the first tick.
    countdown_ = add(label("", 20, kNameColour), {.at = {width / 2, 104}});
    updateCountdown();
  }
  if (redTag) {
    const auto text = label(product_.tips, 22);
    const NodePtr tag =
        add(util::GetScale9Sprite("bg/bg_shop_red.png", {text->width() + 15, 34}, {10, 0, 1, 34}), {.at = {136, 238}});
    tag->add(text, {.at = tag->centre()});
    tag->add(sprite("bg/bg_shop_red_triangle.png"), {.at = {tag->width() / 2, 0}, .anchor = anchor::kTop});
  }
  if (!props && !redTag && !product_.tips.empty()) {
    const NodePtr ribbon = add(sprite("bg/bg_tipsback3.png"), {.at = {width + 10, 135}, .anchor = anchor::kTopRight});
    const auto text = ribbon->add(label(product_.tips, 20), {.at = {18, 25}, .anchor = anchor::kLeft});
    text->setRotation(-6.5f);
  }
  if (props && !product_.tips.empty()) {
    add(button(
            "button/btn_shopdesc.png",
            [this] {
              // Cells on the page listen for this event, this one included, so it has to go out
              // before showTips() sets tips_. In the other order the cell would close the bubble
              // it had just opened.
              dispatchEvent(NTF_SHOP_HIDETIPS);
              showTips();
            },
            20),
        {.at = {179, 208}, .tag = kDescriptionTag});
  }
}

// The bubble starts at scale 0 and grows from an anchor near its top right, which sits just below
// the description button. Its frame is sized from the text, with 40 to spare in width and 30 in
// height.
void LMVShopItem::showTips() {
  const auto text = label(product_.tips, 23, kDialogBrown);
  tips_ = add(util::GetScale9Sprite("bg/bg_tipsback1.png", {text->width() + 40, text->height() + 30}),
              {.at = {179, 190}, .anchor = {0.8f, 1}, .scale = 0, .z = 5});
  tips_->add(text, {.at = tips_->centre()});
  tips_->add(sprite("bg/bg_tipsback2.png"),
             {.at = {tips_->width() * 4.9f / 6, tips_->height()}, .anchor = anchor::kBottom});
  tips_->run(scaleTo(0.3f, 1));
}

void LMVShopItem::hideTips() {
  if (!tips_) return;
  // The bubble removes itself once it has shrunk, but tips_ is cleared at once. A second call
  // during the animation then does nothing, and showTips() can already store a new bubble.
  tips_->run(sequence(scaleTo(0.3f, 0), removeSelf()));
  tips_.reset();
}

// Only the background shrinks. The cell keeps its size, so the area tested for touches does not
// change during a press.
void LMVShopItem::setPressed(bool pressed) { background_->setScale(pressed ? 0.9f : 1); }

void LMVShopItem::onEnter() {
  Listening<Node>::onEnter();
  addEventListener(NTF_SHOP_HIDETIPS, [this] { hideTips(); });
  if (countdown_) tick(&LMVShopItem::updateCountdown, 1);
}

void LMVShopItem::onExit() {
  unTickAll();
  Listening<Node>::onExit();
}

void LMVShopItem::updateCountdown() {
  // Despite its name, getLeftTime() is used as the moment the offer ends, in wall-clock seconds:
  // an end at 1000 with the clock at 940 leaves 60 and shows 00:01:00. While at least one second
  // is left, the tick goes on.
  const std::int64_t left = shopModel().getLeftTime() - theClock().wallSeconds();
  countdown_->setText(shop::timeLeft(left));
  if (left >= 1) return;
  unTick(&LMVShopItem::updateCountdown);
  setGrey(true);  // its hour is over while the shop is open: no longer sold
}

// ---- The page ----

void ShopPage::initView() {
  PlatformFunction::doReportPageEvent("进入商城界面");
  onBackKey(*this, [] { dispatchEvent(EVT_SCENE_CHANGE, SCENE::kHall); });
  initBackground();
  initTabs();
  // Opens the tab remembered in the model; a value that is neither coins nor props leads to beans.
  const int tab = shopModel().getShopType();
  selectTab(tab == kShopCoins || tab == kShopProps ? tab : kShopBeans);
}

void ShopPage::onExit() {
  X5WebViewUtil::getInstance()->closeCoinShop();
  Listening<LMVSceneLayer>::onExit();
}

void ShopPage::selectTab(int tab) {
  // Choosing the current tab again changes nothing, so the grid is not rebuilt and keeps its
  // scroll position.
  if (tab == tab_) return;
  // tab_ is -1 until initView() makes the first choice, so opening the page is not reported as a
  // click on a tab.
  if (tab_ != -1) reportClick(kTabClicks[tab]);
  tab_ = tab;
  markTab(tab);
  // Must precede buildGrid(), which counts its rows from shown_.
  shown_ = shop::shownProducts(tab);
  buildGrid();
}

void ShopPage::buildGrid() {
  if (view_) view_->removeFromParent();
  const Grid at = grid();
  // Rounds up so that a part-filled last row counts: 9 products in 4 columns give (9 + 3) / 4 = 3
  // rows, and no products give 0.
  const int rows = (static_cast<int>(shown_.size()) + at.columns - 1) / at.columns;
  // The callbacks outlive this function, so they hold copies of the measures and the row count.
  // The products themselves are read from shown_ when a row is filled.
  view_ = add(TableView::create(at.size, {.count = [rows] { return rows; },
                                          .cellSize =
                                              [at](int) {
                                                return Size{at.size.width, at.rowHeight};
                                              },
                                          .fill = [this](Node& cell, int row) { fillRow(cell, row); }}),
              {.at = at.at, .anchor = anchor::kTop});
}

// A row's cells are made when it comes into view.
void ShopPage::fillRow(Node& cell, int row) {
  const Grid at = grid();
  // The row's node may still hold cells from an earlier filling, which would lie under the new
  // ones.
  cell.removeAllChildren();
  const auto first = static_cast<std::size_t>(row * at.columns);
  // Stops at the end of the list: with 9 products in 4 columns, row 2 starts at index 8 and gets
  // one cell.
  for (std::size_t k = first; k < std::min(first + at.columns, shown_.size()); ++k) {
    const auto item = LMVShopItem::create(shown_[k].buyPropId, shown_[k], tab_);
    // firstRow is measured down from the row's top while y runs up from its bottom, hence the
    // subtraction.
    cell.add(item, {.at = {at.firstX + at.pitch * static_cast<float>(k - first), at.rowHeight - at.firstRow},
                    .anchor = anchor::kCentre});
    listenToPresses(*item, k);
  }
}

void ShopPage::listenToPresses(LMVShopItem& item, std::size_t k) {
  LMVShopItem* cell = &item;
  // One flag shared by the four handlers: each lambda copies the pointer, not the value, so a
  // press dropped during a move is also dropped for the release.
  auto pressed = std::make_shared<bool>(false);
  // A touch must lie over both the view and the cell, because a row scrolled partly out of view
  // still extends past the view's edge. Once accepted, the press can be lost by dragging but not
  // regained before the next touch.
  item.listenToTouches({
      .began =
          [this, cell, pressed](const Touch& touch) {
            *pressed = isOver(*view_, touch.position) && isOver(*cell, touch.position);
            if (*pressed) cell->setPressed(true);
            return *pressed;
          },
      .moved =
          [cell, pressed](const Touch& touch) {
            // A vertical travel of 80 or more counts as scrolling. Moving the finger back
            // afterwards does not restore the press.
            if (*pressed && std::abs(touch.travel().y) >= kDragLimit) {
              *pressed = false;
              cell->setPressed(false);
            }
          },
      .ended =
          [this, cell, pressed, k](const Touch& touch) {
            // Open bubbles close whenever an accepted touch ends, whether or not it turns out to
            // be a click.
            for (const auto& each : view_->childrenInView<LMVShopItem>()) each->hideTips();
            cell->setPressed(false);
            // Worked out before the flag is reset. The finger must still be over the cell and have
            // travelled less than 80 sideways, and the pause after the last click must be over.
            const bool clicked =
                *pressed && isOver(*cell, touch.position) && std::abs(touch.travel().x) < kDragLimit && clicksAllowed_;
            *pressed = false;
            if (clicked) click(k);
          },
      .cancelled =
          [cell, pressed](const Touch&) {
            *pressed = false;
            cell->setPressed(false);
          },
  });
}

void ShopPage::click(std::size_t index) {
  // Asked again here because the offer may have ended since the list was built. Returning before
  // the lock means a refused press does not start the pause.
  if (!shop::isOnSale(shown_.at(index))) return;
  // For half a second further clicks on products are ignored, so a quick double press sends one
  // event.
  clicksAllowed_ = false;
  after("clicks", kClickPause, [this] { clicksAllowed_ = true; });
  playClickSound();
  const std::string& productId = shown_.at(index).productId;
  // Props are bought with coins or by way of a coin pack, so they take their own event. Beans and
  // coins go to LMVShopMediator::startPurchase().
  if (tab_ == kShopProps) return dispatchEvent(EVT_WANTBUYPROP, productId);
  dispatchEvent(NTF_SHOP_MOREPAYMENT, {.productId = productId, .place = "ShopPanel"});
}

// ---- Landscape ----

void LMVShopLayer::initBackground() {
  const float right = width();
  add(util::GetScale9Sprite("bg/bg_store.jpg", size(), {}), {.anchor = anchor::kBottomLeft});
  add(sprite("bg/bg_month.png"), {.at = {right, 530}, .anchor = anchor::kRight});
  // The clouds drift behind the frame, out of its corners: laid over it they hid its rim and the paper's edge.
  add(sprite("bg/bg_shop_left_cloud.png"), {.at = {0, 60}, .anchor = anchor::kBottomLeft});
  add(sprite("bg/bg_shop_right_cloud.png"), {.at = {right, 0}, .anchor = anchor::kBottomRight});
  add(sprite("bg/bg_shop_bottom.png"), {.at = {right / 2, 318}});
  add(sprite("bg/bg_shop_roller.png"), {.at = {31, 330}});
  add(sprite("bg/bg_shop_roller.png"), {.at = {right - 31, 330}});
  add(sprite("bg/bg_shop_cat.png"), {.at = {190, 0}, .anchor = anchor::kBottom});
  add(sprite("bg/bg_shop_flower.png"), {.at = {right - 16, 588}, .anchor = anchor::kTopRight});
  add(util::GetScale9Sprite("bg/bg_shop_right_bottom.png", {934, 531}, {35, 35, 2, 2}), {.at = {748, 318}});
  addHornBar();
}

void LMVShopLayer::addHornBar() {
  const NodePtr bar = add(util::GetScale9Sprite("bg/bg_horn.png", {600, 40}), {.at = {width() / 2, height() - 30}});
  const auto clip = bar->add(Clip::create(Rect({}, bar->size())), {.anchor = anchor::kBottomLeft});
  const auto text =
      clip->add(label("为保证流畅游戏体验，享受健康游戏生活，请您尽快前往Tarvek用户中心完成实名认证。", 26),
                {.at = {600, 20}, .anchor = anchor::kLeft});
  // One round takes 30 seconds: the bar appears, waits 2, the text crosses in 15 until its right
  // end reaches the bar's left edge, then the bar stays hidden for 13. The text is put back at 600
  // before the next round, and the clip hides what lies outside the bar.
  text->run(forever(sequence({onNode(bar, show()), delay(2), moveTo(15, {-text->width(), 20}), place({600, 20}),
                              onNode(bar, hide()), delay(13)})));
}

void LMVShopLayer::initTabs() {
  for (int tab = 0; tab < 3; ++tab) {
    tabs_.push_back(add(LMVLabelButton::createButtonMenuItemByFnt({kUnselectedTab, kTabFont}, kTabNames[tab],
                                                                  [this, tab] { selectTab(tab); }),
                        {.at = {160 - 89, 508 - 95.f * tab}, .anchor = anchor::kLeft, .tag = 10 + tab}));
  }
  // The click is reported before the connection is checked, so attempts made offline are counted
  // too.
  add(button("button/btn_exchange.png",
             [] {
               reportClick("商城界面-点击兑换");
               if (getModel<LMVRemoteModel>().checkOnline()) dispatchEvent(NTF_OPEN_EXCHANGEPANEL);
             }),
      {.at = {160, 223}, .tag = kExchangeTag});
}

// Goes through the three tabs rather than the new one alone, so the previous choice gets its plain
// look back without being remembered.
void LMVShopLayer::markTab(int tab) {
  for (int each = 0; each < 3; ++each) {
    const bool selected = each == tab;
    const NodePtr look = util::GetSpriteFromFile(selected ? kSelectedTab : kUnselectedTab);
    look->add(styledLabel(selected ? kSelectedFont : kTabFont, kTabNames[each]), {.at = look->centre()});
    tabs_[each]->setLooks({.normal = look});
  }
}

// Four cells of 220 with five equal gaps.
ShopPage::Grid LMVShopLayer::grid() const {
  // The gap is 54 / 5 = 10.8, so the cells' middles lie at 120.8, 351.6, 582.4 and 813.2, and the
  // last cell ends 10.8 before the edge. A row of 265 leaves 8.5 above and below a cell of 248,
  // and the view shows two rows.
  constexpr float kGap = (934.f - 880) / 5;
  return {{934, 530}, {748, 318 + 265}, 4, 110 + kGap, 220 + kGap, 265, 8.5f + 124};
}

// ---- Portrait ----

void LMVShopLayerVertical::initBackground() {
  add(sprite("vertical/bg/bg_subpage_vertical.jpg"), {.at = centre()});
  updateAdvertisements();
  addEventListener(NTF_UPDATE_SHOP_AD, [this] { updateAdvertisements(); });
}

void LMVShopLayerVertical::initTabs() {
  const NodePtr bar =
      add(util::GetScale9Sprite("vertical/bg/bg_subpage_bottom_vertical.png", {694, 110}), {.at = {width() / 2, 1096}});
  // The marker lies under the chosen tab's caption, at the captions' height.
  marker_ = bar->add(sprite("vertical/bg/bg_btn_select_vertical.png"), {.at = {0, bar->height() - 36}});
  marker_->add(sprite("vertical/bg/bg_btn_select_angle_vertical.png"),
               {.at = {marker_->width() / 2, 0}, .anchor = anchor::kTop});
  for (int tab = 0; tab < 3; ++tab) {
    const auto look = Node::create({224, 84});
    look->add(styledLabel(kTabFont, kTabNames[tab]), {.at = look->centre(), .name = "caption"});
    tabs_.push_back(bar->add(button(look, [this, tab] { selectTab(tab); }),
                             {.at = {bar->width() / 2 + 232.f * (tab - 1), bar->height() - 36}, .tag = 10 + tab}));
  }
  add(button("button/btn_exchange.png",
             [] {
               reportClick("商城界面-点击兑换");
               if (getModel<LMVRemoteModel>().checkOnline()) dispatchEvent(NTF_OPEN_EXCHANGEPANEL);
             }),
      {.at = {616, 156}, .tag = kExchangeTag});
}

void LMVShopLayerVertical::markTab(int tab) {
  marker_->setPosition({tabs_[tab]->position().x, marker_->position().y});
  for (int each = 0; each < 3; ++each) {
    auto& look = *std::static_pointer_cast<Button>(tabs_[each])->looks().normal;
    // The caption's font depends on the choice, so the label is replaced. The new one must carry
    // the same name, or the next call would not find it and would lay another on top.
    if (const auto caption = look.childByName<Label>("caption")) caption->removeFromParent();
    look.add(styledLabel(each == tab ? kSelectedFont : kTabFont, kTabNames[each]),
             {.at = look.centre(), .name = "caption"});
  }
}

ShopPage::Grid LMVShopLayerVertical::grid() const {
  // The middles fall at 114, 338 and 562, the second being the middle of the 676 wide view. A
  // pitch of 224 leaves 4 between cells of 220.
  return {{676, 804}, {360, 1010}, 3, 676.f / 2 - 224, 224, 260, 130};
}

void LMVShopLayerVertical::updateAdvertisements() {
  // Both adverts are made anew on each update, since the price is drawn into one of them. On the
  // first call there is nothing to remove.
  if (firstCharge_) firstCharge_->removeFromParent();
  if (monthCard_) monthCard_->removeFromParent();
  const auto& tasks = getModel<LMVTaskModel>();
  // The pack is priced in coins, a hundred to the yuan.
  const int price = shopModel().getProductPayment(config::getProductId(kPropMonthCard)).cost / 100;
  // Whole yuan only: 3000 coins give 30, while fewer than 100 give 0 and keep the advert hidden.
  const bool month =
      profile::isVIPEnabled() && !shopModel().getMonthCardInfo().active && !tasks.showFirstDialogs() && price >= 1;
  const auto advert = [this](const char* words, auto click) {
    const NodePtr look = util::GetSpriteFromFile("bg/bg_ad_bottom.png");
    look->add(sprite(words), {.at = look->centre()});
    return add(button(look, click), {.at = {260, 156}});
  };
  firstCharge_ = advert("txt/txt_fristpayreward.png", [] {
    reportClick("商城界面-点击首充");
    dispatchEvent(NTF_MENU_CLICK, MENU::kFirstCharge);
  });
  // Both adverts stand in the same spot, so the month card takes precedence and at most one of
  // them is visible.
  firstCharge_->setVisible(tasks.hasFirstCharge() && !month);
  monthCard_ = advert("txt/txt_ad.png", [] { dispatchEvent(EVT_QUERY_MONTHCARD_INFO, 1); });
  monthCard_->add(DigitStrip::create(std::to_string(price), "num/num_shop.png", {25, 36}, '0'),
                  {.at = {389, monthCard_->height() / 2}, .anchor = anchor::kCentre});
  monthCard_->setVisible(month);
}

}  // namespace quorvel
