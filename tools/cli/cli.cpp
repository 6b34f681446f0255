/*
 * Runs the command-line tool: Run takes the first word as the command and hands the full argument
 * list to the deal, play, soak, stats or render command. Deal, play and soak each check their
 * arguments, make a ScratchFolder that lasts only as long as the command, build an Engine over the
 * program folder and that scratch folder, and load or open the game. Deal then prints the deck and
 * piles, play answers standard-input lines through PlaySession, and soak plays seeded random deals
 * and counts failures. Every command returns the exit status 0, 1 or 2 described in the usage
 * text, and argument errors are reported on err before any engine is built.
 */
#include "cli.h"

#include <cstdlib>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string_view>

#include "cards/deal_number.h"
#include "deal/deal.h"
#include "cli_host.h"
#include "common/text.h"
#include "games/catalogue.h"
#include "play/engine.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "records/results.h"
#include "records/score.h"
#include "records/statistics.h"
#include "settings/settings.h"
#include "records/win.h"
#include "render.h"
#include "rules/autoplay.h"
#include "rules/history.h"
#include "soak.h"
#include "table_play.h"

namespace orv::cli {

namespace {

// A data folder of the tool's own, removed when the command ends: a game
// the tool plays to a win records its result there, never beside the
// player's files or in the folder the tool was started from.
class ScratchFolder {
 public:
  // On any failure (no temporary directory known, or mkdtemp refusing), path_ stays empty, so
  // valid() is false and the destructor removes nothing.
  ScratchFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "orvane-cli-XXXXXX").string();
    // mkdtemp replaces the trailing six X characters of the string in place and creates the
    // folder, so after success pattern holds the real folder name.
    if (!ec && mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor. Everything
  // the engine wrote into the folder is deleted with it.
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // Copying is deleted so that exactly one object owns the folder; a copy would remove it when the
  // first of the two is destroyed.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool valid() const { return !path_.empty(); }
  // The path comes back with a trailing slash, as WithTrailingSlash gives it. It means nothing
  // unless valid() is true.
  std::string path() const { return WithTrailingSlash(path_); }

 private:
  std::string path_;
};

// Whether a command that deals and plays has its scratch folder; a message
// says so when none could be made.
bool HasScratch(const ScratchFolder& scratch, CliHost& host) {
  // The error is shown here so that callers only need to return status 2.
  if (!scratch.valid()) host.ShowError("cannot make a temporary data folder");
  return scratch.valid();
}

// The ranges and defaults given here (deal digits, soak defaults, render sizes and scale) are the
// ones the parsers below enforce, so the text and the parsing must change together.
constexpr const char* kUsage =
    "Usage: orvane-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "Commands:\n"
    "  deal GAME DEAL   Deal game number GAME of the catalogue (GAMES.DAT beside\n"
    "                   the program) with the deal number DEAL (1 to 13 digits)\n"
    "                   and print the deck order and every pile in play.\n"
    "  play GAME DEAL   Deal as 'deal' does, then read commands from standard\n"
    "                   input, one per line, and answer each:\n"
    "                     show              the piles, as 'deal' prints them\n"
    "                     legal             every action that would act, one a\n"
    "                                       line, as the commands take them: a\n"
    "                                       move as 'CARD TARGET' (or 'CARD\n"
    "                                       TARGET PLACE'), then the clicks as\n"
    "                                       'click PILE CARD' (' right' for the\n"
    "                                       right button), then 'stock'\n"
    "                     move CARD TARGET [PLACE]\n"
    "                                       lift CARD (3-digit code) with the\n"
    "                                       cards above it, drop it on TARGET\n"
    "                                       (in the gap games into the gap at\n"
    "                                       PLACE of row TARGET, from 1):\n"
    "                                       'ok' or 'refused'\n"
    "                     stock             click the stock, as the pointer\n"
    "                                       does: 'ok' or 'nothing'\n"
    "                     click PILE CARD [right]\n"
    "                                       press on CARD (3-digit code, 000\n"
    "                                       for the pile itself) of PILE\n"
    "                                       ('Fila03', 'Mazzo', ...) with the\n"
    "                                       left (or right) button and let go,\n"
    "                                       as the pointer does: the games\n"
    "                                       played by clicking choose, pair,\n"
    "                                       turn and move cards so; 'ok' when\n"
    "                                       the table or the selection changed,\n"
    "                                       otherwise 'nothing'\n"
    "                     undo, redo        'ok' or 'nothing'\n"
    "                     autoplay on|off   switch autoplay (off at the start):\n"
    "                                       'on' or 'off'; switched on, it plays\n"
    "                                       at once\n"
    "                     status            'score N won yes|no moves N deals N'\n"
    "                                       (moves: the moves made; deals: the\n"
    "                                       deal counter)\n"
    "                   After a move or a stock click that changed the table,\n"
    "                   the game fills its gaps and, with autoplay on, plays\n"
    "                   cards to the foundations; when that moves cards, a line\n"
    "                   'automatic: N' follows (N the cards moved).\n"
    "                   Every message the game shows is a line 'message: TEXT'.\n"
    "                   Blank lines and lines starting with '#' are skipped.\n"
    "  soak [--deals N] [--moves M] [--seed S] [GAME...]\n"
    "                   Play N random deals (default 200) of each GAME (default:\n"
    "                   the whole catalogue) with up to M random actions each\n"
    "                   (default 300), checking after every action that no card\n"
    "                   is lost or doubled and that undo and redo are exact.\n"
    "                   Prints one line per game; a failure prints the game, the\n"
    "                   deal and the play commands that reproduce it.\n"
    "  render GAME DEAL [--size WxH] [--screen WxH] [--window-height H]\n"
    "                   [--card-size L|M|B|S|X] [--scale N] [--moves LIST]\n"
    "                   [--places FILE] [--out FILE]\n"
    "                   Deal as 'deal' does and draw the table as the window\n"
    "                   would on a table of WxH pixels (default 1280x800; from\n"
    "                   640x480 to 3840x2160), with a new player's settings, and\n"
    "                   write it as a PNG picture to FILE (default GAME-DEAL.png\n"
    "                   in the current folder).\n"
    "                   --screen is the screen the window is on, which picks the\n"
    "                   card size (default: the table's size); --window-height\n"
    "                   the window's outer height (default: the table's).\n"
    "                   --card-size draws at that card size, even where the\n"
    "                   window would choose a smaller one; --scale N (1 to 4)\n"
    "                   draws N device pixels per pixel, as on a high-density\n"
    "                   screen. --moves plays a comma-separated LIST after the\n"
    "                   deal: CARD:TARGET (a move as 'play' makes it),\n"
    "                   CARD:TARGET:PLACE (into a gap), click:PILE:CARD[:right],\n"
    "                   stock, undo. --places writes to FILE one line per pile,\n"
    "                   'pile NAME CARD LEFT TOP RIGHT BOTTOM' with its top card\n"
    "                   (000 when empty) and that card's box on the table, then\n"
    "                   one line per legal action: 'move CARD FROM TARGET LEFT\n"
    "                   TOP RIGHT BOTTOM' with the lifted card's box (a gap drop\n"
    "                   adds PLACE before it and the place's box after it),\n"
    "                   'click PILE CARD [right] LEFT TOP RIGHT BOTTOM' with the\n"
    "                   box to press, and 'stock LEFT TOP RIGHT BOTTOM' (bounds\n"
    "                   inclusive). Needs a build with the program's pictures.\n"
    "  stats [--data-folder DIR] [--player NAME]\n"
    "                   Print the player's games played, won and lost, one game\n"
    "                   a line and then the totals, tab-separated under a\n"
    "                   header line. The data folder defaults to the program's,\n"
    "                   the player to the current player of its settings.\n"
    "  --help           Show this text.\n"
    "\n"
    "Output of deal: first 'deck: ' and the deck order as 3-digit card codes\n"
    "(before anything is dealt), then one line per pile, from the stock to the\n"
    "reserves: the pile name, a colon, and each card from the bottom as its\n"
    "3-digit code followed by its face flag (1 up, 0 down).\n"
    "Exit status: 0 success, 1 a soak failure or a damaged results file, 2 a bad\n"
    "command line, game or deal number, data folder, or a picture that could not\n"
    "be written.\n";

// The length limits are inclusive, and only the ASCII characters 0 to 9 count. With 3 and 3, "007"
// passes, but "7" and "07a" fail. An empty string can pass only when minSize is 0.
bool IsDigits(std::string_view s, size_t minSize, size_t maxSize) {
  if (s.size() < minSize || s.size() > maxSize) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// A game number and a deal number as typed; false after one line led by `who`.
bool ReadGameAndDeal(const std::string& who, const std::string& gameText, const std::string& dealText, int& game,
                     std::ostream& err) {
  // game is written only after both numbers are accepted, so on failure the caller's value is left
  // unchanged.
  const auto number = ParseGameNumber(gameText);
  if (!number) {
    err << who << "'" << gameText << "' is not a game number (0 to 999)\n";
    return false;
  }
  if (!IsDealNumber(dealText)) {
    err << who << "'" << dealText << "' is not a deal number (1 to 13 digits)\n";
    return false;
  }
  game = *number;
  return true;
}

// GAME and DEAL of the deal and play commands; false after a message.
bool GameAndDeal(const std::vector<std::string>& args, int& game, std::ostream& err) {
  // args[0] is the command word itself; Run never calls a command with an empty list.
  const std::string who = "orvane-cli " + args[0] + ": ";
  // Three words means the command plus GAME and DEAL. Missing or extra words are refused together
  // with the usage text.
  if (args.size() != 3) {
    err << who << "expects GAME and DEAL\n" << kUsage;
    return false;
  }
  return ReadGameAndDeal(who, args[1], args[2], game, err);
}

// The deck order is computed and printed before DealCurrentGame, so it shows the cards as they
// stand before anything is dealt. Both steps come after args[2] is stored as the session's deal
// number.
int DealCommand(const std::vector<std::string>& args, const std::string& programFolder, std::ostream& out,
                std::ostream& err) {
  int game = 0;
  if (!GameAndDeal(args, game, err)) return 2;
  CliHost host(err, "orvane-cli deal: ");
  const ScratchFolder scratch;
  if (!HasScratch(scratch, host)) return 2;
  Engine e(host, Folders{programFolder, scratch.path()});
  // Status 2 when the game cannot be loaded.
  if (!LoadGame(e, game)) return 2;
  e.session.Put(sr::DealNumber, args[2]);

  DeckOrder deck;
  GameNumberCardsArray(e.game, e.events, deck);
  out << "deck:";
  for (int card : deck) out << ' ' << CardCode(card);
  out << '\n';

  DealCurrentGame(e);
  PrintPiles(e, out);
  return 0;
}

// Splitting with the stream operator drops leading, trailing and repeated blanks, so "  move 012
// Fila03 " gives three words and a blank line gives none.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream s(line);
  for (std::string w; s >> w;) words.push_back(w);
  return words;
}

// Holds references to the engine, host and output for one play run, and counts accepted moves
// across lines; all three must outlive the session.
class PlaySession {
 public:
  PlaySession(Engine& e, CliHost& host, std::ostream& out) : e_(e), host_(host), out_(out) {}

