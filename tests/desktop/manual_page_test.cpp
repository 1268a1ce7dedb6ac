// The window's manual page: its options and keys are the command line's rows, written as roff.

#include "desktop/manual_page.h"

#include <gtest/gtest.h>

#include "desktop/command_line.h"

namespace {

TEST(ManualPage, TextIsWrittenAsRoffReadsIt) {
  const struct {
    const char* text;
    const char* roff;
  } cases[] = {
      {"--ads-fill no", "\\-\\-ads\\-fill no"},
      {"a sharik-sim script", "a sharik-sim script"},
      {"print this list (-h too)", "print this list (\\-h too)"},
      {"'pace on|off'", "\\&'pace on|off'"},
      {".local/share", "\\&.local/share"},
      {"a\\b", "a\\eb"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RoffText(c.text), c.roff) << c.text;
}

// Every option and every key that --help lists is an entry of the page, in the help's words.
TEST(ManualPage, ListsEveryOptionAndKeyOfTheHelp) {
  const std::string page = ManualPage(
      ".TH SHARIK 6 \"\" \"sharik @VERSION@\"\n.SH OPTIONS\n@OPTIONS@\n.SH KEYS\n@KEYS@\n",
      "1.2.3");
  EXPECT_EQ(page.find('@'), std::string::npos) << page;
  EXPECT_NE(page.find("\"sharik 1.2.3\""), std::string::npos);
  EXPECT_NE(page.find(".TP\n\\fB\\-\\-window\\fR \\fIWxH\\fR\nthe window's size, for example "
                      "1280x720\n"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find(".TP\n\\fB\\-\\-help\\fR, \\fB\\-h\\fR\n"), std::string::npos) << page;
  for (const Tunable& row : WindowTunables()) {
    EXPECT_NE(page.find(".TP\n\\fB" + RoffText("--" + std::string(row.name)) + "\\fR"),
              std::string::npos)
        << row.name;
    EXPECT_NE(page.find(RoffText(HelpOf(row).words)), std::string::npos) << row.name;
  }
  for (const WindowKey& key : WindowKeys()) {
    EXPECT_NE(page.find(".TP\n.B " + RoffText(key.keys) + "\n"), std::string::npos) << key.keys;
  }
  // A key's words that --help breaks over two lines are one paragraph.
  EXPECT_NE(page.find("the first Tab lands on the screen's main action"), std::string::npos);
}

}  // namespace
