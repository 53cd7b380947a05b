/*
 * Runs the two dialogs that sell a streak for beans, one for the streak just broken and one for
 * the week's best. The shared base builds the checkbox and decides at the click between buying and
 * the shop, while each dialog supplies its price, its purchase event and the meaning of its tick.
 * Buying only sends an event; the dialog stays until the matching notification, subscribed to in
 * onEnter, closes it. Each constructor sets the title, which initSize later copies into the style.
 */
#include "features/activities/win_streak/streak_price_dialogs.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/events/shop.h"
#include "app/util/number_text.h"
#include "app/util/props.h"
#include "model/continue_win_model.h"
#include "model/shop_model.h"
#include "model/user_model.h"

namespace quorvel {
namespace {

constexpr Size kLandscapeSize{674, 446};
constexpr Size kPortraitSize{620, 555};
constexpr int kMostBeansProductCost = 6;
constexpr Colour kNoteRed{222, 60, 60};

struct KeepLayout {
  float beanY, scale, costY, buttonY, boxY;
};
constexpr KeepLayout kKeepLandscape{288, 1.0f, 215, 126, 55};
constexpr KeepLayout kKeepPortrait{366, 1.2f, 280, 176, 86};

struct RecoverLayout {
  float bestY, noteY, costY, buttonY, boxY;
};
constexpr RecoverLayout kRecoverLandscape{326, 280, 226, 138, 55};
constexpr RecoverLayout kRecoverPortrait{396, 352, 299, 208, 126};

LMVContinueWinModel& streaks() { return getModel<LMVContinueWinModel>(); }

std::int64_t myBeans() { return getModel<LMVUserModel>().getMyDisplayedInfo().money; }

// "保持N连胜" on the pale yellow button, which widens to its caption.
ButtonPtr keepButton(int streak, Click click) {
  const auto caption = styledLabel(kYellowButton.font, fmt::format("保持{}连胜", streak));
  // The caption gets 35 of room on each side, so one 150 wide makes a button 220 wide. The height
  // stays that of the picture.
  const Size size{caption->width() + 70, util::GetSpriteFromFile(kYellowButton.picture)->height()};
  const auto look = util::GetScale9Sprite(kYellowButton.picture, size);
  look->add(caption, {.at = Point{size.width / 2, size.height / 2 - 2}});
  return button(look, std::move(click));
}

// "注：N连胜可获得…" of the last task, when it is still open and pays something.
std::string lastTaskNote() {
  const std::vector<KKCONTINUEWINTASKINFO> tasks = streaks().getContinueWinTaskData();
  // The order of the tests matters, as back() needs a task and front() an award. An empty string
  // means there is nothing to announce, and the caller then adds no label.
  if (tasks.empty() || tasks.back().status == kTaskClaimed || tasks.back().award.empty()) return {};
  const KKAWARDPROPINFO& reward = tasks.back().award.front();
  const PropInfoConfig& prop = config::getPropsInfoById(reward.propId);
  return fmt::format("注：{}连胜可获得{}{}{}", tasks.back().target, config::getCalculateMoney(reward.count), prop.unit,
                     prop.name);
}

}  // namespace

std::string streakBeanProduct() {
  std::string product;
  for (const ProductPaymentInfo& info : getModel<LMVShopModel>().getProductInfoVec(kShopBeans)) {
    if (info.cost == kMostBeansProductCost) product = info.productId;
  }
  return product;
}

// The tick's visibility is the checkbox's whole state; there is no separate flag to keep in step.
// Before addCheckBox has run this answers false.
bool LMVContinueWinPriceDialog::isTicked() const { return tick_ && tick_->isVisible(); }

void LMVContinueWinPriceDialog::initSize() {
  style_.size = oriented(kLandscapeSize, kPortraitSize);
  style_.frame = DialogFrame::kLeaf;
  style_.title = title_;
}

// Box, tick and caption form one node, so a click on the text counts as well. With a box 60 wide,
// drawn at 40.2, the caption starts at 5 + 40.2 + 10 = 55.2, and the last 5 of the node's width is
// margin on the right.
void LMVContinueWinPriceDialog::addCheckBox(std::string_view text, float fontSize, Point at, bool ticked) {
  const auto box = util::GetSpriteFromFile("bg/bg_setting_kuang.png");
  const auto caption = dialogText(text, fontSize);
  const float boxWidth = box->width() * 0.67f;
  const auto item = Node::create({boxWidth + 5 + 10 + caption->width() + 5, 40});
  const Point boxAt{5 + boxWidth / 2, 2 + 20};
  item->add(box, {.at = boxAt, .scale = 0.67f});
  tick_ = item->add(util::GetSpriteFromFile("icon/icon_privacy_duihao.png"),
                    {.at = boxAt, .scale = 0.96f, .visible = ticked});
  item->add(caption, {.at = Point{boxAt.x + boxWidth / 2 + 10, 20}, .anchor = anchor::kLeft});
  // The click does not turn the tick by itself: each dialog's onTick has to call setTicked.
  container_->add(button(item, [this] { onTick(); }), {.at = at, .tag = 1});
}

// Needs the tick that addCheckBox makes, unlike isTicked, which copes without it.
void LMVContinueWinPriceDialog::setTicked(bool ticked) { tick_->setVisible(ticked); }

// Balance and price are both read at the click, so beans bought while the dialog is open count. A
// balance equal to the price is enough. When short, the player is pointed to the shop and nothing
// here closes the dialog, so the button can be tried again.
void LMVContinueWinPriceDialog::onBuyClicked() const {
  if (myBeans() >= price()) return buy();
  dispatchEvent(NTF_SHOP_MOREPAYMENT, {.productId = streakBeanProduct(), .place = dialogName()});
  toast("游戏豆不足，请先补充游戏豆！");
}

void LMVContinueWinPriceDialog::closeOnSold() {
  resetBackKeyCount();
  close();
}

LMVContinueWinFailDialog::LMVContinueWinFailDialog() {
  reportClick("连胜-结算连胜中断弹窗-展示");
  title_ = fmt::format("{}连胜中断", streaks().getContinueWinBreakNum());
  style_.name = "LMVContinueWinFailDialog";
}

void LMVContinueWinFailDialog::initContent() {
  const KeepLayout& layout = oriented(kKeepLandscape, kKeepPortrait);
  container_->add(util::GetSpriteFromFile("icon/icon_doudou1.png"), {.at = midX(layout.beanY), .scale = layout.scale});
  container_->add(dialogText(fmt::format("消耗{}豆", price()), 30), {.at = midX(layout.costY), .scale = layout.scale});
  container_->add(keepButton(streaks().getContinueWinBreakNum(),
                             {"连胜-结算连胜中断弹窗-保持连胜-点击", [this] { onBuyClicked(); }}),
                  {.at = midX(layout.buttonY, -4), .scale = layout.scale, .tag = 0});
  // The tick starts from the protection setting held in the model, and onTick announces each
  // change of it.
  addCheckBox("默认消耗游戏豆保持连胜", 25, midX(layout.boxY), streaks().getUseContinueWinProtect());
  dispatchEvent(EVT_STREAK_PRICE_SHOWN);
}

void LMVContinueWinFailDialog::onEnter() {
  LMVContinueWinPriceDialog::onEnter();
  addEventListener(NTF_USEBEAN_CONTINUEWIN_COMPLETE, [this] { closeOnSold(); });
}

void LMVContinueWinFailDialog::onClose() {
  reportClick("连胜-结算连胜中断弹窗-关闭-点击");
  LMVContinueWinPriceDialog::onClose();
}

int LMVContinueWinFailDialog::price() const { return streaks().getContinueCost(); }

void LMVContinueWinFailDialog::buy() const { dispatchEvent(EVT_USEBEAN_CONTINUEWIN); }

void LMVContinueWinFailDialog::onTick() {
  // The report must come before the flip because it names the change from the old state: a ticked
  // box reports switching off, is then cleared, and the event below carries false.
  reportClick(isTicked() ? "连胜-结算连胜中断弹窗-默认保持关闭-点击" : "连胜-结算连胜中断弹窗-默认保持开启-点击");
  setTicked(!isTicked());
  dispatchEvent(EVT_KEEP_STREAK_BY_DEFAULT, isTicked());
}

LMVContinueWinRecoverMaxDialog::LMVContinueWinRecoverMaxDialog() {
  reportClick("连胜-恢复历史最高连胜弹窗-展示");
  title_ = "恢复最高连胜";
  style_.name = "LMVContinueWinRecoverMaxDialog";
}

void LMVContinueWinRecoverMaxDialog::initContent() {
  // Sent as the content is built, so the offer counts as made even if the player closes the dialog
  // without buying.
  dispatchEvent(EVT_RECOVER_MAX_OFFERED);
  const auto& model = streaks();
  const RecoverLayout& layout = oriented(kRecoverLandscape, kRecoverPortrait);
  const int best = model.getMaxWeekContinueWin();
  container_->add(dialogText(fmt::format("本周最高连胜：{}连胜", best), 38), {.at = midX(layout.bestY, -4)});
  if (const std::string note = lastTaskNote(); !note.empty()) {
    container_->add(util::GetZyLabel(20, note, kNoteRed), {.at = midX(layout.noteY, -4)});
  }
  // The price shown is a snapshot; onBuyClicked asks price() again, so the model's value at the
  // click decides.
  container_->add(dialogText(fmt::format("可消耗{}豆恢复{}连胜", price(), best), 26), {.at = midX(layout.costY, -4)});
  container_->add(
      button(kYellowButton, "恢复连胜", {"连胜-恢复历史最高连胜弹窗-恢复连胜-点击", [this] { onBuyClicked(); }}),
      {.at = midX(layout.buttonY, -4), .tag = 0});
  dispatchEvent(EVT_STREAK_PRICE_SHOWN);
  // The tick is the reverse of the model's flag: while the offer may still be shown, the box
  // "本次登录不再提示" is empty.
  addCheckBox("本次登录不再提示", 22, midX(layout.boxY), !model.getShowRecoverMaxWin());
}

void LMVContinueWinRecoverMaxDialog::onEnter() {
  LMVContinueWinPriceDialog::onEnter();
  addEventListener(NTF_REMOVE_RECOVER_MAX_CONTINUEWIN, [this] { closeOnSold(); });
}

void LMVContinueWinRecoverMaxDialog::onClose() {
  reportClick("连胜-恢复历史最高连胜弹窗-关闭-点击");
  LMVContinueWinPriceDialog::onClose();
}

int LMVContinueWinRecoverMaxDialog::price() const { return streaks().getRecoverMaxCost(); }

void LMVContinueWinRecoverMaxDialog::buy() const { dispatchEvent(EVT_RECOVER_MAX_CONTINUEWIN); }

void LMVContinueWinRecoverMaxDialog::onTick() {
  // Only setting the tick is reported, not clearing it, so this test has to precede the flip.
  if (!isTicked()) reportClick("连胜-恢复历史最高连胜弹窗-本次登录不再提醒-点击");
  setTicked(!isTicked());
  // Inverted again, and read after the flip: ticking the box sends false, meaning the offer is not
  // to be shown, and clearing it sends true.
  dispatchEvent(EVT_ANSWER_RECOVER_MAX_OFFER, !isTicked());
}

}  // namespace quorvel