  // w must not be empty; PlayLines never passes an empty list. move, click and autoplay are
  // dispatched first because they take arguments; every other command must stand alone.
  void Answer(const std::vector<std::string>& w) {
    const std::string& command = w[0];
    if (command == "move") return Move(w);
    if (command == "click") return ClickCard(w);
    if (command == "autoplay") return Autoplay(w);
    if (w.size() != 1) {
      out_ << "error: " << command << " takes no arguments\n";
      return;
    }
    if (command == "show") PrintPiles(e_, out_);
    else if (command == "legal") Legal();
    else if (command == "stock") Act(Intent::Stock(), "nothing");
    else if (command == "undo") Reply(Undo(e_.game, e_.events), "ok", "nothing");
    else if (command == "redo") Reply(Redo(e_.game, e_.events), "ok", "nothing");
    else if (command == "status") Status();
    else out_ << "error: unknown command '" << command << "' (show, legal, move, click, stock, undo, redo, status, autoplay)\n";
  }

 private:
  void Reply(bool yes, const char* ok, const char* no) { out_ << (yes ? ok : no) << '\n'; }

  // Checks come in order: word count, card code, then place. For "move 012 Fila03 2", the card is
  // 12 and the place is 1 (zero-based); without a fourth word the place is -1.
  void Move(const std::vector<std::string>& w) {
    if (w.size() != 3 && w.size() != 4) {
      out_ << "error: move expects CARD and TARGET (and PLACE in the gap games)\n";
      return;
    }
    if (!IsDigits(w[1], 3, 3)) {
      out_ << "error: '" << w[1] << "' is not a 3-digit card code\n";
      return;
    }
    // A place must be 1 to 3 digits and at least 1, so "0" and "000" are refused.
    if (w.size() == 4 && (!IsDigits(w[3], 1, 3) || ParseIntOr(w[3], 0) < 1)) {
      out_ << "error: '" << w[3] << "' is not a place (1, 2, ...)\n";
      return;
    }
    const int place = w.size() == 4 ? static_cast<int>(ParseIntOr(w[3], 0)) - 1 : -1;
    // moves_ grows only when the drop actually acted. A refused move still prints its reply but
    // does not count.
    if (Act(Intent::Drop(static_cast<int>(ParseIntOr(w[1], 0)), ParsePileName(w[2]), place), "refused")) ++moves_;
  }

