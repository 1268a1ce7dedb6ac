#include "tests/desktop/png_reader.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <span>

#include "desktop/png_writer.h"

namespace {

std::uint32_t BigEndian(const std::uint8_t* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

bool Fail(std::string* error, const std::string& why) {
  *error = why;
  return false;
}

bool Inflate(const std::vector<std::uint8_t>& zlib, std::vector<std::uint8_t>* out,
             std::string* error) {
  if (zlib.size() < 6 || (zlib[0] * 256 + zlib[1]) % 31 != 0 || (zlib[0] & 0x0f) != 8) {
    return Fail(error, "not a zlib stream");
  }
  std::size_t at = 2;
  bool last = false;
  while (!last) {
    if (at + 5 > zlib.size()) return Fail(error, "a deflate block runs past the end");
    last = (zlib[at] & 1) != 0;
    if ((zlib[at] >> 1) != 0) return Fail(error, "a deflate block that is not stored");
    const std::size_t length = zlib[at + 1] | (zlib[at + 2] << 8);
    const std::size_t check = zlib[at + 3] | (zlib[at + 4] << 8);
    if ((length ^ 0xffff) != check) return Fail(error, "a stored block's length check fails");
    at += 5;
    if (at + length > zlib.size()) return Fail(error, "a stored block runs past the end");
    out->insert(out->end(), zlib.begin() + static_cast<std::ptrdiff_t>(at),
                zlib.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  }
  if (at + 4 != zlib.size() || BigEndian(&zlib[at]) != Adler32(*out)) {
    return Fail(error, "the Adler-32 sum does not match");
  }
  return true;
}

}  // namespace

bool DecodePng(const std::vector<std::uint8_t>& png, RgbImage* image, std::string* error) {
  static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (png.size() < 8 || std::memcmp(png.data(), kSignature, 8) != 0) {
    return Fail(error, "no PNG signature");
  }
  std::vector<std::uint8_t> zlib;
  bool ended = false;
  for (std::size_t at = 8; at < png.size() && !ended;) {
    if (at + 12 > png.size()) return Fail(error, "a chunk runs past the end");
    const std::uint32_t length = BigEndian(&png[at]);
    if (at + 12 + length > png.size()) return Fail(error, "a chunk runs past the end");
    const std::string type(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           png.begin() + static_cast<std::ptrdiff_t>(at + 8));
    const std::span<const std::uint8_t> typed(&png[at + 4], length + 4);
    if (Crc32(typed) != BigEndian(&png[at + 8 + length])) {
      return Fail(error, "the CRC of chunk " + type + " does not match");
    }
    const std::uint8_t* data = &png[at + 8];
    if (type == "IHDR") {
      image->width = static_cast<int>(BigEndian(data));
      image->height = static_cast<int>(BigEndian(data + 4));
      if (data[8] != 8 || data[9] != 2) return Fail(error, "not 8-bit RGB");
    } else if (type == "IDAT") {
      zlib.insert(zlib.end(), data, data + length);
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + length;
  }
  if (!ended) return Fail(error, "no IEND chunk");
  std::vector<std::uint8_t> raw;
  if (!Inflate(zlib, &raw, error)) return false;
  const auto row = 1 + 3 * static_cast<std::size_t>(image->width);
  if (raw.size() != row * static_cast<std::size_t>(image->height)) {
    return Fail(error, "the image data has the wrong size");
  }
  image->rgb.clear();
  for (std::size_t y = 0; y < static_cast<std::size_t>(image->height); ++y) {
    if (raw[y * row] != 0) return Fail(error, "a row with a filter");
    image->rgb.insert(image->rgb.end(), raw.begin() + static_cast<std::ptrdiff_t>(y * row + 1),
                      raw.begin() + static_cast<std::ptrdiff_t>((y + 1) * row));
  }
  return true;
}

bool ReadPng(const std::string& path, RgbImage* image, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Fail(error, "cannot read " + path);
  const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(file),
                                      std::istreambuf_iterator<char>()};
  return DecodePng(png, image, error);
}
