#pragma once

#include <string>
#include <string_view>

#include "engine/scene/sprite.h"
#include "engine/text/label.h"

// The app's usual ways to make sprites, labels and shapes. Where a picture is missing these give an empty node, never
// null.
namespace quorvel::util {

inline constexpr Face kAppFace = Face::kBold;

std::shared_ptr<Sprite> GetSpriteFromFile(std::string_view picture);
// Only the middle 3 x 3 units of the picture stretch.
std::shared_ptr<NineSlice> GetScale9Sprite(std::string_view picture, Size size);
// `insets` is the part that stretches; an empty one is the middle third.
std::shared_ptr<NineSlice> GetScale9Sprite(std::string_view picture, Size size, Rect insets);

// In the system's face, and in the app's own. Both centre their lines.
std::shared_ptr<Label> GetLabel(float size, std::string_view text, Colour colour = kWhite);
std::shared_ptr<Label> GetZyLabel(float size, std::string_view text, Colour colour = kWhite);

// The characters that fit into the width in the app's face, followed by `suffix` if some are left out.
std::string getCutStringByLength(std::string_view text, float fontSize, float width, std::string_view suffix = "...");

// Both have their bottom left corner at the node's origin. The second is a white square.
NodePtr GetRoundRect(Size size, float radius, Colour colour);
NodePtr drawRoundRect(float side, float radius);

// Plays the sheet frames <prefix>1.png to <prefix><count>.png once, and puts back the frame from before.
Action GetAnimationFromPlist(std::string_view prefix, int count, float secondsPerFrame);

// A QR code with the app's icon in its middle, for the caller to scale. Null if the text is empty or too long.
NodePtr GetQRNodeWithIcon(const std::string& text);

}  // namespace quorvel::util
