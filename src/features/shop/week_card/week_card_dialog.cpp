/*
 * Draws the week card's tiers as cards and sends what the player taps on as events. Each card
 * works from its own copy of a tier record and shows either an offer or a held tier; a tap changes
 * nothing on the card itself. New figures reach the screen when EVT_REFRESH_WEEK_CARD_DIALOG makes
 * the dialog throw its cards away and build them again from the model. When the dialog leaves the
 * stage, the type it was opened with decides what happens next.
 */
#include "features/shop/week_card/week_card_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/fetch_mode.h"
#include "app/events/ready_button.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "engine/text/digit_strip.h"
#include "model/auto_pop_model.h"
#include "model/records/shop.h"
#include "model/remote_model.h"
#include "model/week_card_model.h"

namespace quorvel {
namespace {

// This is the length of the picture tables below and the cap on cards in refreshItem. tierIndex
// yields 0, 1 or 2 for whatever id it gets, so its result can index the tables without a check.
constexpr int kTiers = 3;
constexpr const char* kBackgrounds[kTiers] = {"bg/bg_weekcard_item_1.png", "bg/bg_weekcard_item_2.png",
                                              "bg/bg_weekcard_item_3.png"};
constexpr const char* kTitles[kTiers] = {"bg/bg_weekcard_item_title_1.png", "bg/bg_weekcard_item_title_2.png",
                                         "bg/bg_weekcard_item_title_3.png"};
constexpr const char* kCells[kTiers] = {"bg/bg_weekcard_item_cell_1.png", "bg/bg_weekcard_item_cell_2.png",
                                        "bg/bg_weekcard_item_cell_3.png"};
constexpr const char* kDigits[kTiers] = {"num/num_weekcard_blue.png", "num/num_weekcard_yellow.png",
                                         "num/num_weekcard_purple.png"};
constexpr const char* kTenThousands[kTiers] = {"txt/txt_weekcard_wan_1.png", "txt/txt_weekcard_wan_2.png",
                                               "txt/txt_weekcard_wan_3.png"};
constexpr Size kDigitCell{38, 53};
constexpr ButtonSkin kClaimSkin{"button/btn_weekcard_buy.png", "fonts/fnt_lmv_40.fnt"};
constexpr Colour kBuyText{170, 68, 20};
constexpr Colour kGreyText{70, 70, 70};
constexpr Colour kItemText{255, 248, 226};
constexpr Colour kNoteStrip = rgb(0x5e3016);
// Lying down the tiers stand side by side. Upright they stand two above one (or one above the other) in a tall frame,
// at their full size: side by side they would have to shrink to 0.62 to fit, where their smaller texts can no longer
// be read.
struct Layout {
  const char* background;
  Size size;
  Point title, gift, beans, note, close;
};
// The points are measured from the container's bottom left corner. The note's negative y therefore
// puts it under the frame, and the title at y 553 of 559 straddles the top edge.
constexpr Layout kLandscape{
    "bg/bg_weekcard_bg.png", {1110, 559}, {560, 553}, {42, 111}, {1055, 49}, {555, -19}, {1088, 473}};
constexpr Layout kPortrait{
    "vertical/bg/bg_weekcard_bg_vertical.png", {700, 1080}, {350, 1074}, {80, 90}, {640, 46}, {350, -19}, {672, 1052}};
Layout layout() { return oriented(kLandscape, kPortrait); }

LMVWeekCardModel& weekCard() { return getModel<LMVWeekCardModel>(); }

}  // namespace

namespace week_card {

int tierIndex(int tierId) { return tierId == 2 ? 1 : tierId == 3 ? 2 : 0; }

// The offsets are symmetrical about 0. Three tiers stand at -314, 0 and 314; two, with the half
// step and the wider pitch, at -210 and 210; a single one at 0.
float itemX(int i, int n) {
  const float half = n % 2 == 0 ? 0.5f : 0.f;
  const float pitch = n == 2 ? 420.f : 314.f;
  return (static_cast<float>(i - n / 2) + half) * pitch;
}

// Three tiers come out at (-157, 228), (157, 228) and (0, -228); two at (0, 228) and (0, -228). A
// single tier stays in the middle.
Point uprightItemAt(int i, int n) {
  // The lower row 26 further down than at 430, where its discount tags touched the buy buttons above them.
  constexpr float kPitchX = 314, kPitchY = 456;
  if (n < 2) return {};
  // Two tiers stand one above the other, so that they fill the tall frame as three do.
  if (n == 2) return {0, (0.5f - static_cast<float>(i)) * kPitchY};
  if (i < 2) return {(static_cast<float>(i) - 0.5f) * kPitchX, kPitchY / 2};
  return {0, -kPitchY / 2};
}

// An offer shows its first beans as a separate figure, so they are added here only once the tier
// is bought. With 50000 daily and 300000 first beans, a held tier shows 350000 until the first
// ones are received, then 50000.
std::int64_t shownAmount(const KKWEEKCARDINFO& tier) {
  std::int64_t amount = tier.dailyChips;
  if (tier.bought && !tier.received) amount += tier.firstChips;
  return amount;
}

}  // namespace week_card

// ---- One tier ----

std::shared_ptr<LMVWeekCardItem> LMVWeekCardItem::create(const KKWEEKCARDINFO& tier) {
  auto item = std::make_shared<LMVWeekCardItem>();
  item->init(tier);
  return item;
}

// The fields are filled before anything is drawn, because the helpers read them: index_ picks the
// pictures, anyHeld_ the look of the buy button, and background_ is the parent of every part.
// anyHeld_ is read once, so a card learns of a later purchase only by being rebuilt.
void LMVWeekCardItem::init(const KKWEEKCARDINFO& tier) {
  tier_ = tier;
  index_ = week_card::tierIndex(tier.id);
  anyHeld_ = weekCard().isBuy();
  background_ = add(sprite(kBackgrounds[index_]), {.anchor = anchor::kBottomLeft});
  // The card takes the size of its picture and is anchored at its centre, so the points from itemX
  // and uprightItemAt place its middle.
  setSize(background_->size());
  setAnchor(anchor::kCentre);
  background_->add(sprite(kTitles[index_]), {.at = {95, 364}});
  addAmount(week_card::shownAmount(tier_), {background_->width() / 2, 100});
  tier_.bought ? initHeldView() : initOfferView();
}

// The upper figure is the first beans, paid at once; the daily figure below it has already been
// drawn by init.
void LMVWeekCardItem::initOfferView() {
  const float middle = background_->width() / 2;
  background_->add(util::GetZyLabel(24, "7天", kDialogBrown), {.at = {287, 340}, .anchor = anchor::kTopRight});
  addCaption("立即获得", 302);
  addAmount(tier_.firstChips, {middle, 230});
  addCaption("每日领取", 157);
  background_->add(createBuyButton(), {.at = {middle, 18}, .z = 10});
  // With another tier held, this card is covered in grey and gets no discount tag. The buy button
  // has z 10 and so stays above the grey picture.
  if (anyHeld_) {
    background_->add(sprite("bg/bg_weekcard_gray.png"), {.at = background_->centre() + Point{0, 4.5f}});
    return;
  }
  const auto badge = background_->add(sprite("bg/bg_weekcard_discount.png"), {.at = {257, 397}, .z = 10});
  const auto discount = util::GetZyLabel(34, tier_.discount, kWhite);
  const auto word = util::GetZyLabel(24, "折", kWhite);
  // The number and the word are centred together about x 78. With widths of 40 and 24 the number
  // starts at 46 and the word ends at 110, whatever the number's length.
  const float left = 78 - (discount->width() + word->width()) / 2;
  badge->add(discount, {.at = {left, 7}, .anchor = anchor::kBottomLeft})->setSkew({10, 0});
  badge->add(word, {.at = {left + discount->width() + word->width(), 10}, .anchor = anchor::kBottomRight})
      ->setSkew({10, 0});
}

// daily tells whether today's beans are taken. It switches the caption, the button's text and its
// state together.
void LMVWeekCardItem::initHeldView() {
  const bool claimed = tier_.daily;
  background_->add(util::GetZyLabel(24, fmt::format("还可领{}次", tier_.spare), kDialogBrown),
                   {.at = {287, 340}, .anchor = anchor::kTopRight});
  addCaption(claimed ? "已领取" : "待领取", 302);
  background_->add(sprite("icon/icon_doudou7.png"), {.at = background_->centre() - Point{0, 14}});
  const ButtonPtr claim =
      button(kClaimSkin, claimed ? "已领取" : "领 取", Click::silent([this] { onTouchEventListener(); }));
  claim->setEnabled(!claimed);
  claim->setGrey(claimed);
  background_->add(claim, {.at = {background_->width() / 2, 18}, .z = 10});
}

// The division drops the remainder: 123456 beans show as 12 before the ten-thousands picture, and
// fewer than 10000 as 0. Digits and picture share one node as wide as both, so the pair is centred
// on the given point however many digits there are.
NodePtr LMVWeekCardItem::addAmount(std::int64_t beans, Point at) {
  const auto digits = DigitStrip::create(fmt::format("{}", beans / 10000), kDigits[index_], kDigitCell, '0');
  const auto word = sprite(kTenThousands[index_]);
  const auto group = Node::create({digits->width() + word->width(), std::max(digits->height(), word->height())});
  group->add(digits, {.at = {0, group->height() / 2}, .anchor = anchor::kLeft});
  group->add(word, {.at = {group->width(), group->height() / 2}, .anchor = anchor::kRight});
  return background_->add(group, {.at = at, .anchor = anchor::kCentre, .scale = 0.8f});
}

NodePtr LMVWeekCardItem::addCaption(std::string_view text, float y) {
  const auto cell = background_->add(sprite(kCells[index_]), {.at = {147, y}});
  cell->add(util::GetZyLabel(24, text, kItemText), {.at = {55, cell->height() / 2}});
  return cell;
}

// While a tier is held, the others' buttons only show what they cost.
NodePtr LMVWeekCardItem::createBuyButton() {
  const auto picture = sprite("button/btn_weekcard_buy.png");
  const auto look = Node::create(picture->size());
  look->add(picture, {.anchor = anchor::kBottomLeft});
  const float y = look->height() / 2 + 4;
  const Colour text = anyHeld_ ? kGreyText : kBuyText;
  const auto listPrice =
      look->add(util::GetZyLabel(20, fmt::format("原价{}元", tier_.originalPrice), text), {.at = {63, y}});
  // A strip one unit high, tinted like the text and 6 units wider, strikes the list price through.
  look->add(util::GetScale9Sprite("bg/bg_fefeff.png", {listPrice->width() + 6, 1}), {.at = {63, y}})->setColour(text);
  const auto price =
      look->add(styledLabel("fonts/fnt_lmv_40.fnt", fmt::format("{}元", tier_.price)), {.at = {158, y}, .scale = 0.9f});
  // The picture becomes a real button only while no tier is held. Otherwise the same node goes
  // back grey and without a click handler, so a second tier can't be bought from here.
  if (!anyHeld_) return button(look, Click::silent([this] { onTouchEventListener(); }));
  picture->setGrey(true);
  price->setGrey(true);
  look->setAnchor(anchor::kCentre);
  return look;
}

// Both buttons are created with a silent click, so the sound is played here. The same handler
// serves offers and held tiers and tells them apart by bought.
void LMVWeekCardItem::onTouchEventListener() {
  playClickSound();
  if (tier_.bought) {
    // The claim button is disabled only by daily, so it is the spare check that stops a request
    // for a tier with no claims left.
    if (tier_.daily || tier_.spare < 1) return toast("您今天已经领取过了");
    reportClick("周卡弹窗-领取-点击");
    return dispatchEvent(EVT_GET_WEEK_CARD_REWARD, tier_.id);
  }
  reportClick(fmt::format("周卡弹窗-购买-点击-goodsId={}-giftsId={}", tier_.productId, tier_.giftsId));
  dispatchEvent(
      NTF_SHOP_MOREPAYMENT,
      {.productId = tier_.productId, .place = LMVWeekCardDialog::kName, .isGiftPay = true, .giftId = tier_.giftsId});
}

// ---- The dialog ----

std::shared_ptr<LMVWeekCardDialog> LMVWeekCardDialog::create() { return makeView<LMVWeekCardDialog>(); }

void LMVWeekCardDialog::initSize() {
  // The frame and the title are pictures that initBg and initContent add, so the base dialog is
  // told to draw neither.
  style_ = {.size = layout().size,
            .frame = DialogFrame::kNone,
            .title = "周卡",
            .name = kName,
            .showTitle = false,
            .unCanClose = true};
}

void LMVWeekCardDialog::initBg() { container_->add(sprite(layout().background), {.anchor = anchor::kBottomLeft}); }

void LMVWeekCardDialog::initMenu() { addCloseButton("button/btn_weekcard_close.png", layout().close); }

void LMVWeekCardDialog::initContent() {
  const Layout places = layout();
  container_->add(sprite("txt/txt_weekcard_title.png"), {.at = places.title});
  container_->add(sprite("icon/icon_weekcard_pop.png"), {.at = places.gift});
  container_->add(sprite("icon/icon_weekcard_dou.png"), {.at = places.beans});
  // The note hangs below the frame on a strip of its own.
  const auto note = util::GetZyLabel(25, "周卡奖励每日0点刷新，当日未领取次日不可补领！");
  container_->add(util::GetRoundRect({note->width() + 40, note->height() + 12}, 20, kNoteStrip),
                  {.at = places.note, .anchor = anchor::kCentre});
  container_->add(note, {.at = places.note});
  // The cards get a parent of their own, so refreshItem can clear them without touching the title,
  // the icons or the note. It has to exist before refreshItem runs.
  items_ = container_->add(Node::create(), {.at = midX(dialogHeight() / 2 - 10)});
  // With no tiers in the model yet, the dialog opens without cards and asks for them; the refresh
  // event fills it later.
  if (weekCard().getWeekCardInfos().empty()) return dispatchEvent(EVT_GET_WEEK_CARD_INFO, kFetchSilently);
  refreshItem();
}

// All cards are rebuilt, not just the one that changed, since buying one tier also greys the
// others.
void LMVWeekCardDialog::refreshItem() {
  items_->removeAllChildren();
  const std::vector<KKWEEKCARDINFO> tiers = weekCard().getWeekCardInfos();
  const int n = static_cast<int>(tiers.size());
  for (int i = 0; i < std::min(n, kTiers); ++i) {
    const Point at = oriented(Point{week_card::itemX(i, n), 0}, week_card::uprightItemAt(i, std::min(n, kTiers)));
    items_->add(LMVWeekCardItem::create(tiers[i]), {.at = at});
  }
}

void LMVWeekCardDialog::onEnter() {
  LMVBaseDialog::onEnter();
  reportClick("周卡弹窗-展示");
  // onExit sends the same event with false, so the two must stay paired.
  dispatchEvent(EVT_WEEK_CARD_SHOWN, true);
  addEventListener(EVT_REFRESH_WEEK_CARD_DIALOG, &LMVWeekCardDialog::refreshItem);
  addEventListener(NTF_RECHARGE_SUCCESS, &LMVWeekCardDialog::closeWithoutFollowUp);
  addEventListener(NTF_CLOSE_WEEKCARD, &LMVWeekCardDialog::closeWithoutFollowUp);
}

// The flag is cleared before closing, because onExit reads it. It holds back only the bankruptcy
// event: the next pop-up and the ready button don't depend on it.
void LMVWeekCardDialog::closeWithoutFollowUp() {
  followUp_ = false;
  close();
}

void LMVWeekCardDialog::onExit() {
  LMVBaseDialog::onExit();
  dispatchEvent(EVT_WEEK_CARD_SHOWN, false);
  // Nothing may be opened or announced while the stage is being taken down.
  if (stage().isQuitting()) return;
  // The pop-ups come one after another, so the next one waits for this call.
  if (type_ == kFromPopUps) return getModel<LMVAutoPopModel>().doNextAutoPopPanel();
  if (type_ != kAfterBankruptcy) return;
  if (followUp_) dispatchEvent(NTF_GAME_BANKRUPMONEY);
  // The ready button is offered only outside a running hand, whether or not the bankruptcy event
  // was sent.
  if (getModel<LMVRemoteModel>().getGameStatus() != GameStatus::kPlaying)
    dispatchEvent(NTF_SHOW_START, kShowReadyButton);
}

}  // namespace quorvel
