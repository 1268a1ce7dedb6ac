// The letterbox bars take the screens' background, so that the field seems to fill the
// screen on a phone of any shape.

#include <gtest/gtest.h>

#include "draw/looks.h"
#include "screens/layout.h"

TEST(BarsColour, IsTheScreensBackground) {
  EXPECT_EQ(FinalColour(kBarsColour), FinalColour(layout::kBackground));
}
