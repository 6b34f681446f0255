/*
 * Keeps each player's favourite and recent games as comma-separated numbers under a key made from
 * the player's name, one section per list. Every change reads the whole list, edits it in memory
 * and writes it back whole, so each write stores the list as reading cleaned it. Reading drops
 * blanks, non-numbers, values outside 0 to 9999 and repeats. Renaming copies each non-empty list
 * to the new key before deleting the old one.
 */
#include "settings/game_lists.h"

#include <algorithm>
#include <cstdio>

#include "common/text.h"

namespace orv {

namespace {

// The two lists that rename and delete walk through.
constexpr std::string_view kSections[] = {kFavoritesSection, kRecentGamesSection};
// Characters that would end a key or start a section or a comment.
constexpr std::string_view kEscaped = "%=[];#";

// Games {18, 7} give "18,7", and an empty list gives an empty string, which reads back as no
// games.
std::string Join(const std::vector<int>& games) {
  std::string text;
  for (const int game : games) {
    if (!text.empty()) text += ',';
    text += std::to_string(game);
  }
  return text;
}

bool WriteList(const ProfileFile& settings, std::string_view section, std::string_view player,
               const std::vector<int>& games) {
  return settings.WriteString(section, GameListKey(player), Join(games));
}

}  // namespace

std::string GameListKey(std::string_view player) {
  std::string key;
  // Trailing spaces are trimmed, so "Ann " and "Ann" share a key. '%' is escaped too, so "A=B"
  // becomes "A%3DB" and cannot collide with a name typed as "A%3DB".
  for (const char c : TrimRight(player)) {
    if (kEscaped.find(c) == std::string_view::npos) {
      key += c;
      continue;
    }
    // Four bytes hold '%', two hex digits and the terminating NUL.
    char code[4];
    std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
    key += code;
  }
  return key;
}

std::vector<int> ReadGameList(const ProfileFile& settings, std::string_view section, std::string_view player) {
  std::vector<int> games;
  const std::string text = settings.ReadString(section, GameListKey(player), "");
  size_t start = 0;
  // The test uses <= so that the piece after a trailing comma, or the empty text itself, is still
  // visited once. Setting start to end + 1 past the size ends the loop.
  while (start <= text.size()) {
    // Without another comma, find returns npos, which is clamped to the end of the text.
    const size_t end = std::min(text.find(',', start), text.size());
    const auto game = ParseInt(Trim(std::string_view(text).substr(start, end - start)));
    // A repeated number keeps its first place.
    if (game && *game >= 0 && *game <= 9999 && std::find(games.begin(), games.end(), *game) == games.end())
      games.push_back(static_cast<int>(*game));
    start = end + 1;
  }
  return games;
}

bool AddFavorite(const ProfileFile& settings, std::string_view player, int game) {
  std::vector<int> games = ReadGameList(settings, kFavoritesSection, player);
  // A game already present writes nothing and returns false.
  if (std::find(games.begin(), games.end(), game) != games.end()) return false;
  games.push_back(game);
  return WriteList(settings, kFavoritesSection, player, games);
}

bool RemoveFavorite(const ProfileFile& settings, std::string_view player, int game) {
  std::vector<int> games = ReadGameList(settings, kFavoritesSection, player);
  const auto found = std::find(games.begin(), games.end(), game);
  if (found == games.end()) return false;
  games.erase(found);
  return WriteList(settings, kFavoritesSection, player, games);
}

void NoteRecentGame(const ProfileFile& settings, std::string_view player, int game) {
  std::vector<int> games = ReadGameList(settings, kRecentGamesSection, player);
  if (!games.empty() && games.front() == game) return;  // nothing to write
  // Any earlier entry is removed before the game goes in front. For example, [3,7,9] noting 9
  // becomes [9,3,7], and the list is then cut to the limit by dropping the oldest games.
  std::erase(games, game);
  games.insert(games.begin(), game);
  if (games.size() > kMaxRecentGames) games.resize(kMaxRecentGames);
  WriteList(settings, kRecentGamesSection, player, games);
}

void RenamePlayerGameLists(const ProfileFile& settings, std::string_view oldName, std::string_view newName) {
  // Names that differ only in trailing spaces share a key, and writing then deleting that key
  // would lose the list.
  if (GameListKey(oldName) == GameListKey(newName)) return;
  for (const std::string_view section : kSections) {
    const std::string text = settings.ReadString(section, GameListKey(oldName), "");
    // An empty old list is not copied, so a list already under the new name stays as it was.
    if (text.empty()) continue;
    settings.WriteString(section, GameListKey(newName), text);
    settings.DeleteKey(section, GameListKey(oldName));
  }
}

void DeletePlayerGameLists(const ProfileFile& settings, std::string_view player) {
  for (const std::string_view section : kSections) settings.DeleteKey(section, GameListKey(player));
}

}  // namespace orv
