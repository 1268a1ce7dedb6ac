/*
 * Turns RGBA pixels into a PNG in memory and, for WritePng, into a file. Encoding comes first, so
 * a picture that cannot be made touches no file. An empty vector from EncodePng is the sign of
 * failure, and the reason is then already in the error string.
 */
#include "desktop/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba,
                                    std::string* error) {
  const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // The sign tests come first, since a negative size cast to size_t gives a meaningless pixel
  // count.
  if (width <= 0 || height <= 0 || rgba.size() != 4 * pixels) {
    *error = "a picture of " + std::to_string(width) + "x" + std::to_string(height) +
             " pixels needs " + std::to_string(4 * pixels) + " bytes, not " +
             std::to_string(rgba.size());
    return {};
  }
  // The file holds no alpha: the rows go to libpng as RGB.
  std::vector<std::uint8_t> rgb(3 * pixels);
  // Copies three bytes of every four: pixel 2 goes from bytes 8 to 10 of the input to bytes 6 to 8
  // of the output.
  for (std::size_t i = 0; i < pixels; ++i) std::memcpy(&rgb[3 * i], &rgba[4 * i], 3);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // The macro gives an upper bound for the compressed size; the call below takes the capacity in
  // `size` and leaves the length really written there, to which the vector is cut.
  std::vector<std::uint8_t> png(PNG_IMAGE_PNG_SIZE_MAX(image));
  png_alloc_size_t size = png.size();
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr)) {
    *error = std::string("libpng: ") + image.message;
    png_image_free(&image);
    return {};
  }
  png.resize(size);
  return png;
}

bool WritePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba,
              std::string* error) {
  const std::vector<std::uint8_t> png = EncodePng(width, height, rgba, error);
  if (png.empty()) return false;
  const std::string partial = path + ".partial";
  std::ofstream file(partial, std::ios::binary | std::ios::trunc);
  if (file)
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // The stream buffers, so a full disk may show only at the flush; it is checked before the rename
  // can replace a good file.
  if (!file || !file.flush()) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    std::remove(partial.c_str());
    return false;
  }
  file.close();
  if (std::rename(partial.c_str(), path.c_str()) != 0) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    std::remove(partial.c_str());
    return false;
  }
  return true;
}
