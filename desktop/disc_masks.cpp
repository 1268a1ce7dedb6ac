#include "desktop/disc_masks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Up to this radius in pixels, a mask's pixels cost the rasteriser less than the triangles of
// an outline with its rim (measured with Mesa's software rasteriser: about a microsecond a
// triangle, a few nanoseconds a pixel).
constexpr float kLargestRadius = 48.0f;
constexpr float kFeather = 0.5f;  // pixels inside and outside the true edge

}  // namespace

QuarterPixel ToQuarterPixel(float coordinate) {
  const auto quarters = static_cast<long>(std::lround(static_cast<double>(coordinate) * 4.0));
  const long pixel = quarters >= 0 ? quarters / 4 : -((-quarters + 3) / 4);
  return {static_cast<int>(pixel), static_cast<int>(quarters - pixel * 4)};
}

bool DiscMasks::Fits(float radius) { return radius > 0.0f && radius <= kLargestRadius; }

bool DiscMasks::Render(const Key& key, Entry* entry) {
  const float radius = static_cast<float>(key.eighths) / 8.0f;
  const float half = static_cast<float>(key.width_eighths) / 16.0f;
  const float outer = radius + half + kFeather;
  // A ring's inner edge, softened as its outer one; a ring thinner than the feathers keeps a
  // thin ring's share of each pixel.
  const float inner = radius - half - kFeather;
  const float thickness = std::min(2.0f * half, 1.0f);
  const float centre_x = static_cast<float>(key.quarter_x) / 4.0f;
  const float centre_y = static_cast<float>(key.quarter_y) / 4.0f;
  const int left = static_cast<int>(std::floor(centre_x - outer));
  const int top = static_cast<int>(std::floor(centre_y - outer));
  const int width = static_cast<int>(std::ceil(centre_x + outer)) - left;
  const int height = static_cast<int>(std::ceil(centre_y + outer)) - top;
  std::vector<Uint32> pixels(static_cast<std::size_t>(width * height));
  for (int row = 0; row < height; ++row) {
    const float dy = static_cast<float>(top + row) + 0.5f - centre_y;
    for (int column = 0; column < width; ++column) {
      const float dx = static_cast<float>(left + column) + 0.5f - centre_x;
      const float distance = std::hypot(dx, dy);
      float cover = std::clamp(outer - distance, 0.0f, 1.0f);
      if (key.width_eighths > 0) {
        cover = std::min({cover, std::clamp(distance - inner, 0.0f, 1.0f), thickness});
      }
      const auto alpha = static_cast<Uint32>(std::lround(cover * 255.0f));
      pixels[static_cast<std::size_t>(row * width + column)] = alpha << 24 | 0xffffffu;
    }
  }
  if (!atlas_->Put(width, height, pixels.data(), width * 4, &entry->source)) return false;
  entry->left = left;
  entry->top = top;
  entry->generation = atlas_->generation();
  return true;
}

void DiscMasks::EndFrame() {
  if (kept_generation_ == atlas_->generation()) return;
  kept_generation_ = atlas_->generation();
  std::erase_if(
      masks_, [this](const auto& mask) { return mask.second.generation != atlas_->generation(); });
}
