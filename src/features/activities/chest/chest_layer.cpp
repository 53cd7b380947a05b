/*
 * Shows the face-down cards that the player draws from, and the menu entry with the progress
 * towards a chest. A draw is a chain of events: the tap asks for the award, NTF_SHOW_ACTION turns
 * the chosen card and opens the awards pop-up, NTF_SHOW_OTHER_CORD turns the others, and
 * closeAllCardAction turns them back or ends the layer. One index ties it together: a card's place
 * in cardButtons_ and cardPositions_ is also its node tag. The cards are disabled from the tap
 * until the round's last step.
 */
#include "features/activities/chest/chest_layer.h"

#include <algorithm>
#include <cmath>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/core/menu_id.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/util/node_factories.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "app/util/window_util.h"
#include "engine/scene/stage.h"
#include "features/activities/chest/chest_pieces.h"
#include "model/chest_model.h"
#include "model/share_model.h"
#include "net/web/online_params.h"
#include "widgets/awards_popup.h"
#include "widgets/click.h"
#include "widgets/share_request.h"

namespace quorvel {
namespace {

constexpr Colour kDim = kBlack.withAlpha(76);
constexpr Colour kLineText{255, 240, 214};
constexpr Colour kChancesText{255, 192, 57};
constexpr Colour kProgressText{255, 198, 61};
// In seconds. The other cards wait 0.2, turn for 0.1 and are shown for 2, so closing starts at
// 2.3. Turning back takes 0.1 + 0.2 = 0.3, and the cards are enabled 0.9 after closing starts,
// when they lie still again.
constexpr float kTurnOut = 0.1f, kTurnIn = 0.2f, kBeforeTurn = 0.2f, kShown = 2, kBeforeEnabling = 0.9f;
constexpr float kPortraitCardScale = 0.9f;
// Upright, two cards a row; rows move closer where more than two would leave the window.
constexpr float kPortraitTopRow = 790, kPortraitRowPitch = 410, kPortraitLowestRow = 200;
constexpr float kCardHeight = 340, kRowGap = 14;

// The stage is 720 by 1280 upright and 1280 by 720 across; the corners' buttons are placed from its right.
struct Layout {
  float cardScale;
  float titleBandY, titleY, chancesY;
  const char* close;
  Point closeFromTopRight;
  Point oddsFromBottomRight;
};
constexpr Layout kLandscape{.cardScale = 1,
                            .titleBandY = 571,
                            .titleY = 600,
                            .chancesY = 511,
                            .close = "button/btn_close.png",
                            .closeFromTopRight = {43, 45},
                            .oddsFromBottomRight = {25, 14}};
constexpr Layout kPortrait{.cardScale = kPortraitCardScale,
                           .titleBandY = 1082,
                           .titleY = 1111,
                           .chancesY = 1015,
                           .close = "vertical/button/btn_vertical_close.png",
                           .closeFromTopRight = {55, 55},
                           .oddsFromBottomRight = {21, 20}};
Layout layout() { return oriented(kLandscape, kPortrait); }

LMVChestModel& chest() { return getModel<LMVChestModel>(); }

// The two halves of a flip: turnOut takes one face away, the caller hides that node, and turnIn
// brings in the node that replaces it.
Action turnOut() { return cardTurn(kTurnOut, 0, -90); }
Action turnIn() { return cardTurn(kTurnIn, 90, -90); }

// With sharing switched off, or a share config that no longer pays, the result is a default one
// with no awards filled in.
KKGETAWARDACTIONSHARE chestShareOf(const KKCHESTAWARD& prize) {
  const KKSHAREINFO config = getModel<LMVShareModel>().getShareCfgByType(kShareChest);
  if (!profile::isShareEnabled() || !stillPays(config)) return {};
  const int awardId = chestAwardIdOf(prize.type);
  return {.type = kShareChest, .awardId = awardId, .awards = getModel<LMVShareModel>().getOneChestShareCfg(awardId)};
}

}  // namespace

std::shared_ptr<LMVChestCard> LMVChestCard::create(const KKCHESTAWARD& prize) {
  return std::make_shared<LMVChestCard>(prize);
}

// The card's node takes the scaled size, while the background keeps its own size and is scaled as
// a whole. What lies on it is placed in unscaled coordinates and shrinks along with it.
LMVChestCard::LMVChestCard(const KKCHESTAWARD& prize) {
  const float scale = layout().cardScale;
  background_ = util::GetSpriteFromFile("bg/bg_card_open.png");
  setSize(background_->size() * scale);
  add(background_, {.at = centre(), .scale = scale});
  const float middle = background_->width() / 2 - 4;
  background_->add(util::GetSpriteFromFile("bg/bg_shop_light.png"), {.at = Point{middle, 276}, .scale = 1.2f});
  background_->add(util::GetSpriteFromFile(config::getPropIcon(prize.type)), {.at = Point{middle, 276}});
  background_->add(prizeCount(prize.value), {.at = Point{middle, 183}});
  const NodePtr plate = background_->add(util::GetSpriteFromFile("bg/bg_card_bottom.png"), {.at = Point{middle, 103}});
  plate->add(util::GetLabel(32, config::getPropName(prize.type), kDialogBrown), {.at = plate->centre()});
}

std::shared_ptr<LMVChestLayer> LMVChestLayer::create() { return std::make_shared<LMVChestLayer>(); }

LMVChestLayer::LMVChestLayer() : Listening(kDim) {
  // Must come before initView, which places everything by the layer's size.
  setSize(stage().size());
  initView();
  onBackKey(*this, [this] { removeFromParent(); });
}

void LMVChestLayer::initView() {
  const Layout at = layout();
  const float middle = width() / 2;
  dimmer_ = add(Node::create(size()), {.at = Point{0, 0}, .anchor = anchor::kBottomLeft});
  chancesLine_ = dimmer_->add(Node::create(), {.anchor = anchor::kBottomLeft});
  // One picture serves for both halves of the title band: it ends at the middle, and the second
  // copy is mirrored about that edge with a scale of -1.
  for (const float side : {1.f, -1.f}) {
    dimmer_
        ->add(util::GetSpriteFromFile("bg/bg_chest_title_bottom.png"),
              {.at = Point{middle, at.titleBandY}, .anchor = anchor::kRight})
        ->setScaleX(side);
  }
  titleSprite_ = dimmer_->add(util::GetSpriteFromFile("txt/txt_chest.png"), {.at = Point{middle, at.titleY}});
  updataNum();
  initMenu();
}

void LMVChestLayer::updataNum() {
  chancesLine_->removeAllChildren();
  float x = 0;
  const auto append = [&](const std::string& text, Colour colour) {
    const auto part = chancesLine_->add(util::GetLabel(30, text, colour), {.at = Point{x, 0}, .anchor = anchor::kLeft});
    x += part->width();
  };
  append("选择一张牌抽奖，剩余", kLineText);
  append(std::to_string(chest().getChessProgress().count), kChancesText);
  append("次机会", kLineText);
  // On a dark bar, as a toast is: the light dim alone lets whatever lies under it show through.
  const float barHeight = chancesLine_->children().front()->height() + 24;
  // The bar reaches 40 past the text on either side, and z -1 puts it behind the labels that were
  // added before it.
  chancesLine_->add(util::GetScale9Sprite("bg/bg_tip.png", {x + 80, barHeight}, {}), {.at = Point{x / 2, 0}, .z = -1})
      ->setOpacity(200);
  chancesLine_->setPosition({width() / 2 - x / 2, layout().chancesY});
}

void LMVChestLayer::initMenu() {
  const bool portrait = isPortraitLayout();
  // A negative count gives no cards.
  const int count = std::max(chest().getChessProgress().cards, 0);
  const float cardWidth = util::GetSpriteFromFile("bg/bg_card_close.png")->width();
  const int rows = (count + 1) / 2;
  // Eight cards make four rows: 590 / 3 is about 197, less than 410, so the rows move closer. A
  // single row has no pitch to work out, and dividing by rows - 1 would divide by zero.
  const float rowPitch =
      rows > 1 ? std::min(kPortraitRowPitch, (kPortraitTopRow - kPortraitLowestRow) / static_cast<float>(rows - 1))
               : kPortraitRowPitch;
  // At a pitch of 197 a card may be 183 high, a scale of about 0.54. At the full pitch of 410 the
  // limit of 0.9 holds.
  portraitScale_ = std::min(kPortraitCardScale, (rowPitch - kRowGap) / kCardHeight);
  for (int i = 0; i < count; ++i) {
    const ButtonPtr card = button(
        "bg/bg_card_close.png", [this, i] { onMenuTagCall(i); }, 30);
    Point at;
    if (portrait) {
      card->setScale(portraitScale_);
      // The third of three cards stands alone in its row, so it goes to the middle.
      const bool alone = count == 3 && i == 2;
      // On a stage 720 wide the two columns stand at 224 and 504. The whole-number division i / 2
      // gives the row.
      at = {width() / 2 + 4 + (alone ? 0 : ((i % 2) - 0.5f) * 280), kPortraitTopRow - (i / 2) * rowPitch};
    } else {
      const float w = cardWidth;
      // The same gap stands before, between and after the cards. Four cards 250 wide on 1280 leave
      // (1280 - 1000) / 5 = 56, which puts the first two middles at 185 and 491.
      const float gap = std::floor((width() - count * w) / (count + 1));
      at = {(i + 1) * gap + 4 + w / 2 * (2 * i + 1), 270};
    }
    cardButtons_.push_back(add(card, {.at = at, .z = 10, .tag = i}));
    cardPositions_.push_back(at);
  }
  const Size stageSize = size();
  const Layout places = layout();
  add(button(
          places.close, [this] { removeFromParent(); }, 30),
      {.at = Point{stageSize.width - places.closeFromTopRight.x, stageSize.height - places.closeFromTopRight.y},
       .z = 10});
  add(button(
          "txt/txt_gailv_yellow.png", [this] { onGaiLv(); }, 30),
      {.at = Point{stageSize.width - places.oddsFromBottomRight.x, places.oddsFromBottomRight.y},
       .anchor = anchor::kBottomRight,
       .z = 10});
}

// The cards are disabled before the request goes out, so that a second tap cannot start another
// draw while the first is under way. chosen_ is set before the dispatch because showAction needs
// it.
void LMVChestLayer::onMenuTagCall(int index) {
  reportClick("翻牌抽奖界面-翻牌");
  openCards_.clear();
  enableCards(false);
  chosen_ = index;
  dispatchEvent(EVT_GET_CHEST_AWARD);
}

void LMVChestLayer::onGaiLv() {
  reportClick("翻牌抽奖界面-点击概率公式");
  const std::string& address = app->onlineParams().probabilityUrl();
  if (address.empty()) return;
  dispatchEvent(EVT_SHOW_WEBVIEW_UNTURNED, address);
}

void LMVChestLayer::showAction() {
  // chosen_ is out of range when no card was tapped in this layer; the award is then not shown
  // here.
  if (chosen_ < 0 || chosen_ >= std::ssize(cardButtons_)) return;
  // A copy, which the steps below carry with them, so a later change in the model does not alter
  // the prize on show.
  const KKCHESTAWARD prize = chest().getChestAward();
  cardButtons_[chosen_]->run(
      sequence(delay(kBeforeTurn), turnOut(), hide(), call([this, prize] {
                 turnUp(chosen_, prize, true);
                 openView(LAYER::kDialog, LMVGetAwardsAction::create({{prize.type, prize.value}}, chestShareOf(prize)));
               })));
}

void LMVChestLayer::turnUp(int index, const KKCHESTAWARD& prize, bool glowing) {
  const auto card =
      add(LMVChestCard::create(prize), {.at = cardPositions_[index], .anchor = anchor::kCentre, .z = 10, .tag = index});
  // The card has already shrunk itself by kPortraitCardScale. For a button at 0.54 the further
  // scale is 0.54 / 0.9 = 0.6, and together they match the button.
  if (isPortraitLayout()) card->setScale(portraitScale_ / kPortraitCardScale);
  openCards_.push_back(card);
  card->run(turnIn());
  if (!glowing) return;
  const NodePtr& back = card->getBg();
  const float scale = layout().cardScale;
  card->add(util::GetScale9Sprite("bg/bg_chest_light.png", Size{back->width() + 2, back->height() + 2}),
            {.at = card->centre() + Point{-3, 4}, .scale = scale, .z = -1});
}

// Deals the prizes that were not won to the other cards in order, with k counting the cards other
// than the chosen one. With five cards, index 2 chosen and three prizes, cards 0, 1 and 3 turn up
// and card 4 stays face down.
void LMVChestLayer::showOtherAction() {
  setTitle("txt/txt_chest_award.png");
  const auto others = chest().getChestNoGetAwardList();
  // Shared by the steps of all the cards, which reach the closing at the same time: the first one
  // there runs it and the rest pass. It is on the heap because the steps outlive this method.
  const auto turnedBack = std::make_shared<bool>(false);
  int k = 0;
  for (int index = 0; index < std::ssize(cardButtons_); ++index) {
    if (index == chosen_) continue;
    // A card that the server sent no prize for stays face down.
    const bool known = k < std::ssize(others);
    const KKCHESTAWARD prize = known ? others[k] : KKCHESTAWARD{};
    ++k;
    std::vector<Action> steps{delay(kBeforeTurn)};
    if (known) {
      steps.push_back(turnOut());
      steps.push_back(call([this, index, prize] { turnUp(index, prize, false); }));
      steps.push_back(hide());
    } else {
      // Stands in for the turn, so that this card's later steps keep time with the others.
      steps.push_back(delay(kTurnOut));
    }
    steps.push_back(delay(kShown));
    steps.push_back(call([this, turnedBack] {
      if (!std::exchange(*turnedBack, true)) closeAllCardAction();
    }));
    steps.push_back(delay(kBeforeEnabling));
    steps.push_back(call([this] {
      // By now closeAllCardAction has run, and it clears canDrawAgain_ when no draw is left.
      if (canDrawAgain_) enableCards(true);
    }));
    cardButtons_[index]->run(sequence(std::move(steps)));
  }
}

// With no draw left the open cards stay as they are, and the layer removes itself a second later.
// Otherwise each open card turns away, and the button its tag points to turns back in at the same
// place.
void LMVChestLayer::closeAllCardAction() {
  if (chest().getChessProgress().count < 1) {
    canDrawAgain_ = false;
    run(sequence(delay(1), removeSelf()));
    return;
  }
  for (const auto& card : openCards_) {
    const ButtonPtr faceDown = cardButtons_[card->tag()];
    card->run(sequence(turnOut(), hide(), call([faceDown] {
                         faceDown->setVisible(true);
                         faceDown->run(turnIn());
                       }),
                       removeSelf()));
  }
  // Only the list is emptied; the cards stay in the layer until their own removeSelf.
  openCards_.clear();
  setTitle("txt/txt_chest.png");
}

void LMVChestLayer::enableCards(bool enabled) {
  for (const ButtonPtr& card : cardButtons_) card->setEnabled(enabled);
}

void LMVChestLayer::setTitle(const char* picture) { titleSprite_->setPicture(picture); }

void LMVChestLayer::onEnter() {
  addEventListener(NTF_SHOW_ACTION, &LMVChestLayer::showAction);
  addEventListener(NTF_BOX_NUM, &LMVChestLayer::updataNum);
  addEventListener(NTF_SHOW_OTHER_CORD, &LMVChestLayer::showOtherAction);
}

std::shared_ptr<LMVChestMenu> LMVChestMenu::create() {
  auto menu = std::make_shared<LMVChestMenu>();
  menu->init();
  return menu;
}

void LMVChestMenu::initView() {
  open_ = add(menuButton(MENU::kChest, util::GetSpriteFromFile("icon/icon_card_open.png"), 30));
  open_->add(util::GetSpriteFromFile("icon/icon_red_dot.png"),
             {.at = Point{0.78f * open_->width(), 0.7f * open_->height()}, .scale = 0.7f});
  // Both icons have the same menu id and the same place; updateChestProgress shows one and hides
  // the other.
  closed_ = add(menuButton(MENU::kChest, util::GetSpriteFromFile("icon/icon_card_close.png"), 30));
  plate_ = add(util::GetScale9Sprite("bg/bg_score_other.png", {80, 32}, {15, 15, 10, 5}), {.at = Point{0, -28}});
  label_ = plate_->add(util::GetLabel(25, "", kProgressText), {.at = plate_->centre()});
  updateChestProgress();
}

void LMVChestMenu::updateChestProgress() {
  // The label is made last in initView, so an update that comes before then is passed over.
  if (!label_) return;
  const bool ready = chest().judgeChestCanGet();
  const KKCHESTPROGRESS progress = chest().getChessProgress();
  open_->setVisible(ready);
  closed_->setVisible(!ready);
  plate_->setVisible(!ready);
  // At 3 of 10 the plate reads 3/10. Once the chest is ready the plate is hidden together with its
  // label.
  label_->setText(ready ? "领取" : std::to_string(progress.schedule) + "/" + std::to_string(progress.target));
}

void LMVChestMenu::onEnter() { addEventListener(NTF_UPDATE_CHEST_PROGRESS, &LMVChestMenu::updateChestProgress); }

}  // namespace quorvel
