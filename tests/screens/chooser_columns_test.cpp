// The chooser's columns of cards: up to six a column stand where they always do, a finger
// high; a column of more cards still stands between its heading and Back and Boosters, its
// cards apart.

#include "screens/chooser_columns.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ChooserColumns, UpToSixCardsStandAFingerHighWhereTheyAlwaysDo) {
  for (std::size_t cards = 1; cards <= 6; ++cards) {
    SCOPED_TRACE(cards);
    const CardColumn column = CardColumnOf(cards);
    EXPECT_EQ(column.first_y, 3.32f);
    EXPECT_EQ(column.step, 1.16f);
    EXPECT_EQ(column.card_size.x, 5.6f);
    EXPECT_EQ(column.card_size.y, layout::kFingerHigh);
  }
}

TEST(ChooserColumns, MoreCardsStayBelowTheHeadingAboveBackAndBoostersAndApart) {
  const float highest = CardColumnOf(6).first_y + layout::kFingerHigh / 2.0f;
  const float lowest = std::max(kChooserBack.at.y + kChooserBack.size.y / 2.0f,
                                kChooserBoosters.at.y + kChooserBoosters.size.y / 2.0f);
  for (std::size_t cards = 7; cards <= 10; ++cards) {
    SCOPED_TRACE(cards);
    const CardColumn column = CardColumnOf(cards);
    const float top = column.first_y + column.card_size.y / 2.0f;
    const float bottom =
        column.first_y - column.step * static_cast<float>(cards - 1) - column.card_size.y / 2.0f;
    EXPECT_LE(top, highest + 1e-5f);
    EXPECT_GT(bottom, lowest);
    EXPECT_GT(column.step, column.card_size.y);
    EXPECT_EQ(column.card_size.x, 5.6f);
  }
}

}  // namespace
