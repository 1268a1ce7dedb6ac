// Every row of the regime table has its screen and its card's pictogram, registered by the
// screen's own file: once each, and none for a row that is not there. The registrations are
// linked in although nothing names them.

#include "screens/regime_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "progress/regimes.h"
#include "screens/catalog.h"
#include "screens/regime_pictures.h"

namespace {

TEST(RegimeScreens, EveryRowHasOneScreenAndItsPictogram) {
  const GameScreens screens;
  for (const Regime& regime : Regimes()) {
    SCOPED_TRACE(std::string(regime.screen));
    const auto& all = RegisteredRegimeScreens();
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [&regime](const RegimeScreenEntry& entry) {
                              return entry.skill == regime.skill && entry.number == regime.number;
                            }),
              1);
    EXPECT_TRUE(screens.Has(regime.screen));
    const Picture* picture = RegimePicture(regime);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name, "regime-" + std::string(regime.screen));
    ASSERT_FALSE(picture->shapes.empty());
    for (const PictureShape& ball : picture->shapes) {
      // Within the pictogram's square.
      EXPECT_LE(std::abs(ball.points[0].x) + ball.radius, 0.5f);
      EXPECT_LE(std::abs(ball.points[0].y) + ball.radius, 0.5f);
    }
  }
}

TEST(RegimeScreens, NoneIsRegisteredForARowThatIsNotThere) {
  for (const RegimeScreenEntry& entry : RegisteredRegimeScreens()) {
    SCOPED_TRACE(std::string(kSkillNames.at(entry.skill)) + " " + std::to_string(entry.number));
    const auto regimes = RegimesOf(entry.skill);
    EXPECT_TRUE(std::any_of(regimes.begin(), regimes.end(), [&entry](const Regime& regime) {
      return regime.number == entry.number;
    }));
    EXPECT_NE(entry.build, nullptr);
  }
}

TEST(RegimeScreens, TheCatalogNamesTheMenusThenTheRegimesInTheTablesOrder) {
  std::vector<std::string> names{"MainMenu",     "ChooseGame", "Statistics",
                                 "Achievements", "Progress",   "Settings"};
  for (const Regime& regime : Regimes()) names.emplace_back(regime.screen);
  EXPECT_EQ(GameScreens().Names(), names);
}

}  // namespace
