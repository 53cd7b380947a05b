/*
 * Puts two purchase dialogs on screen for players short of beans, and holds the helpers they share
 * for wording rewards, sizing the shortfall and picking a limited offer. Both dialogs follow one
 * path: initContent builds what needs no product list and dispatches NTF_GET_SHOP_INFO, and
 * onEnter registers handlers that fill in amounts from the shop model. Buying dispatches
 * NTF_SHOP_MOREPAYMENT, and onExit tells the table what comes next. The bankruptcy dialog has a
 * second mode, chosen by bloodFlow_, which adds a countdown, reports the player's choice to the
 * game service and stays open after a purchase is started.
 */
#include "features/shop/offers/bankruptcy_dialogs.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/ready_button.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "app/util/props.h"
#include "engine/base/clock.h"
#include "engine/text/digit_strip.h"
#include "model/game_model.h"
#include "model/remote_model.h"
#include "model/shop_model.h"
#include "model/task_model.h"
#include "model/user_model.h"
#include "net/game/game_service.h"

namespace quorvel {
namespace {

using shop::kOfferCost;
using shop::kOfferTileBeans;
// Side of the square holder of an award tile. LMVAwardItem::create places its children by fixed
// coordinates within 200, and the row in updateContent is spaced by it, so a new value means
// changing those too.
constexpr float kTile = 200;
// A tile's count is never wider than this: the first-charge row sets three tiles across a plate of 585, and a wider
// count ("60000游戏豆") would reach past the plate's edge.
constexpr float kCountWidth = 150;
// The plate under the tiles, lying down and upright, how far its middle lies left of the dialog's; a row of tiles keeps
// this far inside it.
constexpr float kPlateWidth = 585, kUprightPlateWidth = 555, kPlateShift = -4, kRowInset = 16;
constexpr Colour kAmountColour{188, 89, 30};
constexpr Colour kPriceColour{216, 21, 12};

LMVShopModel& shopModel() { return getModel<LMVShopModel>(); }
std::vector<ProductPaymentInfo> beanProducts() { return shopModel().getProductInfoVec(kShopBeans); }

// An empty result means that no product was found; LMVBankRupDialog::buy tests for it.
std::string lastBeanProductOf(int cost) { return shop::lastBeanProductOf(beanProducts(), cost); }

using shop::replaceFirst;

// While a hand is being played the ready button must stay away, so the game status is read at the
// moment of the call.
void showReadyUnlessPlaying() {
  if (getModel<LMVRemoteModel>().getGameStatus() != GameStatus::kPlaying)
    dispatchEvent(NTF_SHOW_START, kShowReadyButton);
}

// Labels placed one after the other from `x`, their middles at height `y`; returns where the last one ends.
float putInLine(Node& parent, const std::vector<NodePtr>& pieces, float x, float y) {
  // The pieces' own widths set the advance, without gaps. widthOf adds up the same widths, so a
  // caller can work out a centred start before placing anything.
  for (const NodePtr& piece : pieces) {
    parent.add(piece, {.at = {x, y}, .anchor = anchor::kLeft});
    x += piece->width();
  }
  return x;
}

float widthOf(const std::vector<NodePtr>& pieces) {
  float width = 0;
  for (const NodePtr& piece : pieces) width += piece->width();
  return width;
}

// The foot of an offer's frame has no room below its buy button, which stands in the middle at the height: a note
// stands in two lines to its right, in the middle of the room between the button and the panel's inner border.
void addFootNote(Node& container, std::string_view text, float width, float height) {
  // In a container 676 wide the button ends at 338 + 120 = 458 and the inner border is at 652, so
  // the note is centred on 555. The width passed in must fit that gap of 194.
  constexpr float kButtonHalf = 120, kPanelInset = 24;
  const float room = container.width() / 2 + kButtonHalf;
  container.add(paragraph(text, 26, width, 0, kDialogOrange),
                {.at = Point{(room + container.width() - kPanelInset) / 2, height}, .anchor = anchor::kCentre});
}

}  // namespace

namespace shop {

// Beans read count first and with the shortened name, as in "60000豆"; other props read name,
// count, unit.
std::string awardText(const KKAWARDPROPINFO& award) {
  const std::string name = config::getPropName(award.propId);
  if (award.propId == kPropBean) return fmt::format("{}{}", award.count, replaceFirst(name, "游戏豆", "豆"));
  return fmt::format("{}{}{}", name, award.count, config::getPropUnit(award.propId));
}

// The distance between the two amounts, whichever is larger, so the result is not negative. A gap
// too large for the signed type is cut to its maximum: INT64_MAX against -1 is 2^63 apart and
// gives 2^63 - 1.
std::int64_t shortfall(std::int64_t shouldWin, std::int64_t actualWin) {
  // Subtracting as unsigned avoids signed overflow. A negative amount wraps on conversion, but the
  // difference modulo 2^64 is still the true gap: 5 and -3 give 8.
  const auto high = static_cast<std::uint64_t>(std::max(shouldWin, actualWin));
  const auto low = static_cast<std::uint64_t>(std::min(shouldWin, actualWin));
  const std::uint64_t gap = high - low;
  constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  return static_cast<std::int64_t>(std::min(gap, kMost));
}

// With thresholds 1000, 5000 and 20000 and a shortfall of 7000, index 0 is taken first, 5000
// replaces it, and 20000 is passed over as too high: the result is 1. With a shortfall of 500,
// index 0 stays.
std::optional<std::size_t> limitedOfferFor(const std::vector<KKLIMITINFO>& offers, std::int64_t shortfall) {
  std::optional<std::size_t> taken;
  for (std::size_t i = 0; i < offers.size(); ++i) {
    if (offers[i].chips.empty()) continue;
    const std::int64_t threshold = offers[i].chips.front();
    // The first offer that has a threshold is taken without comparing it with the shortfall; it is
    // what remains when no later one qualifies.
    if (!taken) {
      taken = i;
      continue;
    }
    // The strict comparison with the offer already taken keeps the earlier of two with equal
    // thresholds.
    if (threshold <= shortfall && threshold > offers[*taken].chips.front()) taken = i;
  }
  return taken;
}

}  // namespace shop

// The label starts empty, and its text goes in through uptateDes, so the first count is fitted to
// its width just like later ones.
std::shared_ptr<LMVAwardItem> LMVAwardItem::create(const KKAWARDPROPINFO& award, bool gift) {
  auto item = std::make_shared<LMVAwardItem>();
  item->setSize({kTile, kTile});
  item->setAnchor(anchor::kCentre);
  const std::string icon = award.propId == kPropBean ? "icon/icon_doudou1.png" : config::getPropIcon(award.propId);
  item->add(util::GetSpriteFromFile(icon), {.at = {100, 100}});
  item->count_ = item->add(styledLabel("fonts/fnt_lmv_19.fnt", ""), {.at = {100, 25}});
  item->uptateDes(shop::awardText(award));
  if (gift) item->add(util::GetSpriteFromFile("icon/icon_first_send.png"), {.at = {169, 159}});
  return item;
}

void LMVAwardItem::uptateDes(std::string_view text) {
  count_->setText(text);
  // The scale is set in both cases, so a short count that follows a long one returns to full size.
  // A label 200 wide gets 150 / 200 = 0.75.
  count_->setScale(count_->width() > kCountWidth ? kCountWidth / count_->width() : 1.f);
}

// ---- The bankruptcy offer ----

std::shared_ptr<LMVBankRupDialog> LMVBankRupDialog::create(bool bloodFlow) {
  return makeView<LMVBankRupDialog>(bloodFlow);
}

void LMVBankRupDialog::initSize() {
  // The title text is not drawn; initContent puts a picture of the heading at the top instead.
  style_ = {.size = {oriented(676.f, 640.f), 470},
            .frame = DialogFrame::kLeaf,
            .title = "购买游戏豆",
            .name = kName,
            .showTitle = false};
}

void LMVBankRupDialog::initContent() {
  // In blood-flow mode the plate sits 23 lower (134 against 157), and rowY() lowers the tiles by
  // the same 23 (247 against 270), which leaves height for the countdown. Change both together.
  container_->add(util::GetScale9Sprite("bg/bg_dialog_bottom.png", {oriented(kPlateWidth, kUprightPlateWidth), 235},
                                        {24.5f, 24.5f, 3, 3}),
                  {.at = midX(bloodFlow_ ? 134.f : 157.f, kPlateShift), .anchor = anchor::kBottom});
  if (!isPortraitLayout()) {
    // Lying down, the figure hangs off the dialog's left edge, so the container moves 55 right of
    // the stage's middle to balance it.
    container_->add(util::GetSpriteFromFile("bg/bg_women.png"), {.at = {0, 252}, .anchor = anchor::kRight});
    container_->setX(stage().size().width / 2 + 55);
  }
  container_->add(util::GetSpriteFromFile("txt/txt_nodou.png"), {.at = midX(dialogHeight() - 5)});
  if (bloodFlow_) addXueLiuCountDown();
  // Shows a fixed count until updateDes has a product list. The tile has to exist before that
  // handler runs, since it uses beanTile_ without a null check.
  beanTile_ =
      container_->add(LMVAwardItem::create({.propId = kPropBean, .count = kOfferTileBeans}), {.at = midX(rowY())});
  container_->add(button(kYellowButton, "6.00元", {"破产充值弹窗-点击购买", [this] { buy(); }}),
                  {.at = midX(85), .tag = 1});
  dispatchEvent(NTF_GET_SHOP_INFO, std::nullopt);
}

void LMVBankRupDialog::onEnter() {
  LMVBaseDialog::onEnter();
  addEventListener(NTF_UPDATA_DES, &LMVBankRupDialog::updateDes);
  addEventListener(NTF_UPADTA_BTN, &LMVBankRupDialog::updateContent);
  addEventListener(NTF_RECHARGE_SUCCESS, [this] { close(); });
  addEventListener(NTF_UPDATE_XUELIU_THINKTIME, &LMVBankRupDialog::onRefreshTime);
  // In blood-flow mode buy() leaves the dialog open, so this event and NTF_RECHARGE_SUCCESS are
  // what close it from outside.
  if (bloodFlow_) addEventListener(NTF_XUELIU_ALMS_GIVRUP, [this] { close(); });
}

void LMVBankRupDialog::updateDes() {
  const std::vector<ProductPaymentInfo> beans = beanProducts();
  // Without products the tile keeps the count it was built with.
  if (beans.empty()) return;
  beanTile_->uptateDes(shop::beanAmountText(beans, kOfferCost));
}

// While the first recharge is still to be made, the rewards that come with it stand beside the beans.
void LMVBankRupDialog::updateContent() {
  LMVTaskModel& tasks = getModel<LMVTaskModel>();
  // The flag is set past this test, so an event that comes while the task is not to be shown
  // leaves a later one free to build the row. Once built, the row is not built again.
  if (!tasks.showFirstDialogs() || firstChargeShown_) return;
  firstChargeShown_ = true;
  const AwardList rewards = tasks.getTaskData(kFirstChargeTask).props;
  // The lone tile gives way to a new one inside the row. beanTile_ must point at the new one, or
  // updateDes would write to a tile no longer on screen.
  beanTile_->removeFromParent();

  const bool portrait = isPortraitLayout();
  addFootNote(*container_, "赠品需到首充领取", 110, 85);
  // The row's origin is the centre of the bean tile; the x of everything in it is measured from
  // there.
  const NodePtr row = container_->add(Node::create(), {.at = {0, rowY()}});
  beanTile_ = row->add(LMVAwardItem::create({.propId = kPropBean, .count = kOfferTileBeans}), {.at = {0, 0}});
  const int n = static_cast<int>(rewards.size());
  if (portrait) {
    // Upright, plus signs and tiles alternate at equal steps. One reward puts the plus at 125 and
    // the gift at 250; two put gifts at 180 and 360. After the loop x - step is the centre of the
    // last gift, so half of it centres the row.
    const float step = n == 1 ? 125.f : 90.f;
    float x = step;
    for (const KKAWARDPROPINFO& reward : rewards) {
      row->add(util::GetSpriteFromFile("icon/icon_first_add.png"), {.at = {x, 0}});
      row->add(LMVAwardItem::create(reward, true), {.at = {x + step, 0}});
      x += n == 1 ? 250.f : 180.f;
    }
    row->setX(dialogWidth() / 2 - (x - step) / 2);
  } else {
    // Here x is the right edge of the last tile placed, 100 for the beans. Each plus overlaps the
    // tiles on both sides by 20, so neighbouring tile centres lie 160 plus the width of the plus
    // apart.
    float x = kTile / 2;
    for (const KKAWARDPROPINFO& reward : rewards) {
      const auto plus =
          row->add(util::GetSpriteFromFile("icon/icon_first_add.png"), {.at = {x - 20, 0}, .anchor = anchor::kLeft});
      x += plus->width() - 20;
      row->add(LMVAwardItem::create(reward, true), {.at = {kTile / 2 + x - 20, 0}});
      x += kTile - 20;
    }
    row->setX(dialogWidth() / 2 - (kTile / 2 + x - 40.f * n) / 2 + kTile / 4);
  }
  fitToPlate(*row);
  // The new bean tile starts again from the fixed count, so the shop info is requested once more,
  // after beanTile_ has been replaced.
  dispatchEvent(NTF_GET_SHOP_INFO, std::nullopt);
}

// Set out by its formula, the row fills its plate: the bean count or the last gift mark stood 3 units or less from its
// side. Such a row moves onto the plate's middle, its tiles closer together the least that keeps it kRowInset inside
// the plate; the tiles keep their size.
void LMVBankRupDialog::fitToPlate(Node& row) const {
  const std::vector<NodePtr>& parts = row.children();
  // The children come in the order bean tile, plus, gift, plus, gift. Fewer than three means no
  // gift, and then the last child would not be a gift tile.
  if (parts.size() < 3) return;
  const Node& lastTile = *parts.back();
  // How far the last tile's contents reach to the right of its centre. The gift mark sits near the
  // tile's corner, so the tile's own width would not tell.
  float markRight = 0;
  for (const NodePtr& part : lastTile.children()) markRight = std::max(markRight, part->boundingBox().right());
  markRight -= lastTile.width() / 2;
  const float plateWidth = oriented(kPlateWidth, kUprightPlateWidth), room = plateWidth - 2 * kRowInset;
  // On the left the bean count at its widest is the limit, 75 from the origin, not the tile's half
  // of 100.
  const float middle = dialogWidth() / 2 + kPlateShift, left = -kCountWidth / 2, last = lastTile.x();
  if (row.x() + left >= middle - room / 2 && row.x() + last + markRight <= middle + room / 2) return;
  // Solves last * squeeze + markRight - left = room. Upright, room is 555 - 32 = 523; with last at
  // 360 and markRight at, say, 90, it gives (523 - 75 - 90) / 360, about 0.994. The cap of 1 means
  // a row that is merely off centre is moved, not spread out.
  const float squeeze = std::min(1.f, (room + left - markRight) / last);
  // The bean tile stands at 0 and so stays put, while the others draw towards it in proportion.
  for (const NodePtr& part : parts) part->setX(part->x() * squeeze);
  // Centres the visible ends, not the tile centres, because the two sides reach out by different
  // amounts.
  row.setX(middle - (left + last * squeeze + markRight) / 2);
}

void LMVBankRupDialog::addXueLiuCountDown() {
  constexpr float kY = 396;
  // One half-picture is placed twice at the same point, the second time mirrored, to make the
  // whole backing.
  for (const float side : {1.f, -1.f}) {
    container_
        ->add(util::GetSpriteFromFile("bg/bg_bankrupt_countdown_bg.png"),
              {.at = midX(kY, -4), .anchor = anchor::kRight})
        ->setScaleX(side);
  }
  container_->add(util::GetSpriteFromFile("txt/txt_bankrupt_lefttime.png"),
                  {.at = midX(kY, -128), .anchor = anchor::kLeft});
  // The strip's cell for '/' shows a colon.
  countdown_ = container_->add(DigitStrip::create("", "num/num_bankrupt_countdown.png", {26, 35}, '/'),
                               {.at = midX(kY, -12), .anchor = anchor::kLeft});
  // Has to follow the creation of countdown_, because onRefreshTime returns at once without it.
  onRefreshTime();
}

void LMVBankRupDialog::onRefreshTime() {
  // The listener is registered in both modes, but the strip exists in blood-flow mode alone.
  if (!countdown_) return;
  // The deadline is kept as a wall-clock time and each tick works out what is left, so late or
  // uneven ticks do not add up to an error.
  deadline_ = theClock().wallSeconds() + getModel<LMVGameModel>().getXueLiuThinkTime();
  const auto showTimeLeft = [this](float) {
    // Held at zero once the deadline has passed; running out does not close the dialog here. 75
    // seconds left give "01/15".
    const std::int64_t left = std::max<std::int64_t>(0, deadline_ - theClock().wallSeconds());
    countdown_->setText(fmt::format("{:02}/{:02}", left / 60, left % 60));
  };
  // Draws the time at once instead of waiting for the timer.
  showTimeLeft(0);
  every("countdown", 0.2f, showTimeLeft);
}

void LMVBankRupDialog::buy() {
  const std::string productId = lastBeanProductOf(kOfferCost);
  // Has to be settled before close(), since onExit reads the flag to decide whether to dispatch
  // NTF_GAME_BANKRUPMONEY.
  if (!productId.empty()) notBought_ = false;
  dispatchEvent(NTF_SHOP_MOREPAYMENT, {.productId = productId, .place = kName});
  // In a blood-flow match the server is told of the choice and the dialog stays up, with its
  // countdown, until an event closes it.
  if (bloodFlow_) return app->gameService().SendGetBean(kBuyInstead);
  close();
}

void LMVBankRupDialog::onClose() {
  // Copied first, so that no member is read after the base class has handled the closing.
  const bool declines = bloodFlow_;
  LMVBaseDialog::onClose();
  if (declines) app->gameService().SendGetBean(kDeclineRelief);
}

void LMVBankRupDialog::onExit() {
  LMVBaseDialog::onExit();
  // Outside blood-flow mode, leaving without a purchase is announced here. In blood-flow mode the
  // server hears of it from onClose instead.
  if (notBought_ && !bloodFlow_) dispatchEvent(NTF_GAME_BANKRUPMONEY);
  showReadyUnlessPlaying();
}

// ---- The win-less offer ----

void LMVWinLessDialog::initSize() {
  style_ = {.size = {oriented(676.f, 640.f), 460},
            .frame = DialogFrame::kLeaf,
            .title = "你少赢豆啦",
            .name = kName,
            .showTitle = false};
}

void LMVWinLessDialog::initContent() {
  // Upright the band is 20 narrower, 570 instead of 590. updateContent works out the same width
  // again for the offer line, so keep the two in step.
  const float b = oriented(0.f, -20.f);
  const LMVShopModel& shop = shopModel();
  container_->add(util::GetSpriteFromFile("txt/txt_winless.png"), {.at = midX(dialogHeight() - 10)});

  // Upright the frame is narrower, and at 32 the first line ran to the panel's sides.
  const int size = oriented(32, 28);
  const std::vector<NodePtr> first{util::GetZyLabel(size, "由于你身上豆太少，这局仅赢得了", kDialogBrown),
                                   util::GetZyLabel(size, fmt::format("{}", shop.getActualWin()), kAmountColour)};
  // The first line is centred by its measured width; the second starts at the same left edge and
  // is not centred itself.
  const float left = dialogWidth() / 2 - widthOf(first) / 2;
  putInLine(*container_, first, left, 345);
  const std::int64_t missed = shop::shortfall(shop.getShouldWin(), shop.getActualWin());
  putInLine(*container_,
            {util::GetZyLabel(size, "豆，少赢了", kDialogBrown),
             util::GetZyLabel(size, fmt::format("{}", missed), kAmountColour),
             util::GetZyLabel(size, "豆，好可惜！", kDialogBrown)},
            left, 302);

  container_->add(util::GetScale9Sprite("bg/bg_winless_bottom.png", {590 + b, 82}, {47, 0, 2, 82}), {.at = midX(202)});
  addFootNote(*container_, "仅当前界面购买有效", 136, 95);
  // Builds the offer from what the model already holds. If the lists are still empty nothing is
  // added, and the NTF_UPDATA_DES handler gets another chance.
  updateContent();
  dispatchEvent(NTF_GET_SHOP_INFO, std::nullopt);
}

void LMVWinLessDialog::onEnter() {
  LMVBaseDialog::onEnter();
  addEventListener(NTF_UPDATA_DES, &LMVWinLessDialog::updateContent);
}

// A list that comes again replaces the line and the button it built before.
void LMVWinLessDialog::updateContent() {
  const LMVShopModel& shop = shopModel();
  const std::vector<ProductPaymentInfo> beans = beanProducts();
  const std::vector<KKLIMITINFO> offers = shop.getlimitInfoVec();
  if (beans.empty() || offers.empty()) return;
  // Uses the same shortfall that initContent shows, so the offer matches the number the player
  // reads.
  const auto chosen = shop::limitedOfferFor(offers, shop::shortfall(shop.getShouldWin(), shop.getActualWin()));
  if (!chosen) return;
  const KKLIMITINFO& offer = offers[*chosen];

  std::string amount;
  const auto product = std::ranges::find(beans, offer.productId, &ProductPaymentInfo::productId);
  if (product != beans.end()) {
    // Writes the amount out in digits: "6万" becomes "60000".
    amount = replaceFirst(product->name, "万", "0000");
    price_ = product->cost;
  }
  // Kept in members because buy() runs on a later tap, when the local copy of the offers is gone.
  giftId_ = offer.giftsId;
  gifts_ = offer.gifts;

  if (offerLine_) offerLine_->removeFromParent();
  if (buyButton_) buyButton_->removeFromParent();
  std::vector<NodePtr> pieces{util::GetZyLabel(32, "充", kDialogBrown),
                              util::GetZyLabel(38, fmt::format("{}元", price_), kPriceColour),
                              util::GetZyLabel(32, "获得", kDialogBrown), util::GetZyLabel(32, amount, kAmountColour)};
  // Runs parallel to pieces: whatever is added to one needs an entry in the other, as the loops
  // below index both together.
  std::vector<float> gapsBefore(pieces.size(), 0);
  if (!gifts_.empty()) {
    pieces.push_back(util::GetSpriteFromFile("icon/icon_winless_add.png"));
    gapsBefore.push_back(10);
    for (std::size_t i = 0; i < gifts_.size(); ++i) {
      // A plus follows each gift but the last, so three gifts read "A+", "B+", "C".
      const bool more = gifts_.size() >= 2 && i + 1 < gifts_.size();
      pieces.push_back(util::GetZyLabel(32, shop::awardText(gifts_[i]) + (more ? "+" : ""), kAmountColour));
      gapsBefore.push_back(i == 0 ? 15 : 0);
    }
  }
  float width = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) width += gapsBefore[i] + pieces[i]->width();
  // A long list of gifts is made smaller to stay on its band.
  const float room = 590 + oriented(0.f, -20.f) - 30;
  offerLine_ = container_->add(Node::create({width, 0}),
                               {.at = midX(202), .anchor = anchor::kCentre, .scale = std::min(1.f, room / width)});
  float x = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    x += gapsBefore[i];
    offerLine_->add(pieces[i], {.at = {x, 0}, .anchor = anchor::kLeft});
    x += pieces[i]->width();
  }
  buyButton_ = container_->add(button(kYellowButton, "立即购买", {"有限责任弹窗-点击购买", [this] { buy(); }}),
                               {.at = midX(95), .tag = 1});
}

void LMVWinLessDialog::buy() {
  // The product is looked up by the price on show, and the chosen offer travels along as gift id
  // and gift list.
  dispatchEvent(NTF_SHOP_MOREPAYMENT, {.productId = lastBeanProductOf(price_),
                                       .place = kName,
                                       .isGiftPay = true,
                                       .giftId = giftId_,
                                       .giftAward = gifts_});
  close();
}

void LMVWinLessDialog::onExit() {
  LMVBaseDialog::onExit();
  // The ready button is asked for without looking at the game status, unlike in the bankruptcy
  // dialog.
  dispatchEvent(NTF_SHOW_START, kShowReadyButton);
  dispatchEvent(EVT_CLEAR_BANKRUPTCY);
}

}  // namespace quorvel
