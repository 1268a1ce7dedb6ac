#include "desktop/font_finder.h"

#include <gtest/gtest.h>
#include <unistd.h>

// Where DejaVu Sans is not in its place, the labels' font is fontconfig's best for the family:
// the library, loaded only then, finds a file that can be read, each time it is asked.
TEST(FontFinderTest, FontconfigFindsAReadableFileForTheFamily) {
  for (int asked = 0; asked < 2; ++asked) {
    std::string error;
    const std::string file = FindFontFile("DejaVu Sans", &error);
    ASSERT_FALSE(file.empty()) << error;
    EXPECT_EQ(access(file.c_str(), R_OK), 0) << file;
  }
}
