/*
 * Gathers one player's won and lost counts per game from the single results file. The player's
 * section is scanned for "GW-nnnn" and "GL-nnnn" keys, each value decoded by DecodeResultValue. A
 * value that fails to decode stops the reading at once and marks it damaged; otherwise games with
 * any play are listed in game order and summed into the totals.
 */
#include "records/statistics.h"

#include <map>
#include <optional>

#include "common/text.h"
#include "platform/files.h"
#include "records/result_values.h"
#include "records/results.h"

namespace orv {

double WinPercentage(long long won, long long played) {
  return played > 0 ? 100.0 * static_cast<double>(won) / static_cast<double>(played) : 0.0;
}

PlayerStatistics ReadPlayerStatistics(std::string_view dataFolder, std::string_view player) {
  PlayerStatistics out;
  // -1 marks the totals row as no game.
  out.totals.game = -1;
  const std::string path = ResolvePath(dataFolder, kSingleResultsFile);
  // A missing file is a player who has played nothing, not damage.
  if (!FileExists(path)) return out;
  const auto lines = ReadTextLines(path);
  if (!lines) {
    out.damaged = true;
    out.problem = "cannot be read";
    return out;
  }
  const std::string header = "[" + TrimRight(player) + "]";
  size_t i = 0;
  while (i < lines->size() && !(*lines)[i].starts_with(header)) ++i;

  std::map<int, GameTally> games;
  // As a result is recorded: the first line of a key counts.
  std::map<std::string, bool> seen;
  // A section not found leaves i at the end, so the loop does not run and the result is empty.
  for (++i; i < lines->size() && !(*lines)[i].starts_with('['); ++i) {
    const std::string& line = (*lines)[i];
    const size_t eq = line.find('=');
    // "GW-" and four digits make seven characters, so in "GW-0012=..." the "=" must be at 7 and
    // the number is "0012".
    if (eq != 7 || !(line.starts_with("GW-") || line.starts_with("GL-"))) continue;
    const std::string number = line.substr(3, 4);
    if (number.find_first_not_of("0123456789") != std::string::npos) continue;
    // Custom game numbers, from kFirstCustomGame up, are skipped.
    const auto game = ParseIntIn(number, 0, kFirstCustomGame - 1);
    if (!game) continue;
    const std::string key = line.substr(0, eq);
    if (seen[key]) continue;
    seen[key] = true;
    const ResultKind kind = line[1] == 'W' ? ResultKind::Won : ResultKind::Lost;
    const auto count = DecodeResultValue(kind, *game, line.substr(eq + 1));
    if (!count) {
      out.damaged = true;
      out.problem = "the value of " + key + " has been changed or damaged";
      // Counts gathered so far are dropped, since games are listed only after the loop.
      return out;
    }
    GameTally& t = games[*game];
    t.game = *game;
    (kind == ResultKind::Won ? t.won : t.lost) = *count;
  }
  // The map keeps games in rising number order; a game whose counts are both 0 is left out.
  for (const auto& [game, t] : games) {
    if (t.played() == 0) continue;
    out.games.push_back(t);
    out.totals.won += t.won;
    out.totals.lost += t.lost;
  }
  return out;
}

}  // namespace orv
