#include "play/command_line.h"

#include "cards/deal_number.h"
#include "games/catalogue.h"
#include "play/engine.h"

namespace orv {

namespace {

constexpr std::string_view kUsage =
    "Usage: orvane [--game NUMBER] [--deal DEALNUMBER] [--data-folder DIR]\n"
    "\n"
    "  --game NUMBER        Start with game NUMBER of the catalogue. Only this\n"
    "                       run: the game remembered for the next start stays.\n"
    "  --deal DEALNUMBER    Deal the cards of this deal number (1 to 13 digits),\n"
    "                       so that a deal a friend names can be played again.\n"
    "  --data-folder DIR    Keep the player's settings and results in DIR\n"
    "                       (created when missing) instead of the usual folder.\n"
    "  --help               Show this text.\n"
    "  --version            Show the program's version.\n"
    "\n"
    "Exit status 2: a command line the program cannot follow (an unknown\n"
    "option or game, a malformed deal number, a folder it cannot write).\n";

// "--game 18" or "--game=18": the option's name, and its value when given.
struct Option {
  std::string name;
  std::optional<std::string> value;
};

Option ReadOption(const std::vector<std::string>& args, size_t& i) {
  const std::string& arg = args[i];
  const size_t equals = arg.find('=');
  if (equals != std::string::npos) return {arg.substr(0, equals), arg.substr(equals + 1)};
  // What follows is the value unless it is the next option.
  if (i + 1 < args.size() && !args[i + 1].starts_with("--")) return {arg, args[++i]};
  return {arg, std::nullopt};
}

// Stores one option's value; the error line otherwise.
std::string TakeValue(CommandLine& o, const Option& option) {
  const std::string& name = option.name;
  const bool known = name == "--game" || name == "--deal" || name == "--data-folder";
  if (!known) return "unknown option '" + name + "' (see --help)";
  const bool given = name == "--game" ? o.game.has_value() : name == "--deal" ? o.deal.has_value()
                                                                                 : o.dataFolder.has_value();
  if (given) return name + " is given twice";
  const std::string value = option.value.value_or("");

  if (name == "--game") {
    o.game = ParseGameNumber(value);
    if (!o.game) return "--game expects a game number from 0 to 999, not '" + value + "'";
  } else if (name == "--deal") {
    if (!IsDealNumber(value)) return "--deal expects a deal number of 1 to 13 digits, not '" + value + "'";
    o.deal = value;
  } else {
    if (value.empty()) return "--data-folder expects a folder";
    o.dataFolder = value;
  }
  return {};
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  CommandLine& o = parsed.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      o.action = CommandLine::Action::Help;
      return parsed;
    }
    if (arg == "--version") {
      o.action = CommandLine::Action::Version;
      return parsed;
    }
    if (!arg.starts_with("-")) {
      parsed.error = "unexpected argument '" + arg + "' (see --help)";
      return parsed;
    }
    parsed.error = TakeValue(o, ReadOption(args, i));
    if (!parsed.error.empty()) return parsed;
  }
  return parsed;
}

std::string_view CommandLineUsage() { return kUsage; }

std::string VersionText() { return std::string(kProgramName) + " " + std::string(kProgramVersion); }

std::string ApplyCommandLine(Engine& engine, const CommandLine& options) {
  if (options.game) {
    const int game = *options.game;
    if (engine.catalogue.FindGameColumn(game) < 0)
      return "game " + std::to_string(game) + " is not in the catalogue " + engine.catalogue.DefinitionsPath();
    // A damaged column has been reported by the host already.
    if (!engine.SetCurrentGame(game))
      return "game " + std::to_string(game) + " cannot be loaded from " + engine.catalogue.DefinitionsPath();
  }
  if (options.deal) {
    if (engine.CurrentGame() < 0) return "--deal needs a game, and none is current: name one with --game";
    engine.session.Put(sr::DealNumber, *options.deal);
  }
  return {};
}

}  // namespace orv
