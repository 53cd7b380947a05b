/*
 * Shows the bean tile and the first-charge task's rewards in one scrolling row, and swaps between
 * a buying and a claiming state. The constructor builds the fixed parts through initView, and
 * updateBtn then fills the row from the task; it runs again on NTF_UPADTA_BTN, while
 * NTF_UPDATA_DES refreshes the bean tile's text. Buying and claiming send a message and remove the
 * dialog, and the close button and back key also tell the controller through closeAttch. updateBtn
 * relies on the strip, the bean tile and both buttons, so initView has to create them first.
 */
#include "features/shop/offers/first_charge_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/events/shop.h"
#include "app/util/props.h"
#include "engine/controls/scroll_view.h"
#include "features/shop/offers/bean_offer.h"
#include "model/remote_model.h"
#include "model/shop_model.h"
#include "model/task_model.h"

namespace quorvel {
namespace {

using shop::kOfferCost;
using shop::kOfferTileBeans;
constexpr int kBuyTag = 1, kClaimTag = 2;
constexpr float kRowY = 116;
constexpr float kStripHeight = 232;

// Upright the dialog is narrower: the rewards' strip starts at the left and is narrower and shorter with two rewards
// or fewer, its tiles stand a little smaller and closer with the gift's mark above them, and the buttons sit centred
// lower down.
struct Layout {
  Size size;
  const char* background;
  Point offer;  // 获得超级豪华大礼包
  Point strip;
  Point stripAnchor;
  // Sideways both are 626; upright the first is 548 and the second 570.
  float stripWidth, fewStripWidth;  // the second with two rewards or fewer
  float tileScale, giftDrop;        // the gift's mark: from the tile's top
  // Three rewards sideways need 158 + 3 x 213 = 797, more than the strip's 626, so the row
  // scrolls; two need 584 and fit.
  float contentBase, contentStep;   // the strip's content is base + step x rewards wide
  float beanX;
  float plusX, tileX, step;  // of the first reward, and the pitch of the rewards
  float plusScale;
  const char* close;
  Point closeAt;
  Point closeAnchor;
  float buttonsDx, buttonsY;
};

constexpr Layout kLandscape{.size = {1058, 616},
                            .background = "bg/bg_first_dialog.png",
                            .offer = {580, 411},
                            .strip = {598, 272},
                            .stripAnchor = anchor::kCentre,
                            .stripWidth = 626,
                            .fewStripWidth = 626,
                            .tileScale = 1,
                            .giftDrop = 20,
                            .contentBase = 158,
                            .contentStep = 213,
                            .beanX = 101,
                            .plusX = 208,
                            .tileX = 315,
                            .step = 210,
                            .plusScale = 1,
                            .close = "icon/icon_first_close.png",
                            .closeAt = {1058 - 76, 505},
                            .closeAnchor = anchor::kTop,
                            .buttonsDx = 45,
                            .buttonsY = 85};
constexpr Layout kPortrait{.size = {691, 832},
                           .background = "vertical/bg/bg_first_dialog_vertical.png",
                           .offer = {345.5f, 595},
                           .strip = {71, 385},
                           .stripAnchor = anchor::kLeft,
                           .stripWidth = 548,
                           .fewStripWidth = 570,
                           .tileScale = 0.96f,
                           .giftDrop = -3,
                           .contentBase = 142,
                           .contentStep = 186,
                           .beanX = 88,
                           .plusX = 181,
                           .tileX = 274,
                           .step = 186,
                           .plusScale = 0.85f,
                           .close = "vertical/icon/icon_first_close_vertical.png",
                           .closeAt = {613, 740},
                           .closeAnchor = anchor::kCentre,
                           .buttonsDx = 0,
                           .buttonsY = 135};

constexpr float kPriceMargin = 8;

Layout layout() { return oriented(kLandscape, kPortrait); }

LMVShopModel& shopModel() { return getModel<LMVShopModel>(); }

using shop::replaceFirst;

KKTASKDATAINFO firstChargeTask() { return getModel<LMVTaskModel>().getTaskData(kFirstChargeTask); }

// The purchase is made and its rewards wait to be claimed.
bool rewardsWait(const KKTASKDATAINFO& task) { return task.compelete && !task.reward; }

}  // namespace

namespace shop {

std::string firstChargeAwardText(const KKAWARDPROPINFO& award) {
  const std::string name = config::getPropName(award.propId);
  if (award.propId == kPropBean) return fmt::format("{}{}", award.count, replaceFirst(name, "游戏豆", "豆"));
  if (award.propId == kPropExpressionPack) return fmt::format("{}{}个", name, award.count);
  return fmt::format("{}{}", award.count, name);
}

}  // namespace shop

std::shared_ptr<LMVAwardNode> LMVAwardNode::create(const KKAWARDPROPINFO& award, bool gift) {
  auto tile = std::make_shared<LMVAwardNode>();
  const auto background = util::GetSpriteFromFile("icon/icon_first_award_bg.png");
  const Size size = background->size();
  tile->setSize(size);
  tile->setAnchor(anchor::kCentre);
  tile->add(background, {.at = tile->centre()});
  const std::string icon = award.propId == kPropBean ? "icon/icon_doudou1.png" : config::getPropIcon(award.propId);
  tile->add(util::GetSpriteFromFile(icon), {.at = {size.width / 2, 112}});
  tile->count_ =
      tile->add(util::GetZyLabel(24, shop::firstChargeAwardText(award), kDialogBrown), {.at = {size.width / 2, 29}});
  const Layout& at = layout();
  if (gift) {
    // A negative drop raises the mark: the -3 used upright places it 3 above the tile's top, the
    // 20 used sideways places it below.
    tile->add(util::GetSpriteFromFile("icon/icon_first_send.png"),
              {.at = {size.width - 20, size.height - at.giftDrop}});
  }
  // Scaling the whole tile comes last and shrinks picture, text and mark together, so the
  // positions above stay in unscaled units.
  tile->setScale(at.tileScale);
  return tile;
}

void LMVAwardNode::uptateDes(std::string_view text) { count_->setText(text); }

std::shared_ptr<LMVFirstChargeDialog> LMVFirstChargeDialog::create() { return makeView<LMVFirstChargeDialog>(); }

LMVFirstChargeDialog::LMVFirstChargeDialog() {
  // The layer covers the stage, and centre() in initView depends on that size being set first.
  setSize(stage().size());
  initView();
  onBackKey(*this, [this] {
    resetBackKeyCount();
    closeAttch();
    removeFromParent();
  });
}

void LMVFirstChargeDialog::initView() {
  const Layout& at = layout();
  container_ = add(Node::create(at.size), {.at = centre(), .anchor = anchor::kCentre});
  container_->add(util::GetSpriteFromFile(at.background), {.at = container_->centre()});
  // Upright the price stands out in a larger font of its own.
  if (isPortraitLayout()) {
    constexpr const char* kLine = "fonts/fnt_lmv_21.fnt";
    container_->add(styledLabel(kLine, "首充　　 ！即可"), {.at = {209, 660}, .anchor = anchor::kLeft});
    // The price stands in the room that the blanks leave, however wide the font draws them, clear of its neighbours'
    // outlines.
    const float room = styledLabel(kLine, "　　 ")->width();
    // The price is centred in the gap and grows to 1.2 at most. With a gap of 70 and a price 60
    // wide the scale is min(1.2, 62 / 60), about 1.03; with a gap of 100 it stops at 1.2.
    container_->add(
        styledLabel("fonts/fnt_lmv_22.fnt", "6元"),
        {.at = {209 + styledLabel(kLine, "首充")->width() + room / 2, 665},
         .scale = std::min(1.2f, (room - kPriceMargin) / styledLabel("fonts/fnt_lmv_22.fnt", "6元")->width())});
  } else {
    container_->add(styledLabel("fonts/fnt_lmv_21.fnt", "首充6元！即可"), {.at = {464, 458}, .anchor = anchor::kLeft});
  }
  container_->add(styledLabel("fonts/fnt_lmv_21.fnt", "获得超级豪华大礼包！"), {.at = at.offer});

  strip_ = container_->add(ScrollView::create({at.stripWidth, kStripHeight}, ScrollAxis::kHorizontal),
                           {.at = at.strip, .anchor = at.stripAnchor});
  // The 60000 stands until updateDes finds bean products to take the amount from.
  beanTile_ = strip_->content()->add(LMVAwardNode::create({.propId = kPropBean, .count = kOfferTileBeans}),
                                     {.at = {at.beanX, kRowY}});

  container_->add(button(
                      at.close, [this] { onClose(); }, kTouchMargin),
                  {.at = at.closeAt, .anchor = at.closeAnchor, .name = "close"});
  const Point buttons{at.size.width / 2 + at.buttonsDx, at.buttonsY};
  // Both buttons take the same place; updateBtn shows one and hides the other. The price is fixed
  // text that goes with a kOfferCost of 6.
  buy_ = container_->add(button(kYellowButton, "6.00元", {"首充界面-点击购买", [this] { buy(); }}),
                         {.at = buttons, .tag = kBuyTag});
  claim_ = container_->add(button(kYellowButton, "领取奖励", {"首充界面-点击领取", [this] { claim(); }}),
                           {.at = buttons, .tag = kClaimTag, .visible = false});

  updateDes();
  dispatchEvent(NTF_GET_SHOP_INFO, std::nullopt);
  updateBtn();
}

void LMVFirstChargeDialog::onEnter() {
  Listening::onEnter();
  addEventListener(NTF_UPDATA_DES, &LMVFirstChargeDialog::updateDes);
  addEventListener(NTF_UPADTA_BTN, &LMVFirstChargeDialog::updateBtn);
  playOpening(*this, *container_);
}

void LMVFirstChargeDialog::updateDes() {
  const std::vector<ProductPaymentInfo> beans = shopModel().getProductInfoVec(kShopBeans);
  // An empty list would make beanAmountText return an empty string, so the tile keeps the text it
  // has.
  if (beans.empty()) return;
  beanTile_->uptateDes(shop::beanAmountText(beans, kOfferCost));
}

// Rebuilds the row from scratch on each call, so it can be repeated when the task changes. Order
// matters: the strip gets its size before the middle is worked out from strip_->width().
void LMVFirstChargeDialog::updateBtn() {
  const Layout& at = layout();
  const KKTASKDATAINFO task = firstChargeTask();
  const bool waiting = rewardsWait(task);
  buy_->setVisible(!waiting);
  claim_->setVisible(waiting);

  // The nodes are held by the strip's content as well as by these vectors, so they are detached
  // before the vectors are cleared; otherwise the old row would stay under the new one.
  for (const NodePtr& node : plusSigns_) node->removeFromParent();
  for (const auto& tile : rewardTiles_) tile->removeFromParent();
  plusSigns_.clear();
  rewardTiles_.clear();

  const int n = static_cast<int>(task.props.size());
  const float contentWidth = at.contentBase + at.contentStep * static_cast<float>(n);
  strip_->setContentSize({contentWidth, kStripHeight});
  // An earlier pass with two rewards or fewer may have switched scrolling off.
  strip_->setTouchEnabled(true);
  const NodePtr& content = strip_->content();
  for (int j = 0; j < n; ++j) {
    // Sideways the second reward, j = 1, has its plus sign at 208 + 210 = 418 and its tile at 315
    // + 210 = 525.
    const float offset = at.step * static_cast<float>(j);
    plusSigns_.push_back(content->add(util::GetSpriteFromFile("icon/icon_first_add.png"),
                                      {.at = {at.plusX + offset, kRowY}, .scale = at.plusScale}));
    rewardTiles_.push_back(content->add(LMVAwardNode::create(task.props[j], true), {.at = {at.tileX + offset, kRowY}}));
  }
  if (n <= 2) {
    strip_->setTouchEnabled(false);
    strip_->setSize({at.fewStripWidth, kStripHeight});
  }

  // Beans alone stand in the middle of the strip: at its left end they left the rest of it empty.
  beanTile_->setX(n == 0 ? std::max(contentWidth, strip_->width()) / 2 : at.beanX);
  // While rewards wait, the beans leave the row, and a row of one or two rewards is moved to fill
  // the gap.
  beanTile_->setVisible(!waiting);
  if (!waiting) return;
  // Centred on what shows of the strip, which may be wider than its content.
  const float middle = std::max(contentWidth, strip_->width()) / 2;
  // The pair is set 130 to either side of the remaining plus sign. Sideways the content is 584 and
  // the strip 626, so middle is 313, the sign stands at 323 and the tiles at 193 and 453.
  if (n == 2) {
    plusSigns_[0]->setVisible(false);
    plusSigns_[1]->setX(middle + 10);
    rewardTiles_[0]->setX(middle - 120);
    rewardTiles_[1]->setX(middle + 140);
  } else if (n == 1) {
    plusSigns_[0]->setVisible(false);
    rewardTiles_[0]->setX(middle + 10);
  }
}

void LMVFirstChargeDialog::buy() {
  const std::string productId = shop::lastBeanProductOf(shopModel().getProductInfoVec(kShopBeans), kOfferCost);
  dispatchEvent(NTF_SHOP_MOREPAYMENT, {.productId = productId, .place = "FirstChargeDialog"});
  // closeAttch is left out here and in claim: neither is an unbought closing, so the controller is
  // not told to give the table back.
  removeFromParent();
}

void LMVFirstChargeDialog::claim() {
  // The task is read again, not remembered from updateBtn. The controller asks for the reward when
  // the flag below is true, and calls setGetAward(true) either way.
  const KKTASKDATAINFO task = firstChargeTask();
  // A task that has gone from the list has no reward left to claim.
  dispatchEvent(EVT_CLAIM_FIRST_CHARGE, task.taskid == kFirstChargeTask && !task.reward);
  removeFromParent();
}

// The controller either clears the flag of an opening from the table's menu or gives the table
// back.
void LMVFirstChargeDialog::closeAttch() { dispatchEvent(EVT_CLOSE_OFFER, ClosedOffer::kFirstCharge); }

void LMVFirstChargeDialog::onClose() {
  closeAttch();
  removeFromParent();
}

}  // namespace quorvel
