#include "screens/icons.h"

#include "screens/layout.h"

const Picture* QuitIcon() {
  // A cross of two bars.
  static const Picture icon{
      "icon-quit",
      {PictureShape{PictureShape::Kind::kPolygon,
                    layout::kText,
                    {{-0.28f, -0.20f}, {-0.20f, -0.28f}, {0.28f, 0.20f}, {0.20f, 0.28f}}},
       PictureShape{PictureShape::Kind::kPolygon,
                    layout::kText,
                    {{-0.28f, 0.20f}, {0.20f, -0.28f}, {0.28f, -0.20f}, {-0.20f, 0.28f}}}}};
  return &icon;
}

namespace layout {

Object& IconButton(Object& parent, std::string name, Point2 at, float side, const Picture* icon) {
  Object& button = ButtonBox(parent, std::move(name), at, {side, side});
  button.label().reset();
  button.image() = Image{icon};
  return button;
}

}  // namespace layout
