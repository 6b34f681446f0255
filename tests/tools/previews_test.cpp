// The miniatures file the build wrote beside the program, read back the way
// the game selection dialog reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "common/text.h"
#include "games/catalogue.h"
#include "games/preview_file.h"
#include "platform/files.h"
#include "platform/recording_host.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

class BuiltPreviewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(catalogue.Load(host));
    const auto read = ReadTextLines(ResolvePath(test::ProgramDir(), kPreviewFileName));
    ASSERT_TRUE(read) << "the build wrote no " << kPreviewFileName;
    lines = *read;
  }

  std::vector<PreviewPicture> Miniature(int game) const {
    return DecodePreviewLine(PreviewLineOf(lines, game)).value_or(std::vector<PreviewPicture>{});
  }

  test::TempDir data;
  RecordingHost host;
  Catalogue catalogue{test::ProgramDir(), data.path()};
  std::vector<std::string> lines;
};

TEST_F(BuiltPreviewsTest, EveryGameHasAMiniatureWhollyInsideThePreview) {
  std::set<int> games;
  for (const std::string& entry : catalogue.GameList()) {
    const int game = static_cast<int>(ParseIntOr(Mid(entry, 5, 3), -1));
    games.insert(game);
    const std::string& stored = PreviewLineOf(lines, game);
    const auto pictures = DecodePreviewLine(stored);
    ASSERT_TRUE(pictures && !pictures->empty()) << "game " << game;
    // Every group reads: none was left out as damaged.
    EXPECT_EQ(pictures->size() * 9 + 4, stored.size()) << "game " << game;
    for (const PreviewPicture& p : *pictures) {
      EXPECT_TRUE(p.code >= 1 && p.code <= kPreviewLastCode) << "game " << game;
      EXPECT_LE(p.x + kPreviewOffsetX + kPreviewCardWidth, kPreviewWidth) << "game " << game << " code " << p.code;
      EXPECT_LE(p.y + kPreviewOffsetY + kPreviewCardHeight, kPreviewHeight) << "game " << game << " code " << p.code;
    }
  }
  // The numbers between the games keep their lines, empty.
  ASSERT_EQ(lines.size(), static_cast<size_t>(*games.rbegin() + 1));
  for (int n = 0; n < static_cast<int>(lines.size()); ++n) {
    if (!games.contains(n)) {
      EXPECT_EQ(lines[static_cast<size_t>(n)], "") << n;
    }
  }
}

TEST_F(BuiltPreviewsTest, ShowsWhatTheOpeningTableShows) {
  // Face-up cards, backs (face-down cards, a squared stock as one), and
  // symbols of empty piles.
  struct Case {
    int game;
    const char* name;
    int faces, backs, symbols;
  };
  const Case cases[] = {
      {20, "Klondike: 7 piles 1-7, the stock; 4 foundations and the waste empty", 7, 21 + 1, 5},
      {200, "FreeCell: 52 cards in 8 piles; 4 cells and 4 foundations empty", 52, 0, 8},
      {300, "Pyramid: 28 cards, the stock; the waste empty", 28, 1, 1},
      // Rows of places keep the gaps the aces left; a gap is no empty row.
      {360, "Gaps: 48 cards in four rows of 13 places; the stock empty", 48, 0, 1},
      {412, "Royal Marriage: the queen of hearts starts the line, the rest in the stock", 1, 1, 0},
  };
  for (const Case& c : cases) {
    int faces = 0, backs = 0, symbols = 0;
    std::set<std::pair<int, int>> places;
    for (const PreviewPicture& p : Miniature(c.game)) {
      if (p.code <= kPreviewJoker) ++faces;
      else if (p.code == kPreviewBack) ++backs;
      else ++symbols;
      places.insert({p.x, p.y});
    }
    EXPECT_EQ(faces, c.faces) << c.name;
    EXPECT_EQ(backs, c.backs) << c.name;
    EXPECT_EQ(symbols, c.symbols) << c.name;
    // Fans keep their steps: no two pictures cover each other whole.
    EXPECT_EQ(places.size(), static_cast<size_t>(faces + backs + symbols)) << c.name;
  }
}

TEST_F(BuiltPreviewsTest, ShowsEachCardOfADeckOnce) {
  // FreeCell deals the whole deck face up: every face picture, once.
  std::multiset<int> codes;
  for (const PreviewPicture& p : Miniature(200))
    if (p.code <= 52) codes.insert(p.code);
  std::multiset<int> deck;
  for (int c = 1; c <= 52; ++c) deck.insert(c);
  EXPECT_EQ(codes, deck);
}

}  // namespace
}  // namespace orv
