/*
 * Shows the month card and the free-play card, each with its state, its rewards and the buttons to
 * activate, claim or renew. The base class handles the opening, touches, closing and clicks, while
 * each subclass builds its view once and redraws the changing part under holder_. Clicks change
 * nothing directly: they send a claim or purchase event. When the card's update event arrives,
 * updateShow reads the record from the shop model again. The helpers in the shop namespace turn
 * award lists into the amounts shown.
 */
#include "features/shop/cards/limit_card_dialogs.h"

#include <fmt/format.h>

#include <limits>

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/util/amount.h"
#include "app/util/number_text.h"
#include "app/util/props.h"
#include "engine/animation/armature.h"
#include "engine/scene/shapes.h"
#include "model/shop_model.h"
#include "widgets/node_move_anim.h"

namespace quorvel {
namespace {

// The month's total is always reckoned with 31 days, whatever the current month.
constexpr int kMonthDays = 31;
constexpr Colour kPale{255, 247, 196};
constexpr Colour kGold{255, 222, 110};
constexpr Colour kBubbleText{247, 243, 198};
// The click reports are indexed by button type in onClicked, so their order must match the values
// of kActivate, kClaim and kRenew.
const LMVLimitCardDialog::Card kMonthCard{
    kPropMonthCard, EVT_RECEIVE_MONTHCARD_AWARD, {"月卡界面-点击激活", "月卡界面-点击领取", "月卡界面-点击续费"}};
const LMVLimitCardDialog::Card kFreePlayCard{
    kPropFreePlayCard,
    EVT_RECEIVE_FREEPLAYCARD_AWARD,
    {"无限畅玩界面-点击激活", "无限畅玩界面-点击领取", "无限畅玩界面-点击续费"}};
constexpr ButtonSkin kActivateSkin{"button/btn_common_paleyellow_big_ping.png", "fonts/fnt_lmv_8.fnt"};

// The month card: a picture of its own in each orientation, upright taller and narrower, so the amounts, the buttons
// and the note stand higher and closer together, and the offer breaks into two lines.
struct MonthLayout {
  Size size;
  // Moves the content sideways from the middle of the stage.
  float shiftX;
  const char* background;
  Point daily, month;  // the two amounts, at their bottom left corners
  Point caption;       // where each amount's caption stands from the amount
  Point closeInset;    // from the top right corner
  // An inactive card has one button at activateX; an active one has two, at claimX and renewX, on
  // the same height.
  float buttonsY, activateX, claimX, renewX;
  // The expiry line and the offer never show together, so they may share a place, as they do in
  // landscape.
  Point expiry, offer;
  // Takes the cost first and the daily beans second. It is formatted through fmt::runtime, so a
  // wrong placeholder is not caught when compiling but throws when the text is made.
  const char* offerText;
};
constexpr MonthLayout kLandscapeMonth{.size = {909, 585},
                                      .shiftX = -23,
                                      .background = "bg/bg_monthcard_bg.png",
                                      .daily = {612, 326},
                                      .month = {590, 258},
                                      .caption = {-88, 16},
                                      .closeInset = {53, 86},
                                      .buttonsY = 110,
                                      .activateX = 490,
                                      .claimX = 350,
                                      .renewX = 610,
                                      .expiry = {480, 167},
                                      .offer = {480, 167},
                                      .offerText = "消耗{}Kestu币激活月卡，每日可领取{}豆"};
constexpr MonthLayout kPortraitMonth{.size = {629, 853},
                                     .shiftX = -12,
                                     .background = "vertical/bg/bg_monthcard_bg_vertical.png",
                                     .daily = {348, 446},
                                     .month = {326, 379},
                                     .caption = {-82, 17},
                                     .closeInset = {30, 98},
                                     .buttonsY = 196,
                                     .activateX = 327,
                                     .claimX = 180,
                                     .renewX = 450,
                                     .expiry = {327, 300},
                                     .offer = {327, 296},
                                     .offerText = "消耗{}Kestu币激活月卡\n每日可领取{}豆"};
MonthLayout monthLayout() { return oriented(kLandscapeMonth, kPortraitMonth); }

LMVShopModel& shopModel() { return getModel<LMVShopModel>(); }

void resetBackKeyInHall() {
  if (currentScene() == SCENE::kHall) dispatchEvent(NTF_RESET_CLICK_PRESSKEYBACK_NUMS);
}

// Labels side by side, centred as a whole on the point.
void putInLine(Node& parent, const std::vector<NodePtr>& pieces, Point centre) {
  // Pieces 140, 200 and 60 wide centred on x 480 make 400 in all, so they start at 280, 420 and
  // 620.
  float width = 0;
  for (const NodePtr& piece : pieces) width += piece->width();
  float x = centre.x - width / 2;
  for (const NodePtr& piece : pieces) {
    parent.add(piece, {.at = {x, centre.y}, .anchor = anchor::kLeft});
    x += piece->width();
  }
}

// Loops one movement of the armature, visible only through the mask. The free-play dialog draws on
// the same armature three times: movement 0 for the card, 1 for the light over it and 2 for the
// light on the button.
void playSweep(Node& parent, Point at, std::string_view mask, int movement, int z = 0) {
  const auto clip = parent.add(Clip::create(util::GetSpriteFromFile(mask), 0.35f), {.at = at, .z = z});
  if (const auto light = Armature::create("lmv_wxcw")) {
    clip->add(light);
    light->play(movement, Armature::Repeat::kLoop);
  }
}

}  // namespace

namespace shop {

// Shortens an amount and cuts off rather than rounds: 800 stays 800, 2500 becomes 2千, 25000
// becomes 2.5万 and 20500 becomes 2万.
std::string getAwardStr(std::int64_t amount) {
  if (amount <= 1000) return fmt::format("{}", amount);
  if (amount <= 10000) return fmt::format("{}千", amount / 1000);
  // Holds the beans left over below 10000, not a number of thousands; the division by 1000 further
  // down yields the decimal digit.
  const std::int64_t thousands = amount % 10000;
  if (thousands > 1000) return fmt::format("{}.{}万", amount / 10000, thousands / 1000);
  return fmt::format("{}万", amount / 10000);
}

// Adds up the bean awards and ignores other props. A result of 0 makes the month card leave out
// its amounts.
std::int64_t dailyBeans(const KKMONTHCARDINFO& card) {
  std::int64_t beans = 0;
  for (const KKAWARDPROPINFO& award : card.award) {
    if (award.propId == kPropBean) beans = addAmounts(beans, award.count);
  }
  return beans;
}

std::int64_t monthBeans(std::int64_t daily) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  // Checked before multiplying, because signed overflow is undefined; a daily amount too large for
  // 31 days yields the largest value instead. An ordinary 20000 gives 620000, shown as 62万.
  if (daily > kMost / kMonthDays) return kMost;
  return daily * kMonthDays;
}

}  // namespace shop

