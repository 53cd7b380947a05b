/*
 * Draws one card as a background, a face and, for the long and the change-three looks, a second
 * face upside down, and hangs the table's marks on it. create() builds it through init(), which
 * sets the background first since the card's size comes from it, then places marks and faces by
 * the Design of its look and orientation. Later calls read the same tables: changeCard() swaps a
 * hand card's parts while look_ stays as made, and two events redraw the face or the background
 * when the lettering or the cloth changes.
 */
#include "table/views/cards/card.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "model/local_storage_model.h"

namespace quorvel {
namespace {

constexpr std::string_view kTableBack = "card/card_enter_black.png";
constexpr std::string_view kPortraitTableBack = "vertical/card/card_enter_black_vertical.png";
constexpr std::string_view kCover = "card/card_play_black.png";
constexpr std::string_view kTing = "icon/icon_ting.png";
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
  // The look's number is the index into either table, so a look added to the enum needs an entry
  // at the same place in both, or this reads past the end.
  return (portrait ? kPortrait : kLandscape)[static_cast<int>(look)];
}

bool isBlueTable() { return getModel<LMVLocalStorageModel>().isClothTable(); }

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
  // The hundreds less one and the last two digits name the picture: id 305 with style 1 gives
  // card/card_1_2_5.png.
  return fmt::format("card/card_{}_{}_{}.png", style, cardId / 100 - 1, cardId % 100);
}

LMVCard::LMVCard(int cardId, CardLook look, bool landscapeLook)
    : cardId_(cardId), look_(look), landscapeLook_(landscapeLook) {}

bool LMVCard::init() {
  const bool portrait = isPortrait();
  background_ = add(Sprite::create());
  setBackground(look_, portrait);
  addMarks(portrait);
  face_ = add(isCard(cardId_) ? sprite(getSpriteName(cardId_)) : Sprite::create());
  if (!face_) return false;
  placeFaces(look_, portrait, designOf(look_, portrait).faceScale);
  coverAt_ = background_->position();
  setCascading(true);
  // The cover has no sprite yet, so its artwork is looked up here and create() fails early if it
  // is missing.
  return static_cast<bool>(textures::frame(kCover));
}

void LMVCard::onEnter() {
  addEventListener(NTF_UPDATE_CARDTXT, &LMVCard::refreshFaces);
  addEventListener(NTF_UPDATE_GAMEBACK_CARDTXT, [this] {
    // A hand card shown as the long card has a second face while look_ still says kHand. It is
    // passed over here, or it would get the hand background under its two faces.
    if (look_ == CardLook::kHand && !secondFace_) setBackground(look_, isPortrait());
  });
}

bool LMVCard::isPortrait() const { return !landscapeLook_ && isPortraitLayout(); }

void LMVCard::setBackground(CardLook look, bool portrait, float scale) {
  const Design& design = designOf(look, portrait);
  background_->setPicture(design.backgroundOnBlue && isBlueTable() ? design.backgroundOnBlue : design.background);
  background_->setScale(scale);
  // The card takes the scaled size of its picture before centre() is read, so the background sits
  // in the middle of the new size and not of the old one.
  setSize(background_->size() * scale);
  background_->setPosition(look == CardLook::kChangeThree ? Point{} : centre());
}

LMVCard::SpritePtr LMVCard::addHiddenMark(std::string_view picture, Placement placement) {
  placement.visible = false;
  return add(sprite(picture), placement);
}

void LMVCard::addMarks(bool portrait) {
  if (look_ == CardLook::kHand) {
    placeCornerMarks(1, portrait);
  } else if (look_ == CardLook::kTable) {
    redEdge_ = addHiddenMark("card/card_abandon_red_edge.png", {.at = centre(), .scale = 1.03f});
    light_ = addHiddenMark("icon/icon_light.png", {.at = centre(), .scale = portrait ? 1.05f : 1});
  } else if (look_ == CardLook::kPlayed) {
    edge_ = add(Sprite::create(), {.at = centre()});
    tagMark_ = add(Sprite::create(), {.at = centre(), .scale = portrait ? 1 : 1.25f});
  }
}

// The select mark has a z of its own and the ting and pao marks share one above it, so that each lands where it would
// have stood among the card's parts, provided that the ting mark is made before the pao mark.
const LMVCard::SpritePtr& LMVCard::cornerMark(SpritePtr& mark, std::string_view picture, float scale, int z,
                                              std::string_view name) {
  // Null for a look without corner marks, and showMark() passes over null. A mark that exists is
  // returned as it is: its place and scale are kept up by placeCornerMarks().
  if (mark || look_ != CardLook::kHand) return mark;
  mark = addHiddenMark(picture, {.at = cornerAt_, .anchor = anchor::kTopRight, .scale = scale, .z = z, .name = name});
  if (mark) mark->setCascading(true);
  return mark;
}

const LMVCard::SpritePtr& LMVCard::cover() {
  if (!cover_ && (cover_ = addHiddenMark(kCover, {.at = coverAt_, .z = 1}))) cover_->setCascading(true);
  return cover_;
}

