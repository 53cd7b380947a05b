#pragma once

#include <string>

#include "engine/scene/sprite.h"

namespace quorvel {

// The four cloths that come with the app, in either orientation's form.
bool isBuiltInCloth(const std::string& picture);
// The landscape form of a built-in cloth; any other picture as it is.
std::string landscapeCloth(const std::string& picture);

// How the 21 faces are laid on a picture of the cloth.
struct SampleCardsLook {
  bool landscapeLook = true;  // of the cards on a built-in cloth; those on a picture of the player's always are
  Point builtInScale;         // the scale of a built-in cloth in this place, against which a picture is measured
  float pictureOffset = 0;    // moves the cards on a picture of the player's sideways
  float lift = 0;             // raises every card, in the units of the cloth's parent: clear of a strip along its foot
};

// Lays every card face on the cloth, as its children, in the stored lettering: nine columns of two or three.
void addSampleCards(Sprite& cloth, const SampleCardsLook& look);

}  // namespace quorvel