// ---- What both cards share ----

void LMVLimitCardDialog::init() {
  setSize(stage().size());
  // The subclass must create content_ here, through makeContent, as the opening animation and the
  // touch tests use it without checking.
  initView();
  // Unlike onClose, leaving by the back key plays no click sound.
  onBackKey(*this, [this] {
    resetBackKeyInHall();
    removeFromParent();
  });
}

void LMVLimitCardDialog::makeContent(Size size, Point offset) {
  content_ = add(Node::create(size), {.at = stage().centre() + offset, .anchor = anchor::kCentre});
  content_->setCascading(true);
}

int LMVLimitCardDialog::cardCost(int propId) {
  return shopModel().getProductPayment(config::getProductId(propId)).cost;
}

void LMVLimitCardDialog::onEnter() {
  Listening::onEnter();
  openingAnimation();
}

void LMVLimitCardDialog::openingAnimation() { playOpening(*this, *content_); }

bool LMVLimitCardDialog::onTouchBegan(const Touch& touch) {
  // The position is converted to the content's own space, so the test holds wherever the content
  // has been shifted to.
  touchedInside_ = Rect({}, content_->size()).contains(content_->toLocal(touch.position));
  // Takes every touch, inside or outside, so that its end is reported to onTouchEnded.
  return true;
}

