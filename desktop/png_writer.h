#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// PNG files of our own making: 8-bit RGB, the image data in stored (uncompressed) deflate
// blocks, so that no compression library is needed.

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

// `rgba` holds width * height pixels, four bytes each, row by row from the top; the alpha
// byte is left out of the file.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba);
// False, with the reason in `error`, when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba,
              std::string* error);
