#include "draw/display_list_builder.h"

#include <algorithm>
#include <string_view>

#include "draw/looks.h"
#include "engine/object.h"

namespace {

// Rounded rectangles round their corners by this share of their shorter side, and by no more
// than this many world units, so that large panels keep the small buttons' corners.
constexpr float kCornerShare = 0.22f;
constexpr float kLargestCorner = 0.3f;

// Constructs the primitive in its place: moving a variant into the list trips GCC 12's
// false "may be used uninitialized" warnings.
template <class T>
void Add(std::vector<Primitive>* items, T primitive) {
  std::get<T>(items->emplace_back(std::in_place_type<T>)) = std::move(primitive);
}

struct Box {
  PixelPoint centre;
  float w;
  float h;
};

void AddSprite(const Sprite& sprite, const Box& box, const Colour& colour, float corner,
               std::vector<Primitive>* items) {
  const Rgba8 final_colour = FinalColour(colour);
  const PixelRect rect{box.centre.x - box.w * 0.5f, box.centre.y - box.h * 0.5f, box.w, box.h};
  switch (sprite.shape) {
    case SpriteShape::kCircle:
      // A circle fills the width of the object's box, as its collider does.
      Add(items, FilledCircle{box.centre, box.w * 0.5f, final_colour});
      break;
    case SpriteShape::kRect:
      Add(items, FilledRect{rect, 0.0f, final_colour});
      break;
    case SpriteShape::kRoundedRect:
      Add(items, FilledRect{rect, corner, final_colour});
      break;
  }
}

// A picture's shapes lie on a square from -0.5 to 0.5 (y upwards) stretched over the box.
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
        Add(items, FilledCircle{place(first), shape.radius * side, colour});
        break;
      case PictureShape::Kind::kRing:
        Add(items, Ring{place(first), shape.radius * side, shape.width * side, colour});
        break;
      case PictureShape::Kind::kRect: {
        if (shape.points.size() < 2) break;
        const PixelPoint a = place(shape.points[0]);
        const PixelPoint b = place(shape.points[1]);
        Add(items, FilledRect{{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x),
                               std::abs(a.y - b.y)},
                              0.0f,
                              colour});
        break;
      }
      case PictureShape::Kind::kPolygon: {
        FilledPolygon polygon{{}, colour};
        polygon.points.reserve(shape.points.size());
        for (const Point2 point : shape.points) polygon.points.push_back(place(point));
        Add(items, std::move(polygon));
        break;
      }
    }
  }
}

// One run per line; the lines stand one under the other, centred on the object's place.
void AddLabel(const Label& label, PixelPoint at, float line_height, const Colour& colour,
              std::vector<Primitive>* items) {
  if (label.text.empty()) return;
  const std::vector<std::string_view> lines = LabelLines(label);
  float y = at.y - line_height * (static_cast<float>(lines.size()) - 1.0f) * 0.5f;
  const Rgba8 final_colour = FinalColour(colour);
  for (const std::string_view line : lines) {
    if (!line.empty()) {
      Add(items, TextRun{std::string(line), {at.x, y}, line_height, label.align, final_colour});
    }
    y += line_height;
  }
}

}  // namespace

float RoundedCorner(float w, float h, const Viewport& viewport) {
  return std::min(std::min(w, h) * kCornerShare, viewport.ToPixels(kLargestCorner));
}

void BuildDisplayList(const std::vector<const Object*>& order, const Viewport& viewport,
                      DisplayList* list) {
  list->bars = FinalColour(kBarsColour);
  list->field = viewport.field();
  list->items.clear();
  for (const Object* object : order) {
    const Vec3 position = object->position();
    const Box box{viewport.ToPixels({position.x, position.y}), viewport.ToPixels(object->size().x),
                  viewport.ToPixels(object->size().y)};
    const ButtonState state = object->button() ? StateOf(*object->button()) : ButtonState::kNormal;
    if (const auto& sprite = object->sprite()) {
      AddSprite(
          *sprite, box, ButtonLook(sprite->colour, state),
          sprite->shape == SpriteShape::kRoundedRect ? RoundedCorner(box.w, box.h, viewport) : 0.0f,
          &list->items);
    }
    if (const auto& image = object->image(); image && image->picture) {
      AddPicture(*image->picture, box, state, &list->items);
    }
    if (const auto& label = object->label()) {
      AddLabel(*label, box.centre, viewport.ToPixels(label->height),
               ButtonLook(label->colour, state), &list->items);
    }
  }
}
