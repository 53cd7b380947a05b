#include "features/shop/red_packet/red_packet_panels.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/util/number_text.h"
#include "app/util/props.h"
#include "model/raradire_model.h"
#include "model/red_packet_model.h"

namespace quorvel {
namespace {

constexpr Size kDesign{1280, 720};
constexpr const char* kRedFont = "fonts/fnt_lmv_red.fnt";
// The size for which the red font's scales below are written.
constexpr float kRedFontSize = 29;
constexpr const char* kClosePicture = "baseRes/button_common_close.png";
constexpr Colour kRuleText{107, 54, 38};
constexpr Colour kTitleBrown{146, 88, 39};
constexpr Colour kAwardYellow{255, 245, 80};
constexpr Colour kCountStrip = rgb(0x5e3016);
// A day still to come, and the line about the daily packet, large enough to be read where the panel is shrunk.
constexpr float kDayCaptionSize = 18, kDayNumberSize = 20, kDailyLineSize = 16;
// The welcome message keeps an amount with its unit on one line.
constexpr float kWelcomeMessageWidth = 300;
constexpr float kDayPitch = 96;
constexpr int kDayOpenNow = 3;

KKPACKETDETAILS details() { return getModel<LMVRedPacketModel>().getRedPacketDetails(); }
KKREDPACTETAWARD lastOpening() { return getModel<LMVRedPacketModel>().getRedPacketAward(); }
bool isNewcomer() { return getModel<LMVRaradireModel>().getIsRaradire(); }
std::int64_t minimumYuan() { return details().minExchangeMoney / 100; }

std::shared_ptr<Label> redText(std::string_view text, float size) {
  const auto words = styledLabel(kRedFont, text);
  words->setScale(size / kRedFontSize);
  return words;
}

ButtonPtr yellowButton(std::string_view caption, Click click) {
  return LMVLabelButton::createButtonMenuByFnt(kYellowButton, caption, std::move(click));
}

ButtonPtr closeButton(std::function<void()> close) {
  return LMVLabelButton::createClickedGrayButton(kClosePicture, std::move(close), kTouchMargin);
}

std::string awardLine(const KKREDPACTETAWARD& opened) {
  if (opened.award.empty()) return {};
  const KKAWARDPROPINFO& first = opened.award.front();
  return fmt::format("+{}{}", first.count, config::getPropName(first.propId));
}

// Exchanges when the balance may only be exchanged, and otherwise starts a game.
ButtonPtr exchangeOrStartButton() {
  if (details().judgeExchange) {
    return yellowButton("立即兑换", {"迎新红包详情界面-点击兑换", [] { dispatchEvent(NTF_SHOW_REDPACKET_EXCHANGE); }});
  }
  return yellowButton("开始游戏",
                      {"迎新红包详情界面-点击开始游戏", [] { dispatchEvent(NTF_QUICK_START_GAME, std::nullopt); }});
}

struct RulesLayout {
  float x;
  float ys[4];
  Point fifth, moneyPicture, balance;
};
constexpr RulesLayout kWelcomeRules{41, {428, 386, 348, 311}, {180, 386}, {20, 64}, {430, 64}};
constexpr RulesLayout kBalanceRules{59, {425, 387, 350, 313}, {197, 387}, {44, 60}, {438, 60}};
constexpr RulesLayout kUprightBalanceRules{30, {636, 598, 561, 524}, {168, 598}, {40, 130}, {434, 130}};

// The balance panel: one wide frame. Upright the frame is narrower and taller: the days stand in two rows, and the
// button below the balance.
constexpr int kOneRow = 1000;
struct BalanceLayout {
  Size frame;
  Point frameAt, rulesBox;
  float rulesBoxWidth;
  Point icon, lanterns, button, close;
  int daysInARow;
  Point firstDay;
  Point dayPitch;  // along a row, and down to the next
};
constexpr BalanceLayout kBalanceLyingDown{{1026, 549}, {638, 348},  {513, 370}, 931,        {102, 716}, {767, 652},
                                          {850, 66},   {1014, 543}, kOneRow,    {100, 205}, {138, 0}};
constexpr BalanceLayout kBalanceUpright{{700, 760}, {640, 360}, {350, 581}, 676,        {282, 833}, {720, 769},
                                        {350, 50},  {688, 754}, 4,          {125, 400}, {150, 150}};

// The welcome details: the frame of the offer and the packet that was opened, side by side. Upright the packet stands
// below the frame, so that both are shown far larger than the wide arrangement could be.
struct WelcomeLayout {
  Point close, frame, icon, lanterns, packet;
};
constexpr WelcomeLayout kWelcomeLyingDown{{1240, 670}, {426, 342}, {46, 718}, {579, 627}, {1015, 328}};
constexpr WelcomeLayout kWelcomeUpright{{975, 955}, {640, 620}, {260, 996}, {793, 905}, {640, 50}};

// The rules of the offer in a detail panel's frame; returns the balance.
std::shared_ptr<Label> addRules(Node& frame, const RulesLayout& layout) {
  const KKPACKETDETAILS offer = details();
  const std::string lines[4] = {
      fmt::format("迎新红包有效期：{}", offer.endDate), "1、注册7天内，", "2、开启红包会随机获得红包金额和游戏豆奖励",
      fmt::format("3、累计满{}元，可兑换微信红包，兑换成功后在累计金额中扣除", minimumYuan())};
  NodePtr second;
  for (int i = 0; i < 4; ++i) {
    const auto line =
        frame.add(util::GetZyLabel(22, lines[i], kRuleText), {.at = {layout.x, layout.ys[i]}, .anchor = anchor::kLeft});
    if (i == 1) second = line;
  }
  // It follows the second line, which a wide face may take further.
  const float fifthX = std::max(layout.fifth.x, second->x() + second->width() + 4);
  frame.add(redText("每天登录可免费开启一次红包！", kDailyLineSize),
            {.at = {fifthX, layout.fifth.y}, .anchor = anchor::kLeft});
  frame.add(sprite("bg/bg_redpacket_money_des.png"), {.at = layout.moneyPicture, .anchor = anchor::kLeft});
  return frame.add(redText(redPacketMoneyText(offer.totalMoney), 30), {.at = layout.balance});
}

// The box that holds everything shown in the node, in the world's space.
void extendByShown(const Node& node, std::optional<Rect>& box) {
  for (const NodePtr& child : node.children()) {
    if (!child->isVisible()) continue;
    const Rect own = child->worldBox();
    if (own.size.width > 0 && own.size.height > 0) {
      if (!box) {
        box = own;
      } else {
        const float left = std::min(box->left(), own.left()), bottom = std::min(box->bottom(), own.bottom());
        box = Rect(left, bottom, std::max(box->right(), own.right()) - left, std::max(box->top(), own.top()) - bottom);
      }
    }
    extendByShown(*child, box);
  }
}

void addDayItems(Node& parent, const std::vector<KKPACKETSTATE>& days, Point first, float pitch, float scale) {
  for (std::size_t i = 0; i < days.size(); ++i) {
    parent.add(LMVRedPacketItem::create(days[i]),
               {.at = first + Point{pitch * static_cast<float>(i), 0}, .scale = scale});
  }
}

}  // namespace

namespace red_packet {

std::string welcomeMessage(const KKPACKETDETAILS& offer) {
  const std::int64_t yuan = offer.minExchangeMoney / 100;
  if (offer.judgeExchange) return fmt::format("很遗憾，累计金额不满足{}元，点击兑换可获得等价游戏豆。", yuan);
  return fmt::format("累计金额不满足{}元，明日登陆可获得更多红包。", yuan);
}

std::int64_t exchangeBeans(const KKREDPACTETAWARD& opened, const KKPACKETDETAILS& offer) {
  return std::max<std::int64_t>(opened.exchangeChips, offer.exchangeChips);
}

}  // namespace red_packet

// ---- What the panels share ----

LMVRedPacketLayer::LMVRedPacketLayer() {
  onBackKey(*this, [this] { onPressKeyBack(); });
  setSize(stage().size());
  content_ = add(Node::create(kDesign), {.at = centre(), .anchor = anchor::kCentre});
}

void LMVRedPacketLayer::onEnter() {
  Listening::onEnter();
  fitToWindow();
  playOpening(*this, *content_);
}

// The panels are laid out on a wide screen. On a narrow one, what a panel shows is made as large as fits, rather than
// the whole wide design: the packet alone keeps its full size upright.
void LMVRedPacketLayer::fitToWindow() {
  constexpr float kMargin = 10;
  content_->setScale(1);
  if (width() >= kDesign.width && height() >= kDesign.height) return;
  std::optional<Rect> shown;
  extendByShown(*content_, shown);
  if (!shown) return;
  const Point middle = centre();
  const float halfWidth = std::max(middle.x - shown->left(), shown->right() - middle.x) + kMargin;
  const float halfHeight = std::max(middle.y - shown->bottom(), shown->top() - middle.y) + kMargin;
  content_->setScale(std::min({1.f, middle.x / halfWidth, middle.y / halfHeight}));
}

void LMVRedPacketLayer::onExit() {
  stopAllTimers();
  Listening::onExit();
}

// ---- The packet ----

std::shared_ptr<LMVRedPacketPanel> LMVRedPacketPanel::create(int mode) {
  return std::make_shared<LMVRedPacketPanel>(mode);
}

LMVRedPacketPanel::LMVRedPacketPanel(int mode) { mode == kOpened ? initOpenView() : initCloseView(); }

void LMVRedPacketPanel::initCloseView() {
  // Lying down, the hall's footer lies beneath the foot of the packet: the packet, its button and the count of the day
  // stand higher, so that the count is not written over the footer's icons.
  const Point lift{0, oriented(26.f, 0.f)};
  picture_ = content_->add(sprite("bg/bg_redpacket.png"), {.at = Point{652, 415} + lift});
  picture_->add(util::GetZyLabel(28, "Quorvel"), {.at = {207, 108}});
  picture_->add(util::GetZyLabel(24, "给您发了一个红包", {255, 244, 126}), {.at = {207, 72}});
  content_->add(
      yellowButton("开红包", {"迎新红包开红包界面-点击打开红包", [] { dispatchEvent(EVT_RECEIVE_REDPACKET, true); }}),
      {.at = Point{640, 165} + lift});
  // The count hangs below the packet on a strip of its own.
  const auto count = util::GetZyLabel(29, "今日可领取次数：1");
  count->setOutline(kWhite, 1);
  content_->add(util::GetRoundRect({count->width() + 40, count->height() + 12}, 20, kCountStrip),
                {.at = Point{645, 88} + lift, .anchor = anchor::kCentre});
  content_->add(count, {.at = Point{645, 88} + lift});
}

void LMVRedPacketPanel::initOpenView() {
  blankTouchCloses_ = true;
  const KKREDPACTETAWARD opened = lastOpening();
  picture_ = content_->add(sprite("bg/bg_open_redpacket.png"), {.at = {652, 355}});
  picture_->add(util::GetZyLabel(26, "恭喜您获得", {181, 34, 3}), {.at = {207, 428}});
  picture_->add(redText(redPacketMoneyText(opened.money), kRedFontSize), {.at = {207, 364}});
  if (const std::string award = awardLine(opened); !award.empty()) {
    picture_->add(util::GetZyLabel(32, award, kAwardYellow), {.at = {207, 301}});
  }
  picture_->add(yellowButton("开始游戏", {"迎新红包开红包界面-点击开始游戏", [this] { onStartGame(); }}),
                {.at = {207, 130}});
}

void LMVRedPacketPanel::startGuide() {
  dispatchEvent(NTF_START_GUIDE);
  dispatchEvent(NTF_CLOSE_REDPACKET_DETAIL);
  dispatchEvent(NTF_CLOSE_REDPACKET);
}

// The quick start leaves the hall, and the packet with it, without the details that would have handed over.
void LMVRedPacketPanel::onStartGame() {
  if (isNewcomer()) return startGuide();
  handsOverOnExit_ = showDetail_;
  dispatchEvent(NTF_QUICK_START_GAME, std::nullopt);
}

void LMVRedPacketPanel::onExit() {
  LMVRedPacketLayer::onExit();
  if (handsOverOnExit_ && !stage().isQuitting()) dispatchEvent(NTF_AUTOPOP_REDPACKET);
}

void LMVRedPacketPanel::leaveOpened() {
  handsOverOnExit_ = false;
  if (isNewcomer()) return startGuide();
  const NodePtr alive = shared_from_this();
  if (showDetail_) dispatchEvent(EVT_QUERY_REDPACKET_DETAILINFO, true);
  dispatchEvent(NTF_CLOSE_REDPACKET);
}

// Touches beside the closed packet do nothing: it goes only by being opened.
void LMVRedPacketPanel::onTouchEnded(const Touch& touch) {
  if (blankTouchCloses_ && isBlankTouch(touch, *picture_)) leaveOpened();
}

// The back key goes no further than the packet: the closed one stays, the opened one goes as by a blank touch.
void LMVRedPacketPanel::onPressKeyBack() {
  if (blankTouchCloses_) leaveOpened();
}

// ---- One day ----

std::shared_ptr<LMVRedPacketItem> LMVRedPacketItem::create(const KKPACKETSTATE& day) {
  return std::make_shared<LMVRedPacketItem>(day);
}

LMVRedPacketItem::LMVRedPacketItem(const KKPACKETSTATE& day) : status_(day.status), money_(day.money), day_(day.day) {
  setAnchor(anchor::kCentre);
  switch (status_) {
    case kPacketOpened:
      picture_ = sprite("bg/bg_redpacket_receive.png");
      break;
    case kPacketMissed:
      picture_ = sprite("bg/bg_redpacket_lose.png");
      break;
    case kPacketToCome:
      picture_ = sprite("bg/bg_redpacket_status.png");
      picture_->add(util::GetZyLabel(kDayCaptionSize, "第　天", {125, 57, 37}), {.at = {44, 62}});
      picture_->add(redText(fmt::format("{}", day_), kDayNumberSize), {.at = {44, 66}});
      break;
    default:
      picture_ = button("bg/bg_redpacket_wait.png", [] { dispatchEvent(EVT_RECEIVE_REDPACKET, false); });
      break;
  }
  setSize(picture_->size());
  add(picture_, {.at = centre()});
}

// ---- The welcome details ----

LMVRedPacketDetailOnePanel::LMVRedPacketDetailOnePanel() { initView(); }

void LMVRedPacketDetailOnePanel::initView() {
  const KKPACKETDETAILS offer = details();
  const KKREDPACTETAWARD opened = lastOpening();
  const WelcomeLayout& at = oriented(kWelcomeLyingDown, kWelcomeUpright);
  content_->add(closeButton([this] { removeFromParent(); }), {.at = at.close, .name = "close"});

  const auto frame = content_->add(util::GetScale9Sprite("bg/bg_redpacket_bottom1.png", {714, 530}, {28, 28, 1, 20}),
                                   {.at = at.frame});
  content_->add(sprite("bg/bg_redpacket_icon.png"), {.at = at.icon, .anchor = anchor::kTopLeft});
  content_->add(sprite("bg/bg_redpacket_bg.png"), {.at = at.lanterns, .anchor = anchor::kTopLeft});
  addRules(*frame, kWelcomeRules);
  frame->add(util::GetZyLabel(26, "领取情况", {179, 122, 66}), {.at = {356, 260}});
  frame->add(sprite("bg/bg_black_tao.png"), {.at = {292, 248}, .anchor = anchor::kBottomLeft})->setScaleX(-1);
  frame->add(sprite("bg/bg_black_tao.png"), {.at = {422, 248}, .anchor = anchor::kBottomLeft});
  addDayItems(*frame, offer.details, {70, 180}, kDayPitch, 1);

  const auto packet = content_->add(sprite("bg/bg_left_redpacket.png"), {.at = at.packet});
  packet->add(util::GetZyLabel(40, "恭喜您获得", kTitleBrown), {.at = {228, 500}});
  packet->add(redText(redPacketMoneyText(opened.money), 35), {.at = {228, 434}});
  if (const std::string award = awardLine(opened); !award.empty()) {
    packet->add(util::GetZyLabel(32, award, kAwardYellow), {.at = {228, 357}});
  }
  packet->add(paragraph(red_packet::welcomeMessage(offer), 26, kWelcomeMessageWidth, 35, kWhite),
              {.at = {95, 179}, .anchor = anchor::kLeft});
  packet->add(exchangeOrStartButton(), {.at = {228, 62}});
}

void LMVRedPacketDetailOnePanel::onEnter() {
  LMVRedPacketLayer::onEnter();
  addEventListener(NTF_CLOSE_REDPACKET_DETAIL, [this] { removeFromParent(); });
}

void LMVRedPacketDetailOnePanel::onExit() {
  LMVRedPacketLayer::onExit();
  if (!stage().isQuitting()) dispatchEvent(NTF_AUTOPOP_REDPACKET);
}

// ---- The balance panel ----

LMVRedPacketDetailTwoPanel::LMVRedPacketDetailTwoPanel() { initView(); }

void LMVRedPacketDetailTwoPanel::initView() {
  const BalanceLayout& at = oriented(kBalanceLyingDown, kBalanceUpright);
  frame_ = content_->add(util::GetScale9Sprite("bg/bg_redpacket_bottom2.png", at.frame, {24, 200, 1, 20}),
                         {.at = at.frameAt});
  frame_->add(util::GetScale9Sprite("bg/bg_redpacket_bottom3.png", Size{at.frame.width - 10, at.frame.height - 16},
                                    {22, 40, 1, 20}),
              {.at = frame_->centre()});
  calendar_ = frame_->add(Node::create(frame_->size()), {.at = frame_->centre(), .anchor = anchor::kCentre, .z = 20});
  frame_->add(util::GetScale9Sprite("bg/bg_redpacket_bottom4.png", {at.rulesBoxWidth, 158}, {16, 16, 1, 1}),
              {.at = at.rulesBox});
  content_->add(sprite("bg/bg_redpacket_icon.png"), {.at = at.icon, .anchor = anchor::kTopLeft});
  content_->add(sprite("bg/bg_redpacket_bg.png"), {.at = at.lanterns, .anchor = anchor::kTopLeft});
  balance_ = addRules(*frame_, oriented(kBalanceRules, kUprightBalanceRules));
  addDays();
  frame_->add(exchangeOrStartButton(), {.at = at.button});
  frame_->add(closeButton([this] { removeFromParent(); }), {.at = at.close, .z = 30, .name = "close"});
}

void LMVRedPacketDetailTwoPanel::addDays() {
  const BalanceLayout& at = oriented(kBalanceLyingDown, kBalanceUpright);
  calendar_->removeAllChildren();
  const std::vector<KKPACKETSTATE> days = details().details;
  for (std::size_t start = 0; start < days.size(); start += at.daysInARow) {
    const auto row = static_cast<float>(start / at.daysInARow);
    const std::size_t end = std::min(days.size(), start + at.daysInARow);
    // A shorter last row stands in the middle of the one above.
    const float indent = static_cast<float>(at.daysInARow - (end - start)) * at.dayPitch.x / 2;
    addDayItems(*calendar_, {days.begin() + start, days.begin() + end},
                at.firstDay + Point{row > 0 ? indent : 0, -row * at.dayPitch.y}, at.dayPitch.x, 1.26f);
  }
}

void LMVRedPacketDetailTwoPanel::onEnter() {
  LMVRedPacketLayer::onEnter();
  addEventListener(NTF_CLOSE_REDPACKET_DETAIL, [this] { removeFromParent(); });
  addEventListener(NTF_UPDATE_EDPACKET_DETAIL, &LMVRedPacketDetailTwoPanel::refresh);
}

void LMVRedPacketDetailTwoPanel::refresh() {
  balance_->setText(redPacketMoneyText(details().totalMoney));
  addDays();
}

// ---- The exchange ----

LMVRedPacketExchangePanel::LMVRedPacketExchangePanel() { initView(); }

void LMVRedPacketExchangePanel::initView() {
  const KKPACKETDETAILS offer = details();
  frame_ = content_->add(util::GetScale9Sprite("bg/bg_redpacket_exchange.png", {604, 385}, {21, 160, 1, 5}),
                         {.at = {638, 386}});
  const float middle = frame_->width() / 2;
  frame_->add(util::GetZyLabel(40, "兑换界面", kTitleBrown), {.at = {middle, 328}})->setOutline(kTitleBrown, 1);
  frame_->add(
      util::GetZyLabel(36, fmt::format("您当前红包金额为：{}，可", redPacketMoneyText(offer.totalMoney)), kTitleBrown),
      {.at = {middle, 225}});
  const std::int64_t beans = red_packet::exchangeBeans(lastOpening(), offer);
  frame_->add(util::GetZyLabel(36, fmt::format("兑换{}游戏豆。", config::getCalculateMoney(beans)), kTitleBrown),
              {.at = {middle, 182}});
  frame_->add(yellowButton("兑 换",
                           [this] {
                             dispatchEvent(NTF_EXCHANGE_REDPACKET);
                             removeFromParent();
                           }),
              {.at = {middle, 80}});
  frame_->add(closeButton([this] { removeFromParent(); }), {.at = {590, 377}, .name = "close"});
}

// The frame is what the player sees of the panel: a touch beside it closes the panel.
void LMVRedPacketExchangePanel::onTouchEnded(const Touch& touch) {
  if (isBlankTouch(touch, *frame_)) removeFromParent();
}

}  // namespace quorvel
