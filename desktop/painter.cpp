#include "desktop/painter.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "draw/backdrop.h"
#include "draw/outline.h"

namespace {

constexpr float kFeather = 0.5f;  // pixels inside and outside the true edge

// The corners of a polygon moved `distance` pixels outwards (inwards when negative) along the
// bisectors of their edges; the polygon's corners go clockwise on the screen.
void Offset(const std::vector<PixelPoint>& points, float distance, std::vector<PixelPoint>* out) {
  // Cleared before `points` is read, so `out` must be a different vector.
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
      // With y going down, an edge running right along the top of a clockwise shape gets (0, -1),
      // which points up and out. An edge of no length gets a zero normal, leaving the direction to
      // its neighbour.
      return length > 0.0f ? PixelPoint{dy / length, -dx / length} : PixelPoint{};
    };
    const PixelPoint n1 = normal(prev, at);
    const PixelPoint n2 = normal(at, next);
    PixelPoint bisector{n1.x + n2.x, n1.y + n2.y};
    const float length = std::hypot(bisector.x, bisector.y);
    // The normals cancel where the outline folds back on itself. The corner is kept unmoved rather
    // than dropped, because Fill pairs inner and outer corners by index.
    if (length < 1e-4f) {
      out->push_back(at);
      continue;
    }
    bisector = {bisector.x / length, bisector.y / length};
    // The miter: as far along the bisector as keeps both edges `distance` away, within reason.
    const float cosine = std::max(bisector.x * n1.x + bisector.y * n1.y, 0.5f);
    // At a right angle the cosine is about 0.707, so a distance of 0.5 moves the corner about
    // 0.707 along the bisector. The floor of 0.5 on the cosine limits the move to twice the
    // distance, so sharp corners do not shoot out.
    out->push_back({at.x + bisector.x * distance / cosine, at.y + bisector.y * distance / cosine});
  }
}

// The shoelace sum, with its sign kept: positive when the corners go clockwise on the screen. The
// square (0,0), (1,0), (1,1), (0,1) gives 1, and the same corners reversed give -1.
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

// The text and the discs share one atlas, which lets their pictures go into the same batch as the
// plain shapes.
Painter::Painter(SDL_Renderer* renderer, std::string font_file)
    : renderer_(renderer),
      atlas_(renderer),
      text_(renderer, &atlas_, std::move(font_file)),
      discs_(&atlas_) {}

void Painter::Draw(const DisplayList& list) {
  const Backdrop backdrop = BackdropOf(list);
  // Every picture the frame needs goes into the atlas before anything is drawn: a picture put
  // there in the middle of a frame makes the renderer finish all that came before it first
  // (a software rasteriser pays for that at each one, as the first frames have many).
  for (std::size_t i = backdrop.first; i < list.items.size(); ++i) Prepare(list.items[i]);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, backdrop.colour.r, backdrop.colour.g, backdrop.colour.b, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect field{static_cast<int>(list.field.x), static_cast<int>(list.field.y),
                       static_cast<int>(list.field.w), static_cast<int>(list.field.h)};
  ForEachClipRun(list, backdrop.first, [&](std::size_t first, std::size_t end, bool clipped) {
    // What was batched before is drawn under the clip it was meant for.
    Flush();
    SDL_RenderSetClipRect(renderer_, clipped ? &field : nullptr);
    for (std::size_t i = first; i < end; ++i) Paint(list.items[i]);
  });
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_.EndFrame();
  discs_.EndFrame();
}

namespace {

// Translucent discs are the effects' passing shapes, a new size every frame: whole pixels of
// radius keep them to a few masks, and a step of a pixel does not show while they grow.
float MaskRadius(const FilledCircle& circle) {
  return circle.colour.a == 255 ? circle.radius : std::max(std::round(circle.radius), 1.0f);
}

}  // namespace

void Painter::Prepare(const Primitive& item) {
  const auto nothing_batched = [] {};
  if (const auto* run = std::get_if<TextRun>(&item)) {
    if (run->colour.a != 0) text_.Get(run->text, run->pixel_height, nothing_batched);
  } else if (const auto* circle = std::get_if<FilledCircle>(&item)) {
    if (circle->colour.a != 0 && DiscMasks::Fits(circle->radius)) {
      discs_.Get(circle->centre, MaskRadius(*circle), 0.0f, nothing_batched);
    }
  } else if (const auto* ring = std::get_if<Ring>(&item)) {
    if (ring->colour.a != 0 && ring->width > 0.0f &&
        DiscMasks::Fits(ring->radius + ring->width * 0.5f)) {
      discs_.Get(ring->centre, ring->radius, ring->width, nothing_batched);
    }
  }
}

