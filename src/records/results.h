// The results files of the data folder: the won and lost counts of every
// player and game in "Stat_uni.dat", and the other results files, which are
// only created, upgraded, renamed along with a player and purged here.
// Without a data folder (an empty one) nothing is read or written: the
// files would otherwise land in whatever folder the process runs in.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "games/catalogue.h"
#include "platform/host.h"
#include "platform/profile.h"
#include "records/result_values.h"

namespace orv {

inline constexpr std::string_view kSingleResultsFile = "Stat_uni.dat";
inline constexpr std::string_view kGameStatsFile = "STAT.DAT";
inline constexpr std::string_view kGlobalStatsFile = "Stat_glo.dat";
inline constexpr std::string_view kResultsLogFile = "Stat_log.dat";
inline constexpr std::string_view kScoreFile = "STAT_SCR.DAT";
inline constexpr std::string_view kSeriesScoreFile = "Series_scr.dat";

inline constexpr std::string_view kResultsCorruptMessage =
    "It appears as if the Internet Single Game Values are incorrect or "
    "corrupted.\rThe Internet Single Game Values "
    "will be deleted and reset to zero.";

// "Stat_prg_" + player + ".dat", the player's digest of the results log.
std::string PlayerDigestFileName(std::string_view player);

// The end of one game, as the end-of-game flow knows it.
struct GameResult {
  int game = -1;       // the current game number
  std::string player;  // the current player; trailing blanks do not count
  bool won = false;
  bool counted = false;  // dealt by the New game command; other games are not recorded
};

enum class RecordOutcome {
  Recorded,
  NotRecorded,  // not a counted game, a custom game, no player, or statistics
                // switched off
  Reset,        // the stored counts were damaged: "Stat_uni.dat" was reset and the
                // player told
  WriteFailed,  // the file could not be written (the player was told); it keeps
                // its old counts
  NoDataFolder,  // no data folder was given: nothing was written
};

// Adds the game to the player's won or lost count in "Stat_uni.dat".
// Custom games (kFirstCustomGame on) are never recorded.
// `statisticsDisabled` is the "Disable_Statistics" setting. Call
// EnsureResultsFiles first.
RecordOutcome RecordResult(Host& host, std::string_view dataFolder, const GameResult& result, bool statisticsDisabled,
                           const RandomDigit& randomDigit = DefaultRandomDigit());

// Creates the results files missing from the data folder with their
// headers, and the current player's digest of the results log. False when
// a file could not be written (the player was told) or without a data folder.
bool EnsureResultsFiles(Host& host, std::string_view dataFolder, std::string_view player);

// Brings a score file of an older version to version "0300" and switches
// the settings' "S" values of "Cards_Animate" and "ConfirmQuit" to "Y".
// For the program's first activation.
void UpgradeScoreFile(Host& host, std::string_view dataFolder, const ProfileFile& settings);

// Moves a player's results to a new name in every results file. `progress`,
// when given, hears the number of lines copied so far every ten lines.
// False when a file could not be rewritten (the player was told) or without
// a data folder.
bool RenamePlayerInResults(Host& host, std::string_view dataFolder, std::string_view oldName, std::string_view newName,
                           const std::function<void(int)>& progress = {});

// Removes a deleted player's results: the player's counts, the player's
// entries of the game statistics and the results log, and the digest. False
// when a file could not be rewritten (the player was told) or without a data
// folder.
bool DeletePlayerResults(Host& host, std::string_view dataFolder, std::string_view player);

}  // namespace orv
