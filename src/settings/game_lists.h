// Each player's favourite games and recently played games, kept in the
// settings file: one key per player (the name, with the characters a key
// cannot hold escaped) in a section per list, the game numbers separated by
// commas, newest first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/profile.h"

namespace orv {

inline constexpr std::string_view kFavoritesSection = "Favorite_Games";
inline constexpr std::string_view kRecentGamesSection = "Recent_Games";
inline constexpr size_t kMaxRecentGames = 15;

// The key of a player in both sections.
std::string GameListKey(std::string_view player);

// The games of one list; numbers that do not read are left out.
std::vector<int> ReadGameList(const ProfileFile& settings, std::string_view section, std::string_view player);

// Adds a favourite at the end; false when it was there already (or the
// file could not be written).
bool AddFavorite(const ProfileFile& settings, std::string_view player, int game);
bool RemoveFavorite(const ProfileFile& settings, std::string_view player, int game);
// Puts the game first among the recent games, keeping kMaxRecentGames.
void NoteRecentGame(const ProfileFile& settings, std::string_view player, int game);

// The lists follow a renamed player, and go with a deleted one.
void RenamePlayerGameLists(const ProfileFile& settings, std::string_view oldName, std::string_view newName);
void DeletePlayerGameLists(const ProfileFile& settings, std::string_view player);

}  // namespace orv