void Painter::Paint(const Primitive& item) {
  std::visit(
      [this](const auto& primitive) {
        using T = std::decay_t<decltype(primitive)>;
        if constexpr (std::is_same_v<T, FilledCircle>) {
          if (DiscMasks::Fits(primitive.radius)) {
            Disc(primitive);
          } else {
            CircleOutline(primitive.centre, primitive.radius, &outline_);
            Fill(outline_, true, primitive.colour);
          }
        } else if constexpr (std::is_same_v<T, Ring>) {
          // The outer edge has to fit, not just the middle circle: radius 46 with width 6 reaches
          // 49, over the limit of 48, and is drawn as triangles.
          if (DiscMasks::Fits(primitive.radius + primitive.width * 0.5f)) {
            RingFromMask(primitive);
          } else {
            FillRing(primitive);
          }
        } else if constexpr (std::is_same_v<T, RoundedRing>) {
          FillRoundedRing(primitive);
        } else if constexpr (std::is_same_v<T, FilledRect>) {
          RoundedRectOutline(primitive.rect, primitive.corner_radius, &outline_);
          Fill(outline_, true, primitive.colour);
        } else if constexpr (std::is_same_v<T, FilledPolygon>) {
          outline_ = primitive.points;
          // Offset needs clockwise corners; the other way round, its inward and outward moves
          // would change places.
          if (Area(outline_) < 0.0f) std::reverse(outline_.begin(), outline_.end());
          Fill(outline_, false, primitive.colour);
        } else {
          Text(primitive);
        }
      },
      item);
}

// Texture coordinates at the atlas's white point leave the vertex colour as it is, so plain shapes
// can share a batch with masks and text. Returns the new vertex's index in the batch.
int Painter::Vertex(PixelPoint at, Rgba8 colour, std::uint8_t alpha) {
  vertices_.push_back(
      {{at.x, at.y}, {colour.r, colour.g, colour.b, alpha}, {atlas_.white_u(), atlas_.white_v()}});
  return static_cast<int>(vertices_.size()) - 1;
}

void Painter::Fill(const std::vector<PixelPoint>& outline, bool convex, Rgba8 colour) {
  const std::size_t n = outline.size();
  if (n < 3 || colour.a == 0) return;
  Offset(outline, -kFeather, &inner_);
  Offset(outline, kFeather, &outer_);
  // The inside, in the colour.
  const int first = static_cast<int>(vertices_.size());
  for (const PixelPoint point : inner_) Vertex(point, colour, colour.a);
  if (convex) {
    // A fan from the first corner, which covers the shape only if it is convex: four corners give
    // 0-1-2 and 0-2-3.
    for (std::size_t i = 1; i + 1 < n; ++i) {
      indices_.insert(indices_.end(),
                      {first, first + static_cast<int>(i), first + static_cast<int>(i + 1)});
    }
  } else {
    // Triangulated from the true outline but drawn with the inner corners, which works because
    // Offset keeps their number and order.
    Triangulate(outline, &triangles_);
    for (const int corner : triangles_) indices_.push_back(first + corner);
  }
  // The rim: from the colour inside to nothing outside.
  const int in = static_cast<int>(vertices_.size());
  for (const PixelPoint point : inner_) Vertex(point, colour, colour.a);
  const int out = static_cast<int>(vertices_.size());
  for (const PixelPoint point : outer_) Vertex(point, colour, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const int a = static_cast<int>(i);
    const int b = static_cast<int>((i + 1) % n);
    // Two triangles for each side of the rim; the last side wraps round to corner 0.
    indices_.insert(indices_.end(), {in + a, out + a, out + b, in + a, out + b, in + b});
  }
}

namespace {

// From the line's middle to the four outlines of its band, from the inside out: its rims
// feathered, its inside the whole colour.
void BandOffsets(float width, float (&offsets)[4]) {
  // Width 4 gives -2.5, -1.5, 1.5 and 2.5. For a thin line of width 0.6 the feather is cut to the
  // half width, giving -0.8, 0, 0 and 0.8, so the middle outlines meet instead of crossing.
  const float half = width * 0.5f;
  offsets[0] = -half - kFeather;
  offsets[1] = -half + std::min(kFeather, half);
  offsets[2] = half - std::min(kFeather, half);
  offsets[3] = half + kFeather;
}

}  // namespace

void Painter::FillRing(const Ring& ring) {
  if (ring.colour.a == 0 || !(ring.width > 0.0f)) return;
  float offsets[4];
  BandOffsets(ring.width, offsets);
  // Same number of sides for every circle, so that their corners line up.
  const int sides = SidesForRadius(ring.radius + offsets[3]);
  const float step = 6.2831853f / static_cast<float>(sides);
  for (int circle = 0; circle < 4; ++circle) {
    // A wide band can reach past the centre: radius 40 with width 90 has its innermost circle at
    // -5.5. Clamping to 0 keeps it from reappearing on the far side.
    const float radius = std::max(ring.radius + offsets[circle], 0.0f);
    band_[circle].clear();
    for (int i = 0; i < sides; ++i) {
      const float angle = step * static_cast<float>(i);
      band_[circle].push_back(
          {ring.centre.x + radius * std::cos(angle), ring.centre.y + radius * std::sin(angle)});
    }
  }
  FillBand(band_, ring.colour);
}

