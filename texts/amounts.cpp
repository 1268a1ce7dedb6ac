#include "texts/amounts.h"

#include <cmath>

#include "numbers/numbers.h"
#include "texts/language.h"

namespace {

// `size` is finite and not negative.
std::string_view RussianForm(double size, const CountedName& name) {
  if (size != std::floor(size)) return name.ru_few;
  // The last two digits decide; fmod is exact, so any whole number gives them.
  const int tens = static_cast<int>(std::fmod(size, 100.0));
  const int ones = tens % 10;
  if (tens >= 11 && tens <= 14) return name.ru_many;
  if (ones == 1) return name.ru_one;
  if (ones >= 2 && ones <= 4) return name.ru_few;
  return name.ru_many;
}

}  // namespace

std::string SecondsText(const Store& store, std::string_view number) {
  return std::string(number) + std::string(kNumberSpace) + TextOf(store, kSecondsUnit);
}

std::string_view CountedNoun(const Store& store, double amount, const CountedName& name) {
  // The sign does not change the form: "−1 очко".
  const double size = std::fabs(amount);
  const bool russian = IsRussian(store);
  if (!std::isfinite(size)) return russian ? name.ru_many : name.en_many;
  if (russian) return RussianForm(size, name);
  return size == 1.0 ? name.en_one : name.en_many;
}

std::string CountedText(const Store& store, std::int32_t count, const CountedName& name) {
  return FormatNumber(count) + " " + std::string(CountedNoun(store, count, name));
}

std::string CountedText(const Store& store, float amount, const CountedName& name) {
  return FormatNumber(amount) + " " + std::string(CountedNoun(store, amount, name));
}