  void ClickCard(const std::vector<std::string>& w) {
    // "left" is accepted as a fourth word as well and acts exactly like leaving it out.
    if (w.size() < 3 || w.size() > 4 || (w.size() == 4 && w[3] != "right" && w[3] != "left")) {
      out_ << "error: click expects PILE, CARD and optionally right\n";
      return;
    }
    if (!ParsePileName(w[1]).valid()) {
      out_ << "error: '" << w[1] << "' is not a pile\n";
      return;
    }
    if (!IsDigits(w[2], 3, 3)) {
      out_ << "error: '" << w[2] << "' is not a 3-digit card code\n";
      return;
    }
    // Only the exact word "right" selects the right button.
    const PointerButton button = w.size() == 4 && w[3] == "right" ? PointerButton::Right : PointerButton::Left;
    // Only a card that lies there is pressed.
    if (const std::optional<Intent> click = ClickOn(e_, w[1], static_cast<int>(ParseIntOr(w[2], 0)), button))
      Act(*click, "nothing");
    else
      out_ << "nothing\n";
  }

  // The answer to an action: a refusal's notice, then "ok" or `no`, then
  // what the game did on its own after it.
  bool Act(const Intent& intent, const char* no) {
    // ApplyIntent does the action and any follow-up play. Its result carries whether it acted, a
    // possible refusal notice and the count of cards moved automatically.
    const IntentResult r = ApplyIntent(e_, intent);
    // The notice goes through the game's message channel, which in play is redirected to a
    // 'message:' line on out, so it appears before the ok or refusal word.
    if (!r.acted && !r.verdict.notice.empty()) e_.events.Message(r.verdict.notice);
    Reply(r.acted, "ok", no);
    // Printed after the reply, so a script reads 'automatic: N' as belonging to the action just
    // answered.
    ReportAutomatic(r.automatic);
    return r.acted;
  }

