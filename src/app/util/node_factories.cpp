/*
 * Creates sprites, stretchable pictures, labels, rounded shapes, frame animations and QR codes in
 * the app's usual style. Pictures are looked up by name through one helper that turns an empty
 * name into an empty frame. The QR code is layered: the modules at the bottom, a white plate on
 * them, the icon on the plate.
 */
#include "app/util/node_factories.h"

#include <fmt/format.h>
#include <qrencode.h>

#include <algorithm>

#include "app/util/text.h"
#include "engine/scene/shapes.h"

namespace quorvel::util {
namespace {

Frame frameOrNothing(std::string_view picture) { return picture.empty() ? Frame{} : textures::frame(picture); }

std::shared_ptr<Label> centred(std::shared_ptr<Label> text) {
  text->setAlign(Align::kCentre);
  return text;
}

// Black on white, row 0 at the top, inside a quiet zone of one module.
NodePtr drawModules(const QRcode& code) {
  constexpr int kModule = 5;
  // The 2 adds one blank module on each side: a code 21 modules wide gives (21 + 2) * 5 = 115
  // units.
  const int side = (code.width + 2) * kModule;
  const auto modules = Shapes::create();
  modules->setSize({side, side});
  modules->fillRect({0, 0, side, side}, kWhite);
  for (int row = 0; row < code.width; ++row) {
    for (int column = 0; column < code.width; ++column) {
      // libqrencode keeps the colour in the lowest bit of each byte; the other bits describe the
      // module's role.
      const bool dark = code.data[row * code.width + column] & 1;
      // y grows upwards, so rows are flipped. With 21 modules, row 0 starts at y 105 and ends at
      // 110, which leaves 5 units of margin above it.
      if (dark) modules->fillRect({(column + 1) * kModule, (code.width - row) * kModule, kModule, kModule}, kBlack);
    }
  }
  return modules;
}

}  // namespace

std::shared_ptr<Sprite> GetSpriteFromFile(std::string_view picture) { return Sprite::create(frameOrNothing(picture)); }

std::shared_ptr<NineSlice> GetScale9Sprite(std::string_view picture, Size size) {
  Frame frame = frameOrNothing(picture);
  // Read before the frame is moved away below. A 20 x 20 picture has its centre at 10, so the
  // stretching part runs from 9 to 12 both ways.
  const Rect middle{frame.area.size.centre() - Point{1, 1}, {3, 3}};
  return std::make_shared<NineSlice>(std::move(frame), size, middle);
}

std::shared_ptr<NineSlice> GetScale9Sprite(std::string_view picture, Size size, Rect insets) {
  return std::make_shared<NineSlice>(frameOrNothing(picture), size, insets);
}

std::shared_ptr<Label> GetLabel(float size, std::string_view text, Colour colour) {
  return centred(label(text, size, colour));
}

std::shared_ptr<Label> GetZyLabel(float size, std::string_view text, Colour colour) {
  return centred(label(text, size, colour, kAppFace));
}

// Works on whole UTF-8 characters, so a cut never splits one. The width limits the kept text
// alone, and the suffix comes on top of it.
std::string getCutStringByLength(std::string_view text, float fontSize, float width, std::string_view suffix) {
  const TextStyle style{.face = kAppFace, .size = fontSize};
  std::string kept;
  for (const std::string& character : LMVCharsetUtil::getUTF8CharVector(text)) {
    // Measures the whole text so far instead of adding up single widths. If not even the first
    // character fits, the result is empty, without a suffix.
    if (textWidth(kept + character, style) > width) return kept.empty() ? kept : kept.append(suffix);
    kept += character;
  }
  return kept;
}

NodePtr GetRoundRect(Size size, float radius, Colour colour) {
  const auto shape = Shapes::create();
  shape->setSize(size);
  // The radius is held to half the shorter side: 40 x 10 with radius 20 is drawn with 5, which
  // gives round ends.
  shape->fillRoundRect({{}, size}, std::min({radius, size.width / 2, size.height / 2}), colour);
  return shape;
}

NodePtr drawRoundRect(float side, float radius) { return GetRoundRect({side, side}, radius, kWhite); }

Action GetAnimationFromPlist(std::string_view prefix, int count, float secondsPerFrame) {
  std::vector<Frame> frames;
  for (int number = 1; number <= count; ++number) {
    // Numbers without a frame are skipped, so a gap shortens the animation instead of showing a
    // blank.
    if (Frame frame = textures::sheetFrame(fmt::format("{}{}.png", prefix, number))) frames.push_back(std::move(frame));
  }
  return playFrames(std::move(frames), secondsPerFrame, /*restore=*/true);
}

NodePtr GetQRNodeWithIcon(const std::string& text) {
  // The strongest error correction, because the icon covers some of the modules.
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_H, QR_MODE_8, /*casesensitive=*/1), &QRcode_free);
  if (!code) return nullptr;

  const NodePtr node = drawModules(*code);
  const float side = node->width();
  // The plate hides about 8% of the code's area (0.28 squared), which the error correction has to
  // make up for. Enlarging it can make the code unreadable.
  const NodePtr plate = node->add(drawRoundRect(side * 0.28f, 20), {.at = node->centre(), .anchor = anchor::kCentre});
  if (const auto icon = sprite("icon/icon_icon.png")) {
    // Scaled by its own width to 23% of the code, so a white rim of the plate stays visible around
    // a square icon.
    plate->add(icon, {.at = plate->centre(), .scale = side * 0.23f / icon->width()});
  }
  return node;
}

}  // namespace quorvel::util
