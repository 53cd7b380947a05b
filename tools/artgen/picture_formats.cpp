/*
 * Encodes a finished Cairo image surface as PNG or JPEG, in memory and row by row. PNG rows pass
 * through straighten into a buffer, while libjpeg reads Cairo's rows where they lie. Both encoders
 * put the note before the pixels, which fixes the place of the calls that write it.
 */
#include <cstdio>
// jpeglib.h needs FILE declared first.
#include <jpeglib.h>
#include <png.h>

#include "painters.h"

namespace quorvel::artgen {
namespace {

// The stride is in bytes and may be more than four times the width, so rows have to be found by
// it.
unsigned char* rowOf(cairo_surface_t* surface, unsigned y) {
  return cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
}

// Cairo's pixels are premultiplied BGRA; PNG's are straight RGBA.
void straighten(const unsigned char* from, std::vector<unsigned char>& to) {
  // `to` sets how many bytes are read, so it must be sized for exactly one row.
  for (size_t at = 0; at < to.size(); at += 4) {
    const unsigned alpha = to[at + 3] = from[at + 3];
    for (size_t channel = 0; channel < 3; ++channel) {
      // Taking 2 - channel swaps red and blue. Half of alpha is added to round: 64 at alpha 128
      // gives (16320 + 64) / 128 = 128. Clear pixels become 0, which avoids a division by zero.
      to[at + channel] = alpha ? std::min(255u, (from[at + 2 - channel] * 255 + alpha / 2) / alpha) : 0;
    }
  }
}

void appendBytes(png_structp png, png_bytep bytes, size_t count) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(bytes), count);
}

}  // namespace

std::string encodePng(cairo_surface_t* surface, const std::string& note) {
  const unsigned width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  std::string file, key = "Comment", comment = note;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // The empty flush function is needed: given a null pointer, libpng would flush the string as if
  // it were a FILE.
  png_set_write_fn(png, &file, appendBytes, [](png_structp) {});
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, 0, PNG_FILTER_SUB);
  png_set_compression_level(png, 4);
  png_text text{};
  text.compression = PNG_TEXT_COMPRESSION_NONE;
  text.key = key.data();
  text.text = comment.data();
  // The text has to be set before png_write_info in order to land ahead of the pixels.
  png_set_text(png, info, &text, 1);
  png_write_info(png, info);
  std::vector<unsigned char> row(width * 4);
  for (unsigned y = 0; y < height; ++y) {
    straighten(rowOf(surface, y), row);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return file;
}

std::string encodeJpeg(cairo_surface_t* surface, const std::string& note) {
  jpeg_error_mgr errors;
  jpeg_compress_struct jpeg;
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* bytes = nullptr;
  unsigned long count = 0;
  jpeg_mem_dest(&jpeg, &bytes, &count);
  jpeg.image_width = cairo_image_surface_get_width(surface);
  jpeg.image_height = cairo_image_surface_get_height(surface);
  jpeg.input_components = 4;
  // This format of libjpeg-turbo skips the fourth byte. As the colours are premultiplied, clear
  // parts come out as if laid on black.
  jpeg.in_color_space = JCS_EXT_BGRX;
  // The defaults depend on in_color_space, so that is set first.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, 93, TRUE);
  jpeg_start_compress(&jpeg, TRUE);
  // A marker is accepted between the start and the first scanline. The extra byte is the closing
  // null.
  jpeg_write_marker(&jpeg, JPEG_COM, reinterpret_cast<const JOCTET*>(note.c_str()), note.size() + 1);
  while (jpeg.next_scanline < jpeg.image_height) {
    JSAMPROW row = rowOf(surface, jpeg.next_scanline);
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  // `bytes` and `count` are final after this call, as libjpeg may move the buffer while it grows.
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // libjpeg allocates the buffer with malloc and leaves it to the caller. It is freed after the
  // returned string has copied it.
  const std::unique_ptr<unsigned char, decltype(&std::free)> owned(bytes, &std::free);
  return {reinterpret_cast<char*>(bytes), count};
}

}  // namespace quorvel::artgen
