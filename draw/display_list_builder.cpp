#include "draw/display_list_builder.h"

#include <algorithm>
#include <string_view>

#include "draw/effects_drawing.h"
#include "draw/looks.h"
#include "engine/object.h"

namespace {

// Rounded rectangles round their corners by this share of their shorter side, and by no more
// than this many world units, so that large panels keep the small buttons' corners.
constexpr float kCornerShare = 0.22f;
constexpr float kLargestCorner = 0.3f;

// What building a list works in, kept from list to list so that a frame allocates none of it:
// a label's lines, and the effects not drawn yet.
struct Scratch {
  std::vector<std::string_view> lines;
  std::vector<const EffectView*> waiting;
};

Scratch& BuilderScratch() {
  thread_local Scratch scratch;
  return scratch;
}

// An object's box as the output shows it (its sides swapped under the turn), and the radius of
// a circle that fills the width of its box in the world, as its collider does.
struct Box {
  PixelPoint centre;
  float w;
  float h;
  float radius;
};

void AddSprite(const Sprite& sprite, const Box& box, const Colour& colour, float corner,
               std::vector<Primitive>* items) {
  const Rgba8 final_colour = FinalColour(colour);
  const PixelRect rect{box.centre.x - box.w * 0.5f, box.centre.y - box.h * 0.5f, box.w, box.h};
  switch (sprite.shape) {
    case SpriteShape::kCircle:
      AppendPrimitive(items, FilledCircle{box.centre, box.radius, final_colour});
      break;
    case SpriteShape::kRect:
      AppendPrimitive(items, FilledRect{rect, 0.0f, final_colour});
      break;
    case SpriteShape::kRoundedRect:
      AppendPrimitive(items, FilledRect{rect, corner, final_colour});
      break;
  }
}

// A picture's shapes lie on a square from -0.5 to 0.5 (y upwards) stretched over the box, upright
// on the output whatever the turn.
void AddPicture(const Picture& picture, const Box& box, ButtonState state,
                std::vector<Primitive>* items) {
  const auto place = [&box](Point2 point) {
    return PixelPoint{box.centre.x + point.x * box.w, box.centre.y - point.y * box.h};
  };
  const float side = std::min(box.w, box.h);
  for (const PictureShape& shape : picture.shapes) {
    const Rgba8 colour = FinalColour(ButtonLook(shape.colour, state));
    const Point2 first = shape.points.empty() ? Point2{} : shape.points.front();
    switch (shape.kind) {
      case PictureShape::Kind::kCircle:
        AppendPrimitive(items, FilledCircle{place(first), shape.radius * side, colour});
        break;
      case PictureShape::Kind::kRing:
        AppendPrimitive(items, Ring{place(first), shape.radius * side, shape.width * side, colour});
        break;
      case PictureShape::Kind::kRect: {
        if (shape.points.size() < 2) break;
        const PixelPoint a = place(shape.points[0]);
        const PixelPoint b = place(shape.points[1]);
        AppendPrimitive(items, FilledRect{{std::min(a.x, b.x), std::min(a.y, b.y),
                                           std::abs(a.x - b.x), std::abs(a.y - b.y)},
                                          0.0f,
                                          colour});
        break;
      }
      case PictureShape::Kind::kPolygon: {
        FilledPolygon polygon{{}, colour};
        polygon.points.reserve(shape.points.size());
        for (const Point2 point : shape.points) polygon.points.push_back(place(point));
        AppendPrimitive(items, std::move(polygon));
        break;
      }
    }
  }
}

// One run per line; the lines stand one under the other, centred on the object's place, and
// upright on the output whatever the turn.
void AddLabel(const Label& label, PixelPoint at, float line_height, const Colour& colour,
              std::vector<Primitive>* items) {
  if (label.text.empty()) return;
  std::vector<std::string_view>& lines = BuilderScratch().lines;
  LabelLines(label, &lines);
  float y = at.y - line_height * (static_cast<float>(lines.size()) - 1.0f) * 0.5f;
  const Rgba8 final_colour = FinalColour(colour);
  for (const std::string_view line : lines) {
    if (!line.empty()) {
      AppendPrimitive(
          items, TextRun{std::string(line), {at.x, y}, line_height, label.align, final_colour});
    }
    y += line_height;
  }
}

void AddObject(const Object& object, const Viewport& viewport, std::vector<Primitive>* items) {
  const Vec3 position = object.position();
  const PixelRect rect = viewport.ToPixels({position.x, position.y}, object.size());
  const Box box{{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f},
                rect.w,
                rect.h,
                viewport.ToPixels(object.size().x) * 0.5f};
  const ButtonState state = object.button() ? StateOf(*object.button()) : ButtonState::kNormal;
  if (const auto& sprite = object.sprite()) {
    AddSprite(
        *sprite, box, ButtonLook(sprite->colour, state),
        sprite->shape == SpriteShape::kRoundedRect ? RoundedCorner(box.w, box.h, viewport) : 0.0f,
        items);
  }
  if (const auto& image = object.image(); image && image->picture) {
    AddPicture(*image->picture, box, state, items);
  }
  if (const auto& label = object.label()) {
    AddLabel(*label, box.centre, viewport.ToPixels(DrawnHeight(*label)),
             ButtonTextLook(label->colour, state), items);
  }
}

// Whether a cover stands in front of the object an effect belongs to: the overlay's in front
// of the screen's, and among either's a nearer one (a smaller z) in front of a farther one.
bool InFront(const Object& cover, const EffectView& effect) {
  if (cover.persistent() != effect.overlay) return cover.persistent();
  return cover.position().z < effect.z;
}

}  // namespace

float RoundedCorner(float w, float h, const Viewport& viewport) {
  return std::min(std::min(w, h) * kCornerShare, viewport.ToPixels(kLargestCorner));
}

void BuildDisplayList(const std::vector<const Object*>& order, const Viewport& viewport,
                      DisplayList* list, const std::vector<EffectView>* effects) {
  list->bars = FinalColour(kBarsColour);
  list->output = {0.0f, 0.0f, static_cast<float>(viewport.width()),
                  static_cast<float>(viewport.height())};
  list->field = viewport.field();
  list->items.clear();
  list->beyond_field.clear();
  // The effects not drawn yet, in their order.
  std::vector<const EffectView*>& waiting = BuilderScratch().waiting;
  waiting.clear();
  if (effects) {
    for (const EffectView& effect : *effects) waiting.push_back(&effect);
  }
  // Draws the waiting effects that `cover` stands in front of (every one, for none), in order.
  const auto draw_effects_behind = [&](const Object* cover) {
    std::size_t kept = 0;
    for (const EffectView* effect : waiting) {
      if (cover && !InFront(*cover, *effect)) {
        waiting[kept++] = effect;
      } else {
        AppendEffect(*effect, viewport, &list->items);
      }
    }
    waiting.resize(kept);
  };
  for (const Object* object : order) {
    if (!waiting.empty() && object->anchor() == Anchor::kCover) draw_effects_behind(object);
    const std::size_t first = list->items.size();
    AddObject(*object, viewport, &list->items);
    if (object->beyond_field()) DrawBeyondField(list, first);
  }
  draw_effects_behind(nullptr);
}