void LMVLimitCardDialog::onTouchEnded(const Touch& touch) {
  // Closes only if the touch both began and ended outside. A finger that slides off the content
  // before lifting, or onto it from outside, leaves the dialog open.
  if (!touchedInside_ && !Rect({}, content_->size()).contains(content_->toLocal(touch.position))) onClose();
}

// Activation and renewal buy the card with coins.
void LMVLimitCardDialog::onClicked(int type) {
  // Guards the index into the reports below.
  if (type < kActivate || type > kRenew) return;
  reportClick(card_.reports[type]);
  // The dialog stays open after a claim; its buttons change when the update event comes back.
  if (type == kClaim) return dispatchEvent(card_.claim);
  dispatchEvent(NTF_SHOP_BUYPROPS, config::getProductId(card_.propId));
}

void LMVLimitCardDialog::onClose() {
  playClickSound();
  onRemove();
}

// Also the listener for the close events, which is why the click sound is left to onClose.
void LMVLimitCardDialog::onRemove() {
  // Looks unused but must stay: removal from the parent may drop the last other reference, and
  // this one keeps the dialog alive until the method has returned.
  const NodePtr alive = shared_from_this();
  resetBackKeyInHall();
  removeFromParent();
}

// ---- The month card ----

LMVMonthCardDialog::LMVMonthCardDialog() : LMVLimitCardDialog(kMonthCard) {}

void LMVMonthCardDialog::initView() {
  // The amounts are drawn once, from the record as it is at opening. updateShow later replaces
  // only the buttons and the note.
  const std::int64_t daily = shop::dailyBeans(shopModel().getMonthCardInfo());
  const MonthLayout layout = monthLayout();
  makeContent(layout.size, {layout.shiftX, 0});
  content_->add(util::GetSpriteFromFile(layout.background), {.anchor = anchor::kBottomLeft});
  if (daily > 0) {
    // The captions stand only beside their amounts: without daily beans they would announce nothing.
    content_->add(util::GetSpriteFromFile("txt/txt_monthcard_daily.png"), {.at = layout.daily + layout.caption});
    content_->add(util::GetSpriteFromFile("txt/txt_monthcard_month.png"), {.at = layout.month + layout.caption});
    content_->add(styledLabel("fonts/fnt_lmv_32.fnt", shop::getAwardStr(daily) + "游戏豆"),
                  {.at = layout.daily, .anchor = anchor::kBottomLeft});
    content_->add(styledLabel("fonts/fnt_lmv_32.fnt", shop::getAwardStr(shop::monthBeans(daily)) + "豆"),
                  {.at = layout.month, .anchor = anchor::kBottomLeft});
  }
  const Size size = content_->size();
  content_->add(button("button/btn_monthcard_close.png", Click::silent([this] { onClose(); }), kTouchMargin),
                {.at = Point{size.width, size.height} - layout.closeInset, .z = 2, .name = "close"});
  // Has to exist before updateShow, which begins by emptying it. Its z puts it over the background
  // and under the close button.
  holder_ = content_->add(Node::create(), {.anchor = anchor::kBottomLeft, .z = 1});
  updateShow();
}

void LMVMonthCardDialog::onEnter() {
  LMVLimitCardDialog::onEnter();
  addEventListener(NTF_UPDATE_MONTHCARD, &LMVMonthCardDialog::updateShow);
  addEventListener(NTF_CLOSE_MONTHCARD_DIALOG, &LMVMonthCardDialog::onRemove);
}

