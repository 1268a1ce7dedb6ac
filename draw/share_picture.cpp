/*
 * Lays out a result as a fixed page of drawing primitives, with positions given directly in pixels
 * and no viewport involved. SharePicture appends from back to front: background, panel, balls,
 * then the text lines through the local Line helper. Texts hang from a left or a right margin, and
 * the new record, the level and the streak leave no line when empty.
 */
#include "draw/share_picture.h"

#include "draw/looks.h"
#include "feedback/ball_colours.h"
#include "screens/layout.h"

namespace {

// The text margins, 130 pixels from either side: left-aligned lines start at 130, right-aligned
// ones end at 1070.
constexpr float kLeft = 130.0f;
constexpr float kRight = kSharePictureWidth - 130.0f;

void Line(DisplayList* list, std::string text, float x, float y, float height, Align align,
          const Colour& colour) {
  AppendPrimitive(&list->items,
                  TextRun{std::move(text), {x, y}, height, align, FinalColour(colour)});
}

}  // namespace

DisplayList SharePicture(const ResultPicture& picture) {
  constexpr float kWidth = kSharePictureWidth;
  constexpr float kHeight = kSharePictureHeight;
  DisplayList list;
  list.bars = FinalColour(layout::kBackground);
  // The field is the whole output, so no bars are left around it.
  list.field = {0.0f, 0.0f, kWidth, kHeight};
  list.output = list.field;
  AppendPrimitive(
      &list.items,
      FilledRect{{0.0f, 0.0f, kWidth, kHeight}, 0.0f, FinalColour(layout::kBackground)});
  AppendPrimitive(&list.items, FilledRect{{60.0f, 60.0f, kWidth - 120.0f, kHeight - 120.0f},
                                          36.0f,
                                          FinalColour(layout::kPanel)});
  // The game's three balls and its name, the date across from them.
  float x = kLeft + 22.0f;
  // The centres fall at x = 152, 212 and 272, the first ball's edge touching the left margin; x
  // then stands at 332, where the name starts.
  for (const Colour& ball : {kRed, kYellow, kBlue}) {
    AppendPrimitive(&list.items, FilledCircle{{x, 135.0f}, 22.0f, FinalColour(ball)});
    x += 60.0f;
  }
  Line(&list, "sharik", x, 135.0f, 64.0f, Align::kLeft, layout::kText);
  Line(&list, picture.date, kRight, 135.0f, 36.0f, Align::kRight, layout::kMutedText);
  Line(&list, picture.regime, kLeft, 240.0f, 56.0f, Align::kLeft, layout::kText);
  // What the result is, and across from it whether it was a new record.
  Line(&list, picture.caption, kLeft, 315.0f, 38.0f, Align::kLeft, layout::kMutedText);
  if (!picture.new_record.empty()) {
    Line(&list, picture.new_record, kRight, 315.0f, 40.0f, Align::kRight, layout::kRecordText);
  }
  Line(&list, picture.result, kLeft, 410.0f, 128.0f, Align::kLeft, layout::kText);
  Line(&list, picture.record, kLeft, 515.0f, 46.0f, Align::kLeft, layout::kRecordText);
  // Where the player stands: the skill's level and the streak.
  std::string standing = picture.level;
  // The separator goes in only between two texts that are both there, so a streak without a level
  // stands alone.
  if (!picture.streak.empty()) standing += (standing.empty() ? "" : " · ") + picture.streak;
  if (!standing.empty()) {
    Line(&list, std::move(standing), kLeft, 575.0f, 36.0f, Align::kLeft, layout::kMutedText);
  }
  return list;
}
