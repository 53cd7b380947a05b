/*
 * Draws the table's cloth and the texts on it: the caption, the rule set's name, the room number
 * and the hand counter. The texts are created before the first updateBack(), because that also
 * recolours them. The name of the stored cloth picture decides both its sizing and the text
 * colours, and NTF_UPDATE_GAMEBACK_CARDTXT repeats that step. The room number and the counter
 * share one spot until onUpdateSchedual() sets them side by side.
 */
#include "table/views/table/game_layer.h"

#include "app/core/app_model.h"
#include "app/core/menu_id.h"
#include "app/events/app.h"
#include "app/events/table.h"
#include "app/util/rule_set_texts.h"
#include "model/local_storage_model.h"
#include "model/room_model.h"
#include "model/seat_model.h"
#include "rules/play_type.h"

namespace quorvel {
namespace {

struct Layout {
  float descriptionY;
  float nameY;
  std::optional<float> roomNumberTop;  // under the name, if not given
};
constexpr Layout kThreeSeats{580, 468}, kFourSeats{480, 432}, kPortrait{706, 754, 686};

Layout layout() {
  if (isPortraitLayout()) return kPortrait;
  Layout chosen = getModel<LMVSeatModel>().getSeats() == 4 ? kFourSeats : kThreeSeats;
  // The landscape heights are meant for a stage 720 high, and the caption keeps its distance from
  // the top. On a stage of 800 the 580 for three seats becomes 660.
  chosen.descriptionY += stage().size().height - 720;
  return chosen;
}

constexpr const char* kNameFont = "fonts/fnt_lmv_12.fnt";

// The cloth is recognised by its exact path, in either orientation, so a renamed picture would be
// treated as a photo.
bool isBlue(std::string_view cloth) {
  return cloth == "bg/bg_bule_gameback.jpg" || cloth == "vertical/bg/bg_bule_gameback_vertical.jpg";
}

bool isGradient(std::string_view cloth) {
  return cloth == "bg/bg_blue_gradient.jpg" || cloth == "vertical/bg/bg_blue_gradient_vertical.jpg";
}

}  // namespace

std::shared_ptr<LMVGameLayer> LMVGameLayer::create(std::function<void()> onExit) {
  return LMVSceneLayer::create<LMVGameLayer>(std::move(onExit));
}

void LMVGameLayer::initView() {
  addEventListener(NTF_UPDATE_GAMEBACK_CARDTXT, &LMVGameLayer::updateBack);
  addTexts();
  onBackKey(*this, onPressKeyBack);
  listenToTouches({.began = [](const Touch&) { return true; },
                   .ended =
                       [](const Touch&) {
                         dispatchEvent(NTF_MENUSHRINDHIDE);
                         dispatchEvent(NTF_CHECK_DOUBLE_SORTCARD);
                       },
                   .swallow = true});
  updateBack();
}

void LMVGameLayer::addTexts() {
  const Layout places = layout();
  const float middle = width() / 2;
  const Size barSize{appModel->getPlayType() == PLAYTYPE::kXiangxiang ? 350 : 250, 35};
  const auto bar = add(util::GetScale9Sprite("bg/bg_game_des.png", barSize), {.at = {middle, places.descriptionY}});
  description_ = bar->add(util::GetZyLabel(22, ""), {.at = bar->centre()});
  updateGameDesc();

  ruleSetName_ = add(styledLabel(kNameFont, PlayTypeName[appModel->getPlayType()]), {.at = {middle, places.nameY}});
  // With the name at 468 and 40 high, the line below it starts at 468 - 20 - 10 = 438. Portrait
  // gives its own 686.
  const float top = places.roomNumberTop.value_or(places.nameY - ruleSetName_->height() / 2 - 10);
  // The room number stays hidden until one arrives; the counter is merely empty.
  roomNumber_ = add(util::GetZyLabel(25, ""), {.at = {middle, top}, .anchor = anchor::kTop, .visible = false});
  handCounter_ = add(util::GetZyLabel(25, ""), {.at = {middle, top}, .anchor = anchor::kTop});
}

void LMVGameLayer::updateGameDesc() {
  description_->setText(
      config::getTableCaption(appModel->getPlayType(), getModel<LMVRoomModel>().getCurrentRoomInfo().wangbanum));
}

void LMVGameLayer::updateBack() {
  const std::string picture = getModel<LMVLocalStorageModel>().getGameBackSpriteName();
  // The old cloth is taken out first, or the pictures would pile up. The new one is added after
  // the texts and needs z = -1 to lie beneath them.
  if (cloth_) cloth_->removeFromParent();
  cloth_ = add(util::GetSpriteFromFile(picture), {.at = centre(), .z = -1});
  // Only the blue and the gradient cloths are stretched over the layer; other pictures keep their
  // own size.
  if (isBlue(picture) || isGradient(picture)) cloth_->setSize(size());
  colourTexts(picture);
  updateBackBlend(true);
}

// There are three cases. On blue both colours are faint; on the gradient they are sand and tan in
// landscape; on any other cloth they are white there, with the white font for the name. In
// portrait the last two cases share their colours.
void LMVGameLayer::colourTexts(const std::string& cloth) {
  constexpr Colour kFaint = kWhite.withAlpha(165), kSand{236, 218, 176}, kTan{250, 238, 205};
  const bool photo = !isBlue(cloth) && !isGradient(cloth);
  Colour description = kFaint, room = kFaint;
  if (!isBlue(cloth)) {
    description = oriented(photo ? kWhite : kSand, kFaint);
    room = oriented(photo ? kWhite : kTan, kWhite.withAlpha(190));
  }
  ruleSetName_->setStyle(TextStyle::load(photo ? "fonts/fnt_lmv_white.fnt" : kNameFont));
  description_->setTextColour(description);
  roomNumber_->setTextColour(room);
  handCounter_->setTextColour(room);
}

void LMVGameLayer::updateBackBlend(bool blend) { dispatchEvent(NTF_ROOM_BASE_SCORE_BLEND, blend); }

void LMVGameLayer::onUpdateRoomId(int roomNumber) {
  roomNumber_->setText(fmt::format("房间号:{}", roomNumber));
  roomNumber_->setVisible(true);
}

void LMVGameLayer::onUpdateSchedual(int total, int current) {
  constexpr float kGap = 30;
  // Before the first hand the counter and the positions are left as they are.
  if (current <= 0) return;
  handCounter_->setText(fmt::format("{}/{}局", current, total));
  // Centres the counter, the gap and the room number as one group, so the room number's text has
  // to be set before. With a width of 1280, a counter of 60 and a number of 150, left is 520 and
  // the middles are at 550 and 685.
  const float left = (width() - handCounter_->width() - kGap - roomNumber_->width()) / 2;
  handCounter_->setX(left + handCounter_->width() / 2);
  roomNumber_->setX(left + handCounter_->width() + kGap + roomNumber_->width() / 2);
}

void LMVGameLayer::onPressKeyBack() { dispatchEvent(NTF_MENU_CLICK, MENU::kBack); }

}  // namespace quorvel
