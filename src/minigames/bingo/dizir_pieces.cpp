/*
 * Draws the pieces of the bingo board: cells, the segments between them, boxes, the energy counter
 * and the light that plays over a cell. Each piece keeps its own copy of the records it shows, so
 * it changes through its update methods or, for a segment, through NTF_DIZIR_LIGHT_FINISH. A
 * single light runs as a chain driven by animation events: the press, then the selection, then
 * NTF_DIZIR_LIGHT_ANIM_END with the reward.
 */
#include "minigames/bingo/dizir_pieces.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/bingo.h"
#include "app/util/music.h"
#include "app/util/props.h"
#include "engine/animation/armature.h"
#include "engine/text/digit_strip.h"
#include "minigames/bingo/dizir_text.h"
#include "model/dizir_model.h"

namespace quorvel {
namespace {

constexpr const char* kUnlitFont = "fonts/fnt_57.fnt";
constexpr const char* kLitFont = "fonts/fnt_58.fnt";
constexpr float kIconScale = 0.55f, kIconY = 8, kAmountY = -35;
constexpr Size kTouchArea{100, 100};
constexpr float kBoxTouchY = 20, kBoxPlateY = -35;
constexpr Size kEnergyDigit{16, 22};
constexpr float kEnergyGlowSeconds = 1;

DizirModel& bingo() { return getModel<DizirModel>(); }

ButtonPtr touchArea(Click click) {
  return LMVLabelButton::createClickedGrayButtonByNode(Node::create(kTouchArea), std::move(click));
}

}  // namespace

// Icon and amount are placed around the node's origin, so the same prize can sit on a cell or on
// an animation's bone. Three props at a multiple of 2 read "x6".
NodePtr prizeNode(const KKBENKOITEM& cell, int multiple, std::string_view font) {
  const NodePtr prize = Node::create();
  prize->add(sprite(config::getPropIcon(dizir::catalogueId(cell.propId))),
             {.at = Point{0, kIconY}, .scale = kIconScale});
  prize->add(styledLabel(font, dizir::cellAmount(cell.count, multiple)), {.at = Point{0, kAmountY}, .name = "amount"});
  return prize;
}

DizirItem::DizirItem(const KKBENKOITEM& cell, int multiple) : cell_(cell), multiple_(multiple) { show(); }

void DizirItem::updateLight() {
  // Spares a lit cell the rebuild in show.
  if (cell_.lit) return;
  cell_.lit = true;
  show();
}

void DizirItem::show() {
  // The background and the prize's font both depend on the lit flag, so the whole look is rebuilt.
  removeAllChildren();
  add(util::GetSpriteFromFile(cell_.lit ? "dizir/bh_bg_dizir_item_light.png" : "dizir/bh_bg_dizir_item_common.png"));
  add(prizeNode(cell_, multiple_, cell_.lit ? kLitFont : kUnlitFont));
}

DizirLine::DizirLine(const KKBENKOITEM& left, const KKBENKOITEM& right, int type)
    : left_(left), right_(right), type_(type) {
  normal_ = add(util::GetSpriteFromFile("dizir/bh_bg_dizir_line_normal.png"));
  light_ = add(util::GetSpriteFromFile("dizir/bh_bg_dizir_line_light.png"));
  updateLight();
}

void DizirLine::updateLight() {
  const bool lit = left_.lit && right_.lit;
  light_->setVisible(lit);
  normal_->setVisible(!lit);
}

void DizirLine::onEnter() { addEventListener(NTF_DIZIR_LIGHT_FINISH, &DizirLine::onLightFinish); }

// The reward has to name one of this segment's two cells, and the model has to confirm that cell
// as lit for the segment's type. The flags are set on the copies held here, so the segment turns
// on once both ends have been reported or were lit from the start.
void DizirLine::onLightFinish(const KKBENKOREWARD& reward) {
  if (reward.cellId == left_.cellId && bingo().isLightDizirId(type_, reward.cellId)) {
    left_.lit = true;
  } else if (reward.cellId == right_.cellId && bingo().isLightDizirId(type_, reward.cellId)) {
    right_.lit = true;
  }
  updateLight();
}

DizirBox::DizirBox(const KKBENKOBOXITEM& box, int type, int index) : box_(box), type_(type), index_(index) {
  // Both holders must exist before updateView, which empties them. The touch area is added beside
  // them and so outlives every update.
  upper_ = add(Node::create());
  lower_ = add(Node::create(), {.at = Point{0, kBoxPlateY}});
  add(touchArea([this] { onMenuCall(); }), {.at = Point{0, kBoxTouchY}, .name = "box"});
  updateView(box, type, index);
}

void DizirBox::updateView(const KKBENKOBOXITEM& box, int type, int index) {
  box_ = box, type_ = type, index_ = index;
  upper_->removeAllChildren();
  lower_->removeAllChildren();
  // These defaults serve an earned box's plate and an unearned box's words; a status outside the
  // three known ones keeps both and shows no chest.
  std::string plate = "dizir/bh_bg_dizir_box_open.png";
  std::string words = fmt::format("dizir/bh_txt_dizir_line_{}.png", index);
  switch (box.status) {
    case kBoxNotEarned:
      upper_->add(sprite(fmt::format("dizir/bh_btn_dizir_box_close_{}.png", index)), {.at = Point{0, kBoxTouchY}});
      plate = "dizir/bh_bg_dizir_box_close.png";
      break;
    case kBoxEarned:
      // Added before the chest, so that the glow lies behind it.
      if (const auto glow = upper_->add(Armature::create("Ani_dizir_bg"), {.at = Point{0, 15}}))
        glow->play("Animation2");
      if (const auto chest = upper_->add(Armature::create("Ani_dizir_box"), {.at = Point{0, kBoxTouchY}})) {
        // Animation names count from 1 and boxes from 0: box 0 plays "Animation1".
        chest->play(fmt::format("Animation{}", index + 1));
      }
      words = "dizir/bh_txt_dizir_line_receive.png";
      break;
    case kBoxTaken:
      upper_->add(sprite(fmt::format("dizir/bh_btn_dizir_box_open_{}.png", index)), {.at = Point{0, kBoxTouchY}});
      plate = "dizir/bh_bg_dizir_box_close.png";
      words = "dizir/bh_txt_dizir_line_finish.png";
      break;
    default:
      break;
  }
  lower_->add(util::GetSpriteFromFile(plate));
  lower_->add(util::GetSpriteFromFile(words));
}

void DizirBox::onMenuCall() const { dispatchEvent(EVT_DIZIR_BOX_CONFIG, {.type = type_, .boxid = box_.boxId}); }

DizirEnergy::DizirEnergy() {
  add(util::GetSpriteFromFile("dizir/bh_bg_energy_value.png"));
  glow_ = add(Node::create());
  number_ =
      add(DigitStrip::create("0", "dizir/bh_num_dizir_energy.png", kEnergyDigit, '0'), {.anchor = anchor::kCentre});
  add(touchArea([] { dispatchEvent(NTF_DIZIR_HELP_LAYER); }), {.name = "energy"});
}

void DizirEnergy::updateView(int energy) {
  // Cancels the clearing left over from the last update. If two updates came 0.4 seconds apart,
  // the first one's timer would otherwise remove the new glow after 0.6 seconds.
  glow_->stopAllActions();
  glow_->removeAllChildren();
  if (const auto glow = glow_->add(Armature::create("Ani_dizir_btn"))) glow->play("nengliang", Armature::Repeat::kOnce);
  glow_->run(sequence(delay(kEnergyGlowSeconds), callWithNode([](Node& holder) { holder.removeAllChildren(); })));
  if (number_) number_->setText(fmt::format("{}", energy));
}

// Returns null when the armature cannot be made; the view has been emptied by then.
std::shared_ptr<Armature> DizirSelect::play(std::string_view movement) {
  removeAllChildren();
  const auto light = add(Armature::create("Ani_dizir_btn"));
  if (!light) return nullptr;
  light->setDisplay("pt", prizeNode(cell_, multiple_));
  light->play(movement, Armature::Repeat::kOnce);
  return light;
}

void DizirSelect::showSingleAnim(const KKBENKOREWARD& reward) {
  // Kept in a member because it is needed two animations later, when the light has ended.
  reward_ = reward;
  if (const auto light = play("press")) {
    light->onFrameEvent([this](const std::string& event) {
      if (event == "end") showSingleEnd();
    });
  }
}

void DizirSelect::showSingleEnd() {
  // The model's hidden flag silences the sound, while the animation still plays.
  if (!bingo().getHidden()) util::LMVMusicUtil::PlayEffectMusic("music/bh_sfx_dizir_light.mp3");
  if (const auto light = play("select")) {
    light->onFrameEvent([this](const std::string& event) {
      if (event != "selectEnd") return;
      // Copied before the children go, because they include the armature that holds this handler;
      // the dispatch then needs only a local value.
      const KKBENKOREWARD reward = reward_;
      removeAllChildren();
      dispatchEvent(NTF_DIZIR_LIGHT_ANIM_END, reward);
    });
  }
}

// Plays one movement and clears itself at "change". Unlike the single light it dispatches nothing.
void DizirSelect::showLineAnim(const KKBENKOREWARD& reward) {
  reward_ = reward;
  if (const auto light = play("select_small")) {
    light->onFrameEvent([this](const std::string& event) {
      if (event == "change") removeAllChildren();
    });
  }
}

}  // namespace quorvel
