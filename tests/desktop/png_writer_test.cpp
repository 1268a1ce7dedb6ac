/*
 * Checks the PNG writer from outside: pixels encoded by EncodePng come back through DecodePng and
 * are compared one by one, a nearly flat frame has to shrink, and a bad path or pixel count has to
 * leave a telling message.
 */
#include "desktop/png_writer.h"

#include <gtest/gtest.h>

#include "tests/desktop/png_reader.h"

namespace {

TEST(PngWriter, PixelsReadBackExactly) {
  // Small, and large enough for a deflate stream of many blocks.
  for (const auto& [width, height] : {std::pair{3, 2}, std::pair{301, 257}}) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // The casts wrap past 255, so column 300 holds 44. The alpha of 200 has to be dropped by
        // the encoder, since DecodePng refuses a picture with alpha.
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                 static_cast<std::uint8_t>(x ^ y), 200});
      }
    }
    RgbImage image;
    std::string error;
    ASSERT_TRUE(DecodePng(EncodePng(width, height, rgba, &error), &image, &error)) << error;
    ASSERT_EQ(image.width, width);
    ASSERT_EQ(image.height, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::uint8_t* pixel = image.At(x, y);
        ASSERT_EQ(pixel[0], static_cast<std::uint8_t>(x));
        ASSERT_EQ(pixel[1], static_cast<std::uint8_t>(y));
        ASSERT_EQ(pixel[2], static_cast<std::uint8_t>(x ^ y));
      }
    }
  }
}

TEST(PngWriter, AFrameOfFewColoursIsCompressed) {
  // A window's frame is mostly flat colour: far smaller than its 2.7 MB of pixels.
  constexpr int kWidth = 1280;
  constexpr int kHeight = 720;
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < kWidth * kHeight; ++i) {
    // 1280 leaves 6 over when divided by 7, so the darker pixel shifts from row to row and
    // neighbouring rows differ.
    const std::uint8_t blue = i % 7 == 0 ? 58 : 59;
    rgba.insert(rgba.end(), {28, 36, blue, 255});
  }
  std::string error;
  const std::vector<std::uint8_t> png = EncodePng(kWidth, kHeight, rgba, &error);
  ASSERT_FALSE(png.empty()) << error;
  // A twentieth of the RGB size: 2,764,800 / 20 = 138,240 bytes.
  EXPECT_LT(png.size(), std::size_t{kWidth} * kHeight * 3 / 20);
}

TEST(PngWriter, ReportsWhatCannotBeMadeOrWritten) {
  std::string error;
  const std::vector<std::uint8_t> pixel{1, 2, 3, 255};
  EXPECT_FALSE(WritePng("/nonexistent-folder/frame.png", 1, 1, pixel, &error));
  EXPECT_NE(error.find("/nonexistent-folder/frame.png"), std::string::npos);
  // Pixels that do not fill the picture.
  error.clear();
  // One pixel brings 4 bytes where 2 x 2 needs 16.
  EXPECT_TRUE(EncodePng(2, 2, pixel, &error).empty());
  EXPECT_NE(error.find("2x2"), std::string::npos) << error;
}

}  // namespace
