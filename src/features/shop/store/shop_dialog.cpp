/*
 * Shows one dialog in two modes, and holds the shop rules that both share. In the first mode the
 * player picks a way to pay for a product, and the choice goes out as an order event. In the
 * second the player sets a count of a props pack; each change prices it anew and shows either a
 * button that spends coins or one that buys a coin pack big enough to cover the price. The payment
 * itself is left to the controller that listens for these events. The last way confirmed is saved
 * under one key, which both modes read as their starting choice.
 */
#include "features/shop/store/shop_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/platform/platform_function.h"
#include "app/util/amount.h"
#include "app/util/number_text.h"
#include "app/util/pay_types.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "app/util/reader_writer.h"
#include "app/util/settings.h"
#include "engine/base/clock.h"
#include "model/shop_model.h"
#include "model/user_model.h"
#include "net/web/image_loader.h"

namespace quorvel {

namespace {

constexpr Colour kPriceRed{209, 80, 35};
constexpr Colour kContactColour{187, 90, 11};
constexpr Colour kModeration{176, 118, 78};
constexpr Size kPayFrame{148, 120};
constexpr Size kPayIcon{80, 80};
constexpr float kBarCell = 84, kBarHeight = 81;
constexpr float kRowMargin = 40;  // the least room right of the product line
// In the first mode the pay buttons carry their pay type as tag and sit in the same container as
// the confirm button.
constexpr int kPlusTag = 200, kMinusTag = 201, kMoreTypesTag = 100, kConfirmTag = 101;

// The two rows below fill these fields by position, so a new or moved field has to change both.
// rowRoom is 43 less than payWidth in each, which addProductLine's margins count on.
struct Layout {
  float payWidth;       // mode 0
  float rowRoom;        // what the product line spreads over
  float payPanelWidth;  // of the pay-type buttons
  float confirmY;
  float buyWidth;  // mode 1
  float descriptionWidth;
  // The centre of the link that opens the type bar, and of the bar itself while there is room for
  // it.
  float moreTypesX;
};
constexpr Layout kLandscape{708, 665, 620, 92, 668, 310, 536};
constexpr Layout kPortrait{618, 575, 520, 102, 618, 280, 496};
Layout layout() { return oriented(kLandscape, kPortrait); }

LMVShopModel& shopModel() { return getModel<LMVShopModel>(); }
std::int64_t myCoins() { return getModel<LMVUserModel>().getMyUserInfo().coins; }

// The picture is scaled to a square on the holder's shorter side. The way's settings need at least
// one picture, since the first is read directly.
NodePtr payTypeIcon(int payType, Size size) {
  const NodePtr holder = Node::create(size);
  holder->setAnchor(anchor::kCentre);
  const float side = std::min(size.width, size.height);
  ImageLoader::getInstance()->loadImage(holder, payconfig::getPayTypeByid(payType).pictureUrls[0],
                                        {.size = {side, side}});
  return holder;
}

// The chosen way's name on a tag hung on the buy button's corner. The way's button picture, shrunk to the holder,
// left its lettering too small to read.
NodePtr payTypeTag(int payType, Size holder) {
  constexpr float kPadding = 16, kHeight = 36;
  const auto name = label(payconfig::getPayTypeByid(payType).name, 20, kWhite);
  // The tag widens for a long name instead of shrinking the letters: in a holder 51 wide, a name
  // of 30 leaves the tag at 51, and one of 60 makes it 76.
  const NodePtr tag = util::GetScale9Sprite(
      "bg/bg_paytype_tag.png", {std::max(holder.width, name->width() + kPadding), kHeight}, {12, 12, 2, 2});
  tag->setAnchor(anchor::kCentre);
  tag->add(name, {.at = tag->centre()});
  return tag;
}

}  // namespace

namespace shop {

// Decides by cost alone, the limit included: 5 is a limited offer, 6 is not. Both the sale period
// and the choice of pay types hang on it.
bool isLimitedOffer(const ProductPaymentInfo& product) {
  constexpr int kLimitedCost = 5;
  return product.cost <= kLimitedCost;
}

bool isOnSale(const ProductPaymentInfo& product) {
  if (!isLimitedOffer(product)) return true;
  const auto& shop = getModel<LMVShopModel>();
  // getLeftTime is compared with the wall clock, so it has to be the moment at which the offer
  // ends, not a number of seconds remaining.
  return shop.getOnePayInfoVec().hasoneyuangou && shop.getLeftTime() > theClock().wallSeconds();
}

// Limited offers lose kPayApple here, so the list can come out shorter than the product's own
// payTypes, or empty.
std::vector<int> payTypesOf(const ProductPaymentInfo& product) {
  std::vector<int> types = payconfig::getPaymentVec(product.payTypes);
  if (isLimitedOffer(product)) std::erase(types, kPayApple);
  return types;
}

// The fallback counts only until a way has been saved: WeChat if the product lists it or lists
// nothing, otherwise the first listed. A saved way is returned without asking whether this product
// offers it; chosenPayType does that.
int storedPayType(const ProductPaymentInfo& product) {
  const bool offersWeChat = std::ranges::count(product.payTypes, kPayWeChat) > 0;
  const int fallback = offersWeChat || product.payTypes.empty() ? kPayWeChat : product.payTypes.front();
  return util::LMVReaderWriter::LoadIntegerFromXML(kPayTypeKey, fallback);
}

int chosenPayType(const ProductPaymentInfo& product, const std::vector<int>& offered) {
  const int stored = storedPayType(product);
  return std::ranges::count(offered, stored) > 0 ? stored : kPayWeChat;
}

// Centre of the k-th of n buttons, with k counted from 1 and equal gaps between the buttons and at
// both ends of the panel. The 45 is about where the panel starts. Two buttons on a panel of 620
// leave gaps of (620 - 296) / 3 = 108, so the centres are 227 and 483.
float payButtonX(int k, int n, float panelWidth) {
  return 45 + ((panelWidth - kPayFrame.width * n) / (n + 1) + kPayFrame.width) * k - kPayFrame.width / 2;
}

// Takes the first pack in list order that closes the gap, so it is the smallest sufficient one
// only if the list is in ascending order. With 120 coins and a price of 150, packs of 10, 50 and
// 100 give the 50. If none is enough the result is an empty product, which callers recognise by
// its empty productId or zero cost.
ProductPaymentInfo recommendedCoinPack(const std::vector<ProductPaymentInfo>& coinPacks, std::int64_t coins,
                                       std::int64_t price) {
  const auto found =
      std::ranges::find_if(coinPacks, [&](const auto& pack) { return pack.elementCount + coins >= price; });
  return found == coinPacks.end() ? ProductPaymentInfo{} : *found;
}

bool sellsPack(const std::string& productId) { return shopModel().isHaveOnePayment(productId); }

// Every way to pay, the store's own too, pays for an order that the server has placed.
void order(const std::string& productId, int payType, const std::string& preBuyId, int preBuyCount) {
  // LMVPayController::placeOrder answers this event. A preBuyId with a count above 0 makes the
  // controller remember the order's id and buy those props once its coins are delivered; without
  // them the order is just for the product.
  dispatchEvent(EVT_GET_ORDER,
                {.productid = productId, .payment = payType, .prebuyid = preBuyId, .prebuynum = preBuyCount});
}

}  // namespace shop

// The filling has to follow the view's creation, because updateBuyPropsInfo moves contact_, which
// initContent makes.
std::shared_ptr<LMVShopDialog> LMVShopDialog::forProps(const std::string& productId) {
  const auto dialog = makeView<LMVShopDialog>(kBuyProps);
  dialog->updateBuyPropsInfo(productId);
  return dialog;
}

Size LMVShopDialog::sizeOf() const {
  if (mode_ == kPayType) return {layout().payWidth, 486};
  return {layout().buyWidth, 440};
}

void LMVShopDialog::initSize() {
  style_ = {.size = sizeOf(),
            .frame = oriented(DialogFrame::kCommon, DialogFrame::kLeaf),
            .title = mode_ == kPayType ? "支付方式" : "购 买",
            .name = kName};
}

void LMVShopDialog::initContent() { addContactLabel(); }

void LMVShopDialog::addContactLabel() {
  contact_ = container_->add(label(fmt::format("官方Q群：{}", SERVICE_QQ_GROUP_NUMBER), 24, kContactColour),
                             {.at = {dialogWidth() - 30, mode_ == kPayType ? 26.f : 46.f},
                              .anchor = anchor::kRight,
                              .visible = profile::isMoreConnectEnabled()});
}

// ---- Mode 0: the way to pay ----

void LMVShopDialog::updateShopInfo(const std::string& productId) {
  productId_ = productId;
  const ProductPaymentInfo product = shopModel().getProductPayment(productId);
  const std::vector<int> types = shop::payTypesOf(product);
  addProductLine(product);
  const float panelWidth = layout().payPanelWidth;
  container_->add(util::GetScale9Sprite("bg/bg_dialog_bottom.png", {panelWidth, 190}, {25, 25, 2, 2}),
                  {.at = midX(150), .anchor = anchor::kBottom});
  // The buttons and the mark must exist before select, which looks the way up among the buttons
  // and moves the mark.
  addPayButtons(types, panelWidth);
  select(shop::chosenPayType(product, types));
  container_->add(button(kYellowButton, "确定支付", [this] { confirmPayment(); }),
                  {.at = midX(layout().confirmY), .tag = kConfirmTag});
  // 20 from the frame's side stood on its inner border.
  container_->add(label("适度娱乐，理性消费", 24, kModeration), {.at = {40, 26}, .anchor = anchor::kBottomLeft});
}

void LMVShopDialog::addProductLine(const ProductPaymentInfo& product) {
  std::string name = product.name;
  // A gift purchase of beans shows the total the player will receive: 10000 beans with a gift of
  // 2000 are named by 12000. Gifts of other props are left out of the sum.
  if (product.buyPropId == kPropBean && shopModel().getIsGiftPay()) {
    std::int64_t beans = product.elementCount;
    for (const KKAWARDPROPINFO& gift : shopModel().getGiftAward()) {
      if (gift.propId == kPropBean) beans = addAmounts(beans, gift.count);
    }
    name = fmt::format("{}豆", config::getCalculateMoney(beans));
  }
  const std::shared_ptr<Label> words[] = {dialogText("购买：", 35), dialogText(name, 35), dialogText("价格：", 35),
                                          dialogText(fmt::format("{}.00元", product.cost), 35)};
  float widths = 0;
  for (const auto& word : words) widths += word->width();
  // The room is shared by three gaps: before the line, between name and price, and after it. In
  // landscape, words 400 wide give gaps of about 88 and start at 128. Words 600 wide give gaps of
  // about 22 and would end near 683, past the limit of 668, so the line is centred and ends near
  // 665.
  const float gap = (layout().rowRoom - widths) / 3;
  float x = gap + 40;
  // The room starts 40 in and ends 3 short of the right edge: a long line, whose gaps shrink, would end on the
  // frame. Such a line is centred in the dialog instead, with the same gap between the name and the price.
  if (const float end = x + widths + gap; end > layout().payWidth - kRowMargin) {
    x = (layout().payWidth - widths - gap) / 2;
  }
  for (int i = 0; i < 4; ++i) {
    container_->add(words[i], {.at = {x, 358}, .anchor = anchor::kLeft});
    // Only the name is followed by a gap; each caption stands right against its value.
    x += words[i]->width() + (i == 1 ? gap : 0);
  }
}

void LMVShopDialog::addPayButtons(const std::vector<int>& types, float panelWidth) {
  const int count = static_cast<int>(types.size());
  for (int k = 1; k <= count; ++k) {
    const int type = types[k - 1];
    const NodePtr frame = util::GetSpriteFromFile("bg/bg_payback.png");
    frame->add(payTypeIcon(type, kPayIcon), {.at = frame->centre()});
    payButtons_[type] = container_->add(button(frame, [this, type] { select(type); }),
                                        {.at = {shop::payButtonX(k, count, panelWidth), 244}, .tag = type});
  }
  selectMark_ = container_->add(util::GetSpriteFromFile("bg/bg_pay_select.png"), {.z = 1, .visible = false});
}

void LMVShopDialog::select(int payType) {
  payType_ = payType;
  const auto chosen = payButtons_.find(payType);
  // A way without a button leaves the mark hidden, as there is no frame to hang it on.
  selectMark_->setVisible(chosen != payButtons_.end());
  if (chosen == payButtons_.end()) return;
  const Node& frame = *chosen->second;
  selectMark_->setPosition(frame.position() + Point{frame.width() / 2 - 12, frame.height() / 2 - 12});
}

void LMVShopDialog::confirmPayment() {
  // Saved before the order is placed, whatever becomes of the payment, and offered first the next
  // time either mode opens.
  util::LMVReaderWriter::SaveIntegerToXML(shop::kPayTypeKey, payType_);
  shop::order(productId_, payType_);
  close();
}

// ---- Mode 1: props for coins ----

void LMVShopDialog::updateBuyPropsInfo(const std::string& productId) {
  productId_ = productId;
  // Kept for the dialog's life, since each change of the count is priced from it. Its cost is in
  // coins, whereas the cost of the coin packs recommended below is in yuan.
  pack_ = shopModel().getProductPayment(productId);
  count_ = 1;
  contact_->setPosition({dialogWidth() - 30, 46});
  addPropsPanels();
  updateBuyPropShow();
}

// Builds the nodes once, with placeholder texts; updateBuyPropShow fills them and has to run
// afterwards.
void LMVShopDialog::addPropsPanels() {
  const float width = dialogWidth();
  container_->add(util::GetScale9Sprite("bg/bg_dialog_bottom.png", {width - 82, 186}, {25, 25, 2, 2}),
                  {.at = {width / 2 - 4, 176}});
  container_->add(sprite("bg/bg_shop_light.png"), {.at = {138, 295}, .scale = 0.7f});
  container_->add(sprite(fmt::format("icon/prop_{}.png", pack_.icon)), {.at = {138, 295}, .scale = 0.8f});
  const NodePtr box = container_->add(sprite("bg/bg_shop_back.png"), {.at = {138, 210}});
  countLabel_ = box->add(label("1", 20, kDialogBrown), {.at = box->centre()});
  const auto stepper = [this](const char* sign, int step, float x, int tag) {
    const NodePtr look = util::GetSpriteFromFile("button/btn_prop_add.png");
    look->add(sprite(sign), {.at = look->centre()});
    container_->add(button(
                        look, [this, step] { changeCount(step); }, 10),
                    {.at = {x, 210}, .tag = tag});
  };
  stepper("txt/txt_prop_sub.png", -1, 104, kMinusTag);
  stepper("txt/txt_prop_add.png", 1, 172, kPlusTag);

  // The description's line stands between the name and the panel of the count, clear of the panel's edge.
  nameLine_ = container_->add(styledLabel("fonts/fnt_lmv_19.fnt", ""), {.at = {291, 324}, .anchor = anchor::kLeft});
  container_->add(paragraph(pack_.description, 24, layout().descriptionWidth),
                  {.at = {291, 287}, .anchor = anchor::kLeft});
  container_->add(sprite("icon/icon_coin_small.png"), {.at = {310, 212}, .scale = 0.9f});
  total_ = container_->add(label("", 24, kPriceRed), {.at = {338, 212}, .anchor = anchor::kLeft});

  const Point buy{width / 2 - 4, 130};
  // The coin and money panels lie over the same place at the dialog's size, and updateBuyPropShow
  // shows exactly one of them.
  coinPanel_ = container_->add(Node::create(sizeOf()));
  coinButton_ = coinPanel_->add(button(kBigYellowButton, "", [this] { buyWithCoins(); }), {.at = buy, .scale = 0.9f});
  moneyPanel_ = container_->add(Node::create(sizeOf()));
  moneyButton_ = moneyPanel_->add(button(kYellowButton, "", [this] { buyWithMoney(); }), {.at = buy});
  typeIcon_ = moneyPanel_->add(Node::create({51, 89}), {.at = {width / 2 - 119, 126}});
  // The link's action reads typeBar_ when it is tapped, so the bar may be created after the link.
  moreTypes_ = moneyPanel_->add(
      LMVLabelButton::createLabelButton("更多支付方式>>", [this] { typeBar_->setVisible(!typeBar_->isVisible()); },
                                        kPriceRed, oriented(22.f, 20.f), {}),
      {.at = {layout().moreTypesX, 115}, .tag = kMoreTypesTag});
  typeBar_ = moneyPanel_->add(Node::create(), {.z = 2, .visible = false});
  hint_ = moneyPanel_->add(paragraph("", 20, width - 120, 0, kDialogBrown), {.at = {width / 2 - 4, 50}});
}

void LMVShopDialog::updateBuyPropShow() {
  // Widened before multiplying, so that a large count cannot overflow an int. Three packs at 50
  // cost 150: a player with 150 coins sees the coin button, one with 149 the money button.
  const std::int64_t price = static_cast<std::int64_t>(count_) * pack_.cost;
  countLabel_->setText(std::to_string(count_));
  nameLine_->setText(fmt::format("{} x{}", pack_.name, count_));
  total_->setText(std::to_string(price));
  const bool short_ = myCoins() < price;
  coinPanel_->setVisible(!short_);
  moneyPanel_->setVisible(short_);
  if (!short_) {
    setCaption(*coinButton_, fmt::format("{}Kestu币", price));
    contact_->setVisible(profile::isMoreConnectEnabled());
    return;
  }
  contact_->setVisible(false);
  // When no pack closes the gap, the empty product clears coinPackId_ and its zero cost blanks
  // both the button's caption and the hint.
  const ProductPaymentInfo coins =
      shop::recommendedCoinPack(shopModel().getProductInfoVec(kShopCoins), myCoins(), price);
  coinPackId_ = coins.productId;
  setCaption(*moneyButton_, coins.cost > 0 ? fmt::format("{}.00", coins.cost) : "");
  hint_->setText(coins.cost > 0
                     ? fmt::format("Kestu币不足，建议充值{}元（{}Kestu币），充值成功后自动消耗Kestu币购买道具",
                                   coins.cost, coins.elementCount)
                     : "");
  showQuickBuyTypes(coins);
}

// Runs again at each update that leaves the player short of coins, as another count may call for
// another pack with other ways to pay. The old buttons go from the bar and from payButtons_
// together, so the map keeps none that the bar has dropped.
void LMVShopDialog::showQuickBuyTypes(const ProductPaymentInfo& pack) {
  const std::vector<int> types = shop::payTypesOf(pack);
  typeBar_->removeAllChildren();
  payButtons_.clear();
  const bool choosing = profile::isMorePayTypeEnabled() && !pack.payTypes.empty();
  if (choosing) {
    payType_ = shop::storedPayType(pack);
    const int count = static_cast<int>(types.size());
    typeBar_->setSize({kBarCell * count, kBarHeight});
    typeBar_->add(util::GetScale9Sprite("bg/bg_paytype_bg.png", typeBar_->size(), {10, 10, 1, 1}),
                  {.anchor = anchor::kBottomLeft});
    // Here k counts from 0, unlike in addPayButtons. Three ways make a bar 252 wide, with centres
    // at 42, 126 and 210 and dividing lines at 84 and 168; no line follows the last.
    for (int k = 0; k < count; ++k) {
      const int type = types[k];
      payButtons_[type] = typeBar_->add(button(payTypeIcon(type, kPayIcon), [this, type] { selectQuickType(type); }),
                                        {.at = {kBarCell * (k + 1) - kBarCell / 2, kBarHeight / 2}, .tag = type});
      if (k + 1 < count) typeBar_->add(sprite("bg/bg_paytype_line.png"), {.at = {kBarCell * (k + 1), kBarHeight / 2}});
    }
    typeBar_->setAnchor(anchor::kBottom);
    // Above the link, and inside the plate's right edge when the bar is wider than the room right of the link.
    const float plateRight = dialogWidth() - 45 - 4;
    // In a landscape dialog 668 wide the right limit is 619. One way keeps the bar centred on the
    // link at 536, while three, 252 wide, move its centre to 493.
    typeBar_->setPosition({std::min(layout().moreTypesX, plateRight - typeBar_->width() / 2), 130});
  } else {
    payType_ = payconfig::getDefualtPaytype();
  }
  // With a single way there is nothing to choose, so the link and the tag are hidden; payType_ is
  // set all the same.
  const bool several = choosing && types.size() >= 2;
  typeIcon_->setVisible(several);
  moreTypes_->setVisible(several);
  typeBar_->setVisible(false);
  selectQuickType(payType_);
}

// Serves both a tap in the bar and the end of showQuickBuyTypes. It closes the bar and replaces
// the tag, so tags do not pile up.
void LMVShopDialog::selectQuickType(int payType) {
  payType_ = payType;
  typeBar_->setVisible(false);
  typeIcon_->removeAllChildren();
  typeIcon_->add(payTypeTag(payType, typeIcon_->size()), {.at = typeIcon_->centre()});
}

void LMVShopDialog::changeCount(int step) {
  if (step < 0 && count_ == 1) return tip("至少购买1个");
  count_ += step;
  const std::int64_t price = static_cast<std::int64_t>(count_) * pack_.cost;
  // The new count is tried first and taken back if it cannot be paid for. With 100 coins and packs
  // at 60, a second pack needs 20 more coins; if the largest coin pack holds 10, the count returns
  // to 1. A step down is not refused here, as it only lowers the price.
  const bool reachable =
      myCoins() >= price ||
      !shop::recommendedCoinPack(shopModel().getProductInfoVec(kShopCoins), myCoins(), price).productId.empty();
  if (step > 0 && !reachable) {
    count_ -= step;
    return tip("已达到最高计费点，无法增加数量!");
  }
  updateBuyPropShow();
}

void LMVShopDialog::buyWithCoins() {
  if (myCoins() >= pack_.cost) return dispatchEvent(EVT_BUY_PROPS, {.productId = productId_, .buyNum = count_});
  // The coin button shows only while the coins suffice, so this point is reached when the balance
  // has dropped since the last update. In a game the player just gets a tip, elsewhere a dialog
  // offering to buy coins.
  if (!profile::isPayEnabeld()) {
    dispatchEvent(NTF_SHOP_GETPAYMENTERROR, std::string("当前版本不支持支付！"));
    return dispatchEvent(NTF_CLOSE_HALL_DIALOG);
  }
  if (currentScene() == SCENE::kGame) {
    tip("您的【Kestu币】不足了，快去商城购买吧");
    return dispatchEvent(NTF_CLOSE_HALL_DIALOG);
  }
  dispatchEvent(NTF_HALL_TIPDIALOG, {.leftbtnname = "暂 不",
                                     .rightbtnname = "买买买",
                                     .tip = "土豪您的【Kestu币】不足了噢，请先买点Kestu币再来噢。",
                                     .tag = 10});
}

void LMVShopDialog::buyWithMoney() {
  util::LMVReaderWriter::SaveIntegerToXML(shop::kPayTypeKey, payType_);
  // LMVPayController::buyCoinsForProps either sends the player to real-name registration first,
  // keeping these values for later, or orders the coin pack at once. The props pack and count
  // travel with the order, so the props are bought only after the coins arrive, with this dialog
  // long closed.
  dispatchEvent(EVT_BUY_COINS_FOR_PROPS,
                {.coinPackId = coinPackId_, .payType = payType_, .propsPackId = productId_, .count = count_});
  close();
}

}  // namespace quorvel