  // Nothing is printed for zero, so the line appears only when cards actually moved.
  void ReportAutomatic(int moved) {
    if (moved > 0) out_ << "automatic: " << moved << '\n';
  }

  // Switched on during a game, autoplay plays at once, as the window's
  // switch does.
  void Autoplay(const std::vector<std::string>& w) {
    if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) {
      out_ << "error: autoplay expects on or off\n";
      return;
    }
    // Turning autoplay off only clears the flag. Turning it on also runs autoplay immediately, and
    // any cards it moves are reported after the echoed "on".
    e_.game.autoplay = w[1] == "on";
    out_ << w[1] << '\n';
    if (e_.game.autoplay) ReportAutomatic(RunAutoplay(e_.game, e_.events));
  }

  void Legal() {
    // Each action is printed in the same text form the move, click and stock commands read back.
    for (const Intent& action : LegalActions(e_)) out_ << ActionText(action) << '\n';
  }

  void Status() {
    // The move count covers only accepted move commands, not stock presses, clicks, undo or redo;
    // the deal count comes from the game state's counter.
    out_ << "score " << StoredScore(e_.game) << " won " << (IsWon(e_.game) ? "yes" : "no") << " moves " << moves_ << " deals "
         << e_.game.state.dealCounter << '\n';
  }

