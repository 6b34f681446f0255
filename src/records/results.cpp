/*
 * Keeps the results files of the data folder in step with the players. RecordResult reads and
 * rewrites the two encoded counts in "Stat_uni.dat", EnsureResultsFiles creates missing files and
 * a player's digest of the log, UpgradeScoreFile rewrites an older score file once, and renaming
 * or deleting a player edits each results file in turn. Every function that touches a file returns
 * early without a data folder. Files are read whole into lines, edited in memory and written back
 * through SafeRewrite, which takes a builder of the new text. Functions that touch several files
 * evaluate each write before `&& ok`, so one failure neither stops the remaining files nor is
 * forgotten.
 */
#include "records/results.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "common/text.h"
#include "platform/files.h"
#include "records/section_file.h"
#include "settings/settings.h"

namespace orv {

namespace {

constexpr std::string_view kVersionSection = "Version";
// Compared as text against a file's stored version; four zero-padded digits keep that order
// numeric, e.g. "0200" sorts before "0300".
constexpr std::string_view kCurrentVersion = "0300";
// The game-statistics value a deleted player keeps in each game section.
constexpr std::string_view kGameStatsTemplate = "000000 000000 000000 000000 000000 000000 000000000000 000000000000";
// Milliseconds passed to Host::Delay after the corruption message.
constexpr int kResetPauseMs = 2000;
// The progress callback hears the running line count once every this many lines.
constexpr int kProgressEvery = 10;

// Fixed columns (1-based) of the log and score files.
constexpr int kLogPlayerColumn = 82;
// Score files hold the padded name from this column and the log from kLogPlayerColumn; both span
// kPlayerWidth characters, which is why renames pad both names to that width.
constexpr int kScorePlayerColumn = 39;
constexpr int kPlayerWidth = 30;
// Three characters from this column of a log line read "Won" for a won game.
constexpr int kLogWonColumn = 113;

std::string PathIn(std::string_view folder, std::string_view name) { return ResolvePath(folder, name); }

// An empty folder would put the files in the current folder, wherever the
// process was started: with no data folder nothing is touched.
bool HasDataFolder(std::string_view folder) { return !folder.empty(); }

// An existing file is left untouched and counts as success, so headers are never written over
// data.
bool WriteIfMissing(Host& host, const std::string& path, const std::vector<std::string>& lines) {
  if (FileExists(path)) return true;
  return SafeRewrite(host, path, [&] { return JoinResultLines(lines); });
}

// Trimmed on both sides, so a name matches however it was padded in the log.
std::string LogPlayer(std::string_view line) { return Trim(Mid(line, kLogPlayerColumn, kPlayerWidth)); }

// The four digest bytes of a log line, or nothing for a line whose numbers
// cannot be read.
std::string DigestBytes(std::string_view line) {
  // Each number is two characters at a 1-based column, accepted only from 0 to 99.
  const auto number = [&](int column) { return ParseIntIn(Mid(line, column, 2), 0, 99); };
  const auto game1 = number(26), game2 = number(28), first = number(3), second = number(5);
  if (!game1 || !game2 || !first || !second) return {};
  const bool won = Mid(line, kLogWonColumn, 3) == "Won";
  // Each number becomes one byte offset by 33, e.g. game 12 gives byte 45; the last byte adds 100
  // to the second number for a won game and 50 for a lost one, so 7 gives 107 or 57.
  return {static_cast<char>(*game1 + 33), static_cast<char>(*game2 + 33), static_cast<char>(*first + 33),
          static_cast<char>(*second + (won ? 100 : 50))};
}

// Replaces `oldText` standing at `column` of each line with `newText`.
// With `asKey` the text must be followed by "=", so that renaming "Bob"
// leaves "Bobby" alone. True when some line changed.
bool ReplaceInColumn(std::vector<std::string>& lines, int column, const std::string& oldText,
                     const std::string& newText, bool asKey, const std::function<void(int)>& progress, int& copied) {
  bool changed = false;
  // Columns are 1-based: column 1 is index 0.
  const size_t at = static_cast<size_t>(column - 1);
  for (auto& line : lines) {
    // A line too short to hold the text cannot match; with asKey, "Bob" at the start of "Bobby=3"
    // fails because 'b' follows instead of '='.
    const bool match = line.size() >= at + oldText.size() && line.compare(at, oldText.size(), oldText) == 0 &&
                       (!asKey || (line.size() > at + oldText.size() && line[at + oldText.size()] == '='));
    if (match) {
      line = line.substr(0, at) + newText + line.substr(at + oldText.size());
      changed = true;
    }
    // `copied` is shared across files, so the count runs on over the whole rename rather than
    // restarting per file; after 25 lines the callback has heard 10 and 20.
    if (++copied % kProgressEvery == 0 && progress) progress(copied);
  }
  return changed;
}

// One column-replace pass over a results file; a missing file or one with
// nothing to change is left alone.
bool RenameInFile(Host& host, const std::string& path, int column, const std::string& oldText,
                  const std::string& newText, bool asKey, const std::function<void(int)>& progress, int& copied) {
  // False only when an existing file cannot be read or rewritten, and the player has then been
  // told.
  if (!FileExists(path)) return true;
  auto lines = ReadTextLines(path);
  if (!lines) {
    host.ShowMessage("Cannot open file " + path);
    return false;
  }
  // A file with no matching line is not rewritten at all.
  if (!ReplaceInColumn(*lines, column, oldText, newText, asKey, progress, copied)) return true;
  return SafeRewrite(host, path, [&] { return JoinResultLines(*lines); });
}

// A section header is a line starting with '[' that contains ']'; SectionName takes what lies
// between them, so "[Bob]" gives "Bob".
bool IsSectionLine(std::string_view line) { return line.starts_with('[') && line.find(']') != std::string_view::npos; }
std::string SectionName(std::string_view line) { return std::string(line.substr(1, line.find(']') - 1)); }

}  // namespace

std::string PlayerDigestFileName(std::string_view player) { return "Stat_prg_" + TrimRight(player) + ".dat"; }

RecordOutcome RecordResult(Host& host, std::string_view dataFolder, const GameResult& result, bool statisticsDisabled,
                           const RandomDigit& randomDigit) {
  if (!HasDataFolder(dataFolder)) return RecordOutcome::NoDataFolder;
  const std::string player = TrimRight(result.player);
  // Negative games, games from kFirstCustomGame on, blank players, uncounted deals and disabled
  // statistics all leave the file untouched.
  if (result.game < 0 || result.game >= kFirstCustomGame || player.empty() || !result.counted || statisticsDisabled)
    return RecordOutcome::NotRecorded;
  const std::string path = PathIn(dataFolder, kSingleResultsFile);
  const std::string wonKey = ResultKeyName(ResultKind::Won, result.game);
  const std::string lostKey = ResultKeyName(ResultKind::Lost, result.game);
  // Both keys are looked up in the player's section at once; stored[0] is the won value and
  // stored[1] the lost one, in the order asked.
  const auto stored = FindSectionValues(path, player, {wonKey, lostKey});
  const auto won = DecodeResultValue(ResultKind::Won, result.game, stored[0]);
  const auto lost = DecodeResultValue(ResultKind::Lost, result.game, stored[1]);
  // Either value failing its check discards the whole file, so every player's counts start again
  // from zero; the BusyPointer guard lives until the return, past the pause.
  if (!won || !lost) {
    // A hand-edited count cannot be trusted, nor can the rest of the file.
    BusyPointer busy(host);
    RemoveFile(path);
    host.ShowMessage(kResultsCorruptMessage);
    host.Delay(kResetPauseMs);
    return RecordOutcome::Reset;
  }
  // Exactly one count grows: with 3 won and 1 lost, a win stores 4 and 1, a loss 3 and 2. A
  // missing key decodes as 0, so a first game stores 1 and 0 or 0 and 1.
  const long long newWon = *won + (result.won ? 1 : 0), newLost = *lost + (result.won ? 0 : 1);
  // Both counts in one rewrite: the file never holds one without the other.
  const bool written =
      WriteSectionValues(host, path, player,
                         {{wonKey, EncodeResultValue(ResultKind::Won, result.game, newWon, randomDigit)},
                          {lostKey, EncodeResultValue(ResultKind::Lost, result.game, newLost, randomDigit)}});
  return written ? RecordOutcome::Recorded : RecordOutcome::WriteFailed;
}

bool EnsureResultsFiles(Host& host, std::string_view dataFolder, std::string_view player) {
  if (!HasDataFolder(dataFolder)) return false;
  // The three score-style files share this header; the global statistics file gets its own key
  // under [Version].
  const std::vector<std::string> header = {"[" + std::string(kVersionSection) + "]", "Version=0300"};
  bool ok = true;
  for (std::string_view name : {kGameStatsFile, kScoreFile, kSeriesScoreFile})
    ok = WriteIfMissing(host, PathIn(dataFolder, name), header) && ok;
  ok = WriteIfMissing(host, PathIn(dataFolder, kGlobalStatsFile), {"[Version]", "VOvS=0300"}) && ok;

  const std::string name = TrimRight(player);
  // Without a player only the shared files are ensured; an existing digest is never rebuilt here.
  if (name.empty()) return ok;
  const std::string digest = PathIn(dataFolder, PlayerDigestFileName(name));
  if (FileExists(digest)) return ok;
  BusyPointer busy(host);
  // Built whole and then put in place, so that a digest cut short by a
  // stopped program is never taken for a finished one.
  return SafeRewrite(host, digest,
                     [&] {
                       std::string bytes;
                       // Four bytes per log line of this player, in log order; a missing log or
                       // unreadable lines give a shorter or empty digest, which is still written.
                       if (auto log = ReadTextLines(PathIn(dataFolder, kResultsLogFile)))
                         for (const auto& line : *log)
                           if (LogPlayer(line) == name) bytes += DigestBytes(line);
                       return bytes;
                     }) &&
         ok;
}

void UpgradeScoreFile(Host& host, std::string_view dataFolder, const ProfileFile& settings) {
  if (!HasDataFolder(dataFolder)) return;
  const std::string path = PathIn(dataFolder, kScoreFile);
  if (!FileExists(path)) return;
  // A missing version reads as "0000", so a file without one is upgraded.
  const std::string version = ReadSectionValues(path, kVersionSection, {"Version"}, {"0000"})[0];
  // Any version at or above "0300" is left as it is, which also keeps the upgrade from running
  // twice.
  if (version.compare(kCurrentVersion) >= 0) return;
  const bool upgraded = SafeRewrite(host, path, [&] {
    const auto old = ReadTextLines(path);
    // An unreadable file throws out of the builder instead of returning an empty text.
    if (!old) throw std::runtime_error("unreadable");
    // The old version lines are dropped below and a fresh header put first, so the result holds
    // exactly one.
    std::vector<std::string> lines = {"[Version]", "Version=0300", ""};
    for (const auto& line : *old) {
      if (line.starts_with("[Version]") || line.starts_with("Version=")) continue;
      // Lines starting with '0' are padded to at least 89 characters and get " x" appended: a
      // 60-character line becomes 91 long, a 95-character one 97; other lines are copied as they
      // are.
      lines.push_back(line.starts_with('0') ? PadRight(line, std::max<int>(89, static_cast<int>(line.size()))) + " x"
                                            : line);
    }
    return JoinResultLines(lines);
  });
  // The settings change only after a successful rewrite; the file is then current, so later calls
  // stop at the version check and the settings are not touched again.
  if (!upgraded) return;
  for (std::string_view key : {"Cards_Animate", "ConfirmQuit"})
    if (settings.ReadString("Preference", key, "") == "S") settings.WriteString("Preference", key, "Y");
}

bool RenamePlayerInResults(Host& host, std::string_view dataFolder, std::string_view oldName, std::string_view newName,
                           const std::function<void(int)>& progress) {
  if (!HasDataFolder(dataFolder)) return false;
  // Both names are trimmed on both sides; a blank name or an unchanged one counts as done.
  const std::string from = Trim(oldName), to = Trim(newName);
  if (from.empty() || to.empty() || from == to) return true;
  BusyPointer busy(host);
  int copied = 0;
  // The callback first hears 0, then the running count every ten lines.
  if (progress) progress(0);
  // The game statistics hold the name as a key at column 1, so asKey guards against longer names;
  // the next two files hold it as a section header, bracketed for the same reason.
  bool ok = RenameInFile(host, PathIn(dataFolder, kGameStatsFile), 1, from, to, true, progress, copied);
  for (std::string_view name : {kGlobalStatsFile, kSingleResultsFile})
    ok = RenameInFile(host, PathIn(dataFolder, name), 1, "[" + from + "]", "[" + to + "]", false, progress, copied) &&
         ok;
  // Fixed-width files carry the name padded to kPlayerWidth, so padding both keeps the columns
  // after it in place and a padded "Bob" no longer matches "Bobby".
  const std::string paddedFrom = PadRight(from, kPlayerWidth), paddedTo = PadRight(to, kPlayerWidth);
  ok = RenameInFile(host, PathIn(dataFolder, kResultsLogFile), kLogPlayerColumn, paddedFrom, paddedTo, false, progress,
                    copied) &&
       ok;
  for (std::string_view name : {kScoreFile, kSeriesScoreFile})
    ok = RenameInFile(host, PathIn(dataFolder, name), kScorePlayerColumn, paddedFrom, paddedTo, false, progress,
                      copied) &&
         ok;
  // The digest is found whatever the case of its name on disk and moved to the new name, replacing
  // a digest already there.
  if (auto digest = FindFileNoCase(dataFolder, PlayerDigestFileName(from)); digest && FileExists(*digest)) {
    const std::string target = WithTrailingSlash(dataFolder) + PlayerDigestFileName(to);
    if (!RenameReplacing(*digest, target)) {
      host.ShowMessage("Error in renaming the file: " + *digest + "\r" + "to:" + " " + target);
      ok = false;
    }
  }
  return ok;
}

bool DeletePlayerResults(Host& host, std::string_view dataFolder, std::string_view player) {
  if (!HasDataFolder(dataFolder)) return false;
  const std::string name = TrimRight(player);
  // A blank name deletes nothing and reports success.
  if (name.empty()) return true;
  BusyPointer busy(host);
  bool ok = true;
  // Each edit works on the lines of one file and returns whether to rewrite it; a missing file is
  // skipped, an unreadable one clears ok after the player is told.
  const auto rewrite = [&](std::string_view fileName, const std::function<bool(std::vector<std::string>&)>& edit) {
    const std::string path = PathIn(dataFolder, fileName);
    if (!FileExists(path)) return;
    auto lines = ReadTextLines(path);
    if (!lines) {
      host.ShowMessage("Cannot open file " + path);
      ok = false;
      return;
    }
    if (edit(*lines)) ok = SafeRewrite(host, path, [&] { return JoinResultLines(*lines); }) && ok;
  };
  // The game statistics keep the player's key, zeroed, in every game.
  rewrite(kGameStatsFile, [&](std::vector<std::string>& lines) {
    // Every section but the version one gets the player's key set to the zero template; the edit
    // always reports a change, so the file is always rewritten.
    for (size_t i = 0; i < lines.size(); ++i)
      if (IsSectionLine(lines[i]) && ToLowerAscii(SectionName(lines[i])) != "version")
        SetValuesInSection(lines, i, {{name, std::string(kGameStatsTemplate)}});
    return true;
  });
  // The counts of every game go, not only of the games the game statistics
  // list: a new player of the same name starts from nothing.
  rewrite(kSingleResultsFile, [&](std::vector<std::string>& lines) {
    const std::string header = "[" + name + "]";
    bool changed = false;
    for (size_t i = 0; i < lines.size();) {
      // The header includes the ']', so "[Bobby]" is kept when deleting "Bob".
      if (!lines[i].starts_with(header)) {
        ++i;
        continue;
      }
      // A section runs up to the next line starting with '['; i is not advanced after the erase,
      // so a repeated section of the player is removed too.
      size_t end = i + 1;
      while (end < lines.size() && !lines[end].starts_with('[')) ++end;
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.begin() + static_cast<std::ptrdiff_t>(end));
      changed = true;
    }
    return changed;
  });
  rewrite(kResultsLogFile, [&](std::vector<std::string>& lines) {
    const auto before = lines.size();
    // Log lines go by the trimmed player column, the same test the digest was built with.
    std::erase_if(lines, [&](const std::string& line) { return LogPlayer(line) == name; });
    return lines.size() != before;
  });
  // The digest summarises log lines that are gone now.
  if (auto digest = FindFileNoCase(dataFolder, PlayerDigestFileName(name)); digest && FileExists(*digest))
    RemoveFile(*digest);
  // Whether the digest was removed does not change the result; only the rewrites do.
  return ok;
}

}  // namespace orv
