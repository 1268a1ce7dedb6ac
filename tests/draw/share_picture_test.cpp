// The shared result's picture: every line of it once, inside the picture and top to bottom in
// the order a reader takes them, on the game's backdrop and panel, with its three balls.

#include "draw/share_picture.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace {

TEST(SharePicture, EveryLineOnceInsideThePictureInReadingOrder) {
  const ResultPicture picture{"sharik-20240301-153012.png",
                              "Реакция · Жёлтый сигнал",
                              "Среднее время",
                              "0.2833 с",
                              "Лучшее среднее: 0.2512 с",
                              "1 марта 2024"};
  const DisplayList list = SharePicture(picture);
  EXPECT_EQ(list.field.w, static_cast<float>(kSharePictureWidth));
  EXPECT_EQ(list.field.h, static_cast<float>(kSharePictureHeight));
  std::vector<std::string> texts;
  std::vector<float> heights;
  int discs = 0;
  for (const Primitive& item : list.items) {
    if (const auto* run = std::get_if<TextRun>(&item)) {
      texts.push_back(run->text);
      heights.push_back(run->anchor.y);
      EXPECT_GE(run->anchor.y - run->pixel_height / 2, 0.0f) << run->text;
      EXPECT_LE(run->anchor.y + run->pixel_height / 2, kSharePictureHeight) << run->text;
      EXPECT_GE(run->pixel_height, 36.0f) << run->text;  // legible in a small preview
    } else if (std::holds_alternative<FilledCircle>(item)) {
      ++discs;
    }
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"sharik", picture.date, picture.regime,
                                             picture.caption, picture.result, picture.record}));
  // The name and the date share the top line; the rest go down the picture.
  EXPECT_EQ(heights[0], heights[1]);
  for (std::size_t i = 2; i < heights.size(); ++i) EXPECT_GT(heights[i], heights[i - 1]);
  EXPECT_EQ(discs, 3);
  // The backdrop first, the panel on it.
  ASSERT_TRUE(std::holds_alternative<FilledRect>(list.items[0]));
  EXPECT_EQ(std::get<FilledRect>(list.items[0]).colour, (Rgba8{28, 36, 58, 255}));
  EXPECT_EQ(std::get<FilledRect>(list.items[1]).colour, (Rgba8{44, 56, 88, 255}));
}

}  // namespace
