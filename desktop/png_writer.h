#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Screenshots as PNG files through libpng: 8-bit RGB, compressed.

// `rgba` holds width * height pixels, four bytes each, row by row from the top; the alpha
// byte is left out of the file. Empty, with the reason in `error`, when libpng refuses.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba,
                                    std::string* error);
// False, with the reason in `error`, when the picture cannot be made or the file written. The
// file appears whole: it is written beside its place and then moved there.
bool WritePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba,
              std::string* error);
