#include "desktop/painter.h"

#include <cmath>
#include <type_traits>

#include "draw/outline.h"

namespace {

constexpr float kFeather = 0.5f;  // pixels inside and outside the true edge

// The corners of a polygon moved `distance` pixels outwards (inwards when negative) along the
// bisectors of their edges; the polygon's corners go clockwise on the screen.
void Offset(const std::vector<PixelPoint>& points, float distance, std::vector<PixelPoint>* out) {
  out->clear();
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const PixelPoint prev = points[(i + n - 1) % n];
    const PixelPoint at = points[i];
    const PixelPoint next = points[(i + 1) % n];
    const auto normal = [](PixelPoint a, PixelPoint b) {
      const float dx = b.x - a.x;
      const float dy = b.y - a.y;
      const float length = std::hypot(dx, dy);
      return length > 0.0f ? PixelPoint{dy / length, -dx / length} : PixelPoint{};
    };
    const PixelPoint n1 = normal(prev, at);
    const PixelPoint n2 = normal(at, next);
    PixelPoint bisector{n1.x + n2.x, n1.y + n2.y};
    const float length = std::hypot(bisector.x, bisector.y);
    if (length < 1e-4f) {
      out->push_back(at);
      continue;
    }
    bisector = {bisector.x / length, bisector.y / length};
    // The miter: as far along the bisector as keeps both edges `distance` away, within reason.
    const float cosine = std::max(bisector.x * n1.x + bisector.y * n1.y, 0.5f);
    out->push_back({at.x + bisector.x * distance / cosine, at.y + bisector.y * distance / cosine});
  }
}

float Area(const std::vector<PixelPoint>& points) {
  float area = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PixelPoint a = points[i];
    const PixelPoint b = points[(i + 1) % points.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, std::string font_file)
    : renderer_(renderer), text_(renderer, std::move(font_file)) {}

void Painter::Draw(const DisplayList& list) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, list.bars.r, list.bars.g, list.bars.b, 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  const SDL_Rect field{static_cast<int>(list.field.x), static_cast<int>(list.field.y),
                       static_cast<int>(list.field.w), static_cast<int>(list.field.h)};
  SDL_RenderSetClipRect(renderer_, &field);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const Primitive& item : list.items) {
    std::visit(
        [this](const auto& primitive) {
          using T = std::decay_t<decltype(primitive)>;
          if constexpr (std::is_same_v<T, FilledCircle>) {
            CircleOutline(primitive.centre, primitive.radius, &outline_);
            Fill(outline_, true, primitive.colour);
          } else if constexpr (std::is_same_v<T, Ring>) {
            FillRing(primitive);
          } else if constexpr (std::is_same_v<T, FilledRect>) {
            RoundedRectOutline(primitive.rect, primitive.corner_radius, &outline_);
            Fill(outline_, true, primitive.colour);
          } else if constexpr (std::is_same_v<T, FilledPolygon>) {
            outline_ = primitive.points;
            if (Area(outline_) < 0.0f) std::reverse(outline_.begin(), outline_.end());
            Fill(outline_, false, primitive.colour);
          } else {
            Text(primitive);
          }
        },
        item);
  }
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_.EndFrame();
}

int Painter::Vertex(PixelPoint at, Rgba8 colour, std::uint8_t alpha) {
  vertices_.push_back({{at.x, at.y}, {colour.r, colour.g, colour.b, alpha}, {0.0f, 0.0f}});
  return static_cast<int>(vertices_.size()) - 1;
}

void Painter::Fill(const std::vector<PixelPoint>& outline, bool convex, Rgba8 colour) {
  const std::size_t n = outline.size();
  if (n < 3 || colour.a == 0) return;
  Offset(outline, -kFeather, &inner_);
  Offset(outline, kFeather, &outer_);
  const int first = static_cast<int>(vertices_.size());
  for (const PixelPoint point : inner_) Vertex(point, colour, colour.a);
  for (const PixelPoint point : outer_) Vertex(point, colour, 0);
  if (convex) {
    for (std::size_t i = 1; i + 1 < n; ++i) {
      indices_.insert(indices_.end(),
                      {first, first + static_cast<int>(i), first + static_cast<int>(i + 1)});
    }
  } else {
    Triangulate(outline, &triangles_);
    for (const int corner : triangles_) indices_.push_back(first + corner);
  }
  const int outside = first + static_cast<int>(n);
  for (std::size_t i = 0; i < n; ++i) {
    const int a = static_cast<int>(i);
    const int b = static_cast<int>((i + 1) % n);
    indices_.insert(indices_.end(),
                    {first + a, outside + a, outside + b, first + a, outside + b, first + b});
  }
}

void Painter::FillRing(const Ring& ring) {
  if (ring.colour.a == 0 || !(ring.width > 0.0f)) return;
  // Four circles from the inside out: clear, the colour, the colour, clear.
  const float half = ring.width * 0.5f;
  const float radii[4] = {
      std::max(ring.radius - half - kFeather, 0.0f), ring.radius - half + std::min(kFeather, half),
      ring.radius + half - std::min(kFeather, half), ring.radius + half + kFeather};
  const std::uint8_t alphas[4] = {0, ring.colour.a, ring.colour.a, 0};
  const int sides = SidesForRadius(radii[3]);
  const int first = static_cast<int>(vertices_.size());
  for (int circle = 0; circle < 4; ++circle) {
    // Same number of sides for every circle, so that their corners line up.
    const float step = 6.2831853f / static_cast<float>(sides);
    for (int i = 0; i < sides; ++i) {
      const float angle = step * static_cast<float>(i);
      Vertex({ring.centre.x + radii[circle] * std::cos(angle),
              ring.centre.y + radii[circle] * std::sin(angle)},
             ring.colour, alphas[circle]);
    }
  }
  for (int band = 0; band < 3; ++band) {
    const int in = first + band * sides;
    const int out = in + sides;
    for (int i = 0; i < sides; ++i) {
      const int j = (i + 1) % sides;
      indices_.insert(indices_.end(), {in + i, out + i, out + j, in + i, out + j, in + j});
    }
  }
}

void Painter::Text(const TextRun& run) {
  if (run.colour.a == 0) return;
  const TextCache::Texture line = text_.Get(run.text, run.pixel_height);
  if (!line.texture) return;
  Flush();  // the shapes drawn before the text stay behind it
  float left = run.anchor.x;
  if (run.align == Align::kCentre) left -= static_cast<float>(line.width) * 0.5f;
  if (run.align == Align::kRight) left -= static_cast<float>(line.width);
  // Whole pixels keep the glyphs as sharp as they were rendered.
  const SDL_Rect to{
      static_cast<int>(std::lround(left)),
      static_cast<int>(std::lround(run.anchor.y - static_cast<float>(line.height) * 0.5f)),
      line.width, line.height};
  SDL_SetTextureColorMod(line.texture, run.colour.r, run.colour.g, run.colour.b);
  SDL_SetTextureAlphaMod(line.texture, run.colour.a);
  SDL_RenderCopy(renderer_, line.texture, nullptr, &to);
}

void Painter::Flush() {
  if (indices_.empty()) return;
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}
