/*
 * Reads QR codes with the zbar library. The picture is flattened to one grey byte per pixel, which
 * is the form the scanner is given, and the text of each symbol found is returned in the scanner's
 * order.
 */
#include "support/qr_reader.h"

#include <zbar.h>

#include <memory>

namespace quorvel {

std::vector<std::string> readQrCodes(const Image& picture) {
  if (picture.width <= 0 || picture.height <= 0) return {};
  // Grey, over white where the picture is see-through.
  std::vector<unsigned char> grey(picture.pixels.size());
  for (std::size_t i = 0; i < grey.size(); ++i) {
    const Colour pixel = picture.pixels[i];
    // The weights add up to 1000, so luma stays within 0 to 255; pure red gives 76. At alpha 0 the
    // blend below gives 255, white, whatever the colour.
    const int luma = (299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000;
    grey[i] = static_cast<unsigned char>((luma * pixel.a + 255 * (255 - pixel.a)) / 255);
  }

  const std::unique_ptr<zbar::zbar_image_scanner_t, decltype(&zbar::zbar_image_scanner_destroy)> scanner(
      zbar::zbar_image_scanner_create(), &zbar::zbar_image_scanner_destroy);
  // Switches all kinds of code off first; the other order would switch QR codes off again.
  zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
  zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);

  const std::unique_ptr<zbar::zbar_image_t, decltype(&zbar::zbar_image_destroy)> image(zbar::zbar_image_create(),
                                                                                       &zbar::zbar_image_destroy);
  zbar::zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
  zbar::zbar_image_set_size(image.get(), static_cast<unsigned>(picture.width), static_cast<unsigned>(picture.height));
  // With no cleanup handler the bytes still belong to the vector, which has to outlive the image.
  zbar::zbar_image_set_data(image.get(), grey.data(), grey.size(), nullptr);

  std::vector<std::string> texts;
  // Covers both a failed scan, which is negative, and one that finds nothing.
  if (zbar::zbar_scan_image(scanner.get(), image.get()) <= 0) return texts;
  for (const zbar::zbar_symbol_t* symbol = zbar::zbar_image_first_symbol(image.get()); symbol;
       symbol = zbar::zbar_symbol_next(symbol)) {
    // The explicit length keeps zero bytes inside a code.
    texts.emplace_back(zbar::zbar_symbol_get_data(symbol), zbar::zbar_symbol_get_data_length(symbol));
  }
  return texts;
}

}  // namespace quorvel
