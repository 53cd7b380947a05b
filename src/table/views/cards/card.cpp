#include "table/views/cards/card.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "model/local_storage_model.h"

namespace quorvel {
namespace {

constexpr std::string_view kTableBack = "card/card_enter_black.png";
constexpr std::string_view kPortraitTableBack = "vertical/card/card_enter_black_vertical.png";
constexpr Colour kLit{255, 251, 181};

struct Design {
  const char* background;
  const char* backgroundOnBlue;
  float faceScale;
  std::optional<Point> face;  // in the centre if none
  std::optional<Point> secondFace;
};
constexpr Design kPlayed{"card/card_play_bg.png", "card/card_play_bule_bg.png", 0.7f, Point{42, 195}, Point{42, 40}};
constexpr Design kChangeThree{"card/card_change_bg.png", nullptr, 0.44f, Point{0, 33}, Point{0, -33}};
// In the order of CardLook.
constexpr Design kLandscape[] = {
    {"card/card_hand_bg.png", "card/card_hand_bule_bg.png", 1, Point{52, 78}},
    {"card/card_enter_bg.png", nullptr, 0.36f},
    kPlayed,
    kChangeThree,
};
constexpr Design kPortrait[] = {
    {"vertical/card/card_hand_bg_vertical.png", "vertical/card/card_hand_bule_bg_vertical.png", 0.83f, Point{44, 61}},
    {"vertical/card/card_enter_bg_vertical.png", nullptr, 0.38f},
    kPlayed,
    kChangeThree,
};

const Design& designOf(CardLook look, bool portrait) {
  return (portrait ? kPortrait : kLandscape)[static_cast<int>(look)];
}

bool isBlueTable() {
  const std::string cloth = getModel<LMVLocalStorageModel>().getGameBackSpriteName();
  return cloth == "bg/bg_bule_gameback.jpg" || cloth == "vertical/bg/bg_bule_gameback_vertical.jpg";
}

bool isCard(int id) { return id == kWildCard || std::ranges::count(kCardKinds, id) > 0; }

void showMark(const std::shared_ptr<Sprite>& mark, bool shown) {
  if (mark) mark->setVisible(shown);
}

}  // namespace

std::shared_ptr<LMVCard> LMVCard::create(int cardId, CardLook look, bool landscapeLook) {
  auto card = std::make_shared<LMVCard>(cardId, look, landscapeLook);
  return card->init() ? card : nullptr;
}

std::string LMVCard::getSpriteName(int cardId) {
  if (cardId == kWildCard) return "card/card_0_2_11.png";
  const int style = getModel<LMVLocalStorageModel>().getCardTxtType();
  return fmt::format("card/card_{}_{}_{}.png", style, cardId / 100 - 1, cardId % 100);
}

LMVCard::LMVCard(int cardId, CardLook look, bool landscapeLook)
    : cardId_(cardId), look_(look), landscapeLook_(landscapeLook) {}

bool LMVCard::init() {
  background_ = add(Sprite::create());
  setBackground(look_);
  addMarks();
  face_ = add(isCard(cardId_) ? sprite(getSpriteName(cardId_)) : Sprite::create());
  if (!face_) return false;
  placeFaces(look_, designOf(look_, isPortrait()).faceScale);
  cover_ = addHiddenMark("card/card_play_black.png", {.at = background_->position(), .z = 1});
  setCascading(true);
  return cover_ != nullptr;
}

void LMVCard::onEnter() {
  addEventListener(NTF_UPDATE_CARDTXT, &LMVCard::refreshFaces);
  addEventListener(NTF_UPDATE_GAMEBACK_CARDTXT, [this] {
    if (look_ == CardLook::kHand && !secondFace_) setBackground(look_);
  });
}

bool LMVCard::isPortrait() const { return !landscapeLook_ && isPortraitLayout(); }

void LMVCard::setBackground(CardLook look, float scale) {
  const Design& design = designOf(look, isPortrait());
  background_->setPicture(design.backgroundOnBlue && isBlueTable() ? design.backgroundOnBlue : design.background);
  background_->setScale(scale);
  setSize(background_->size() * scale);
  background_->setPosition(look == CardLook::kChangeThree ? Point{} : centre());
}

LMVCard::SpritePtr LMVCard::addHiddenMark(std::string_view picture, Placement placement) {
  placement.visible = false;
  return add(sprite(picture), placement);
}

void LMVCard::addMarks() {
  if (look_ == CardLook::kHand) {
    selectMark_ = addHiddenMark("card/card_select_mark.png", {.anchor = anchor::kTopRight, .z = 99, .name = "select"});
    tingMark_ = addHiddenMark("icon/icon_ting.png", {.anchor = anchor::kTopRight, .z = 100});
    paoMark_ = addHiddenMark("icon/icon_pao.png", {.anchor = anchor::kTopRight, .z = 100});
    placeCornerMarks(1);
  } else if (look_ == CardLook::kTable) {
    redEdge_ = addHiddenMark("card/card_abandon_red_edge.png", {.at = centre(), .scale = 1.03f});
    light_ = addHiddenMark("icon/icon_light.png", {.at = centre(), .scale = isPortrait() ? 1.05f : 1});
  } else if (look_ == CardLook::kPlayed) {
    edge_ = add(Sprite::create(), {.at = centre()});
    tagMark_ = add(Sprite::create(), {.at = centre(), .scale = isPortrait() ? 1 : 1.25f});
  }
}

void LMVCard::placeCornerMarks(float scale) {
  for (const SpritePtr& mark : {selectMark_, tingMark_, paoMark_}) {
    if (!mark) continue;
    mark->setPosition({width() - 3, height() - 3});
    mark->setScale(scale);
  }
  // This one frames the whole card, and is drawn for the landscape one.
  if (selectMark_) selectMark_->setScale(designOf(CardLook::kHand, isPortrait()).faceScale);
}

void LMVCard::placeFaces(CardLook look, float faceScale, float cardScale) {
  const Design& design = designOf(look, isPortrait());
  face_->setScale(faceScale * cardScale);
  face_->setPosition(design.face ? *design.face * cardScale : centre());
  if (secondFace_) std::exchange(secondFace_, nullptr)->removeFromParent();
  if (!design.secondFace) return;
  secondFace_ = add(Sprite::create(face_->frame()), {.at = *design.secondFace * cardScale, .scale = face_->scale()});
  secondFace_->setRotation(180);
}

void LMVCard::refreshFaces() {
  if (faceHidden_ || !isCard(cardId_)) return;
  face_->setPicture(getSpriteName(cardId_));
  if (secondFace_) secondFace_->setFrame(face_->frame());
}

void LMVCard::changeCard(CardLook look) {
  if (look == CardLook::kPlayed) {
    const float scale = isPortrait() ? 1 : 1.2f;
    setBackground(look, scale);
    placeCornerMarks(0.8f * scale);
    placeFaces(look, 0.8f, scale);
  } else if (look == CardLook::kHand) {
    setBackground(look);
    placeCornerMarks(1);
    placeFaces(look, designOf(look, isPortrait()).faceScale);
  }
}

void LMVCard::setLightVisible(bool lit) {
  if (!light_) return;
  light_->setVisible(lit);
  background_->setColour(lit ? kLit : kWhite);
}

void LMVCard::setHuLightVisible(bool shown) { showMark(redEdge_, shown); }

void LMVCard::setTingVisible(bool shown, int cardsLeft) {
  showMark(tingMark_, shown);
  if (tingMark_ && shown) tingMark_->setPicture(cardsLeft != 0 ? "icon/icon_ting.png" : "icon/icon_gray_ting.png");
}

void LMVCard::setPaoVisible(bool shown) { showMark(paoMark_, shown); }

void LMVCard::setSelectVisible(bool shown) { showMark(selectMark_, shown); }

void LMVCard::setPlayBackVisible(bool shown) { showMark(cover_, shown); }

void LMVCard::setPlayEdgeTexture(std::string_view picture) {
  if (edge_) edge_->setPicture(picture);
}

void LMVCard::setPlayTagTexture(std::string_view picture) {
  if (tagMark_) tagMark_->setPicture(picture);
}

void LMVCard::setTexture(std::string_view picture) {
  face_->setScale(1);
  face_->setPicture(picture);
  faceHidden_ = faceHidden_ || picture == kTableBack || picture == kPortraitTableBack;
}

void LMVCard::turnFaceDown() { setTexture(isPortrait() ? kPortraitTableBack : kTableBack); }

void LMVCard::setFaceDisY(float dy) {
  face_->setY(face_->y() + dy);
  if (secondFace_) secondFace_->setY(secondFace_->y() + dy);
}

void LMVCard::setRightStyle() { face_->setX(width() - face_->x()); }

}  // namespace quorvel
