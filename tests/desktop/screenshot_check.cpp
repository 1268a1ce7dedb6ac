// Checks a screenshot of the window build:
//   screenshot-check FILE.png [not-blank] [size W H] [pixel X Y R G B [TOLERANCE]]
//                    [count R G B AT_LEAST] [differs OTHER.png] [like OTHER.png TOLERANCE]...
// not-blank: at least 1% of the pixels differ from the commonest colour;
// size: the picture is W by H pixels;
// pixel: the pixel at output point (X, Y) has that colour, within TOLERANCE on each channel;
// count: at least AT_LEAST pixels have exactly that colour (the count is printed either way:
// how much of the picture a ball covers);
// differs: the two pictures are not the same;
// like: the two pictures are the same size and every pixel is within TOLERANCE on each
// channel (a failure says how many pixels are not, and by how much at most), as a picture
// taken before a change of the drawing and one taken after it should be.
// Prints one line per failed check and exits 1 when any failed.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "tests/desktop/png_reader.h"

namespace {

bool NotBlank(const RgbImage& image) {
  std::map<std::uint32_t, std::size_t> counts;
  const std::size_t pixels = image.rgb.size() / 3;
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint8_t* p = &image.rgb[3 * i];
    ++counts[(std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]];
  }
  std::size_t commonest = 0;
  for (const auto& [colour, count] : counts) commonest = std::max(commonest, count);
  return pixels - commonest >= pixels / 100;
}

struct Difference {
  std::size_t pixels = 0;  // beyond the tolerance
  int largest = 0;         // on any channel
};

Difference Compare(const RgbImage& a, const RgbImage& b, int tolerance) {
  Difference difference;
  for (std::size_t i = 0; i + 2 < a.rgb.size(); i += 3) {
    int most = 0;
    for (std::size_t c = 0; c < 3; ++c)
      most = std::max(most, std::abs(a.rgb[i + c] - b.rgb[i + c]));
    if (most > tolerance) ++difference.pixels;
    difference.largest = std::max(difference.largest, most);
  }
  return difference;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: screenshot-check FILE.png [not-blank] [size W H] [pixel X Y R G B [TOL]] "
                 "[count R G B AT_LEAST] [differs OTHER.png] [like OTHER.png TOL]\n";
    return 2;
  }
  const std::string path = argv[1];
  RgbImage image;
  std::string error;
  if (!ReadPng(path, &image, &error)) {
    std::cout << path << ": " << error << '\n';
    return 1;
  }
  int failures = 0;
  const auto fail = [&](const std::string& why) {
    std::cout << path << ": " << why << '\n';
    ++failures;
  };
  const std::vector<std::string> args(argv + 2, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "not-blank") {
      if (!NotBlank(image)) fail("the picture is blank");
    } else if (args[i] == "size" && i + 2 < args.size()) {
      const int width = std::atoi(args[i + 1].c_str());
      const int height = std::atoi(args[i + 2].c_str());
      i += 2;
      if (image.width != width || image.height != height) {
        fail(std::to_string(image.width) + " by " + std::to_string(image.height) + " pixels, not " +
             std::to_string(width) + " by " + std::to_string(height));
      }
    } else if (args[i] == "pixel" && i + 5 < args.size()) {
      const int x = std::atoi(args[i + 1].c_str());
      const int y = std::atoi(args[i + 2].c_str());
      const int want[3] = {std::atoi(args[i + 3].c_str()), std::atoi(args[i + 4].c_str()),
                           std::atoi(args[i + 5].c_str())};
      i += 5;
      int tolerance = 0;
      if (i + 1 < args.size() && args[i + 1].find_first_not_of("0123456789") == std::string::npos) {
        tolerance = std::atoi(args[++i].c_str());
      }
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        fail("pixel " + std::to_string(x) + " " + std::to_string(y) + " is outside the picture");
        continue;
      }
      const std::uint8_t* got = image.At(x, y);
      for (int c = 0; c < 3; ++c) {
        if (std::abs(got[c] - want[c]) > tolerance) {
          fail("pixel " + std::to_string(x) + " " + std::to_string(y) + " is " +
               std::to_string(got[0]) + " " + std::to_string(got[1]) + " " +
               std::to_string(got[2]) + ", not " + std::to_string(want[0]) + " " +
               std::to_string(want[1]) + " " + std::to_string(want[2]));
          break;
        }
      }
    } else if (args[i] == "count" && i + 4 < args.size()) {
      const int want[3] = {std::atoi(args[i + 1].c_str()), std::atoi(args[i + 2].c_str()),
                           std::atoi(args[i + 3].c_str())};
      const long at_least = std::atol(args[i + 4].c_str());
      i += 4;
      long count = 0;
      for (std::size_t p = 0; p + 2 < image.rgb.size(); p += 3) {
        count +=
            image.rgb[p] == want[0] && image.rgb[p + 1] == want[1] && image.rgb[p + 2] == want[2];
      }
      const std::string counted = std::to_string(count) + " pixels of " + std::to_string(want[0]) +
                                  " " + std::to_string(want[1]) + " " + std::to_string(want[2]);
      std::cout << path << ": " << counted << '\n';
      if (count < at_least) fail(counted + ", fewer than " + std::to_string(at_least));
    } else if (args[i] == "differs" && i + 1 < args.size()) {
      RgbImage other;
      if (!ReadPng(args[++i], &other, &error)) {
        fail(args[i] + ": " + error);
      } else if (other.rgb == image.rgb) {
        fail("the same picture as " + args[i]);
      }
    } else if (args[i] == "like" && i + 2 < args.size()) {
      const std::string& other_path = args[++i];
      const int tolerance = std::atoi(args[++i].c_str());
      RgbImage other;
      if (!ReadPng(other_path, &other, &error)) {
        fail(other_path + ": " + error);
      } else if (other.width != image.width || other.height != image.height) {
        fail("not the size of " + other_path);
      } else if (const Difference difference = Compare(image, other, tolerance);
                 difference.pixels > 0) {
        fail(std::to_string(difference.pixels) + " pixels differ from " + other_path +
             " by more than " + std::to_string(tolerance) + ", the most by " +
             std::to_string(difference.largest));
      }
    } else {
      std::cerr << "screenshot-check: cannot read the check " << args[i] << '\n';
      return 2;
    }
  }
  return failures == 0 ? 0 : 1;
}
