// The shared result's picture: every line of it once, inside the picture and top to bottom in
// the order a reader takes them, on the game's backdrop and panel, with its three balls; a new
// record's mark across from what the result is, the level and the streak on its last line, and
// what is not there left out.

#include "draw/share_picture.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace {

struct Drawn {
  std::vector<std::string> texts;
  std::vector<float> heights;
  int discs = 0;
};

Drawn DrawnOf(const DisplayList& list) {
  Drawn drawn;
  for (const Primitive& item : list.items) {
    if (const auto* run = std::get_if<TextRun>(&item)) {
      drawn.texts.push_back(run->text);
      drawn.heights.push_back(run->anchor.y);
      EXPECT_GE(run->anchor.y - run->pixel_height / 2, 0.0f) << run->text;
      EXPECT_LE(run->anchor.y + run->pixel_height / 2, kSharePictureHeight) << run->text;
      EXPECT_GE(run->pixel_height, 36.0f) << run->text;  // legible in a small preview
    } else if (std::holds_alternative<FilledCircle>(item)) {
      ++drawn.discs;
    }
  }
  return drawn;
}

ResultPicture Picture() {
  ResultPicture picture;
  picture.file_name = "sharik-20240301-153012.png";
  picture.regime = "Реакция · Жёлтый сигнал";
  picture.caption = "Среднее время";
  picture.result = "0.2833 с";
  picture.record = "Лучшее среднее: 0.2512 с";
  picture.date = "1 марта 2024";
  picture.level = "Уровень 3";
  picture.text = "Мой результат в sharik: Реакция · Жёлтый сигнал, 0.2833 с";
  return picture;
}

TEST(SharePicture, EveryLineOnceInsideThePictureInReadingOrder) {
  ResultPicture picture = Picture();
  picture.new_record = "Новый рекорд!";
  picture.streak = "Серия: 4 дня";
  const DisplayList list = SharePicture(picture);
  EXPECT_EQ(list.field.w, static_cast<float>(kSharePictureWidth));
  EXPECT_EQ(list.field.h, static_cast<float>(kSharePictureHeight));
  const Drawn drawn = DrawnOf(list);
  EXPECT_EQ(drawn.texts,
            (std::vector<std::string>{"sharik", picture.date, picture.regime, picture.caption,
                                      picture.new_record, picture.result, picture.record,
                                      "Уровень 3 · Серия: 4 дня"}));
  // The name and the date share the top line, what the result is and the new record's mark
  // the next but one; the rest go down the picture.
  ASSERT_EQ(drawn.heights.size(), 8u);
  EXPECT_EQ(drawn.heights[0], drawn.heights[1]);
  EXPECT_EQ(drawn.heights[3], drawn.heights[4]);
  for (const std::size_t i : {2u, 3u, 5u, 6u, 7u}) {
    EXPECT_GT(drawn.heights[i], drawn.heights[i - 1]) << drawn.texts[i];
  }
  EXPECT_EQ(drawn.discs, 3);
  // The backdrop first, the panel on it.
  ASSERT_TRUE(std::holds_alternative<FilledRect>(list.items[0]));
  EXPECT_EQ(std::get<FilledRect>(list.items[0]).colour, (Rgba8{28, 36, 58, 255}));
  EXPECT_EQ(std::get<FilledRect>(list.items[1]).colour, (Rgba8{44, 56, 88, 255}));
}

TEST(SharePicture, NoRecordAndNoStreakLeaveTheirPlacesOut) {
  const ResultPicture picture = Picture();
  const Drawn drawn = DrawnOf(SharePicture(picture));
  EXPECT_EQ(drawn.texts,
            (std::vector<std::string>{"sharik", picture.date, picture.regime, picture.caption,
                                      picture.result, picture.record, "Уровень 3"}));
}

}  // namespace