// Rebuilds everything under holder_ from the stored record, so it can run any number of times
// without leaving old buttons behind.
void LMVMonthCardDialog::updateShow() {
  holder_->removeAllChildren();
  const KKMONTHCARDINFO card = shopModel().getMonthCardInfo();
  const MonthLayout layout = monthLayout();
  // Hides the dialog's own add within this method: the buttons must go under holder_, or the next
  // refresh would not clear them.
  const auto add = [&](ButtonPtr made, float x) {
    return holder_->add(std::move(made), {.at = {x, layout.buttonsY}, .tag = 0});
  };
  if (!card.active) {
    add(button(kActivateSkin, "激 活", [this] { onClicked(kActivate); }), layout.activateX);
  } else {
    if (card.received) {
      // A claimed reward keeps its button in place, grey and disabled, so the renew button beside
      // it does not shift.
      const auto claimed = add(button(kYellowButton, "已领取", [] {}), layout.claimX);
      claimed->setGrey(true);
      claimed->setEnabled(false);
    } else {
      add(button(kYellowButton, "领 取", [this] { onClicked(kClaim); }), layout.claimX);
    }
    add(button(kGreenButton, "续 费", [this] { onClicked(kRenew); }), layout.renewX);
  }
  createDescLbl(card, shop::dailyBeans(card));
}

void LMVMonthCardDialog::createDescLbl(const KKMONTHCARDINFO& card, std::int64_t daily) {
  const MonthLayout layout = monthLayout();
  if (card.active) {
    // Three labels because the date has a colour of its own; putInLine centres them as one
    // sentence.
    putInLine(*holder_,
              {util::GetZyLabel(28, "您的月卡于", kPale), util::GetZyLabel(28, card.endTime, kGold),
               util::GetZyLabel(28, "到期", kPale)},
              layout.expiry);
    return;
  }
  const int cost = cardCost(kPropMonthCard);
  // Serves when there are no daily beans to promise; otherwise the orientation's longer offer
  // replaces it.
  std::string text = fmt::format("消耗{}Kestu币激活月卡", cost);
  if (daily > 0) {
    text = fmt::format(fmt::runtime(layout.offerText), cost, config::getCalculateMoney(daily));
  }
  holder_->add(util::GetZyLabel(28, text, kPale), {.at = layout.offer});
}

// ---- The free-play card ----

LMVFreePlayDialog::LMVFreePlayDialog() : LMVLimitCardDialog(kFreePlayCard) {}

void LMVFreePlayDialog::initView() {
  makeContent({632, 501}, {0, 40});
  const Size size = content_->size();
  if (isPortraitLayout()) {
    // The content's middle is 40 above the stage's, so this length reaches exactly to the top
    // edge: on a stage 1280 high the rope is 600 long and runs from 680 to 1280. The 40 must match
    // the offset given to makeContent.
    const float ropeHeight = stage().size().height / 2 - 40;
    const auto rope = util::GetScale9Sprite("bg/bg_freeplay_rope.png", {}, {47, 57, 1, 1});
    rope->setSize({rope->width(), ropeHeight});
    content_->add(rope, {.at = {325, size.height / 2}, .anchor = anchor::kBottom, .z = -1});
  }
  content_->add(util::GetSpriteFromFile("bg/bg_freeplay_bg.png"), {.anchor = anchor::kBottomLeft});
  // The bar hangs below the content's lower edge, hence the negative y.
  const auto bar = content_->add(util::GetScale9Sprite("bg/bg_freeplay_desc_bg.png", {488, 43}, {20, 20, 1, 1}),
                                 {.at = {size.width / 2 - 8, -76}});
  // Lives on the bar and not under holder_, so updateShow changes its text instead of making it
  // anew. It must exist before the first updateShow at the end of this method.
  stateText_ = bar->add(util::GetZyLabel(22, "", kPale), {.at = bar->centre()});
  content_->add(button("button/btn_freeplay_close.png", Click::silent([this] { onClose(); }), kTouchMargin),
                {.at = {size.width - 96, size.height - 92}, .z = 3, .name = "close"});
  if (const auto card = Armature::create("lmv_wxcw")) {
    content_->add(card, {.at = {315, 250}, .z = 2});
    card->play(0, Armature::Repeat::kLoop);
  }
  playSweep(*content_, {size.width / 2 + 8, size.height / 2 + 185}, "action/freePlay/lmv_wxcw_light_maskA.png", 1, 2);
  holder_ = content_->add(Node::create(), {.anchor = anchor::kBottomLeft, .z = 4});
  updateShow();
}

