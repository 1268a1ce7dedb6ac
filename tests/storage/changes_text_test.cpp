// The changes a store could not write yet, as the page keeps them in the tab while the browser's
// storage is full: every kind of change comes back as it was, and a text that is not such
// changes reads as none.

#include "storage/changes_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

TEST(ChangesText, EveryChangeComesBackAsItWas) {
  const std::vector<KeptChanges> cases{
      {},
      {true, {}},
      {false, {{"Lang", Store::Value(std::string("en"))}, {"R1Best", Store::Value(0.25f)}}},
      {true, {{"SpeedGames", Store::Value(std::int32_t{-7})}, {"Gone", std::nullopt}}},
      // Keys and texts with the separators in them, a NUL, and letters of UTF-8.
      {false,
       {{"a:b=c-d*", Store::Value(std::string("1:2:3", 5))},
        {std::string("nul\0key", 7), Store::Value(std::string("Серия: 5"))},
        {"", Store::Value(std::numeric_limits<std::int32_t>::min())}}},
  };
  for (const KeptChanges& kept : cases) {
    const std::string text = EncodeChangesText(kept);
    EXPECT_EQ(DecodeChangesText(text), kept) << text;
  }
  EXPECT_EQ(EncodeChangesText({false, {{"Lang", Store::Value(std::string("en"))}}}),
            ".=4:Lang4:s:en");
}

TEST(ChangesText, ATextThatIsNoChangesReadsAsNone) {
  for (const char* text :
       {"", "x", "=4:Lang4:s:en", ".=4:Lang", ".=4:Lang4:x:en", ".=9:Lang4:s:en", ".-:Lang",
        ".=-1:a", ".?1:a", ".=4:Lang4:s:en-", ".=4:Lang4:s:e", "*-99999999999999999999:a"}) {
    EXPECT_EQ(DecodeChangesText(text), std::nullopt) << text;
  }
}
