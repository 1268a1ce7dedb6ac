#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "desktop/atlas.h"
#include "draw/viewport.h"

// Small discs and rings as pictures in the atlas: white, with the share of each pixel that the
// shape covers as alpha, softened over one pixel across the true edges as the shapes' rims are.
// Drawn as one quad on whole pixels, a shape costs the rasteriser two triangles, where its
// outline and rims cost it dozens, each far dearer than the few pixels it fills. One mask stands
// for every shape of its radius and ring width (to an eighth of a pixel) whose centre lies at the
// same quarter of a pixel.
class DiscMasks {
 public:
  struct Mask {
    SDL_Rect source{};  // in the atlas
    SDL_Rect place{};   // on the output, in whole pixels
  };

  explicit DiscMasks(Atlas* atlas) : atlas_(atlas) {}

  // Whether a disc of that radius in pixels is small enough to be drawn from a mask: above it,
  // its pixels cost more than the triangles of its outline.
  static bool Fits(float radius);

  // The mask of the disc, or of the ring `ring_width` pixels wide around the circle of `radius`
  // when that is above zero. When the atlas is full it grows or starts afresh: `before_reset`
  // runs first, so that what was batched with the old atlas is drawn before it changes.
  template <class BeforeReset>
  Mask Get(PixelPoint centre, float radius, float ring_width, BeforeReset before_reset);
  // Forgets the masks that the atlas no longer holds.
  void EndFrame();

 private:
  struct Entry {
    SDL_Rect source{};
    int left = 0;  // of the mask's first pixel, from the whole pixel of the centre
    int top = 0;
    std::uint64_t generation = 0;
  };
  // The quantised shape: radius and ring width (none for a disc) in eighths of a pixel, the
  // centre's quarters past its pixel.
  struct Key {
    int eighths;
    int width_eighths;
    int quarter_x;
    int quarter_y;
    std::uint64_t Packed() const {
      return static_cast<std::uint64_t>(eighths) << 36 |
             static_cast<std::uint64_t>(width_eighths) << 4 |
             static_cast<std::uint64_t>(quarter_x) << 2 | static_cast<std::uint64_t>(quarter_y);
    }
  };
  // Renders the mask into the atlas; false when it is full (nothing changed then).
  bool Render(const Key& key, Entry* entry);

  Atlas* atlas_;
  std::unordered_map<std::uint64_t, Entry> masks_;
  std::uint64_t kept_generation_ = 0;  // of the atlas, when the masks were last sorted out
};

// A whole number of pixels and the quarters past it, for a coordinate.
struct QuarterPixel {
  int pixel;
  int quarter;
};
QuarterPixel ToQuarterPixel(float coordinate);

template <class BeforeReset>
DiscMasks::Mask DiscMasks::Get(PixelPoint centre, float radius, float ring_width,
                               BeforeReset before_reset) {
  const QuarterPixel x = ToQuarterPixel(centre.x);
  const QuarterPixel y = ToQuarterPixel(centre.y);
  const Key key{static_cast<int>(radius * 8.0f + 0.5f),
                ring_width > 0.0f ? std::max(static_cast<int>(ring_width * 8.0f + 0.5f), 1) : 0,
                x.quarter, y.quarter};
  auto found = masks_.find(key.Packed());
  if (found == masks_.end() || found->second.generation != atlas_->generation()) {
    Entry entry;
    if (!Render(key, &entry)) {
      before_reset();
      atlas_->RenderAfresh([&] { return Render(key, &entry); });
    }
    found = masks_.insert_or_assign(key.Packed(), entry).first;
  }
  const Entry& entry = found->second;
  return {entry.source,
          {x.pixel + entry.left, y.pixel + entry.top, entry.source.w, entry.source.h}};
}
