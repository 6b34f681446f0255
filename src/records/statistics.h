// A player's games played, won and lost, read from "Stat_uni.dat" for the
// statistics table; nothing is written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct GameTally {
  int game = 0;
  long long won = 0;
  long long lost = 0;
  long long played() const { return won + lost; }
  bool operator==(const GameTally&) const = default;
};

// Percent of the played games won; 0 when none was played.
double WinPercentage(long long won, long long played);

struct PlayerStatistics {
  std::vector<GameTally> games;  // by game number, only games played
  GameTally totals;              // game -1
  bool damaged = false;
  std::string problem;  // what is damaged, for the player
};

// The player's counts in "Stat_uni.dat" of the data folder; a missing file
// or section is a player who has played nothing. A damaged value marks the
// whole reading damaged, as the next result for that game would reset the
// file.
PlayerStatistics ReadPlayerStatistics(std::string_view dataFolder, std::string_view player);

}  // namespace orv
