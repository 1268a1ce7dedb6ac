/*
 * Turns the registered screens' dots into pictures for the chooser cards, and draws the padlock
 * from fixed shapes. Both are made once, on first request, and shared afterwards, so callers get
 * pointers that stay good while the program runs.
 */
#include "screens/regime_pictures.h"

#include <map>
#include <string>
#include <utility>

#include "progress/regimes.h"
#include "screens/layout.h"
#include "screens/regime_screens.h"

namespace {

using Kind = PictureShape::Kind;

}  // namespace

const Picture* RegimePicture(const Regime& regime) {
  using Row = std::pair<std::size_t, int>;  // a regime's skill and number
  // Filled from the registrations present at the first call; a screen registered later would get
  // no picture, so nothing may ask before start-up registration is over.
  static const std::map<Row, Picture> pictures = [] {
    std::map<Row, Picture> made;
    for (const Regime& each : Regimes()) {
      const RegimeScreenEntry* screen = FindRegimeScreen(each);
      // A regime without a screen gets no row here, and the lookup below then returns null.
      if (!screen) continue;
      Picture picture{"regime-" + std::string(each.screen), {}};
      for (const PictureDot& dot : screen->picture) {
        picture.shapes.push_back({Kind::kCircle, dot.colour, {{dot.x, dot.y}}, dot.radius, 0.0f});
      }
      made.emplace(Row{each.skill, each.number}, std::move(picture));
    }
    return made;
  }();
  const auto found = pictures.find(Row{regime.skill, regime.number});
  return found == pictures.end() ? nullptr : &found->second;
}

const Picture* PadlockPicture() {
  static const Picture padlock{
      "padlock",
      {PictureShape{Kind::kRing, layout::kMutedText, {{0.0f, 0.12f}}, 0.2f, 0.07f},
       PictureShape{Kind::kRect, layout::kMutedText, {{-0.3f, -0.38f}, {0.3f, 0.1f}}},
       PictureShape{Kind::kCircle, layout::kPanel, {{0.0f, -0.12f}}, 0.07f}}};
  return &padlock;
}
