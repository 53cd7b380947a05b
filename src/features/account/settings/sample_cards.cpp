/*
 * Lays 21 card faces over a picture of a table cloth and tells the app's own cloths from a
 * player's picture. The caller sets the cloth's picture and scale first, because the cards become
 * its children and their places are worked out against that scale. Built-in cloths use fixed
 * offsets in their own units, while a player's picture, of unknown size, has its cards rescaled to
 * match.
 */
#include "features/account/settings/sample_cards.h"

#include <array>

#include "table/views/cards/card.h"

namespace quorvel {
namespace {

constexpr const char* kLandscapeDefault = "bg/bg_blue_gradient.jpg";
constexpr const char* kLandscapeBlue = "bg/bg_bule_gameback.jpg";
constexpr const char* kPortraitDefault = "vertical/bg/bg_blue_gradient_vertical.jpg";
constexpr const char* kPortraitBlue = "vertical/bg/bg_bule_gameback_vertical.jpg";

constexpr float kCardScale = 1.2f;

// The first three columns hold three cards and the other six hold two, which makes 21.
struct Column {
  int position;              // from -4 to 4
  std::array<int, 3> cards;  // from the top row down; 0 where the column is short
};

constexpr std::array<Column, 9> kColumns{{{-4, {101, 102, 103}},
                                          {-3, {104, 105, 106}},
                                          {-2, {107, 108, 109}},
                                          {-1, {110, 201, 0}},
                                          {0, {202, 203, 0}},
                                          {1, {204, 205, 0}},
                                          {2, {206, 207, 0}},
                                          {3, {208, 209, 0}},
                                          {4, {210, 311, 0}}}};

}  // namespace

// Compares whole paths, so a further built-in cloth must be added here and in landscapeCloth, or
// it is handled as a player's picture.
bool isBuiltInCloth(const std::string& picture) {
  return picture == kLandscapeDefault || picture == kLandscapeBlue || picture == kPortraitDefault ||
         picture == kPortraitBlue;
}

std::string landscapeCloth(const std::string& picture) {
  if (picture == kPortraitDefault) return kLandscapeDefault;
  if (picture == kPortraitBlue) return kLandscapeBlue;
  return picture;
}

void addSampleCards(Sprite& cloth, const SampleCardsLook& look) {
  const bool builtIn = isBuiltInCloth(cloth.picture());
  // Undoes the picture's own scale, which must not be zero: with 0.5 wanted and a picture shown at
  // 0.25, k is 2 and the cards come out at the size wanted.
  const Point k{look.builtInScale.x / cloth.scaleX(), look.builtInScale.y / cloth.scaleY()};
  const float lift = look.lift / cloth.scaleY();
  for (const Column& column : kColumns) {
    const int rows = column.cards[2] == 0 ? 2 : 3;
    for (int index = 0; index < rows; ++index) {
      // Short columns fill rows 2 and 1, so every column stands on the same lowest row.
      const int row = rows - index;  // the top card is in the highest row
      const auto card = LMVCard::create(column.cards[index], CardLook::kHand, !builtIn || look.landscapeLook);
      if (!card) continue;
      const Size face = card->size();
      card->setAnchor(anchor::kBottom);
      if (builtIn) {
        card->setScale(kCardScale);
        card->setPosition(
            {cloth.width() / 2 + (face.width - 7) * column.position + 3, lift + 8 + (face.height - 35) * (row - 1)});
      } else {
        // The wider pitch and the sideways offset are added up first, then turned into the
        // picture's units by k.x below.
        const float across =
            cloth.boundingBox().size.width / 2 + (face.width + 14) * column.position + look.pictureOffset;
        card->setScale(kCardScale * k.x, kCardScale * k.y);
        card->setPosition({k.x * across, lift + k.y * ((face.height - 9) * (row - 1) - 6)});
      }
      // As in the hand at the table, a lower card covers the foot of the one above it.
      cloth.add(card, {.z = builtIn ? 3 - row : 0});
    }
  }
}

}  // namespace quorvel
