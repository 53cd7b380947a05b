/*
 * Draws a finished layout into an image. rasterise() writes the whole text once for the outline,
 * if there is one, and once for the fill; each pass takes shapes from glyph(), thickened where
 * needed, and stamp() blends them in at the pen position. The shapes lie in a cache shared by all
 * layouts and hold coverage only, as the colour comes from the Ink of the pass.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/backend/fonts.h"
#include "engine/text/text_layout.h"

namespace quorvel {
namespace {

using fonts::Coverage;

// Chinese characters fill an em box that reaches this far above the baseline.
constexpr float kAscentInEms = 0.88f;
// Even the bold cut of the brush face is too thin to carry an outline, so its strokes grow by this much on each side.
constexpr float kBrushWeightInEms = 0.016f;

// The shape, grown by a round brush.
Coverage thickened(const Coverage& shape, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  Coverage thick{shape.left - reach, shape.top + reach, shape.width + 2 * reach, shape.height + 2 * reach};
  thick.alpha.resize(static_cast<std::size_t>(thick.width) * thick.height);
  std::vector<std::pair<int, int>> brush;  // offset, and how much of a full pixel's alpha reaches it
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      // With a radius of 1.5, a pixel 1 away gets 382, more than full, and one 2 away gets 127,
      // which makes the soft edge.
      const int weight = static_cast<int>(255 * (radius + 1 - std::hypot(x, y)));
      if (weight > 0) brush.emplace_back((y + reach) * thick.width + x + reach, weight);
    }
  }
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      const int alpha = shape.alpha[y * shape.width + x];
      if (alpha == 0) continue;
      // The new shape is larger by `reach` on each side, so the old coordinates land on the top
      // left corner of the brush, from which its offsets count.
      std::uint8_t* const corner = &thick.alpha[y * thick.width + x];
      // A pixel that is partly covered has its edge that much further in.
      for (const auto& [offset, weight] : brush) {
        // The present value is the lower bound, so overlapping dabs keep the stronger alpha and do
        // not add up.
        corner[offset] = static_cast<std::uint8_t>(std::clamp<int>(weight + alpha - 255, corner[offset], 255));
      }
    }
  }
  return thick;
}

const Coverage& glyph(Face face, char32_t character, int pixelsPerEm, float outline) {
  constexpr std::size_t kMostGlyphs = 3000;
  static std::map<std::tuple<Face, char32_t, int, float>, Coverage> cache;
  // Clearing ends every reference returned before, so a result must be used before the next call,
  // as rasterise() does.
  if (cache.size() > kMostGlyphs) cache.clear();
  const auto [entry, isNew] = cache.try_emplace({face, character, pixelsPerEm, outline});
  // A tab keeps an empty shape: it takes up room in the line but draws nothing.
  if (isNew && character != '\t') {
    entry->second = fonts::rasterise(face, character, pixelsPerEm);
    const float growth = outline + (face == Face::kBrush ? kBrushWeightInEms * pixelsPerEm : 0);
    if (growth > 0) entry->second = thickened(entry->second, growth);
  }
  return entry->second;
}

Colour mix(Colour from, Colour to, int share) {
  const auto channel = [share](int a, int b) {
    return static_cast<std::uint8_t>((a * (255 - share) + b * share) / 255);
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

struct Ink {
  Colour top, bottom;
  float outline;
  int pixelsPerEm;

  Colour at(int aboveBaseline) const {
    // At 100 pixels per em the gradient runs from 88 above the baseline, the pure top colour, to
    // 12 below it, the pure bottom one.
    const float down = kAscentInEms - static_cast<float>(aboveBaseline) / static_cast<float>(pixelsPerEm);
    return mix(top, bottom, static_cast<int>(255 * std::clamp(down, 0.f, 1.f)));
  }
};

void stamp(Image& image, const Coverage& shape, int penX, int baseline, const Ink& ink) {
  const int left = penX + shape.left, top = baseline - shape.top;
  // The bounds of both loops keep to the image, so an outline reaching past the margin is cut off.
  for (int y = std::max(0, -top); y < std::min(shape.height, image.height - top); ++y) {
    const Colour colour = ink.at(shape.top - y);
    for (int x = std::max(0, -left); x < std::min(shape.width, image.width - left); ++x) {
      const int alpha = shape.alpha[y * shape.width + x] * colour.a / 255;
      if (alpha == 0) continue;
      Colour& pixel = image.pixels[static_cast<std::size_t>(top + y) * image.width + left + x];
      pixel = mix(pixel, colour.withAlpha(255), alpha);
    }
  }
}

}  // namespace

Image TextLayout::rasterise(const TextStyle& style, float pixelsPerUnit, int margin) const {
  const auto pixels = [pixelsPerUnit](float units) { return static_cast<int>(std::lround(units * pixelsPerUnit)); };
  Image image{pixels(size().width) + 2 * margin, pixels(size().height) + 2 * margin};
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, kTransparent);

  const auto write = [&](const Ink& ink) {
    // Centres the em box in the line: a size of 50 in a line of 60 puts the baseline at 5 + 44 =
    // 49.
    float baseline = (lineHeight - style.size) / 2 + style.size * kAscentInEms;
    for (const Line& line : lines) {
      for (const auto& [character, x] : line.glyphs) {
        stamp(image, glyph(style.face, character, ink.pixelsPerEm, ink.outline), margin + pixels(line.indent + x),
              margin + pixels(baseline), ink);
      }
      baseline += lineHeight;
    }
  };
  // Ink::at() divides by this, so tiny text must not round down to 0.
  const int pixelsPerEm = std::max(1, pixels(style.size));
  // The outline of the whole text goes first; drawn glyph by glyph, it would cover the fill of the
  // neighbour before.
  if (style.outlineWidth > 0) write({style.outline, style.outline, style.outlineWidth * pixelsPerUnit, pixelsPerEm});
  write({style.fill, style.fillBottom.value_or(style.fill), 0, pixelsPerEm});
  return image;
}

}  // namespace quorvel
