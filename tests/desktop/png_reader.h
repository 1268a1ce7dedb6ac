#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads back the PNG files that the window build writes, through libpng, as 8-bit RGB.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // three bytes a pixel, rows from the top

  const std::uint8_t* At(int x, int y) const {
    return rgb.data() + 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                             static_cast<std::size_t>(x));
  }
};

bool DecodePng(const std::vector<std::uint8_t>& png, RgbImage* image, std::string* error);
bool ReadPng(const std::string& path, RgbImage* image, std::string* error);
