// The program's command line: the game and deal to start with, and where
// the player's files live. Everything is checked before a window opens, so
// a mistyped option ends the program with one line and exit status 2.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/program.h"

namespace orv {

class Engine;

// The exit status of a command line the program cannot follow.
inline constexpr int kCommandLineErrorStatus = 2;

struct CommandLine {
  enum class Action { Play, Help, Version };
  Action action = Action::Play;
  std::optional<int> game;                // --game; the catalogue is asked later
  std::optional<std::string> deal;        // --deal, 1 to 13 digits
  std::optional<std::string> dataFolder;  // --data-folder, as typed
};

// The options, or what is wrong with them in one line.
struct ParsedCommandLine {
  CommandLine options;
  std::string error;  // empty when the options hold
};

// The arguments after the program's name. Options take their value as the
// next argument or after "=". The first error, --help or --version ends the
// reading. Needs no files and no catalogue.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// What --help prints.
std::string_view CommandLineUsage();
// What --version prints: "Orvane 2003 1.6".
std::string VersionText();

// Puts the game and deal asked for into a started engine: the game becomes
// the current one for this run (the settings file keeps the remembered
// one), the deal number goes into the session record. Empty when done, or
// the one line saying why not: a game the catalogue lacks, or a deal with
// no game to deal.
std::string ApplyCommandLine(Engine& engine, const CommandLine& options);

}  // namespace orv
