// The random source, colours and number printing.

#include <gtest/gtest.h>

#include <set>

#include "engine/colour.h"
#include "engine/random.h"
#include "numbers/numbers.h"

// Int and Float draws alternate, so the two sources must stay in step across both kinds of draw.
// The floats are compared exactly, without a tolerance.
TEST(Random, SameSeedSameDraws) {
  Random a(42);
  Random b(42);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(a.Int(0, 1000), b.Int(0, 1000));
    EXPECT_EQ(a.Float(-6.4f, 6.4f), b.Float(-6.4f, 6.4f));
  }
}

TEST(Random, RangesHoldTheirBounds) {
  Random random(7);
  std::set<int> ints;
  for (int i = 0; i < 2000; ++i) {
    const int value = random.Int(2, 8);
    ASSERT_GE(value, 2);
    ASSERT_LT(value, 8);  // b itself is never drawn
    ints.insert(value);
    const float f = random.Float(4.01f, -4.2f);  // either bound may be the larger
    ASSERT_GE(f, -4.2f);
    ASSERT_LE(f, 4.01f);
  }
  // The values 2 to 7 must all have turned up; over 2000 draws a missing one would mean the range
  // is cut short.
  EXPECT_EQ(ints.size(), 6u);
  // An empty range gives its bound back, although the upper bound is otherwise excluded.
  EXPECT_EQ(random.Int(5, 5), 5);
}

// A queued result waits for a call of the same kind with the same bounds, and results for one
// range come out in the order queued.
TEST(Random, QueuedResultsPerKindAndRange) {
  Random random(1);
  random.QueueFloat(2.0f, 3.6f, 2.5f);
  random.QueueFloat(2.0f, 3.6f, 3.0f);
  random.QueueInt(0, 2, 1);
  // A fresh source with the same seed supplies the expected value, so the match also shows that
  // queueing used up no draw.
  const float other = Random(1).Float(2.2f, 3.6f);
  EXPECT_EQ(random.Float(2.2f, 3.6f), other);  // another range draws from the source
  EXPECT_EQ(random.Float(2.0f, 3.6f), 2.5f);
  EXPECT_EQ(random.Int(0, 2), 1);
  EXPECT_EQ(random.Float(2.0f, 3.6f), 3.0f);
}

TEST(Colour, EqualBelowTheThreshold) {
  const Colour yellow{255.0f, 242.0f, 0.0f, 1.0f};
  EXPECT_TRUE(yellow == (Colour{255.0f, 242.0f, 0.0f, 1.0f}));
  EXPECT_TRUE(yellow == (Colour{255.0f, 242.0f, 0.0f, 1.000001f}));  // 1e-12 apart
  // The 1e-12 above is the square of an alpha difference of about 1e-6. Here the square is about
  // 1e-6, so the two cases bracket the threshold.
  EXPECT_FALSE(yellow == (Colour{255.0f, 242.0f, 0.0f, 1.001f}));
  EXPECT_FALSE(yellow == (Colour{255.0f, 0.0f, 0.0f, 1.0f}));
}

TEST(Numbers, PrintingAndRounding) {
  struct Case {
    float value;
    const char* printed;
  };
  // Floats print with the fewest digits that read back, never with an exponent, and negative zero
  // loses its sign. 123456789 is stored as 123456792, for which eight digits are enough: 12345679,
  // then a filling zero.
  for (const Case& c :
       {Case{0.2346f, "0.2346"}, Case{2610.0f, "2610"}, Case{-3.0f, "-3"}, Case{0.0001f, "0.0001"},
        Case{-0.0f, "0"}, Case{10.0f, "10"}, Case{0.25f, "0.25"}, Case{1.0f / 60.0f, "0.016666668"},
        Case{0.1f, "0.1"}, Case{1e-7f, "0.0000001"}, Case{123456789.0f, "123456790"},
        Case{3.4e38f, "340000000000000000000000000000000000000"},
        Case{-1.1999998f, "-1.1999998"}}) {
    EXPECT_EQ(FormatNumber(c.value), c.printed) << c.printed;
  }
  EXPECT_EQ(FormatNumber(std::int32_t{-12}), "-12");
  // A double (the real-time clock) to the digits that read back to it.
  EXPECT_EQ(FormatNumber(180.0), "180");
  EXPECT_EQ(FormatNumber(1.0 / 60.0), "0.016666666666666666");
  EXPECT_EQ(FormatNumber(179.99999999999997), "179.99999999999997");
  // Ties go to even.
  EXPECT_EQ(RoundToWhole(24.5f), 24.0f);
  EXPECT_EQ(RoundToWhole(25.5f), 26.0f);
  EXPECT_EQ(RoundToWhole(2.5f), 2.0f);
  EXPECT_EQ(RoundToWhole(1.5f), 2.0f);
  EXPECT_EQ(FormatNumber(RoundToPlaces(0.23456f, 4)), "0.2346");
  // 0.125 is exact in binary, so this is a true tie: 12.5 hundredths go to the even 12.
  EXPECT_EQ(FormatNumber(RoundToPlaces(0.125f, 2)), "0.12");
  EXPECT_EQ(FormatNumber(RoundToPlaces(10.0f, 4)), "10");
}

TEST(Numbers, ParsingTakesPlainDecimalsOnly) {
  EXPECT_EQ(ParseFloat("0.2346"), 0.2346f);
  EXPECT_EQ(ParseFloat("-3"), -3.0f);
  EXPECT_EQ(ParseFloat("+2.5"), 2.5f);
  EXPECT_EQ(ParseFloat("1e-3"), 0.001f);
  EXPECT_EQ(ParseFloat(".5"), 0.5f);
  // The whole text must be a number, so spaces or leftovers fail it. An exponent needs digits on
  // both sides, and 1e99 is refused because it overflows a float.
  for (const char* bad : {"", " 1", "1 ", "1.2.3", "inf", "nan", "0x10", "1e", "e5", "-", "1e99"}) {
    EXPECT_EQ(ParseFloat(bad), std::nullopt) << bad;
  }
  // Every float prints in a form that reads back to itself.
  for (float f = 1e-6f; f < 1e6f; f *= 1.37f) EXPECT_EQ(ParseFloat(FormatNumber(f)), f) << f;
  for (double d = 1e-6; d < 1e6; d *= 1.37) EXPECT_EQ(ParseDouble(FormatNumber(d)), d) << d;
}
