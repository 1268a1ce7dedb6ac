/*
 * Turns the outcome of a press into a short line, adding signs to amounts and taking the wording
 * from the player's language.
 */
#include "texts/feedback_texts.h"

#include "numbers/numbers.h"
#include "texts/amounts.h"
#include "texts/language.h"

std::string PenaltySecondsText(const Store& store, float seconds) {
  return "+" + SecondsText(store, FormatNumber(seconds));
}

std::string PointsText(std::int32_t points) {
  // Zero goes on to the line below and gets a plus.
  if (points < 0) return WithTrueMinus(FormatNumber(points));
  return "+" + FormatNumber(points);
}

std::string TooEarlyText(const Store& store) { return TextOf(store, TextId::kTooEarly); }

std::string WrongBallText(const Store& store) { return TextOf(store, TextId::kWrongBall); }