  Engine& e_;
  CliHost& host_;
  std::ostream& out_;
  // Never decreases, even when a move is undone.
  int moves_ = 0;
};

// Opens the game at the given deal, then answers lines until the input ends. The status is 0 even
// if some lines were refused, because those are answered with 'error:' or refusal words on out.
int PlayCommand(const std::vector<std::string>& args, const std::string& programFolder, std::istream& in,
                std::ostream& out, std::ostream& err) {
  int game = 0;
  if (!GameAndDeal(args, game, err)) return 2;
  CliHost host(err, "orvane-cli play: ");
  const ScratchFolder scratch;
  if (!HasScratch(scratch, host)) return 2;
  Engine e(host, Folders{programFolder, scratch.path()});
  if (!OpenGame(e, game, args[2])) return 2;
  // Off until asked for, so that a script plays the same whatever the
  // program's own setting.
  e.game.autoplay = false;
  // Redirected only after OpenGame, so a failure to open is still reported on err with this
  // command's prefix; from here on, game messages go into the answer stream.
  host.Redirect(out, "message: ");
  PlayLines(e, host, in, out);
  return 0;
}

// The defaults match the usage text. An empty games list later means the whole catalogue.
struct SoakOptions {
  int deals = 200;
  int moves = 300;
  std::uint32_t seed = 1;
  std::vector<int> games;
};

// False after a message on `err`.
bool ParseSoakOptions(const std::vector<std::string>& args, SoakOptions& o, std::ostream& err) {
  // Each option takes the next word as its value, and i skips past it. For "--deals 50 3", deals
  // becomes 50 and game 3 is added.
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--deals" || a == "--moves" || a == "--seed") {
      // Seeds go up to the largest 32-bit value, so the cast to uint32_t below never truncates;
      // deals and moves are capped at a million, so the cast to int fits.
      const long long max = a == "--seed" ? 0xFFFFFFFFLL : 1'000'000LL;
      // A missing or unreadable value becomes -1 and is refused by the check below.
      const long long value = i + 1 < args.size() ? ParseIntOr(args[i + 1], -1) : -1;
      if (value < 0 || value > max) {
        err << "orvane-cli soak: " << a << " expects a number from 0 to " << max << '\n';
        return false;
      }
      if (a == "--deals") o.deals = static_cast<int>(value);
      else if (a == "--moves") o.moves = static_cast<int>(value);
      else o.seed = static_cast<std::uint32_t>(value);
      ++i;
    } else if (const auto game = ParseGameNumber(a)) {
      o.games.push_back(*game);
    } else {
      err << "orvane-cli soak: '" << a << "' is neither an option nor a game number\n" << kUsage;
      return false;
    }
  }
  return true;
}

// Each played action is printed indented. Words drops the leading blanks, so these lines can be
// fed to play exactly as printed.
void PrintFailure(std::ostream& out, int game, const std::string& deal, const SoakDealResult& r) {
  out << "FAILED game " << game << " deal " << deal << " after " << r.actions << " actions: " << r.failure << '\n'
      << "to reproduce: orvane-cli play " << game << ' ' << deal << " with these lines on standard input:\n";
  for (const auto& action : r.played) out << "  " << action << '\n';
}

