/*
 * Shows the hall's fold-out panel of offers and, apart from it, the button that counts down the
 * experience mode. The panel rebuilds all its offers when one may have come or gone, whereas the
 * card events only rewrite the text on two status strips. Pressing an offer checks the connection,
 * reports the click, folds the panel and then sends the offer's event. The countdown button shows
 * itself only in experience mode and runs a timer of one second.
 */
#include "features/hall/page/welfare_panel.h"

#include <fmt/format.h>

#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/fetch_mode.h"
#include "app/events/hall.h"
#include "app/events/shop.h"
#include "app/util/profile.h"
#include "engine/animation/particles.h"
#include "model/experience_model.h"
#include "model/lobby.h"
#include "model/shop_model.h"
#include "model/task_model.h"

namespace quorvel {

using namespace lobby;

namespace {

// The child name under which showStatus and ExperienceButton find the label again, so addStrip
// must keep giving it.
constexpr std::string_view kStripText = "text";

NodePtr twinkling(std::string_view picture) {
  const NodePtr look = util::GetSpriteFromFile(picture);
  look->add(Particles::create("action/flicker_yellow.plist"), {.at = look->centre()});
  return look;
}

// The height is measured from the icon's bottom edge: 8 lies on the picture, and the experience
// button's -10 hangs below it.
NodePtr addStrip(Node& icon, float y) {
  const NodePtr strip =
      icon.add(util::GetScale9Sprite("bg/bg_alms.png", {80, 21}, {12, 0, 2, 21}), {.at = {icon.width() / 2, y}});
  strip->add(util::GetZyLabel(16, ""), {.at = strip->centre(), .name = kStripText});
  return strip;
}

void showStatus(const NodePtr& strip, const KKMONTHCARDINFO& card) {
  // There is no month-card strip when VIP is disabled, so null is an expected value here.
  if (!strip) return;
  // Undoes the hiding by the two reset events, so the next card update brings the strip back.
  strip->setVisible(true);
  strip->childByName<Label>(kStripText)->setText(card.active ? "生效中" : "未激活");
}

}  // namespace

NodePtr WelfarePanel::makeIcon() { return twinkling("icon/icon_hall_welfare.png"); }

WelfarePanel::WelfarePanel(const NodePtr& opener)
    : FoldOutPanel(oriented("bg/bg_hall_welfare.png", kPortraitPicture), opener, NTF_WELFARE_CLICK, NTF_WELFARE_HIDE) {
  setAnchor(anchor::kTopLeft);
  addEventListener(NTF_FIRSTCHARGE_STATUS_CHANGE, &WelfarePanel::initWelfare);
  addEventListener(NTF_ONEPAY_BUTTON, &WelfarePanel::initWelfare);
  if (!isPortraitLayout()) addEventListener(NTF_UPDATE_EXTER_BTN, &WelfarePanel::initWelfare);
  addEventListener(NTF_UPDATE_MONTHCARD, &WelfarePanel::onUpdateMonthCardBtn);
  addEventListener(NTF_UPDATE_FREEPLAYCARD, &WelfarePanel::onUpdateFreePlayCardBtn);
  addEventListener(NTF_RESET_MONTHCARD_BTN, [this] {
    if (monthStatus_) monthStatus_->setVisible(false);
  });
  // Needs no null check, unlike the month card, because makeOffers creates this card in every
  // case.
  addEventListener(NTF_RESET_FREEPLAYCARD_BTN, [this] { freePlayStatus_->setVisible(false); });
  initWelfare();
}

// Leaves the panel folded, since its old buttons are gone. The status updates must follow
// makeOffers, which replaces both strip pointers; before it they would write to strips that have
// just been removed.
void WelfarePanel::initWelfare() {
  setVisible(false);
  removeAllChildren();
  const std::vector<NodePtr> offers = makeOffers();
  isPortraitLayout() ? layOutInLine(offers) : layOutInRows(offers);
  onUpdateMonthCardBtn();
  onUpdateFreePlayCardBtn();
}

// The order of the vector is the order on the screen, in both layouts.
std::vector<NodePtr> WelfarePanel::makeOffers() {
  std::vector<NodePtr> offers;
  // Adds the card to the offers but returns its status strip, which the caller keeps for later
  // updates. The query is captured by value because the button outlives this call.
  const auto addCard = [&](std::string_view picture, std::string report, Event<int> query) {
    const NodePtr look = util::GetSpriteFromFile(picture);
    const NodePtr status = addStrip(*look, 8);
    offers.push_back(offer(look, std::move(report), [query] { dispatchEvent(query, kFetchAndOpen); }));
    return status;
  };
  // Null is assigned on purpose: it lets go of the strip of an earlier build if VIP has been
  // switched off since.
  monthStatus_ = profile::isVIPEnabled()
                     ? addCard("icon/icon_hall_month_card.png", "大厅-点击月卡", EVT_QUERY_MONTHCARD_INFO)
                     : nullptr;
  freePlayStatus_ = addCard("icon/icon_hall_Infinite_alms.png", "大厅-点击无限畅玩卡", EVT_QUERY_FREEPLAYCARD_INFO);
  if (profile::isPayEnabeld() && getModel<LMVTaskModel>().hasFirstCharge()) {
    offers.push_back(offer(twinkling("icon/icon_hall_firstcharge.png"), oriented("大厅-点击首充", ""),
                           [] { dispatchEvent(NTF_MENU_CLICK, MENU::kFirstCharge); }));
  }
  if (offersOneYuan()) offers.push_back(offer("icon/icon_hall_onepay.png", MENU::kOneYuan));

  if (isPortraitLayout()) return offers;  // There the last two stand beside the welfare button.
  if (offersComeBackGifts()) offers.push_back(offer("icon/icon_hall_comeback.png", MENU::kComeBack));
  if (offersRedPacket()) offers.push_back(offer("icon/icon_hall_newb_redpacket.png", MENU::kRedPacket));
  return offers;
}

NodePtr WelfarePanel::offer(NodePtr look, std::string report, std::function<void()> action) {
  return button(std::move(look), [this, report = std::move(report), action = std::move(action)] {
    // Offline, the press ends here: it is not reported and the panel stays open.
    if (!checkOnline()) return;
    if (!report.empty()) reportClick(report);
    setVisible(false);
    action();
  });
}

NodePtr WelfarePanel::offer(std::string_view picture, MENU id) {
  // The report is empty because onMenuClick already reports these ids from its own table, and a
  // text here would count the click twice.
  return offer(sprite(picture), "", [id] { dispatchEvent(NTF_MENU_CLICK, id); });
}

void WelfarePanel::layOutInRows(const std::vector<NodePtr>& offers) {
  constexpr int kPerRow = 4;
  constexpr Size kCell{148, 140};
  const int count = static_cast<int>(offers.size());
  // Rounds the number of rows up: five offers give (5 + 3) / 4 = 2 rows, so the panel is 4 * 148 +
  // 10 = 602 wide and 280 high.
  setSize({std::min(count, kPerRow) * kCell.width + 10, (count + kPerRow - 1) / kPerRow * kCell.height});
  for (int i = 0; i < count; ++i) {
    // The fifth offer, i = 4, starts the second row at x = 5 + 0.5 * 148 = 79 and y = 280 - 65 -
    // 140 = 75. The integer division must come before the multiplication to give whole rows.
    add(offers[i], {.at = {5 + (i % kPerRow + 0.5f) * kCell.width, height() - 65 - i / kPerRow * kCell.height}});
  }
}

void WelfarePanel::layOutInLine(const std::vector<NodePtr>& offers) {
  constexpr int kPitch = 130;
  // Only the width follows the number of offers: three make 390, with centres at 65, 195 and 325.
  setSize({kPitch * offers.size(), height()});
  add(sprite(kPortraitArrow), {.at = {54, height()}, .anchor = anchor::kBottom});
  for (int i = 0; i < std::ssize(offers); ++i) add(offers[i], {.at = {kPitch * i + kPitch / 2, 76}});
}

void WelfarePanel::onUpdateMonthCardBtn() { showStatus(monthStatus_, getModel<LMVShopModel>().getMonthCardInfo()); }

void WelfarePanel::onUpdateFreePlayCardBtn() {
  showStatus(freePlayStatus_, getModel<LMVShopModel>().getFreePlayCardInfo());
}

ExperienceButton::ExperienceButton() {
  const NodePtr look = util::GetSpriteFromFile("icon/icon_experience.png");
  time_ = addStrip(*look, -10)->childByName<Label>(kStripText);
  add(button(look, [] {
    if (!checkOnline()) return;
    reportClick("大厅-点击体验模式");
    dispatchEvent(EVT_REALNAME_REGISTER, kFormWithAllowance);
  }));
  addEventListener(NTF_LOGIN_FINISH, &ExperienceButton::updateExperienceButton);
  addEventListener(NTF_UPDATA_REALNAME_STATUS, &ExperienceButton::updateExperienceButton);
  updateExperienceButton();
}

// Runs again on each login or real-name event. The old timer is stopped first, so repeated events
// never leave two countdowns running, and leaving the experience mode ends the countdown as well.
void ExperienceButton::updateExperienceButton() {
  setVisible(getModel<LMVExperienceModel>().isInExperience());
  stopAllTimers();
  if (!isVisible()) return;
  // Fills in the time at once, as the timer's first tick comes a second later. If the time is
  // already up, the timer still starts below and stops at the first tick that updates the text.
  updateExperienceTime();
  every("countdown", 1, [this](float) {
    // For a logged-in player without a connection the text stands still, and it catches up with
    // the model's time once the connection is back.
    if (!storage().isLoggedIn || remote().getIsOnline()) updateExperienceTime();
  });
}

void ExperienceButton::updateExperienceTime() {
  // The model's value may drop below zero, which would print negative numbers and miss the stop at
  // zero below.
  const int seconds = std::max(0, getModel<LMVExperienceModel>().getCurLeftTime());
  // 125 seconds reads as 2 minutes and 5 seconds.
  time_->setText(fmt::format("{}分{}秒", seconds / 60 % 60, seconds % 60));
  // Stops the timer but leaves the button visible, since only updateExperienceButton decides that.
  if (seconds == 0) stopAllTimers();
}

}  // namespace quorvel
