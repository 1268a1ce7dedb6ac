/*
 * Checks that achievement pictures can be told apart both by name and by what they draw. The test
 * gathers each achievement's row into one list, passes the names through a set and compares the
 * pictures pair by pair, shape by shape. A last check ties a position in a row to its picture's
 * name.
 */
#include "screens/achievement_pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "progress/achievement_steps.h"

namespace {

bool SameShape(const PictureShape& a, const PictureShape& b) {
  if (a.kind != b.kind || !(a.colour == b.colour) || a.radius != b.radius || a.width != b.width ||
      a.points.size() != b.points.size()) {
    return false;
  }
  // The sizes were found equal above, so the index is valid in both lists.
  for (std::size_t i = 0; i < a.points.size(); ++i) {
    if (a.points[i].x != b.points[i].x || a.points[i].y != b.points[i].y) return false;
  }
  return true;
}

// Order counts: the same shapes listed in another sequence are taken as a different look.
bool LookAlike(const Picture& a, const Picture& b) {
  if (a.shapes.size() != b.shapes.size()) return false;
  for (std::size_t i = 0; i < a.shapes.size(); ++i) {
    if (!SameShape(a.shapes[i], b.shapes[i])) return false;
  }
  return true;
}

}  // namespace

// Twenty pictures, four an achievement: no two share a name or look the same.
TEST(AchievementPictures, EachPictureHasANameAndALookOfItsOwn) {
  std::vector<const Picture*> all;
  for (int number = 0; number < kAchievementCount; ++number) {
    const std::vector<const Picture*> row = AchievementPictures(number);
    ASSERT_EQ(row.size(), static_cast<std::size_t>(kStepsPerAchievement + 1));
    all.insert(all.end(), row.begin(), row.end());
  }
  std::set<std::string> names;
  for (const Picture* picture : all) {
    EXPECT_FALSE(picture->shapes.empty()) << picture->name;
    EXPECT_TRUE(names.insert(picture->name).second) << picture->name;
  }
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Starting at i + 1 takes each pair once and never a picture with itself.
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      EXPECT_FALSE(LookAlike(*all[i], *all[j])) << all[i]->name << " ~ " << all[j]->name;
    }
  }
  EXPECT_EQ(AchievementPictures(kSpeedLevelAchievement)[2]->name, "achievement-speed-2");
}
