#pragma once

#include "engine/scene/sprite.h"
#include "rules/meld.h"
#include "widgets/view.h"

namespace quorvel {

enum class CardLook {
  kHand,
  kTable,        // in a meld, a discard row or a revealed hand
  kPlayed,       // the long card: in play, just drawn, or being dragged
  kChangeThree,  // drawn about its origin, so it is placed without an anchor
};

// The tint of a card that is held, may not be played, or was taken from the table.
inline constexpr Colour kDimmedCard{196, 187, 168};

// One card in one of its looks, with the marks that the table puts on it. It follows the chosen lettering and cloth.
// Its anchor is the bottom left corner, and it scales as any node does.
class LMVCard : public Listening<Node> {
 public:
  // An id that is no card gives a blank face. Null if the artwork is missing.
  static std::shared_ptr<LMVCard> create(int cardId, CardLook look, bool landscapeLook = false);
  static std::string getSpriteName(int cardId);

  int getCardId() const { return cardId_; }
  CardLook getCardType() const { return look_; }
  // The type of the meld that the card is drawn in.
  CardType getPlayCardType() const { return meldType_; }
  void setPlayCardType(CardType type) { meldType_ = type; }

  // Turns a hand card into the long card, or back.
  void changeCard(CardLook look);

  // A mark that the card's look does not have is passed over.
  void setLightVisible(bool lit);
  void setHuLightVisible(bool shown);
  void setTingVisible(bool shown, int cardsLeft);
  void setPaoVisible(bool shown);
  void setSelectVisible(bool shown);
  bool getSelectVisible() const { return selectMark_ && selectMark_->isVisible(); }
  void setPlayBackVisible(bool shown);
  void setPlayEdgeTexture(std::string_view picture);
  void setPlayTagTexture(std::string_view picture);

  // Shows the picture in place of the face.
  void setTexture(std::string_view picture);
  // For a table card: setTexture() with the back that suits the orientation.
  void turnFaceDown();
  bool isFaceHidden() const { return faceHidden_; }
  void setFaceDisY(float dy);
  void setRightStyle();

  LMVCard(int cardId, CardLook look, bool landscapeLook);

 protected:
  bool init();
  void onEnter() override;
  bool hasSelectMark() const { return look_ == CardLook::kHand; }

 private:
  using SpritePtr = std::shared_ptr<Sprite>;

  bool isPortrait() const;
  void setBackground(CardLook look, bool portrait, float scale = 1);
  void addMarks(bool portrait);
  SpritePtr addHiddenMark(std::string_view picture, Placement placement);
  // A hand card's corner marks and every card's cover are made when first shown, where they would have stood had
  // they been made with the card: most cards never show one.
  const SpritePtr& cornerMark(SpritePtr& mark, std::string_view picture, float scale, int z,
                              std::string_view name = {});
  const SpritePtr& cover();
  void placeCornerMarks(float scale, bool portrait);
  void placeFaces(CardLook look, bool portrait, float faceScale, float cardScale = 1);
  void refreshFaces();

  int cardId_;
  CardLook look_;
  CardType meldType_ = CardType::kNone;
  bool landscapeLook_;
  bool faceHidden_ = false;
  SpritePtr background_, face_, secondFace_, cover_;
  SpritePtr tingMark_, paoMark_, selectMark_, light_, redEdge_, edge_, tagMark_;
  // Where the corner marks go, and the cover.
  Point cornerAt_, coverAt_;
  float cornerScale_ = 1, selectScale_ = 1;
};

}  // namespace quorvel