void Painter::FillRoundedRing(const RoundedRing& ring) {
  if (ring.colour.a == 0 || !(ring.width > 0.0f)) return;
  float offsets[4];
  BandOffsets(ring.width, offsets);
  // Each outline grows the rectangle and its corners' radius alike, with as many corners.
  const int steps = CornerSteps(ring.corner_radius + offsets[3]);
  for (int i = 0; i < 4; ++i) {
    const RoundedRect grown = Grown(ring.rect, ring.corner_radius, offsets[i]);
    RoundedRectOutline(grown.rect, grown.corner_radius, steps, &band_[i]);
  }
  FillBand(band_, ring.colour);
}

// Joins four outlines, ordered from the inside out, into three strips. Each must have as many
// points as the outermost, matched by position, since the indices step from one outline to the
// next by that count.
void Painter::FillBand(const std::vector<PixelPoint> (&outlines)[4], Rgba8 colour) {
  const std::vector<PixelPoint>& outermost = outlines[3];
  const std::size_t n = outermost.size();
  if (n < 3) return;
  // The strips fade in, hold the colour and fade out again.
  const std::uint8_t alphas[4] = {0, colour.a, colour.a, 0};
  const int first = static_cast<int>(vertices_.size());
  for (int outline = 0; outline < 4; ++outline) {
    for (const PixelPoint point : outlines[outline]) Vertex(point, colour, alphas[outline]);
  }
  const int sides = static_cast<int>(n);
  for (int band = 0; band < 3; ++band) {
    // With 8 sides, the middle strip joins the vertices from first + 8 to those from first + 16.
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
  const TextCache::Line line = text_.Get(run.text, run.pixel_height, [this] { Flush(); });
  if (!line.texture) return;
  const auto width = static_cast<float>(line.width);
  const auto height = static_cast<float>(line.height);
  float left = run.anchor.x;
  if (run.align == Align::kCentre) left -= width * 0.5f;
  if (run.align == Align::kRight) left -= width;
  // Whole pixels keep the glyphs as sharp as they were rendered.
  left = std::round(left);
  const float top = std::round(run.anchor.y - height * 0.5f);
  // Alignment uses the line's own width and height, while the picture keeps its source size,
  // shifted by the line's left and top.
  const SDL_Rect to{static_cast<int>(left) + line.left, static_cast<int>(top) + line.top,
                    line.source.w, line.source.h};
  if (line.texture != atlas_.texture()) {
    Flush();  // what was drawn before stays behind the line
    // SDL keeps these settings with the texture, so they are set before each copy or the last
    // run's colour would carry over.
    SDL_SetTextureColorMod(line.texture, run.colour.r, run.colour.g, run.colour.b);
    SDL_SetTextureAlphaMod(line.texture, run.colour.a);
    SDL_RenderCopy(renderer_, line.texture, &line.source, &to);
    return;
  }
  AtlasQuad(line.source, to, run.colour);
}

void Painter::Disc(const FilledCircle& circle) {
  if (circle.colour.a == 0) return;
  const DiscMasks::Mask mask =
      discs_.Get(circle.centre, MaskRadius(circle), 0.0f, [this] { Flush(); });
  AtlasQuad(mask.source, mask.place, circle.colour);
}

void Painter::RingFromMask(const Ring& ring) {
  // Get takes a width of zero to mean a filled disc, so such a ring must stop here.
  if (ring.colour.a == 0 || !(ring.width > 0.0f)) return;
  const DiscMasks::Mask mask =
      discs_.Get(ring.centre, ring.radius, ring.width, [this] { Flush(); });
  AtlasQuad(mask.source, mask.place, ring.colour);
}

void Painter::AtlasQuad(const SDL_Rect& source, const SDL_Rect& place, Rgba8 colour) {
  // Tinted by its vertices' colour: the white pictures take it whole.
  const auto width = static_cast<float>(atlas_.width());
  const auto height = static_cast<float>(atlas_.height());
  const float u0 = static_cast<float>(source.x) / width;
  const float v0 = static_cast<float>(source.y) / height;
  const float u1 = static_cast<float>(source.x + source.w) / width;
  const float v1 = static_cast<float>(source.y + source.h) / height;
  const auto left = static_cast<float>(place.x);
  const auto top = static_cast<float>(place.y);
  const auto right = static_cast<float>(place.x + place.w);
  const auto bottom = static_cast<float>(place.y + place.h);
  const SDL_Color tint{colour.r, colour.g, colour.b, colour.a};
  const int first = static_cast<int>(vertices_.size());
  vertices_.push_back({{left, top}, tint, {u0, v0}});
  vertices_.push_back({{right, top}, tint, {u1, v0}});
  vertices_.push_back({{right, bottom}, tint, {u1, v1}});
  vertices_.push_back({{left, bottom}, tint, {u0, v1}});
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Indices count from the start of vertices_, so both are emptied together; an index kept past this
// point would refer to another shape's corners.
void Painter::Flush() {
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, atlas_.texture(), vertices_.data(),
                       static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}