// Every requested game is checked against the catalogue before any play, so a bad number ends with
// status 2 before any result line is printed.
int SoakCommand(const std::vector<std::string>& args, const std::string& programFolder, std::ostream& out,
                std::ostream& err) {
  SoakOptions o;
  if (!ParseSoakOptions(args, o, err)) return 2;
  CliHost host(err, "orvane-cli soak: ");
  const ScratchFolder scratch;
  if (!HasScratch(scratch, host)) return 2;
  Engine e(host, Folders{programFolder, scratch.path()});
  if (!e.catalogue.Load(host)) return 2;
  // An empty list means every game of the catalogue.
  if (o.games.empty()) o.games = e.catalogue.GameNumbers();
  for (int game : o.games)
    if (e.catalogue.FindGameColumn(game) < 0) {
      host.ShowError("game " + std::to_string(game) + " is not in the catalogue " + e.catalogue.DefinitionsPath());
      return 2;
    }

  int failures = 0;
  for (int game : o.games) {
    // Loading speaks up when it fails; the random play stays quiet.
    host.SetQuiet(false);
    // A load failure ends the whole run with status 2, even after earlier games have already
    // printed their lines.
    if (!LoadGame(e, game)) return 2;
    host.SetQuiet(true);
    // Deal numbers depend only on the seed and the game, and each deal's play depends only on the
    // seed, the game and the deal's index d. A failing deal therefore repeats with the same seed,
    // however much play came before it.
    std::seed_seq dealSeed{o.seed, static_cast<std::uint32_t>(game)};
    std::mt19937_64 dealNumbers(dealSeed);
    long long actions = 0;
    int wins = 0, failed = 0;
    for (int d = 0; d < o.deals; ++d) {
      const std::string deal = SoakDealNumber(dealNumbers);
      e.session.Put(sr::DealNumber, deal);
      DealCurrentGame(e);
      std::seed_seq playSeed{o.seed, static_cast<std::uint32_t>(game), static_cast<std::uint32_t>(d)};
      std::mt19937 rng(playSeed);
      const SoakDealResult r = SoakDeal(e, o.moves, rng);
      actions += r.actions;
      wins += r.won ? 1 : 0;
      // A failed deal is printed at once but does not stop the run; the count of failed deals goes
      // into the game's summary line.
      if (!r.failure.empty()) {
        ++failed;
        PrintFailure(out, game, deal, r);
      }
    }
    out << "game " << game << ' ' << e.catalogue.GameName(game) << ": deals " << o.deals << ", actions " << actions
        << ", wins " << wins << ", failures " << failed << '\n';
    // Flushing after each game lets a long soak show progress game by game.
    out.flush();
    failures += failed;
  }
  // Status 1 if any deal of any game failed.
  return failures == 0 ? 0 : 1;
}

#ifdef ORVANE_CLI_RENDER
// "WxH" within the sizes render accepts.
bool ReadScreenSize(const std::string& text, int& width, int& height) {
  // The text is split at the first 'x', so "1280x800" gives 1280 and 800, while "1280X800" and
  // "1280x" are refused. At most five digits per side keeps the parsed values within int before
  // the range check.
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const std::string w = text.substr(0, x), h = text.substr(x + 1);
  if (!IsDigits(w, 1, 5) || !IsDigits(h, 1, 5)) return false;
  width = static_cast<int>(ParseIntOr(w, 0));
  height = static_cast<int>(ParseIntOr(h, 0));
  return width >= kRenderMinWidth && width <= kRenderMaxWidth && height >= kRenderMinHeight &&
         height <= kRenderMaxHeight;
}

// Adjacent separators give empty parts ("a,,b" gives a, empty, b), but a trailing separator adds
// none ("a," gives only a), and an empty text gives no parts at all.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream s(text);
  for (std::string part; std::getline(s, part, separator);) parts.push_back(part);
  return parts;
}

