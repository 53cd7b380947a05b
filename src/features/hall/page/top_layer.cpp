/*
 * Builds the bar that a lobby page shows in place of the header, in a landscape and a portrait
 * form. The base class owns the strip and the two money labels, which follow NTF_MY_INFO_UPDATE,
 * while each subclass chooses the pictures and places and then slides its parts in. The buttons
 * only send events, so leaving the page or opening the shop is done by whoever listens. In the
 * store, the landscape form also shows at most one of two offers.
 */
#include "features/hall/page/top_layer.h"

#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/fetch_mode.h"
#include "app/events/shop.h"
#include "app/util/number_text.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "engine/text/digit_strip.h"
#include "model/lobby.h"
#include "model/task_model.h"
#include "widgets/node_move_anim.h"

namespace quorvel {

namespace {

constexpr float kRowY = 677;
constexpr float kSlideDelay = 0.1f;
constexpr float kAmountWidth = 114;

// Whole yuan by integer division: a cost of 2800 gives 28, and one below 100 gives 0, which
// offersMonthCard takes as nothing to offer.
int monthCardYuan() {
  return getModel<LMVShopModel>().getProductPayment(config::getProductId(kPropMonthCard)).cost / 100;
}

// The card is offered only while it is not active, has a price of at least one yuan, and the task
// model is not showing its first dialogs.
bool offersMonthCard() {
  return profile::isVIPEnabled() && !getModel<LMVShopModel>().getMonthCardInfo().active && monthCardYuan() > 0 &&
         !getModel<LMVTaskModel>().showFirstDialogs();
}

NodePtr advertisement(std::string_view words) {
  const NodePtr look = util::GetSpriteFromFile("bg/bg_ad_bottom.png");
  look->add(sprite(words), {.at = look->centre()});
  return look;
}

void showAmount(Label& label, std::int64_t amount) {
  label.setText(config::getCalculateMoney(amount));
  // Squeezes a long amount sideways to fit its box and never stretches a short one: a width of 152
  // gives 114 / 152 = 0.75, a width of 100 stays at 1.
  label.setScaleX(std::min(1.f, kAmountWidth / label.width()));
}

}  // namespace

// The strip is made here so that it exists when the subclass constructors start adding to it.
TopBar::TopBar() { strip_ = add(Node::create()); }

void TopBar::addBackButton(std::string_view picture, Point at) {
  strip_->add(button(picture, [] { dispatchEvent(NTF_MENU_CLICK, MENU::kBack); }), {.at = at, .name = "back"});
}

void TopBar::addMoney(Point beansAt, Point coinsAt) {
  beans_ = addMoneyBox(beansAt, "icon/icon_dou.png", kShopBeans);
  coins_ = addMoneyBox(coinsAt, "icon/icon_coin_small.png", kShopCoins);
  // The listener comes after both labels, since onUpdateUserInfo dereferences them unchecked. A
  // bar that never calls addMoney has no labels and must not listen.
  addEventListener(NTF_MY_INFO_UPDATE, &TopBar::onUpdateUserInfo);
  onUpdateUserInfo();
}

// Hands the label back so that the caller can keep it and rewrite the amount later. It starts
// empty and is filled by onUpdateUserInfo.
std::shared_ptr<Label> TopBar::addMoneyBox(Point at, std::string_view icon, KKSHOPTYPE shopTab) {
  const NodePtr box = strip_->add(util::GetScale9Sprite("bg/bg_top_bottom.png", {215, 51}, {32, 0, 3, 51}), {.at = at});
  box->add(sprite(icon), {.at = {24, 25}});
  // The tab is captured by value, because the button is pressed long after this call has returned.
  const auto openShop = [shopTab] { dispatchEvent(EVT_GET_SHOPINFO, int{shopTab}); };
  box->add(button("button/btn_hall_add.png", openShop, kTouchMargin),
           {.at = {189, 25}, .visible = currentScene() != SCENE::kStore});
  return box->add(styledLabel("fonts/fnt_lmv_5.fnt", ""), {.at = {50, 25}, .anchor = anchor::kLeft});
}

void TopBar::onUpdateUserInfo() {
  const KKDISPLAYEDINFO me = lobby::users().getMyDisplayedInfo();
  showAmount(*beans_, me.money);
  showAmount(*coins_, me.coins);
}

// The parent is a parameter because the landscape form puts the button on its strip and the
// portrait form on its title plate. In scenes other than the win rank it adds nothing.
void TopBar::addRankDetails(Node& parent, Point at) {
  if (currentScene() != SCENE::kContinueWinRank) return;
  parent.add(button("button/btn_continuewin_rank_detail.png", [] { dispatchEvent(NTF_OPEN_CONTINUEWIN_RANK_AWARD); }),
             {.at = at});
}

LMVTopLayer::LMVTopLayer(std::string_view title) {
  strip_->add(util::GetScale9Sprite("bg/bg_topbar.png", {width(), 84}, {30, 0, 3, 84}),
              {.at = {width() / 2, height()}, .anchor = anchor::kTop});
  addBackButton("button/btn_back.png", {62, kRowY});
  strip_->add(styledLabel("fonts/fnt_lmv_4.fnt", title), {.at = {125, kRowY}, .anchor = anchor::kLeft});
  addMoney({912, kRowY}, {1157, kRowY});
  if (currentScene() == SCENE::kStore) addAdvertisements();
  addRankDetails(*strip_, {384, kRowY});
  LMVNodeMoveAnim::doAnimShakeY(*strip_, 100, kSlideDelay);
}

void LMVTopLayer::addAdvertisements() {
  // Both offers stand at this one place, which works because onUpdateAdvertist never shows the two
  // together.
  constexpr Point kPlace{482, 678};
  const Click firstCharge{"商城界面-点击首充", [] { dispatchEvent(NTF_MENU_CLICK, MENU::kFirstCharge); }};
  firstCharge_ = strip_->add(button(advertisement("txt/txt_fristpayreward.png"), firstCharge), {.at = kPlace});

  const NodePtr look = advertisement("txt/txt_ad.png");
  look->add(DigitStrip::create(std::to_string(monthCardYuan()), "num/num_shop.png", {25, 36}, '0'),
            {.at = {389, look->height() / 2}, .anchor = anchor::kCentre});
  monthCard_ =
      strip_->add(button(look, [] { dispatchEvent(EVT_QUERY_MONTHCARD_INFO, kFetchAndOpen); }), {.at = kPlace});

  addEventListener(NTF_UPDATE_SHOP_AD, &LMVTopLayer::onUpdateAdvertist);
  onUpdateAdvertist();
}

// The month card goes first, and the first-charge offer appears only when the card is hidden. The
// order of the two lines matters, as the second reads what the first has set.
void LMVTopLayer::onUpdateAdvertist() {
  monthCard_->setVisible(offersMonthCard());
  firstCharge_->setVisible(!monthCard_->isVisible() && getModel<LMVTaskModel>().hasFirstCharge());
}

LMVTopLayerVertical::LMVTopLayerVertical(std::string_view title) {
  constexpr float kStripHeight = 113;
  strip_->add(util::GetScale9Sprite("vertical/bg/bg_topbar_vertical.png", {width(), kStripHeight}, {4, 0, 1, 113}),
              {.at = {width() / 2, 0}, .anchor = anchor::kBottom});
  addBackButton("vertical/button/btn_back_vertical.png", {74, 54});
  // The level page has no money boxes in portrait, so there the bar does not listen for money
  // updates either.
  if (currentScene() != SCENE::kLevel) addMoney({360, 58}, {600, 58});
  // The offset is negative, opposite to the landscape strip's, because this strip lies at the
  // bottom edge.
  LMVNodeMoveAnim::doAnimShakeY(*strip_, -kStripHeight, kSlideDelay);

  // Added to the layer and not to the strip, because the title moves in from the opposite edge on
  // its own.
  const NodePtr plate = add(util::GetSpriteFromFile("vertical/bg/bg_title_vertical.png"),
                            {.at = {width() / 2, height() + 55}, .anchor = anchor::kTop});
  plate->add(styledLabel("fonts/fnt_lmv_37.fnt", title), {.at = {plate->width() / 2, 43}, .scale = 0.94f});
  addRankDetails(*plate, {plate->width() / 2 + 286, 43});
  LMVNodeMoveAnim::doAnimShakeY(*plate, plate->height(), kSlideDelay);
}

}  // namespace quorvel
