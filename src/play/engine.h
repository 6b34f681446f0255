// The object graph of a running program: the game under the rules, and
// around it the host, the catalogue, the session record, the settings and
// the table's geometry. The program builds one at start-up; each test
// builds its own.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cards/events.h"
#include "cards/game.h"
#include "cards/table_layout.h"
#include "cards/table_geometry.h"
#include "common/text.h"
#include "games/catalogue.h"
#include "platform/host.h"
#include "platform/profile.h"
#include "platform/view.h"
#include "settings/session_record.h"
#include "settings/settings.h"

namespace orv {

struct Folders {
  std::string program;  // the executable's folder, with its data files
  std::string data;     // the player's folder
};

// What the rules report reaches the player through the host (messages,
// sounds as the player's settings allow) and the installed view.
class DesktopEvents : public Events {
 public:
  DesktopEvents(Host& host, const SessionRecord& session, View* const& view)
      : host_(host), session_(session), view_(view) {}
  void Message(std::string_view text) override { host_.ShowMessage(text); }
  void Sound(std::string_view name, SrField setting) override {
    if (session_.IsNotNo(sr::SoundsEnabled) && session_.IsNotNo(setting)) host_.PlaySound(name);
  }
  void PileChanged(PileRef pile) override { view_->PileChanged(PileName(pile)); }
  void TableChanged() override { view_->TableChanged(); }
  void CardFlown(int card, PileRef from, PileRef to) override {
    view_->CardFlown(card, from.valid() ? PileName(from) : std::string(), PileName(to));
  }
  void Pause(int milliseconds) override { host_.Delay(milliseconds); }

 private:
  Host& host_;
  const SessionRecord& session_;
  View* const& view_;
};

// The life of the game on the table: whether one is being played, how it
// stands, and its clock. The end of a game reads it to record the result.
struct PlayState {
  bool inProgress = false;  // presses act on the table only while a game runs
  bool won = false;
  bool counted = false;     // dealt by the New game command: its result is recorded
  bool clockRunning = false;
  ClockTime start;          // when the clock started
  ClockTime end;            // when the last game ended
  std::string timeText = "0:00:00";  // what the time panel shows
  bool animating = false;       // the win's celebration runs: commands wait
  bool closeAfterGame = false;  // the window asked to close meanwhile
};

class Engine {
 public:
  Engine(Host& h, Folders f)
      : host(h), folders(std::move(f)), catalogue(folders.program, folders.data), game(session),
        events(host, session, view) {}
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Host& host;
  const Folders folders;
  SessionRecord session;
  Catalogue catalogue;
  StartupSettings startup;
  Game game;
  TableGeometry geometry;
  PlayState play;

  // Where changed piles are announced; the program installs its table.
  View* view = &noView_;
  DesktopEvents events;

  // The settings file of the data folder (opened afresh at every access).
  ProfileFile Settings() const { return ProfileFile(SettingsPath(folders.data, session)); }

  // The game number of the session record; -1 when none is current.
  int CurrentGame() const { return static_cast<int>(ParseIntOr(session.Get(sr::GameNumber), -1)); }

  // Clears the parameters and loads the current game's column.
  bool LoadCurrentGame() {
    game.params.Clear();
    const bool loaded = catalogue.LoadGameParameters(host, session, game.params, game.pileRules);
    game.hiddenFoundations = HiddenFoundations(game.params);
    return loaded;
  }

  // Makes game `number` of the catalogue the current game and loads it.
  // False, with nothing changed, when the catalogue lacks the game; false
  // after the host's message when the definitions file cannot give it whole.
  bool SetCurrentGame(int number) {
    if (catalogue.FindGameColumn(number) < 0) return false;
    session.Put(sr::GameNumber, std::to_string(number));
    session.Put(sr::GameName, catalogue.GameName(number));
    return LoadCurrentGame();
  }

  // No game is current: the player chooses one.
  void ClearCurrentGame() {
    game.params.Clear();
    session.Put(sr::GameNumber, IntToFixed(-1, 4));
    session.Put(sr::GameName, "");
  }

 private:
  NullView noView_;
};

// The start-up sequence up to the first game: data folder, settings,
// catalogue, and the current game's rules. Null after a fatal message
// (no definitions file, or no catalogue in it): the program must then end.
// A `dataFolder` given (one UsableDataFolder accepted) is the player's folder
// in place of the one the pointer file leads to; the pointer file is then
// neither read nor written.
std::unique_ptr<Engine> StartEngine(Host& host, std::string_view programFolder, std::string_view userDataHome,
                                    std::string_view dataFolder = {});

}  // namespace orv
