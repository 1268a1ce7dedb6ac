#include "desktop/png_writer.h"

#include <gtest/gtest.h>

#include <string_view>

#include "tests/desktop/png_reader.h"

namespace {

std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(PngWriter, ChecksumsMatchTheirPublishedValues) {
  EXPECT_EQ(Crc32(Bytes("123456789")), 0xcbf43926u);
  EXPECT_EQ(Crc32(Bytes("IEND")), 0xae426082u);  // the end chunk of every PNG file
  EXPECT_EQ(Adler32(Bytes("Wikipedia")), 0x11e60398u);
  EXPECT_EQ(Adler32({}), 1u);
}

TEST(PngWriter, PixelsReadBackExactlyAcrossStoredBlocks) {
  // Small, and large enough for several 65535-byte blocks (and a row split between them).
  for (const auto& [width, height] : {std::pair{3, 2}, std::pair{301, 257}}) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                 static_cast<std::uint8_t>(x ^ y), 200});
      }
    }
    RgbImage image;
    std::string error;
    ASSERT_TRUE(DecodePng(EncodePng(width, height, rgba), &image, &error)) << error;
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

TEST(PngWriter, ReportsAFileThatCannotBeWritten) {
  std::string error;
  const std::vector<std::uint8_t> pixel{1, 2, 3, 255};
  EXPECT_FALSE(WritePng("/nonexistent-folder/frame.png", 1, 1, pixel, &error));
  EXPECT_NE(error.find("/nonexistent-folder/frame.png"), std::string::npos);
}

}  // namespace