// One line on `err` and nullopt when the command line is wrong.
std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args, std::ostream& err) {
  // Words not starting with "--" are positional and may appear before, between or after the
  // options. A repeated option keeps its last value.
  const std::string who = "orvane-cli render: ";
  RenderOptions o;
  std::vector<std::string> positional;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (!a.starts_with("--")) {
      positional.push_back(a);
      continue;
    }
    // The word after an option is always taken as its value, even if it starts with "--"; an
    // option at the end of the line gets an empty value and fails its own check.
    const std::string value = i + 1 < args.size() ? args[++i] : "";
    if (a == "--size" || a == "--screen") {
      const bool screen = a == "--screen";
      if (!ReadScreenSize(value, screen ? o.screenWidth : o.width, screen ? o.screenHeight : o.height)) {
        err << who << a << " expects WxH from " << kRenderMinWidth << 'x' << kRenderMinHeight << " to "
            << kRenderMaxWidth << 'x' << kRenderMaxHeight << ", not '" << value << "'\n";
        return std::nullopt;
      }
    } else if (a == "--window-height") {
      // A value that is not 1 to 5 digits becomes 0, which is below the minimum and so is refused
      // with the original text quoted.
      o.windowHeight = IsDigits(value, 1, 5) ? static_cast<int>(ParseIntOr(value, 0)) : 0;
      if (o.windowHeight < kRenderMinHeight || o.windowHeight > kRenderMaxHeight) {
        err << who << "--window-height expects a height from " << kRenderMinHeight << " to " << kRenderMaxHeight
            << ", not '" << value << "'\n";
        return std::nullopt;
      }
    } else if (a == "--moves") {
      // Split before the empty check so an empty value is refused here. Parts of a non-empty list
      // are checked only when the moves are played.
      o.moves = SplitAt(value, ',');
      if (value.empty()) {
        err << who << "--moves expects CARD:TARGET[:PLACE], click:PILE:CARD[:right], stock or undo, separated by commas\n";
        return std::nullopt;
      }
    } else if (a == "--places") {
      if (value.empty()) {
        err << who << "--places expects a file name\n";
        return std::nullopt;
      }
      o.places = value;
    } else if (a == "--card-size") {
      // Exactly one letter, taken from L, M, B, S or X and matched case-sensitively.
      if (value.size() != 1 || std::string_view("LMBSX").find(value[0]) == std::string_view::npos) {
        err << who << "--card-size expects one of L, M, B, S, X, not '" << value << "'\n";
        return std::nullopt;
      }
      o.cardSize = value;
    } else if (a == "--scale") {
      // Only a single digit is read, then bounded by kRenderMaxScale.
      o.scale = IsDigits(value, 1, 1) ? static_cast<int>(ParseIntOr(value, 0)) : 0;
      if (o.scale < 1 || o.scale > kRenderMaxScale) {
        err << who << "--scale expects a whole number from 1 to " << kRenderMaxScale << ", not '" << value << "'\n";
        return std::nullopt;
      }
    } else if (a == "--out") {
      if (value.empty()) {
        err << who << "--out expects a file name\n";
        return std::nullopt;
      }
      o.out = value;
    } else {
      err << who << "unknown option '" << a
          << "' (--size, --screen, --window-height, --card-size, --scale, --moves, --places, --out)\n";
      return std::nullopt;
    }
  }
  // Exactly GAME and DEAL must remain after the options are removed.
  if (positional.size() != 2) {
    err << who << "expects GAME and DEAL\n";
    return std::nullopt;
  }
  if (!ReadGameAndDeal(who, positional[0], positional[1], o.game, err)) return std::nullopt;
  // The table lies inside a window on the screen.
  if (o.screenWidth != 0 && (o.width > o.screenWidth || o.height > o.screenHeight)) {
    err << who << "the table of --size " << o.width << 'x' << o.height << " is larger than the screen\n";
    return std::nullopt;
  }
  o.deal = positional[1];
  // Game 5 with deal 123 writes "5-123.png", a relative name that lands in the current folder.
  if (o.out.empty()) o.out = std::to_string(o.game) + "-" + o.deal + ".png";
  return o;
}
#endif

// Without ORVANE_CLI_RENDER the arguments go unused and the command always fails with status 2.
// With it, render output goes to a file rather than to out.
int RenderCommand(const std::vector<std::string>& args, const std::string& programFolder, std::ostream& err) {
#ifdef ORVANE_CLI_RENDER
  const auto options = ParseRenderOptions(args, err);
  return options ? RenderTable(*options, programFolder, err) : 2;
#else
  (void)args;
  (void)programFolder;
  err << "orvane-cli render: this build draws no pictures (configured with ORVANE_BUILD_GUI=OFF)\n";
  return 2;
#endif
}

// An empty field means the default: the program's data folder, or the player named in its
// settings.
struct StatsOptions {
  std::string dataFolder;
  std::string player;
};

// False after a message on `err`.
bool ParseStatsOptions(const std::vector<std::string>& args, StatsOptions& o, std::ostream& err) {
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--data-folder" && a != "--player") {
      err << "orvane-cli stats: unknown option '" << a << "' (--data-folder, --player)\n" << kUsage;
      return false;
    }
    // Each option needs a following non-empty word. A repeated option overwrites its earlier
    // value.
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      err << "orvane-cli stats: " << a << (a == "--player" ? " expects a player name\n" : " expects a folder\n");
      return false;
    }
    (a == "--player" ? o.player : o.dataFolder) = args[++i];
  }
  return true;
}

