/*
 * Draws the sign-in page's content from the sign-in model and turns its buttons into events. The
 * constructor lays out the fixed parts once and creates empty holders; resetBySignInfo() then
 * copies the month from the model and refills the holders, at construction and after each change.
 * Clicks do not alter the page's data: they dispatch an event or a share request, and the result
 * comes back as another reset. Positions that differ between the two orientations come mostly from
 * one Layout table, while the grid, counters and title band carry their own.
 */
#include "features/activities/sign_in/sign_node.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/events/shop.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "app/util/time_util.h"
#include "model/props_model.h"
#include "model/share_model.h"
#include "model/sign_model.h"
#include "widgets/share_request.h"

namespace quorvel {

namespace {

constexpr Colour kBrown{139, 86, 43};
constexpr Colour kOrange{187, 90, 11};
constexpr Colour kNumber{186, 92, 29};
constexpr Colour kHeader{140, 85, 38};
constexpr Colour kGreyed{166, 166, 166};
// Used in click reports and indexed by the box number less one, in the order of the boxes on the
// page.
constexpr const char* kBoxNames[] = {"5天奖励", "10天奖励", "15天奖励", "满月奖励"};

// Upright, the day's offer is also told in one light line on the title's band, and the rows of a signed day stand
// further in, beside the buy button; across, the buy button follows the first row. An open gift's bubble hangs over the
// feet of the boxes, clear of the lines below them.
struct Layout {
  Point bar;
  Point rowOne, rowTwo;
  float rowSize;
  Point button;
  float buttonScale;
  float boxY;
  // Box n stands at firstBox + boxPitch * (n - 1): across, that gives x = 679, 801, 923 and 1045;
  // upright, 113, 249, 385 and 521.
  float firstBox, boxPitch;
  float bubbleY;
  float receivedScale;
  const char* offer;  // before the day's beans
  const char* bonus;  // before the bonus
  bool offerOnBand;
  Point signedRowOne, signedRowTwo;
  const char* cardsBefore;  // around the number of resign cards
  const char* cardsAfter;
  bool buyFollowsRow;
  Point buy;               // from the end of the first row if it follows it
  // The placeholder is filled at run time with 1 to 4, so a picture must exist for each of the
  // four numbers in both orientations.
  const char* boxPicture;  // of the box with the given number
  float boxIconY, boxIconScale;
};
constexpr Layout kLandscape{.bar = {864, 462},
                            .rowOne = {483, 150},
                            .rowTwo = {483, 108},
                            .rowSize = 30,
                            .button = {973, 126},
                            .buttonScale = 1,
                            .boxY = 460,
                            .firstBox = 679,
                            .boxPitch = 122,
                            .bubbleY = 370,
                            .receivedScale = 1,
                            .offer = "今天签到可获得",
                            .bonus = "签到多送：连续天数",
                            .offerOnBand = false,
                            .signedRowOne = {483, 150},
                            .signedRowTwo = {483, 108},
                            .cardsBefore = "拥有补签卡：",
                            .cardsAfter = "张",
                            .buyFollowsRow = true,
                            .buy = {-10, 150},
                            .boxPicture = "bg/bg_box{}.png",
                            .boxIconY = 72,
                            .boxIconScale = 1};
constexpr Layout kPortrait{.bar = {302, 536},
                           .rowOne = {82, 335},
                           .rowTwo = {82, 300},
                           .rowSize = 26,
                           .button = {430, 595},
                           .buttonScale = 0.9f,
                           .boxY = 530,
                           .firstBox = 113,
                           .boxPitch = 136,
                           .bubbleY = 470,
                           .receivedScale = 0.85f,
                           .offer = "今日签到可获得",
                           .bonus = "签到多送，连续签到",
                           .offerOnBand = true,
                           .signedRowOne = {97, 335},
                           .signedRowTwo = {97, 300},
                           .cardsBefore = "拥有",
                           .cardsAfter = "张补签卡",
                           .buyFollowsRow = false,
                           .buy = {430, 315},
                           .boxPicture = "vertical/bg/bg_box{}_vertical.png",
                           .boxIconY = 50,
                           .boxIconScale = 0.9f};
Layout layout() { return oriented(kLandscape, kPortrait); }

LMVSignModel& signIn() { return getModel<LMVSignModel>(); }

}  // namespace

// The bar is not linear in days: each stretch between two step gifts has its own slope, and the
// constants make the stretches meet. Day 5 gives 9.7, day 10 gives 9.7 + 5.28 * 5 = 36.1, and day
// 15 gives 62.5. Changing one slope means changing the starting value of the next stretch as well.
float signProgressPercent(int n, int monthLength) {
  float percent = 0;
  if (n <= 5) {
    percent = 1.94f * n;
  } else if (n <= 10) {
    percent = 9.7f + 5.28f * (n - 5);
  } else if (n <= 15) {
    percent = 36.1f + 5.28f * (n - 10);
  } else if (n < monthLength && monthLength > 16) {
    // The remaining 24.64 percent is spread over the days from 16 to the last but one, whatever
    // the month's length. In a month of 30 days, day 16 gives 62.5 + 24.64 / 14 = 64.26 and day 29
    // gives 87.14; day 30 then jumps to 100. The test for more than 16 days keeps the divisor
    // above zero.
    percent = 62.5f + 24.64f / static_cast<float>(monthLength - 16) * (n - 15);
  } else if (n == monthLength) {
    percent = 100;
  }
  // Day 1 would come to 1.94 and is raised to 3. Day 0 also ends at 3, which is why
  // setSignProgress() hides the bar for it.
  return std::clamp(percent, 3.f, 100.f);
}

LMVSignNode::LMVSignNode() {
  setSize({1185, 679});
  initView();
}

void LMVSignNode::initView() {
  if (isPortraitLayout()) {
    for (const float y : {773, 818, 863, 908})
      add(util::GetScale9Sprite("bg/bg_sign_line1.png", {455, 2}), {.at = {300, y}});
    for (const float x : {130, 199, 268, 337, 406, 475})
      add(util::GetScale9Sprite("bg/bg_sign_line2.png", {2, 219}), {.at = {x, 845}});
    constexpr const char* kDays[] = {"日", "一", "二", "三", "四", "五", "六"};
    for (int i = 0; i < 7; ++i) add(util::GetZyLabel(28, kDays[i], kHeader), {.at = {96.5f + 69 * i, 1001}});
  } else {
    for (const float y : {320, 362, 404, 446})
      add(util::GetScale9Sprite("bg/bg_sign_line1.png", {416, 2}), {.at = {347, y}});
    for (const float x : {200, 259, 318, 377, 436, 495})
      add(util::GetScale9Sprite("bg/bg_sign_line2.png", {4, 209}), {.at = {x, 386}});
    // All seven days head the seven columns, Sunday first as the calendar counts them.
    constexpr const char* kDays[] = {"日", "一", "二", "三", "四", "五", "六"};
    for (int i = 0; i < 7; ++i) add(util::GetZyLabel(26, kDays[i], kHeader), {.at = {168.f + 60 * i, 505}});
    setAdContent();
  }
  const Layout at = layout();
  const Placement barPlace =
      isPortraitLayout() ? Placement{.at = at.bar, .anchor = anchor::kTop} : Placement{.at = at.bar};
  const auto back = add(util::GetScale9Sprite("bg/bg_sign_progress_bg.png", {464, 16}, {13, 0, 2, 16}), barPlace);
  progress_ = back->add(util::GetScale9Sprite("bg/bg_sign_progress_bar.png", {460, 12}, {4, 0, 16, 12}),
                        {.at = {2.5f, back->height() / 2}, .anchor = anchor::kLeft});
  // Made once and kept: the setters below empty and refill these holders, so a reset does not pile
  // new nodes on old ones or disturb the fixed parts.
  today_ = add(Node::create());
  counters_ = add(Node::create());
  boxes_ = add(Node::create());
  calendar_ = add(std::make_shared<LMVSignCalendar>());
  // Has to follow the progress bar, the three holders and the calendar, because it writes to all
  // of them. It does not use the bubble, which may therefore be created afterwards.
  resetBySignInfo();
  bubble_ = add(std::make_shared<LMVSignGiftAward>(), {.z = 10});
}

void LMVSignNode::setAdContent() {
  add(sprite("bg/bg_sign_title.png"), {.at = {865, 512}, .anchor = anchor::kRight});
  // The title band is one picture used twice. Both copies have their right edge at x = 865, and
  // the negative scale flips this one over that edge to form the right half.
  add(sprite("bg/bg_sign_title.png"), {.at = {865, 512}, .anchor = anchor::kRight})->setScaleX(-1);
  add(sprite("txt/txt_sign_title.png"), {.at = {865, 512}});
}

// The month and its length are set first, as the counters, the bar and today's panel read them
// from the members. An open gift bubble is not touched by a reset.
void LMVSignNode::resetBySignInfo() {
  month_ = signIn().getSignDataInfo();
  const std::tm date = util::LMVTimeUtil::GetDatetimeFromFormatString(month_.date);
  // std::tm counts years from 1900 and months from 0, so February 2024 arrives as 124 and 1 and is
  // passed on as 2024 and 2, which has 29 days.
  monthLength_ = util::LMVTimeUtil::GetDaysByYearAndMonth(date.tm_year + 1900, date.tm_mon + 1);
  setTodaySign(signIn().getSigned());
  setSignNumMonth(month_.signdays);
  setSignProgress(month_.signdays);
  calendar_->setTime(month_.date);
  calendar_->setCircle(month_.signdetail);
  calendar_->setGiftIcon(month_.date, month_.maxreward, month_.signdays);
  setRewardedBtn(month_.maxreward);
}

void LMVSignNode::setSignProgress(int days) {
  progress_->setVisible(days >= 1);
  // The full bar is 460 wide: 15 days give 62.5 percent, so 287.5, and the first day gives 3
  // percent, so 13.8.
  progress_->setSize({std::max(12.f, 460 * signProgressPercent(days, monthLength_) / 100), 12});
}

// Each part starts where the one before it ended, so texts of different colours read as one line.
// The returned x is the end of the last part in the panel's coordinates; callers use it to centre
// a row or to place a button after it. With no parts it is the start.
float LMVSignNode::addRow(Node& panel, Point start, const std::vector<std::pair<std::string, Colour>>& parts,
                          float size) {
  float x = start.x;
  for (const auto& [text, colour] : parts) {
    const auto label = panel.add(util::GetZyLabel(size, text, colour), {.at = {x, start.y}, .anchor = anchor::kLeft});
    x += label->width();
  }
  return x;
}

void LMVSignNode::setSignNumMonth(int days) {
  counters_->removeAllChildren();
  const std::string count = fmt::format("{} / {}", days, monthLength_);
  if (isPortraitLayout()) {
    const auto panel =
        counters_->add(util::GetScale9Sprite("vertical/bg/bg_sign_des_vertical.png", {220, 70}, {17, 17, 1, 1}),
                       {.at = {69, 600}, .anchor = anchor::kLeft});
    panel->add(util::GetZyLabel(28, "已连续签到 :", kHeader), {.at = {110, 47}});
    addRow(*panel, {50, 20}, {{count, kOrange}, {"天", kHeader}}, 28);
    return;
  }
  const auto panel =
      counters_->add(util::GetScale9Sprite("bg/bg_sign_des.png", {444, 46}, {45, 0, 1, 46}), {.at = {858, 225}});
  const auto row = panel->add(Node::create());
  // The row starts at x = 0, so the end that addRow() returns is also its width, which is what
  // centring needs: a row of 300 in the 444 wide panel is put at x = 72.
  row->setSize(
      {addRow(*row, {0, 0}, {{"已连续签到:", kBrown}, {count, kOrange}, {"天", kBrown}, {"，每月1号清零", kBrown}}, 28),
       0});
  row->setPosition({(panel->width() - row->width()) / 2, 23});
  const auto bubble = counters_->add(util::GetScale9Sprite("bg/bg_sign_bubble.png", {206, 96}, {35, 20, 2, 1}),
                                     {.at = {232, 103}, .anchor = anchor::kBottomLeft});
  bubble->add(util::GetZyLabel(31, "累计连续签到", kBrown), {.at = {111, 63}});
  // The running total is shown only across; the upright page has returned above with its smaller
  // panel.
  addRow(*bubble, {90, 20}, {{std::to_string(month_.runningdays), kOrange}, {"天", kBrown}}, 31);
}

void LMVSignNode::addActionButton(std::string_view caption, Click click, bool withIcon) {
  const NodePtr look = sprite("button/btn_new_common_yellow_big.png");
  if (withIcon) {
    look->add(sprite("icon/icon_sign.png"), {.at = {40, look->height() / 2 - 23}, .anchor = anchor::kBottomLeft});
    look->add(styledLabel("fonts/fnt_lmv_7.fnt", caption),
              {.at = {look->width() - 45, look->height() / 2 - 19}, .anchor = anchor::kBottomRight});
  } else {
    look->add(styledLabel("fonts/fnt_lmv_7.fnt", caption), {.at = {look->width() / 2, look->height() / 2 + 2}});
  }
  // Hung under today_, so the next setTodaySign() removes the button together with the rows.
  today_->add(button(look, Click::silent(std::move(click))), {.at = layout().button, .scale = layout().buttonScale});
}

void LMVSignNode::setTodaySign(bool signedToday) {
  today_->removeAllChildren();
  signedToday ? offerResign() : offerSign();
}

void LMVSignNode::offerSign() {
  const Layout at = layout();
  const std::string money = std::to_string(month_.money);
  addRow(*today_, at.rowOne, {{at.offer, kBrown}, {money, kNumber}, {"豆", kBrown}}, at.rowSize);
  addRow(*today_, at.rowTwo, {{at.bonus, kBrown}, {"x5", kOrange}, {"豆", kHeader}}, at.rowSize);
  if (at.offerOnBand) {
    const NodePtr line =
        util::GetZyLabel(22, fmt::format("今日签到可以获得{}豆  签到多送：连续天数x5豆", money), {255, 242, 182});
    // Light yellow would not read on the cream page: the line lies on the title's band, both halves of it.
    const Point middle{55 + line->width() / 2, 236};
    const float across = (line->width() + 40) / 2, high = line->height() + 12;
    for (const float side : {1.f, -1.f}) {
      const NodePtr band = today_->add(sprite("bg/bg_sign_title.png"), {.at = middle, .anchor = anchor::kRight});
      band->setScaleX(side * across / band->width());
      band->setScaleY(high / band->height());
    }
    today_->add(line, {.at = {55, 236}, .anchor = anchor::kLeft});
  }
  addActionButton(
      "签 到", [] { onSign(); }, true);
}

// Shown once today is signed. The number of cards and the buy button are always there; the second
// row and the button for filling a day depend on how many days were missed and how many re-signs
// the month has left.
void LMVSignNode::offerResign() {
  const Layout at = layout();
  const Point rowOne = at.signedRowOne;
  const Point rowTwo = at.signedRowTwo;
  const std::string cards = std::to_string(getModel<LMVPropsModel>().getPropNum(kPropResignCard));
  const float rowEnd =
      addRow(*today_, rowOne, {{at.cardsBefore, kBrown}, {cards, kNumber}, {at.cardsAfter, kBrown}}, at.rowSize);
  const int missed = signIn().getDropSignNum();
  const int left = month_.resignleftday;
  float rowTwoEnd = 0;
  if (missed > 0 && left > 0) {
    rowTwoEnd = addRow(*today_, rowTwo,
                       {{"漏签", kBrown},
                        {std::to_string(missed), kNumber},
                        {"天/可补签", kBrown},
                        {std::to_string(left), kNumber},
                        {"天", kBrown}},
                       at.rowSize);
  } else {
    // Reached for two different reasons: days were missed but no re-sign is left, or nothing was
    // missed at all. The text tells them apart by the missed days.
    rowTwoEnd = addRow(*today_, rowTwo, {{missed > 0 ? "您本月补签次数已用完。" : "当前没有漏签，继续加油！", kBrown}},
                       at.rowSize);
  }
  constexpr float kBuyMargin = 60;
  const auto buy = LMVLabelButton::createClickedGrayButton("txt/txt_sign_buy.png",
                                                           Click::silent([] { onBuyResignCard(); }), kBuyMargin);
  if (at.buyFollowsRow) {
    today_->add(buy, {.at = Point{rowEnd + at.buy.x, at.buy.y}, .anchor = anchor::kLeft});
  } else {
    // Beside the rows, it moves right as far as the longer row needs ("当前没有漏签，继续加油！" ran under it).
    constexpr float kGap = 8;
    // The button is wider than its picture by the margin, which has to come off before halving. At
    // a width of 200 the half is (200 - 60) / 2 = 70; with the longer row ending at 400, x becomes
    // 400 + 8 + 70 = 478 instead of 430, and the picture starts 8 after the text.
    const float pictureHalf = (buy->width() - kBuyMargin) / 2;
    const float x = std::max(at.buy.x, std::max(rowEnd, rowTwoEnd) + kGap + pictureHalf);
    today_->add(buy, {.at = Point{x, at.buy.y}});
  }
  if (left < 1 || missed <= 0) return;
  const KKSHAREINFO share = getModel<LMVShareModel>().getShareCfgByType(kShareResign);
  const bool ownsCard = getModel<LMVPropsModel>().getPropNum(kPropResignCard) >= 1;
  // A card in hand goes first. Sharing is offered only to a player without a card, and only while
  // sharing is enabled and this share still pays; otherwise the plain button stays, and without a
  // card its click leads to the shop.
  if (ownsCard || !profile::isShareEnabled() || !stillPays(share)) {
    addActionButton(
        "补 签", [] { onResign(); }, true);
  } else {
    addActionButton(
        "分享补签", [] { onShareResign(); }, false);
  }
}

void LMVSignNode::setRewardedBtn(int received) {
  boxes_->removeAllChildren();
  boxPositions_.clear();
  const Layout at = layout();
  for (int i = 0; i < 4; ++i) {
    const Point position{at.firstBox + at.boxPitch * i, at.boxY};
    // Kept for onClick(), which places the bubble by the box's number. The list is cleared with
    // the boxes so that index 0 stays the first box after each reset.
    boxPositions_.push_back(position);
    const NodePtr look = sprite(fmt::format(fmt::runtime(at.boxPicture), i + 1));
    look->add(sprite("icon/icon_box_big.png"), {.at = {look->width() / 2, at.boxIconY}, .scale = at.boxIconScale});
    const auto box = boxes_->add(button(look, Click::silent([this, i] { onClick(i + 1); }), 30),
                                 {.at = position, .anchor = anchor::kTop});
    // The value is a count from the left: with 2 received, the first two boxes are greyed and
    // stamped. They keep their click handler, so their gifts can still be looked at.
    if (i < received) {
      box->setColour(kGreyed);
      boxes_->add(sprite("icon/icon_have_received.png"), {.at = position - Point{0, 108}, .scale = at.receivedScale});
    }
  }
}

void LMVSignNode::onClick(int box) {
  playClickSound();
  // A second click on the box whose bubble is open closes it and is not reported.
  if (openBox_ == box) return clearRwardInfo();
  reportClick(std::string("签到界面-点击") + kBoxNames[box - 1]);
  const std::vector<KKSIGNAWARDINFO> gifts = signIn().getSignAwardInfo();
  // The gift list is indexed by the box number itself, from 1, so entry 0 is not shown by any box.
  // Box 4 needs a list of at least five entries; with a shorter one the click only closes an open
  // bubble.
  if (box >= std::ssize(gifts)) return clearRwardInfo();
  openBox_ = box;
  bubble_->setInfo(gifts[box]);
  // The point 125 from the bubble's left edge is put over the box, and the top edge at bubbleY. An
  // anchor is a fraction of the size, so the width is read after setInfo(): 250 gives 0.5. The
  // bubble then grows out of that point.
  bubble_->setAnchor({125 / bubble_->width(), 1});
  bubble_->setPosition({boxPositions_[box - 1].x, layout().bubbleY});
  bubble_->setScale(0);
  bubble_->run(scaleTo(0.2f, 1));
}

void LMVSignNode::clearRwardInfo() {
  // Zero stands for no open box, as boxes count from 1. Without this reset the next click on the
  // same box would be taken as closing it.
  openBox_ = 0;
  bubble_->clear();
}

void LMVSignNode::onSign() {
  reportClick("签到界面-点击签到");
  playClickSound();
  dispatchEvent(EVT_SIGN);
}

void LMVSignNode::onResign() {
  reportClick("签到界面-点击补签");
  // The cards are counted again at the click. This test comes before the click sound because
  // onBuyResignCard() plays its own.
  if (getModel<LMVPropsModel>().getPropNum(kPropResignCard) < 1) return onBuyResignCard();
  playClickSound();
  dispatchEvent(EVT_RESIGN);
}

void LMVSignNode::onBuyResignCard() {
  reportClick("签到界面-点击购买补签卡");
  playClickSound();
  dispatchEvent(EVT_QUICK_SHOP, kPropResignCard);
}

void LMVSignNode::onShareResign() {
  reportClick("分享-补签");
  reportClick("签到界面-点击分享补签");
  playClickSound();
  // Sends no EVT_RESIGN from here: the share request carries the re-sign as its type instead.
  shareForReward({.type = kShareResign, .addbean = 0, .awardid = -1});
}

}  // namespace quorvel
