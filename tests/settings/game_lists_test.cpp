// The favourite and recent games of each player in the settings file.
#include "settings/game_lists.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace orv {
namespace {

class GameListsTest : public ::testing::Test {
 protected:
  // Each call builds a new ProfileFile on the same path, so every check reads back through a new
  // object rather than one kept in the fixture.
  ProfileFile Settings() const { return ProfileFile(dir / "Cfg.dat"); }
  std::vector<int> Favorites(std::string_view player) const {
    return ReadGameList(Settings(), kFavoritesSection, player);
  }
  std::vector<int> Recents(std::string_view player) const {
    return ReadGameList(Settings(), kRecentGamesSection, player);
  }

  test::TempDir dir;
};

TEST_F(GameListsTest, FavoritesAreAddedOnceAndRemovedPerPlayer) {
  EXPECT_TRUE(AddFavorite(Settings(), "Ann", 18));
  EXPECT_TRUE(AddFavorite(Settings(), "Ann", 5));
  // A game already in the list is refused with false, and the list keeps the order of adding: 18,
  // then 5.
  EXPECT_FALSE(AddFavorite(Settings(), "Ann", 18)) << "already a favourite";
  EXPECT_TRUE(AddFavorite(Settings(), "Bob", 20));
  EXPECT_EQ(Favorites("Ann"), (std::vector<int>{18, 5}));
  EXPECT_EQ(Favorites("Bob"), (std::vector<int>{20}));
  EXPECT_TRUE(RemoveFavorite(Settings(), "Ann", 18));
  EXPECT_FALSE(RemoveFavorite(Settings(), "Ann", 18));
  EXPECT_EQ(Favorites("Ann"), (std::vector<int>{5}));
  // An unknown player has an empty list, not an error.
  EXPECT_EQ(Favorites("Nobody"), (std::vector<int>{}));
}

TEST_F(GameListsTest, RecentGamesKeepTheLastFifteenNewestFirst) {
  for (int game = 1; game <= 20; ++game) NoteRecentGame(Settings(), "Ann", game);
  NoteRecentGame(Settings(), "Ann", 10);  // played again: moves to the front
  // After games 1 to 20 the list holds 20 down to 6, fifteen entries. Game 10 is already in it, so
  // it only moves to the front, and 6 stays last.
  std::vector<int> expected{10, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 9, 8, 7, 6};
  EXPECT_EQ(Recents("Ann"), expected);
  EXPECT_EQ(Recents("Ann").size(), kMaxRecentGames);
}

TEST_F(GameListsTest, TheListsFollowARenameAndGoWithADeletedPlayer) {
  AddFavorite(Settings(), "Ann", 18);
  NoteRecentGame(Settings(), "Ann", 7);
  AddFavorite(Settings(), "Bob", 3);
  RenamePlayerGameLists(Settings(), "Ann", "Anna");
  EXPECT_EQ(Favorites("Anna"), (std::vector<int>{18}));
  EXPECT_EQ(Recents("Anna"), (std::vector<int>{7}));
  EXPECT_EQ(Favorites("Ann"), (std::vector<int>{}));
  DeletePlayerGameLists(Settings(), "Anna");
  EXPECT_EQ(Favorites("Anna"), (std::vector<int>{}));
  EXPECT_EQ(Recents("Anna"), (std::vector<int>{}));
  EXPECT_EQ(Favorites("Bob"), (std::vector<int>{3})) << "the others keep theirs";
}

TEST_F(GameListsTest, NamesThatCouldBreakTheFileAndDamagedValuesAreSafe) {
  // A player's name may hold what ends a key or starts a section.
  const char* names[] = {"a=b", "[Preference]", "x;y", "50%", "#1"};
  // Each name gets its own game number: 100 for the first, up to 104 for the fifth.
  for (int i = 0; i < 5; ++i) AddFavorite(Settings(), names[i], 100 + i);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Favorites(names[i]), (std::vector<int>{100 + i})) << names[i];
  // The name "[Preference]" must not leave a line that reads back as a section header.
  EXPECT_FALSE(Settings().SectionExists("Preference]")) << "no section made from a name";

  // A hand-edited list keeps what reads as game numbers, once each.
  Settings().WriteString(kFavoritesSection, GameListKey("Ann"), "18, x,5,,18,-3,99999, 7");
  // From "18, x,5,,18,-3,99999, 7" the list keeps 18, 5 and 7. The "x", the empty item, the second
  // 18, -3 and 99999 are all dropped, and the spaces around 7 are trimmed.
  EXPECT_EQ(Favorites("Ann"), (std::vector<int>{18, 5, 7}));
}

}  // namespace
}  // namespace orv