// Fixed notation with one decimal, so a ratio of 66.666… prints as "66.7" and 50 prints as "50.0".
std::string Percent(long long won, long long played) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(1);
  s << WinPercentage(won, played);
  return s.str();
}

int StatsCommand(const std::vector<std::string>& args, const std::string& programFolder, std::ostream& out,
                 std::ostream& err) {
  StatsOptions o;
  if (!ParseStatsOptions(args, o, err)) return 2;
  CliHost host(err, "orvane-cli stats: ");
  std::string folder;
  // Without --data-folder the folder is resolved as the program resolves it. A given folder must
  // be usable, or the command stops with status 2.
  if (o.dataFolder.empty()) {
    folder = ResolveDataFolder(host, programFolder, UserDataHome());
  } else if (const auto usable = UsableDataFolder(o.dataFolder)) {
    folder = *usable;
  } else {
    err << "orvane-cli stats: cannot create or write the data folder '" << o.dataFolder << "'\n";
    return 2;
  }
  if (o.player.empty()) {
    // A first start names its first player so; the command writes nothing.
    const ProfileFile settings(SettingsPath(folder, SessionRecord()));
    // The saved player name is trimmed of trailing blanks; an empty or missing entry falls back to
    // "Player 1".
    o.player = TrimRight(settings.ReadString(kPreferenceSection, "UserDefault", ""));
    if (o.player.empty()) o.player = "Player 1";
  }
  const PlayerStatistics stats = ReadPlayerStatistics(folder, o.player);
  // A damaged results file gives status 1 before any line reaches out, so no partial table is
  // printed.
  if (stats.damaged) {
    err << "orvane-cli stats: the results file " << ResolvePath(folder, kSingleResultsFile)
        << " is damaged: " << stats.problem << '\n';
    return 1;
  }
  // Names are a courtesy: without the catalogue the numbers still stand.
  CliHost quiet(err);
  // A separate quiet host keeps a missing catalogue from printing errors; in that case the name
  // column is left empty.
  quiet.SetQuiet(true);
  Catalogue catalogue(programFolder, folder);
  const bool named = catalogue.Load(quiet);
  // Columns are tab-separated, and the totals line leaves the name column empty so the columns
  // still line up.
  out << "game\tname\tplayed\twon\tlost\twon%\n";
  for (const GameTally& t : stats.games)
    out << t.game << '\t' << (named ? catalogue.GameName(t.game) : "") << '\t' << t.played() << '\t' << t.won
        << '\t' << t.lost << '\t' << Percent(t.won, t.played()) << '\n';
  out << "total\t\t" << stats.totals.played() << '\t' << stats.totals.won << '\t' << stats.totals.lost << '\t'
      << Percent(stats.totals.won, stats.totals.played()) << '\n';
  return 0;
}

}  // namespace

// Lines whose first word starts with '#' are skipped, even if indented, because Words drops
// leading blanks.
void PlayLines(Engine& e, CliHost& host, std::istream& in, std::ostream& out) {
  PlaySession session(e, host, out);
  for (std::string line; std::getline(in, line);) {
    const auto words = Words(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    session.Answer(words);
    // Flushed after every answer so a program driving the tool through a pipe sees each reply
    // before it sends the next line.
    out.flush();
  }
}

int Run(const std::vector<std::string>& args, const std::string& programFolder, std::istream& in, std::ostream& out,
        std::ostream& err) {
  // With no command at all, the usage text goes to err with status 2; only an explicit help
  // request sends it to out with status 0.
  if (args.empty()) {
    err << kUsage;
    return 2;
  }
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") {
    out << kUsage;
    return 0;
  }
  if (command == "deal") return DealCommand(args, programFolder, out, err);
  if (command == "play") return PlayCommand(args, programFolder, in, out, err);
  if (command == "soak") return SoakCommand(args, programFolder, out, err);
  if (command == "stats") return StatsCommand(args, programFolder, out, err);
  // Render gets no output stream, because it writes its picture and places to files.
  if (command == "render") return RenderCommand(args, programFolder, err);
  err << "orvane-cli: unknown command '" << command << "'\n" << kUsage;
  return 2;
}

}  // namespace orv::cli
