/*
 * Checks the picker's square crop on pictures whose red and green values hold each pixel's column
 * and row, so the corners of a result show which part of the source was taken.
 */
#include <gtest/gtest.h>

#include "desktop/desktop_image_picker.h"

namespace quorvel {
namespace {

// A picture whose every pixel tells where it came from.
Image numbered(int width, int height) {
  Image picture{width, height, {}};
  // Rows come first, so the pixel list runs from left to right and then downwards.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      picture.pixels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0});
  }
  return picture;
}

TEST(SquareCrop, TakesTheMiddleSquareAtTheSizeAsked) {
  struct Case {
    int width, height, side;
    Colour first, last;
  };
  // For 8x4 the square starts at column (8 - 4) / 2 = 2 and ends at column 5. For 4x8 it starts at
  // row 2, and halving takes every second pixel, so the last is column 2, row 4.
  const Case cases[] = {{8, 4, 4, {2, 0, 0}, {5, 3, 0}},   // wide: the middle columns
                        {4, 8, 2, {0, 2, 0}, {2, 4, 0}},   // tall, and made smaller
                        {2, 2, 4, {0, 0, 0}, {1, 1, 0}}};  // made larger
  for (const Case& c : cases) {
    const Image square = squareCrop(numbered(c.width, c.height), c.side);
    ASSERT_EQ(square.width, c.side);
    ASSERT_EQ(square.pixels.size(), static_cast<std::size_t>(c.side * c.side));
    EXPECT_EQ(square.at(0, 0), c.first) << c.width << "x" << c.height;
    EXPECT_EQ(square.at(c.side - 1, c.side - 1), c.last) << c.width << "x" << c.height;
  }
  // An empty picture still gives the full 4 x 4 pixels, while side 0 gives none.
  EXPECT_TRUE(squareCrop(Image{}, 4).pixels.size() == 16);
  EXPECT_TRUE(squareCrop(numbered(3, 3), 0).pixels.empty());
}

}  // namespace
}  // namespace quorvel
