/*
 * Decodes PNG bytes into an RgbImage through libpng's simplified read API. ReadPng loads a whole
 * file into memory and hands it to DecodePng, which reads the header, checks the format and only
 * then fills the pixels; a failure returns false with a message in error.
 */
#include "tests/desktop/png_reader.h"

#include <png.h>

#include <fstream>
#include <iterator>

namespace {

bool Fail(png_image* png, std::string* error) {
  *error = std::string("libpng: ") + png->message;
  png_image_free(png);
  return false;
}

}  // namespace

bool DecodePng(const std::vector<std::uint8_t>& png, RgbImage* image, std::string* error) {
  png_image read{};
  read.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&read, png.data(), png.size())) return Fail(&read, error);
  // Only what the window writes: 8-bit RGB without alpha, so nothing is converted on the way.
  if (read.format != PNG_FORMAT_RGB) {
    // The header read succeeded but the finishing read will not run, so libpng's state is released
    // here.
    png_image_free(&read);
    *error = "not 8-bit RGB";
    return false;
  }
  image->width = static_cast<int>(read.width);
  image->height = static_cast<int>(read.height);
  // Three bytes a pixel after the format check: a 3 x 2 picture takes 18.
  image->rgb.assign(PNG_IMAGE_SIZE(read), 0);
  if (!png_image_finish_read(&read, nullptr, image->rgb.data(), 0, nullptr)) {
    return Fail(&read, error);
  }
  return true;
}

bool ReadPng(const std::string& path, RgbImage* image, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    *error = "cannot read " + path;
    return false;
  }
  const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(file),
                                      std::istreambuf_iterator<char>()};
  return DecodePng(png, image, error);
}