void LMVCard::placeCornerMarks(float scale, bool portrait) {
  cornerAt_ = {width() - 3, height() - 3};
  cornerScale_ = scale;
  // This one frames the whole card, and is drawn for the landscape one.
  selectScale_ = designOf(CardLook::kHand, portrait).faceScale;
  // Marks not made yet need nothing here, since cornerMark() reads cornerAt_ and is given the
  // stored scales when it makes them.
  for (const SpritePtr& mark : {tingMark_, paoMark_}) {
    if (!mark) continue;
    mark->setPosition(cornerAt_);
    mark->setScale(scale);
  }
  if (!selectMark_) return;
  selectMark_->setPosition(cornerAt_);
  selectMark_->setScale(selectScale_);
}

void LMVCard::placeFaces(CardLook look, bool portrait, float faceScale, float cardScale) {
  const Design& design = designOf(look, portrait);
  // The card's scale enlarges the face and its offset alike. The landscape long card from
  // changeCard() has a face scale of 0.8 * 1.2 = 0.96 and its first face at (42 * 1.2, 195 * 1.2)
  // = (50.4, 234).
  face_->setScale(faceScale * cardScale);
  face_->setPosition(design.face ? *design.face * cardScale : centre());
  // The old second face goes even if the new look has none, because its absence tells the cloth
  // listener that the card is a plain hand card again.
  if (secondFace_) std::exchange(secondFace_, nullptr)->removeFromParent();
  if (!design.secondFace) return;
  secondFace_ = add(Sprite::create(face_->frame()), {.at = *design.secondFace * cardScale, .scale = face_->scale()});
  secondFace_->setRotation(180);
}

void LMVCard::refreshFaces() {
  // A card lying face down stays so when the lettering changes, and a blank one has no picture to
  // change.
  if (faceHidden_ || !isCard(cardId_)) return;
  face_->setPicture(getSpriteName(cardId_));
  if (secondFace_) secondFace_->setFrame(face_->frame());
}

void LMVCard::changeCard(CardLook look) {
  const bool portrait = isPortrait();
  if (look == CardLook::kPlayed) {
    const float scale = portrait ? 1 : 1.2f;
    setBackground(look, portrait, scale);
    placeCornerMarks(0.8f * scale, portrait);
    placeFaces(look, portrait, 0.8f, scale);
  } else if (look == CardLook::kHand) {
    setBackground(look, portrait);
    placeCornerMarks(1, portrait);
    placeFaces(look, portrait, designOf(look, portrait).faceScale);
  }
}

void LMVCard::setLightVisible(bool lit) {
  if (!light_) return;
  light_->setVisible(lit);
  background_->setColour(lit ? kLit : kWhite);
}

void LMVCard::setHuLightVisible(bool shown) { showMark(redEdge_, shown); }

void LMVCard::setTingVisible(bool shown, int cardsLeft) {
  showMark(shown ? cornerMark(tingMark_, kTing, cornerScale_, 100) : tingMark_, shown);
  // A mark already made may still hold the other picture, so it is set at each showing: grey if
  // none of the cards waited for is left.
  if (tingMark_ && shown) tingMark_->setPicture(cardsLeft != 0 ? kTing : "icon/icon_gray_ting.png");
}

void LMVCard::setPaoVisible(bool shown) {
  if (shown) cornerMark(tingMark_, kTing, cornerScale_, 100);
  showMark(shown ? cornerMark(paoMark_, "icon/icon_pao.png", cornerScale_, 100) : paoMark_, shown);
}

void LMVCard::setSelectVisible(bool shown) {
  showMark(shown ? cornerMark(selectMark_, "card/card_select_mark.png", selectScale_, 99, "select") : selectMark_,
           shown);
}

void LMVCard::setPlayBackVisible(bool shown) { showMark(shown ? cover() : cover_, shown); }

void LMVCard::setPlayEdgeTexture(std::string_view picture) {
  if (edge_) edge_->setPicture(picture);
}

void LMVCard::setPlayTagTexture(std::string_view picture) {
  if (tagMark_) tagMark_->setPicture(picture);
}

void LMVCard::setTexture(std::string_view picture) {
  face_->setScale(1);
  face_->setPicture(picture);
  // Once a table back has been shown this stays true, whatever picture follows, and refreshFaces()
  // then leaves the face alone.
  faceHidden_ = faceHidden_ || picture == kTableBack || picture == kPortraitTableBack;
}

void LMVCard::turnFaceDown() { setTexture(isPortrait() ? kPortraitTableBack : kTableBack); }

void LMVCard::setFaceDisY(float dy) {
  face_->setY(face_->y() + dy);
  if (secondFace_) secondFace_->setY(secondFace_->y() + dy);
}

// Mirrors the face across the card's middle: at a width of 100, x = 40 becomes 60. A second call
// puts it back.
void LMVCard::setRightStyle() { face_->setX(width() - face_->x()); }

}  // namespace quorvel
