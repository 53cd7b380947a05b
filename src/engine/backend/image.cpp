/*
 * Converts between encoded pictures and premultiplied RGBA pixels through SDL. Decoding checks the
 * header first, then loads, converts and premultiplies; saving wraps the existing pixels in a
 * surface and encodes that.
 */
#include <SDL_image.h>

#include <cstring>
#include <mutex>

#include "engine/draw/picture_header.h"
#include "engine/draw/texture.h"

namespace quorvel {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Null is allowed, as the pointer then skips its deleter.
Surface own(SDL_Surface* surface) { return {surface, &SDL_FreeSurface}; }

// The library starts its decoders on first use, without a lock.
void startDecoders() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

Surface view(const Image& image) {
  startDecoders();
  // The surface borrows the pixels, so the image must outlive it. SDL wants a mutable pointer,
  // though saving only reads.
  return own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Colour*>(image.pixels.data()), image.width, image.height, 32,
                                                image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
  if (!PictureHeader::read(bytes)) return std::nullopt;
  startDecoders();
  // The last argument makes SDL close the stream, whether or not the loading succeeds.
  Surface surface = own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  // The new surface is made before the assignment frees the old one. A failed conversion leaves
  // null, which the next check catches.
  if (surface) surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface) return std::nullopt;

  Image image{surface->w, surface->h, std::vector<Colour>(static_cast<std::size_t>(surface->w) * surface->h)};
  // SDL premultiplies only ARGB, but all that matters is that the alpha is the top byte.
  static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
  SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                       SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * 4);
  return image;
}

bool Image::savePng(const std::string& path) const {
  const Surface surface = view(*this);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

bool Image::saveJpeg(const std::string& path) const {
  constexpr int kQuality = 90;
  const Surface surface = view(*this);
  return surface && IMG_SaveJPG(surface.get(), path.c_str(), kQuality) == 0;
}

}  // namespace quorvel
