/*
 * Builds three dialogs that offer beans to a player who has run out or has lost a win, and passes
 * their requests and closings on as events. Each dialog sets its style in initSize(), its text and
 * buttons in initContent(), and subscribes in onEnter() to the event that closes it once the beans
 * have come. The charity dialog has two courses: in a blood-flow match the button sends the
 * request, while elsewhere opening the dialog sends it and the button waits for the answer.
 * Amounts are read from the user and share models at the moment of use.
 */
#include "widgets/prompts/relief_dialogs.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/ready_button.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "engine/base/clock.h"
#include "engine/text/digit_strip.h"
#include "model/game_model.h"
#include "model/records/table.h"
#include "model/remote_model.h"
#include "model/share_model.h"
#include "model/user_model.h"
#include "net/game/game_service.h"
#include "widgets/awards_popup.h"
#include "widgets/share_request.h"

namespace quorvel {
namespace {

constexpr const char* kTakeReport = "救济金弹窗-点击领取";
constexpr int kAlreadyPaid = -1;
constexpr int kUsualCutWinBeans = 2000;

KKFREECHARGE relief() { return getModel<LMVUserModel>().getFreeCharge(); }
int reliefBeans() { return static_cast<int>(relief().money); }
KKSHAREINFO shareReward(SHARETYPE type) { return getModel<LMVShareModel>().getShareCfgByType(type); }

bool canShareForMore() {
  const KKSHAREINFO reward = shareReward(kShareRelief);
  return profile::isShareEnabled() && stillPays(reward);
}

void announceOwnBeans() {
  const KKDISPLAYEDINFO me = getModel<LMVUserModel>().getMyDisplayedInfo();
  dispatchEvent(NTF_UPDATE_USERS_MONEY, {.userId = getModel<LMVUserModel>().getMyUserId(), .money = me.money});
}

}  // namespace

void ReliefDialog::addMessage(std::string_view text, Point topLeft, float portraitWidth) {
  message_ = container_->add(paragraph(text, 35, oriented(530.f, portraitWidth), 45),
                             {.at = topLeft, .anchor = anchor::kTopLeft});
}

void ReliefDialog::closeOn(Event<> granted) { addEventListener(granted, &ReliefDialog::closeRelieved); }

// Calls the base close by name and so passes by LMVCharityDialog::onClose(), which in a blood-flow
// match would send kDeclineRelief for a relief that has just been granted.
void ReliefDialog::closeRelieved() {
  dispatchEvent(EVT_CLEAR_BANKRUPTCY);
  LMVBaseDialog::onClose();
}

void LMVCharityDialog::initSize() { style_ = promptStyle(500); }

void LMVCharityDialog::initContent() {
  const KKFREECHARGE alms = relief();
  // The reliefs left are the total less those already used: a total of 3 with a current of 1
  // offers 2 more today.
  addMessage(fmt::format("您的游戏豆不足啦，给您送上救济金补助{}豆，可以领取{}次，今日还可以领取{}次", alms.money,
                         alms.total, alms.total - alms.current),
             {70, bloodFlow_ ? 325 : 360});
  if (bloodFlow_) {
    addCountdown();
    addButton(kYellowButton, "领 取", midX(115), {kTakeReport, thenClose(&takeInMatch)});
  } else {
    setUnCanClose(true);
    addOffer();
  }
}

void LMVCharityDialog::addOffer() {
  const Click takePlain{kTakeReport, [this] { take(); }};
  if (!canShareForMore()) {
    addButton(kBigYellowButton, "立即领取", midX(140, -4), takePlain);
    return;
  }
  const AwardList bonus = shareReward(kShareRelief).award;
  // Only the first award is compared with the relief. A relief of 1000 and a first award of 1000
  // read as a double; a first award of 500, or an empty list, reads as a plain extra.
  const bool doubles = !bonus.empty() && bonus.front().count == relief().money;
  addButton(kBigYellowButton, doubles ? "分享领双倍" : "分享多送", midX(160, -4),
            {"救济金弹窗-点击分享", [] { shareForReward({.type = kShareRelief, .addbean = reliefBeans()}); }});
  container_->add(LMVLabelButton::createLabelButton("普通领取", takePlain, kDialogBrown, 24, {.underline = true}),
                  {.at = midX(70, -4)});
}

void LMVCharityDialog::addCountdown() {
  constexpr float kY = 376;
  // One picture is drawn twice from the same right-hand anchor; the scale of -1 turns the second
  // copy over to the other side.
  for (const float side : {1.f, -1.f}) {
    container_
        ->add(util::GetSpriteFromFile("bg/bg_bankrupt_countdown_bg.png"),
              {.at = midX(kY, -4), .anchor = anchor::kRight})
        ->setScaleX(side);
  }
  container_->add(sprite("txt/txt_bankrupt_lefttime.png"), {.at = midX(kY, -128), .anchor = anchor::kLeft});

  // The strip's cell for '/' shows a colon.
  const auto clock = container_->add(DigitStrip::create("", "num/num_bankrupt_countdown.png", {26, 35}, '/'),
                                     {.at = midX(kY, -12), .anchor = anchor::kLeft});
  // The end is fixed in wall-clock seconds and the rest worked out afresh at each tick, so late
  // ticks do not add up. With 75 seconds left the strip gets "01/15"; past the end it stays at
  // "00/00", and reaching zero closes nothing by itself.
  const std::int64_t end = theClock().wallSeconds() + getModel<LMVGameModel>().getXueLiuThinkTime();
  const auto showTimeLeft = [clock, end](float) {
    const std::int64_t left = std::max<std::int64_t>(0, end - theClock().wallSeconds());
    if (clock) clock->setText(fmt::format("{:02}/{:02}", left / 60, left % 60));
  };
  // The strip is created empty, so it is filled once before the first tick.
  showTimeLeft(0);
  every("countdown", 0.2f, showTimeLeft);
}

// Rewrites the label that initContent() made, so it may only be called after that.
void LMVCharityDialog::update() {
  message_->setText(fmt::format("无限救济金生效中，给您送上救济金补助{}豆", relief().money));
  message_->setY(bloodFlow_ ? 295 : 345);
}

void LMVCharityDialog::onEnter() {
  ReliefDialog::onEnter();
  announceOwnBeans();
  closeOn(NTF_CLOSE_CHARITY_DIALOG);
  if (bloodFlow_) {
    // Removes the dialog without going through onClose(), so no kDeclineRelief is sent.
    addEventListener(NTF_XUELIU_ALMS_GIVRUP, [this] { removeFromParent(); });
  } else {
    // The listener stands before EVT_GET_ALMS goes out, so that an answer given during the
    // dispatch is not missed.
    addEventListener(NTF_ALMS_RECEIVED, &LMVCharityDialog::onGranted);
    dispatchEvent(EVT_GET_ALMS, reliefBeans());
  }
}

void LMVCharityDialog::takeInMatch() {
  app->gameService().SendGetBean(kTakeRelief);
  // SendGetBean() has already made the request, so kAlreadyPaid goes where the other course passes
  // an amount of beans.
  dispatchEvent(EVT_GET_ALMS, kAlreadyPaid);
}

// The relief was asked for when the dialog opened; this celebrates it once the server has granted it. A refused one
// leaves the player bankrupt.
void LMVCharityDialog::take() {
  // A press before the answer is only noted in taking_, and onGranted() calls take() again.
  // Pressing more than once changes nothing.
  if (!granted_) {
    taking_ = true;
    return;
  }
  // Sent before the answer is looked at, so the ready button is asked for after a refusal too.
  dispatchEvent(NTF_SHOW_START, kShowReadyButton);
  if (!*granted_) return LMVBaseDialog::onClose();
  const AwardList beans{{.propId = kPropBean, .count = reliefBeans()}};
  openView(LAYER::kDialog,
           canShareForMore()
               ? LMVGetAwardsAction::create(beans, {.type = kShareRelief, .awards = shareReward(kShareRelief).award})
               : LMVGetAwardsAction::create(beans, {}, GETAWARDSEXTARDATA::kReadyOnClose));
  closeRelieved();
}

void LMVCharityDialog::onGranted(bool granted) {
  // Tests whether an answer is stored, not what it was: a refusal counts as one, and only the
  // first answer is kept.
  if (granted_) return;
  granted_ = granted;
  if (taking_) take();
}

void LMVCharityDialog::onClose() {
  // Read before the base close, after which no member is touched.
  const bool declines = bloodFlow_;
  ReliefDialog::onClose();
  if (declines) app->gameService().SendGetBean(kDeclineRelief);
}

void LMVCharityDialog::onPressKeyBack() {
  if (!style_.unCanClose) onClose();
}

void LMVShareCharityDialog::initSize() { style_ = promptStyle(440); }

void LMVShareCharityDialog::initContent() {
  // Upright 480 wide, not 470: at 470 "次！" went to a line of its own, away from its number.
  addMessage(fmt::format("今天您已经领过{}次救济金，继续领取救济金需要分享1次！", relief().total),
             {80, oriented(295, 325)}, 480);
  // The press only starts the share; the dialog stays until the event subscribed to in onEnter()
  // arrives.
  addButton(kBigYellowButton, "分享领救济金", midX(125, -4), [] { shareForReward({.type = kShareEarnBeans}); });
}

void LMVShareCharityDialog::onEnter() {
  ReliefDialog::onEnter();
  closeOn(NTF_CLOSE_SHARECHARITY_DIALOG);
}

void LMVShareCharityDialog::closeAttch() {
  if (currentScene() == SCENE::kGame && getModel<LMVRemoteModel>().getGameStatus() != GameStatus::kPlaying) {
    dispatchEvent(NTF_SHOW_START, kShowReadyButton);
  }
}

void LMVCutWinDialog::initSize() {
  style_ = promptStyle(440);
  // Must follow promptStyle(), whose result replaces the whole style, title included.
  style_.title = "被截胡了";
}

void LMVCutWinDialog::initContent() {
  const AwardList reward = shareReward(kShareCutWin).award;
  // With no award configured the text names 2000 beans, otherwise the count of the first award.
  const int beans = reward.empty() ? kUsualCutWinBeans : reward.front().count;
  addMessage(fmt::format("您刚刚被截胡了，分享一次可领{}豆减少您的损失。", beans), {oriented(85, 80), 295});
  addButton(kYellowButton, "分享领豆", midX(125, -4),
            {"截胡分享弹窗-点击分享", [] { shareForReward({.type = kShareCutWin}); }});
}

void LMVCutWinDialog::onEnter() {
  ReliefDialog::onEnter();
  announceOwnBeans();
  closeOn(NTF_CLOSE_CUTWINCHARITY_DIALOG);
}

}  // namespace quorvel
