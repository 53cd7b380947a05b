/*
 * Measures and rasterises single characters with SDL_ttf. Both entry points pick a font that has
 * the character, first from the wanted face and then from the plain one, and a font file is opened
 * when it is first asked about a character. Measuring and drawing share one handle for each font
 * and switch its size, so its current size is tracked. None of this state has a lock.
 */
#include "engine/backend/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

#include "engine/base/files.h"

namespace quorvel::fonts {
namespace {

// Text is measured at one large size, so that a layout is the same in every window.
constexpr int kMeasuringSize = 1000;
constexpr int kSimplifiedChinese = 2;  // its place in the collections

class Font {
 public:
  Font(const char* file, int index) : file_(file), index_(index) {}

  // Must succeed before advance or rasterise is called: it opens the font, and they use the handle
  // unchecked.
  bool has(char32_t character) { return open() && TTF_GlyphIsProvided32(font_, character); }

  float advance(char32_t character) {
    int pixels = 0;
    TTF_GlyphMetrics32(sized(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &pixels);
    // 550 pixels at the measuring size make 0.55 em.
    return static_cast<float>(pixels) / kMeasuringSize;
  }

  Coverage rasterise(char32_t character, int size) {
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(sized(size), character, &minX, nullptr, nullptr, &maxY, nullptr);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(font_, character, {255, 255, 255, 255}, {0, 0, 0, 255}), &SDL_FreeSurface);
    if (!surface) return {};
    // The surface starts at the pen unless the shape reaches left of it: a minX of 3 gives 0, and
    // -2 gives -2. Its top is the font's ascent, or higher for a taller shape.
    Coverage coverage{std::min(minX, 0), std::max(maxY, TTF_FontAscent(font_)), surface->w, surface->h};
    for (int y = 0; y < surface->h; ++y) {
      // Rows may be padded, so they are found by the pitch and copied by the width. With white on
      // black, each byte is the coverage.
      const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
      coverage.alpha.insert(coverage.alpha.end(), row, row + surface->w);
    }
    return coverage;
  }

  std::unordered_map<char32_t, std::optional<float>> advances;

 private:
  bool open() {
    if (font_) return true;
    const auto path = files::find(file_);
    // Opened at size_, so that sized knows the true size from the start. A failed open is tried
    // again at the next call.
    if (path && (TTF_WasInit() || TTF_Init() == 0)) font_ = TTF_OpenFontIndex(path->c_str(), size_, index_);
    if (!font_) {
      files::reportUnusable("font", file_);
      return false;
    }
    TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    return true;
  }

  TTF_Font* sized(int size) {
    if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
    return font_;
  }

  const char* file_;
  int index_;
  TTF_Font* font_ = nullptr;
  int size_ = kMeasuringSize;
};

Font& fontOf(Face face) {
  // The fonts stay open until the process ends.
  static auto& all = *new std::array{Font("fonts/sans.ttc", kSimplifiedChinese),
                                     Font("fonts/bold.ttc", kSimplifiedChinese), Font("fonts/brush.ttf", 0)};
  return all[static_cast<std::size_t>(face)];
}

Font* fontWith(Face face, char32_t character) {
  for (const Face candidate : {face, Face::kSans}) {
    if (fontOf(candidate).has(character)) return &fontOf(candidate);
  }
  return nullptr;
}

}  // namespace

std::optional<float> advance(Face face, char32_t character) {
  // Stored under the face asked for, even if the plain face supplies it. A character that is not
  // found keeps its empty entry and is not looked for again.
  const auto [entry, isNew] = fontOf(face).advances.try_emplace(character);
  if (Font* font = isNew ? fontWith(face, character) : nullptr) entry->second = font->advance(character);
  return entry->second;
}

Coverage rasterise(Face face, char32_t character, int pixelsPerEm) {
  Font* font = fontWith(face, character);
  return font ? font->rasterise(character, pixelsPerEm) : Coverage{};
}

}  // namespace quorvel::fonts