void LMVFreePlayDialog::openingAnimation() {
  if (!isPortraitLayout()) return LMVLimitCardDialog::openingAnimation();
  // Upright, the content moves vertically by the stage's full height, and the rope, being its
  // child, moves with it.
  LMVNodeMoveAnim::doAnimShakeY(*content_, stage().size().height, 0.1f);
}

void LMVFreePlayDialog::onEnter() {
  LMVLimitCardDialog::onEnter();
  addEventListener(NTF_UPDATE_FREEPLAYCARD, &LMVFreePlayDialog::updateShow);
  addEventListener(NTF_CLOSE_FREEPLAYCARD_DIALOG, &LMVFreePlayDialog::onRemove);
}

void LMVFreePlayDialog::updateShow() {
  holder_->removeAllChildren();
  const KKFREEPLAYCARDINFO card = shopModel().getFreePlayCardInfo();
  initButton(card);
  initDescLabel(card);
}

// Builds the face of the button, with the light, the text and the picture in one node, so that
// button receives them as a single look.
NodePtr LMVFreePlayDialog::buttonLook(std::string_view text) {
  const auto look = util::GetSpriteFromFile("button/btn_freeplay_yellow.png");
  playSweep(*look, look->centre() + Point{0, 10}, "action/freePlay/lmv_wxcw_light_maskB.png", 2);
  look->add(styledLabel("fonts/fnt_lmv_8.fnt", text), {.at = look->centre() + Point{0, 8}, .scale = 1.1f});
  return look;
}

// One button plays all three roles: activate while the card is inactive, claim while today's
// reward is open, renew once it has been received. So renewal is offered here only after the
// claim, whereas the month card shows both at once.
void LMVFreePlayDialog::initButton(const KKFREEPLAYCARDINFO& card) {
  int type = kActivate;
  const char* text = "激 活";
  if (card.active) {
    type = card.received ? kRenew : kClaim;
    text = card.received ? "续 费" : "领 取";
  }
  holder_->add(button(buttonLook(text), [this, type] { onClicked(type); }),
               {.at = {content_->width() / 2 - 8, -9}, .tag = type});
}

// Fills two places: the bubble, made anew under holder_, and the lasting line on the bar. An
// inactive card takes the bubble's first point from the product's description.
void LMVFreePlayDialog::initDescLabel(const KKFREEPLAYCARDINFO& card) {
  const std::int64_t daily = shop::dailyBeans(card);
  std::string bubbleText;
  if (card.active) {
    bubbleText = fmt::format("1、每日登录可领取{}游戏豆\n2、破产后可无限领取救济金", daily);
    stateText_->setText(fmt::format("您的畅玩卡于{}到期", card.endTime));
  } else {
    const ProductPaymentInfo product = shopModel().getProductPayment(config::getProductId(kPropFreePlayCard));
    bubbleText = fmt::format("1、{}\n2、每日登录可领取{}游戏豆", product.description, daily);
    stateText_->setText(fmt::format("消耗{}Kestu币开启无限畅玩", product.cost));
  }
  // Made before the plate, whose width depends on it, but added after it. A text 300 wide gets a
  // plate of 380, which leaves 40 on either side.
  const auto text = util::GetZyLabel(22, bubbleText, kBubbleText);
  text->setAlign(Align::kLeft, VerticalAlign::kCentre);
  text->setSkew({10, 0});
  const float w = content_->width();
  holder_->add(util::GetScale9Sprite("bg/bg_freeplay_bubble.png", {text->width() + 80, 94}, {40, 20, 1, 1}),
               {.at = {w / 2, 323}});
  // Anchored at its left edge yet centred: with a content width of 632, a text 300 wide starts at
  // 166.
  holder_->add(text, {.at = {w / 2 - text->width() / 2, 332}, .anchor = anchor::kLeft});
}

}  // namespace quorvel
