#include "common/program.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ExpandPlaceholders, ReplacesTheFirstPlaceholderOnly) {
  struct Case {
    const char* text;
    const char* expanded;
  };
  const Case cases[] = {
      {"A&bout [Program]...", "A&bout Orvane 2003..."},
      {"&New game", "&New game"},
      {"[Program] and [Program]", "Orvane 2003 and [Program]"},
      {"[Program", "[Program"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandPlaceholders(c.text), c.expanded) << c.text;
}

TEST(WindowTitle, NamesTheGameAfterTwoBlanksAndCutsLongNames) {
  EXPECT_EQ(WindowTitle("Spider"), "Orvane 2003 1.6  [Spider]");
  EXPECT_EQ(WindowTitle(""), "Orvane 2003 1.6  []");
  EXPECT_EQ(WindowTitle("Spider", "Ann"), "Orvane 2003 1.6  [Spider] - Ann");
  EXPECT_EQ(WindowTitle("Spider", "Ann", "0000000000042"), "Orvane 2003 1.6  [Spider] - Ann - deal 0000000000042");
  EXPECT_EQ(WindowTitle("Spider", "", "12"), "Orvane 2003 1.6  [Spider] - deal 12");
  const std::string longName(60, 'x');
  EXPECT_EQ(WindowTitle(longName), "Orvane 2003 1.6  [" + std::string(50, 'x') + "]");
}

}  // namespace
}  // namespace orv
