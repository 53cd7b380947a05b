/*
 * Builds the bingo game's pop-up panels and sends the player's choices out as events instead of
 * applying them here. The dialogs take their frame, title and close button from a common base and
 * add their own content. The box panel works on a copy of the model's box data, and takes a fresh
 * copy and redraws when NTF_DIZIR_BOX_REWARD arrives. A choice of multiple goes through
 * onMultiple, which keeps the energy line, the rewards and the multiple to be sent in step. The
 * award layer stands apart: an animation event brings in the awards, and closing is refused until
 * then.
 */
#include "minigames/bingo/dizir_panels.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/util/music.h"
#include "app/util/number_text.h"
#include "app/util/props.h"
#include "engine/animation/armature.h"
#include "engine/controls/scroll_view.h"
#include "engine/text/rich_text.h"
#include "minigames/bingo/dizir_layout.h"
#include "minigames/bingo/dizir_text.h"
#include "model/dizir_model.h"
#include "net/web/image_loader.h"

namespace quorvel {
namespace {

// Inks for the cream panels: brown, cinnabar and a softer brown.
constexpr Colour kBlue{110, 58, 20}, kOrange{190, 52, 12}, kLightBlue{128, 92, 56};
constexpr Colour kEdge{94, 48, 22};
constexpr Colour kGreyTint{166, 166, 166};
constexpr float kTitleDrop = 40, kCloseInset = 44;

DizirModel& bingo() { return getModel<DizirModel>(); }

// A box's multiples.
constexpr Size kChipSize{70, 60};
constexpr float kChipX = 470, kChipPitch = 80, kChipY = 355;
// Its rewards.
constexpr Size kStripSize{560, 120};
constexpr float kStripY = 180, kItemIconY = 70, kItemCountY = 20;
// Its buttons.
constexpr float kButtonY = 90, kEnergyY = 145, kHintY = 35;

NodePtr getSpriteItem(std::string_view image, float fontSize, std::string_view text, Size size, Colour colour,
                      bool grey) {
  const NodePtr item = util::GetScale9Sprite(image, size);
  // Colour has to cascade for the grey tint below to reach the label as well as the plate.
  item->setCascadeColour(true);
  item->add(util::GetLabel(fontSize, text, colour), {.at = item->centre()})->setOutline(kEdge, 2);
  if (grey) item->setColour(kGreyTint);
  return item;
}

}  // namespace

// The title is the path of an image, not words. The gaps are two distances packed in a Point: x
// for the left ornament, y for the right one. The base's own frame and title are turned off
// because initBg and initTitle draw them.
DizirDialog::DizirDialog(Size size, std::string_view title, Point ornamentGaps)
    : title_(title), ornamentGaps_(ornamentGaps) {
  style_ = {.size = size, .frame = DialogFrame::kNone, .showTitle = false};
}

void DizirDialog::initBg() {
  container_->add(util::GetScale9Sprite("dizir/bh_bg_dizir_box_dialog.png", style_.size),
                  {.anchor = anchor::kBottomLeft});
}

void DizirDialog::initTitle() {
  container_->add(util::GetScale9Sprite("dizir/bh_bg_dizir_box_title.png", {dialogWidth() - 8, 70}),
                  {.at = midX(dialogHeight()), .anchor = anchor::kTop});
  const auto title = container_->add(util::GetSpriteFromFile(title_), {.at = midX(dialogHeight() - kTitleDrop)});
  // The ornaments are measured from the placed title, so it must be added first. For a title 200
  // wide centred at 345 with gaps 5 and 10, the left ornament ends at 345 - 100 - 5 = 240 and the
  // right one starts at 345 + 100 + 10 = 455.
  const float halfWidth = title->width() / 2;
  container_->add(sprite("dizir/bh_icon_dizir_decorate_left.png"),
                  {.at = title->position() - Point{halfWidth + ornamentGaps_.x, 0}, .anchor = anchor::kRight});
  container_->add(sprite("dizir/bh_icon_dizir_decorate_right.png"),
                  {.at = title->position() + Point{halfWidth + ornamentGaps_.y, 0}, .anchor = anchor::kLeft});
}

void DizirDialog::initMenu() {
  // Level with the middle of the title: in a 690 by 480 dialog this is (646, 440).
  addCloseButton("dizir/bh_btn_dizir_close.png", {dialogWidth() - kCloseInset, dialogHeight() - kTitleDrop});
}

DizirBoxLayer::DizirBoxLayer()
    : DizirDialog({690, 480}, "dizir/bh_txt_dizir_box_title.png"), box_(bingo().getDizirBoxCfg()) {}

void DizirBoxLayer::initContent() {
  multiples_ = container_->add(Node::create());
  // Centres the strip: 690 / 2 - 560 / 2 = 65, which leaves 65 on the right too.
  strip_ = container_->add(ScrollView::create(kStripSize, ScrollAxis::kHorizontal),
                           {.at = Point{dialogWidth() / 2 - kStripSize.width / 2, kStripY}});
  rewards_ = strip_->content();
  // Makes the same choice as updateMultiple: a taken box shows the multiple it was taken at,
  // another box the first on offer. The test comes first because front() on an empty vector is
  // undefined.
  if (offersMultiples()) onUpdateProp(box_.status == kBoxTaken ? box_.multiple : box_.multiples.front().multiple);
  initBottom();
}

void DizirBoxLayer::onEnter() {
  DizirDialog::onEnter();
  addEventListener(NTF_DIZIR_BOX_REWARD, &DizirBoxLayer::onReceiveBoxReward);
}

// Rebuilds the rewards for one multiple. Zero returns before the clearing, so the strip then keeps
// what it showed.
void DizirBoxLayer::onUpdateProp(int multiple) {
  if (multiple == 0) return;
  rewards_->removeAllChildren();
  // The loop reads one centre for each reward, so the layout must be asked for with the same
  // count.
  const dizir::RewardStrip strip = dizir::rewardStrip(static_cast<int>(box_.rewards.size()));
  for (std::size_t i = 0; i < box_.rewards.size(); ++i) {
    rewards_->add(createProp(box_.rewards[i], multiple), {.at = Point{strip.centres[i], kStripSize.height / 2}});
  }
  // The scroll range follows the number of rewards, so it is set again after each rebuild.
  strip_->setContentSize({strip.width, kStripSize.height});
}

NodePtr DizirBoxLayer::createProp(const KKAWARDPROPINFO& reward, int multiple) const {
  const NodePtr item = util::GetSpriteFromFile("dizir/bh_bg_dizir_box_item.png");
  item->add(sprite(config::getPropIcon(dizir::catalogueId(reward.propId))),
            {.at = Point{item->width() / 2, kItemIconY}, .scale = 0.6f});
  // The product is taken in 64 bits and a negative one is raised to 0: 30 at a multiple of 2 gives
  // 60, -1 gives 0.
  const std::int64_t count = std::max<std::int64_t>(0, dizir::times(reward.count, multiple));
  item->add(util::GetLabel(26, "×" + config::getCalculateMoney(count), kEdge),
            {.at = Point{item->width() / 2, kItemCountY}});
  return item;
}

// The two buttons and the "received" mark are stacked on one spot, and updateBottom shows the one
// that fits the status. Without multiples none of these widgets is made, which is why
// onUpdateEnergy tests its label.
void DizirBoxLayer::initBottom() {
  if (!offersMultiples()) return;
  const Point middle = midX(kButtonY);
  receive_ = container_->add(
      LMVLabelButton::createDisabledButton("dizir/bh_btn_dizir_box_receive.png", [this] { onReceive(); }),
      {.at = middle});
  goLight_ = container_->add(
      LMVLabelButton::createDisabledButton("dizir/bh_btn_dizir_box_light.png", Click::silent([this] { onClose(); })),
      {.at = middle});
  energy_ = container_->add(util::GetLabel(24, "不消耗能量值", kBlue), {.at = Point{middle.x, kEnergyY}});
  taken_ = container_->add(util::GetSpriteFromFile("dizir/bh_icon_dizir_received.png"), {.at = middle});
  hint_ = container_->add(util::GetLabel(22, "", kOrange), {.at = Point{middle.x, kHintY}});
  // Runs after energy_ is made, since selecting a chip writes the energy text.
  updateMultiple();
  updateBottom();
}

// Rebuilds the row of chips from box_ and selects one. The old selection is dropped first, so that
// onMultiple does not enable a chip that has just been removed.
void DizirBoxLayer::updateMultiple() {
  multiples_->removeAllChildren();
  selected_.reset();
  if (!offersMultiples()) return;
  const bool taken = box_.status == kBoxTaken;
  const int chosen = taken ? box_.multiple : box_.multiples.front().multiple;
  std::vector<std::pair<ButtonPtr, int>> chips;
  for (std::size_t i = 0; i < box_.multiples.size(); ++i) {
    const int b = box_.multiples[i].multiple;
    const std::string text = dizir::boxMultipleName(b);
    // The third look is the disabled one, and it doubles as the selected look, because a selected
    // chip is a disabled one. In a taken box the chips that were not chosen get the greyed image
    // instead.
    const char* disabled = taken && b != chosen ? "dizir/bh_btn_dizir_box_multiple_disable.png"
                                                : "dizir/bh_btn_dizir_box_multiple_select.png";
    auto chip =
        Button::create({getSpriteItem("dizir/bh_btn_dizir_box_multiple_normal.png", 26, text, kChipSize, kWhite, false),
                        getSpriteItem("dizir/bh_btn_dizir_box_multiple_normal.png", 26, text, kChipSize, kWhite, true),
                        getSpriteItem(disabled, 26, text, kChipSize, kWhite, false)});
    // The chip owns this handler, so a shared pointer to itself in the capture would form a cycle
    // and keep it alive for good.
    chip->setOnClick([this, weak = std::weak_ptr(chip), b] {
      if (const auto self = weak.lock()) onMultiple(self, b, true);
    });
    // The chips run to the right: the first at x 470, the second at 550, the third at 630. With 70
    // of width in a pitch of 80, 10 stays free between them.
    multiples_->add(chip, {.at = Point{kChipX + kChipPitch * static_cast<float>(i), kChipY}});
    chips.emplace_back(chip, b);
  }
  // Goes through onMultiple so that energy, rewards and multiple_ follow, but without the click
  // sound. If no chip matches, multiple_ keeps its earlier value.
  for (const auto& [chip, b] : chips) {
    if (b == chosen) onMultiple(chip, b, false);
  }
  // The selected chip is already disabled; this locks the others, so a taken box can no longer
  // change its multiple.
  if (taken) {
    for (const auto& [chip, b] : chips) chip->setEnabled(false);
  }
}

void DizirBoxLayer::onMultiple(const ButtonPtr& choice, int multiple, bool byUser) {
  if (byUser) playClickSound();
  // The old chip is enabled before the new one is disabled. In this order a chip that is chosen
  // again still ends up disabled.
  if (selected_) selected_->setEnabled(true);
  selected_ = choice;
  choice->setEnabled(false);
  multiple_ = multiple;
  onUpdateEnergy(multiple);
  onUpdateProp(multiple);
}

KKBENKOBOXENERGY DizirBoxLayer::getEnergyInfo(int multiple) const {
  // A multiple that is not in the list gives a value-initialised record instead of an error.
  const auto found = std::ranges::find(box_.multiples, multiple, &KKBENKOBOXENERGY::multiple);
  return found == box_.multiples.end() ? KKBENKOBOXENERGY{} : *found;
}

void DizirBoxLayer::onUpdateEnergy(int multiple) {
  if (energy_) energy_->setText(dizir::energyText(getEnergyInfo(multiple).energy));
}

void DizirBoxLayer::updateBottom() {
  if (!offersMultiples()) return;
  taken_->setVisible(box_.status == kBoxTaken);
  hint_->setVisible(box_.status != kBoxTaken);
  receive_->setVisible(box_.status == kBoxEarned);
  goLight_->setVisible(box_.status == kBoxNotEarned);
  // A box not yet earned tells how to open it, an earned one warns that it can be taken once. Any
  // other status clears the text.
  hint_->setText(box_.status == kBoxNotEarned ? "点亮格子连成横线即可开启宝箱奖励"
                 : box_.status == kBoxEarned  ? "奖励只可领取1次，请谨慎选择领取倍率"
                                              : "");
}

// Claims nothing yet: it sends out the box, the selected multiple and its energy cost. The claim
// itself is dispatched by DizirBoxConfirmDialog.
void DizirBoxLayer::onReceive() const {
  dispatchEvent(
      NTF_SHOW_DIZIR_BOX_COMFIRM,
      {.type = box_.type, .boxId = box_.boxId, .multiple = multiple_, .energy = getEnergyInfo(multiple_).energy});
}

void DizirBoxLayer::onReceiveBoxReward() {
  // The chips, the selection and the bottom row are all derived from box_, so the copy is renewed
  // before either is redrawn.
  box_ = bingo().getDizirBoxCfg();
  updateMultiple();
  updateBottom();
}

DizirBoxConfirmDialog::DizirBoxConfirmDialog(const KKBENKOBOXREWARD& box)
    : DizirDialog({720, 460}, "dizir/bh_txt_dizir_prompt_title.png", {25, 30}), box_(box) {}

void DizirBoxConfirmDialog::initContent() {
  initText();
  richText_->clear();
  richText_->append(dizir::confirmText(box_.multiple, box_.energy), 30, kBlue);
  richText_->setWrapWidth(570);
  richText_->setLineGap(12);
  richText_->setAnchor(anchor::kCentre);
  richText_->setPosition(midX(dialogHeight() - 210));
}

// Replaces the base's initMenu without calling it, so the close button has to be added here again.
void DizirBoxConfirmDialog::initMenu() {
  addCloseButton("dizir/bh_btn_dizir_close.png", {dialogWidth() - kCloseInset, dialogHeight() - kTitleDrop});
  container_->add(button("dizir/bh_btn_dizir_box_comfirm.png",
                         [this] {
                           // Sends the claim with the multiple this dialog was opened with, then
                           // closes. Cancel closes without sending anything.
                           dispatchEvent(EVT_DIZIR_BOX_REWARD,
                                         {.type = box_.type, .boxid = box_.boxId, .mult = box_.multiple});
                           close();
                         }),
                  {.at = midX(83, 150)});
  container_->add(button("dizir/bh_btn_dizir_box_cancel.png", [this] { close(); }), {.at = midX(83, -150)});
}

DizirHelpDialog::DizirHelpDialog() : DizirDialog({790, 545}, "dizir/bh_txt_dizir_help_title.png") {}

void DizirHelpDialog::initContent() {
  constexpr Size kView{750, 420};
  scroll_ = container_->add(ScrollView::create(kView), {.at = Point{20, 30}});
  scroll_->setContentSize(kView);
  // Starts with its top at the view's upper edge, y 420, until the real height is known.
  picture_ = scroll_->content()->add(Node::create(), {.at = Point{375, kView.height}});
  ImageLoader::getInstance()->loadImage(picture_, bingo().getHelpUrl(), {.anchor = anchor::kTop});
}

// The picture's height is known once it has come, so the first touch measures it.
bool DizirHelpDialog::onTouchBegan(const Touch& touch) {
  // Measures again on each touch while the height is still 0, and never after a positive one has
  // been found.
  if (height_ == 0 && (height_ = getViewHeight()) > 0) {
    // The picture hangs from its top edge, so that edge goes to the full height of the content. A
    // picture 900 high gets y 900 in a content 900 high, and the view then jumps to its start.
    picture_->setY(height_);
    scroll_->setContentSize({scroll_->width(), height_});
    scroll_->scrollToStart();
  }
  return DizirDialog::onTouchBegan(touch);
}

// Takes the tallest child of the holder; with no children the result is 0, which onTouchBegan
// reads as "not there yet".
float DizirHelpDialog::getViewHeight() const {
  float height = 0;
  for (const NodePtr& child : picture_->children()) height = std::max(height, child->height());
  return height;
}

DizirRecordLayer::DizirRecordLayer()
    : DizirDialog({790, 545}, "dizir/bh_txt_dizir_record_title.png"), records_(bingo().getDizirRecords()) {}

void DizirRecordLayer::initContent() {
  // An empty history shows a sentence and returns, so table_ stays null.
  if (records_.empty()) {
    container_->add(util::GetLabel(26, "您当前的获奖记录为空，去点亮一下吧！", kLightBlue), {.at = Point{395, 240}});
    return;
  }
  table_ = container_->add(
      TableView::create({750, 460}, {.count = [this] { return static_cast<int>(records_.size()); },
                                     .cellSize =
                                         [](int) {
                                           return Size{750, 82};
                                         },
                                     .fill =
                                         [this](Node& cell, int index) {
                                           // A cell that already holds a line is filled again; the
                                           // line is created on the first use of the cell.
                                           // updateView therefore has to set every text that
                                           // differs between records.
                                           auto line = cell.childByName<DizirRecordCell>("record");
                                           if (!line)
                                             line = cell.add(std::make_shared<DizirRecordCell>(), {.name = "record"});
                                           line->updateView(records_.at(static_cast<std::size_t>(index)));
                                         },
                                     .tapped = [](Node&, int) {}}),
      {.at = Point{20, 10}});
  table_->reload();
}

DizirRecordCell::DizirRecordCell() {
  setSize({750, 82});
  add(util::GetScale9Sprite("bg/bh_bg_9_3665b0.png", {750, 2}), {.at = Point{375, 0}});
  costTitle_ = add(util::GetLabel(26, "消耗 ", kOrange), {.at = Point{20, 56}, .anchor = anchor::kLeft});
  // Starts where the title's text ends, so costTitle_ must exist and have its width by now.
  cost_ = add(util::GetLabel(26, "", kBlue), {.at = Point{20 + costTitle_->width(), 56}, .anchor = anchor::kLeft});
  time_ = add(util::GetLabel(24, "", kLightBlue), {.at = Point{20, 23}, .anchor = anchor::kLeft});
  award_ = add(util::GetLabel(26, "", kOrange), {.at = Point{730, 41}, .anchor = anchor::kRight});
}

void DizirRecordCell::updateView(const KKBENKORECORD& record) {
  cost_->setText(record.cost);
  time_->setText(record.createTime);
  award_->setText(record.award);
}

DizirRewardLayer::DizirRewardLayer(const KKBENKOREWARD& reward, bool waitForTap)
    : Listening(kDim), reward_(reward), waitForTap_(waitForTap) {}

void DizirRewardLayer::init() {
  setSize(stage().size());
  centre_ = add(Node::create(), {.at = stage().centre()});
  if (const auto burst = centre_->add(Armature::create("Ani_dizir_btn"))) {
    burst->onFrameEvent([this](const std::string& event) {
      // The awards wait for the animation's "do" event; other events are ignored.
      if (event == "do") showPropInfo();
    });
    burst->play("gxhd", Armature::Repeat::kOnce);
  }
  // Returns true even when removeLayer refuses, so the result does not depend on whether the layer
  // closed.
  listenToBackKey([this] {
    removeLayer();
    return true;
  });
  util::LMVMusicUtil::PlayEffectMusic("music/bh_sfx_dizir_award.mp3");
}

void DizirRewardLayer::showPropInfo() {
  const int count = static_cast<int>(reward_.awards.size());
  // With nothing to show, nothing is left to wait for.
  if (count == 0) {
    dismissable_ = true;
    return;
  }
  const dizir::AwardRow layout = dizir::awardRow(count);
  const NodePtr row = centre_->add(Node::create({layout.width, 140}), {.anchor = anchor::kCentre, .name = "awards"});
  for (int i = 0; i < count; ++i) {
    const NodePtr award = row->add(createPropInfo(reward_.awards[static_cast<std::size_t>(i)]),
                                   {.at = Point{layout.centres[static_cast<std::size_t>(i)], 70}});
    // Each award starts invisible, fades in and then overshoots: scale 1.1, 0.98, 1. The steps add
    // up to 0.05 + 0.05 + 0.07 + 0.07 = 0.24 seconds, after which the layer may be closed.
    award->setOpacity(0);
    award->run(sequence(fadeIn(0.05f), scaleTo(0.05f, 1.1f), scaleTo(0.07f, 0.98f), scaleTo(0.07f, 1),
                        call([this] { dismissable_ = true; })));
  }
}

NodePtr DizirRewardLayer::createPropInfo(const KKPROPITEMNUM& award) {
  const NodePtr info = Node::create();
  // Without this the fade in showPropInfo would not reach the icon and the label, which are
  // children of an empty node.
  info->setCascadeOpacity(true);
  info->add(util::GetSpriteFromFile("dizir/bh_bg_dizir_reward.png"));
  info->add(sprite(config::getPropIcon(dizir::catalogueId(static_cast<int>(award.propId)))),
            {.at = Point{0, 12}, .scale = 0.6f});
  info->add(util::GetLabel(26, "x" + config::getCalculateMoney(award.change)),
            {.at = Point{0, -50}, .anchor = anchor::kBottom});
  return info;
}

void DizirRewardLayer::removeLayer() {
  // Taps and the back key both end here, so this one test holds off either of them.
  if (!dismissable_) return;
  // Leaving the parent may release the last reference to the layer, so one is held until the
  // function returns.
  const NodePtr alive = shared_from_this();
  if (waitForTap_) dispatchEvent(NTF_HIDE_DIZIR_REWARD_LAYER, reward_);
  removeFromParent();
}

}  // namespace quorvel
