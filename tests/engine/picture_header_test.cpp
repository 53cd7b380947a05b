/*
 * Checks that the design size ends where the picture's text does: 500 with "5um!" behind it must
 * not become 5005.
 */
#include "engine/draw/picture_header.h"

#include <gtest/gtest.h>

namespace quorvel {

TEST(PictureHeader, DigitInTheChecksumIsNoPartOfTheDesignSize) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes within the literals.
  const std::string png = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\2\x76\0\0\2\xee\x08\6\0\0\0sum!"s +
                          "\0\0\0\x1ctEXtComment\0quorvel-size=420x500"s + "5um!";
  const auto [pixels, designSize] = PictureHeader::read(png).value();
  EXPECT_EQ(pixels, Size(630, 750));
  EXPECT_EQ(designSize, Size(420, 500));
}

}  // namespace quorvel
