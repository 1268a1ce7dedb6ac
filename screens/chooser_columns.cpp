#include "screens/chooser_columns.h"

namespace {

using layout::kFingerHigh;

constexpr Point2 kCardSize{5.6f, kFingerHigh};
constexpr float kFirstCardY = 3.32f;
constexpr float kCardStep = 1.16f;
constexpr float kCardGap = kCardStep - kFingerHigh;  // between one card and the next
// From the first card's top to the lowest a card's bottom may come: a gap above Back and
// Boosters, raised by a bar below.
constexpr float kCardsTop = kFirstCardY + kFingerHigh / 2.0f;
constexpr float kCardsBottom =
    kChooserBack.at.y + kChooserBack.size.y / 2.0f + kBottomBarReserve + kCardGap;

}  // namespace

CardColumn CardColumnOf(std::size_t cards) {
  const float count = static_cast<float>(cards);
  if (kCardStep * count - kCardGap <= kCardsTop - kCardsBottom) {
    return {kFirstCardY, kCardStep, kCardSize};
  }
  const float step = (kCardsTop - kCardsBottom + kCardGap) / count;
  const float high = step - kCardGap;
  return {kCardsTop - high / 2.0f, step, {kCardSize.x, high}};
}
