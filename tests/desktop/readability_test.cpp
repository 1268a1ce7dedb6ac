// Every text that a frame draws can be read at arm's length on a landscape phone of 844 x 390
// CSS pixels: its font is at least 12 CSS pixels, and it stands out from what lies behind it
// by at least 4.5 : 1 (3 : 1 from a font of 18 CSS pixels). Each moment of the table (every
// screen, its panels and cards, the ad card, the effects' words) is played in both languages
// by the runner's own commands, and its frame is built as the front ends build it
// (BuildFrame); each text run is measured in the game's font and checked against the
// primitives drawn under its box, the field's backdrop or the bars where none is. A text that
// fails is named by its label's path, with its size or its contrast. No Russian or English
// label is drawn smaller than its own height to fit its room (engine/object.h).

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "draw/effects_drawing.h"
#include "engine/engine.h"
#include "sim/session.h"
#include "tests/desktop/font_measure.h"
#include "tests/desktop/moments.h"
#include "tests/desktop/text_reading.h"
#include "tests/support/class_wide_values.h"

namespace {

constexpr int kPhoneWidth = 844;
constexpr int kPhoneHeight = 390;

TEST(Readability, EveryTextIsLargeAndClearEnoughOnAPhone) {
  FontMeasure font;
  ASSERT_TRUE(font.ok()) << "DejaVu Sans cannot be opened";
  const Viewport viewport(kPhoneWidth, kPhoneHeight);
  std::set<std::string> screens_seen;
  for (const char* language : {"ru", "en"}) {
    for (const Moment& moment : Moments()) {
      SCOPED_TRACE(std::string(language) + ": " + moment.name);
      KeepClassWideValues kept;
      std::ostringstream messages;
      Session session({}, messages);
      std::string failure;
      ASSERT_TRUE(ReachMoment(session, moment, language, &failure)) << failure;
      Engine& engine = session.game().engine();
      screens_seen.insert(engine.screen_name());
      DisplayList list;
      Presentation& presentation = session.game().presentation();
      BuildFrame(engine, presentation, viewport, &list);
      const std::vector<const Object*> order = engine.DrawOrder();
      const std::vector<std::string> owners =
          TextOwners(order, presentation.Views(engine.real_time(), engine.screen_loads(), order),
                     list, viewport);
      // Nothing of ours in Russian or English is drawn smaller to fit its room.
      const bool own_heights =
          std::string_view(language) == "ru" || std::string_view(language) == "en";
      for (const Object* object : order) {
        if (own_heights && object->label() && !object->label()->text.empty()) {
          EXPECT_EQ(DrawnHeight(*object->label()), object->label()->height)
              << object->Path() << " \"" << object->label()->text << "\" is drawn smaller";
        }
      }
      int read = 0;
      bool effect_read = false;
      for (std::size_t i = 0; i < list.items.size(); ++i) {
        const auto* run = std::get_if<TextRun>(&list.items[i]);
        if (!run) continue;
        const Reading reading = Read(list, i, font, viewport.pixels_per_unit());
        if (!reading.seen) continue;
        ++read;
        effect_read = effect_read || owners[i] == kAnEffect;
        const std::string named = owners[i] + " \"" + run->text + "\"";
        EXPECT_GE(reading.font, kSmallestFont - 0.01f)
            << named << " is set in a font of " << Format(reading.font) << " CSS pixels";
        const double needed = ContrastNeeded(reading.font);
        EXPECT_GE(reading.contrast, needed)
            << named << " stands out by only " << Format(reading.contrast) << " : 1";
      }
      EXPECT_GT(read, 0) << "no text of this moment can be read";
      EXPECT_TRUE(effect_read || !moment.effect) << "no effect's word was read";
    }
  }
  std::ostringstream messages;
  for (const std::string& name : Session({}, messages).game().engine().screens().Names()) {
    EXPECT_TRUE(screens_seen.count(name)) << "no moment of the table shows " << name;
  }
}

}  // namespace
