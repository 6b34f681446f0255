#include "play/game_life.h"

#include <cstdio>

#include "common/text.h"
#include "deal/deal.h"
#include "games/families.h"
#include "play/autoplay_switch.h"
#include "play/sounds.h"
#include "records/results.h"
#include "records/score.h"
#include "records/score_panels.h"
#include "records/win.h"
#include "rules/autoplay.h"
#include "rules/history.h"
#include "settings/game_lists.h"
#include "settings/settings.h"

namespace orv {

namespace {

constexpr int kSecondsPerDay = 24 * 3600;

int SecondsOfDay(const ClockTime& t) { return t.hour * 3600 + t.minute * 60 + t.second; }

// Parameters first: a game chosen but never loaded is loaded whole, else
// the pile rules play may have changed go back.
bool PrepareRules(Engine& e) {
  Game& g = e.game;
  if (g.params[P::DeckCards] != 0) {
    g.pileRules.Restore(g.params);
    return true;
  }
  return e.LoadCurrentGame();
}

void DealAfresh(Engine& e, const StartOptions& o) {
  Game& g = e.game;
  ApplyAutoplayMode(e);
  g.table.ClearPiles();
  e.play.clockRunning = false;
  e.play.timeText = kZeroTime;
  e.session.Put(sr::Score, "0");
  if (o.counted) {
    e.play.counted = true;
    if (!o.sameNumber) NewDealNumber(g);
  }
  Deal(g, e.events);
}

void StartClock(Engine& e) {
  e.play.start = e.host.Now();
  e.play.clockRunning = true;
  e.play.timeText = ClockText(e.play.start, e.play.start);
}

// Bookmarks belong to the game they were set in.
void DropBookmark(Engine& e) {
  const std::string bookmark = e.session.Get(sr::TempFileToDelete);
  if (bookmark.empty()) return;
  DeleteFileQuiet(bookmark);
  e.session.Put(sr::TempFileToDelete, "");
}

void CelebrateWin(Engine& e) {
  e.host.Delay(kBeforeWinMs);
  PlaySoundOnce(e, kWonSound, e.session.IsYes(sr::SoundsGameWon));
  e.host.ShowMessage(kWonMessage);
}

bool NewGame(Engine& e, bool sameNumber) {
  if (!ConfirmAbandon(e)) return false;
  // A game won by its score has shown its win; the player deals anew.
  if (EndGame(e)) return false;
  {
    BusyPointer busy(e.host);
    PlaySoundWait(e, kNewGameSound, e.session.IsYes(sr::SoundsNewGame));
  }
  return StartGame(e, {.counted = true, .sameNumber = sameNumber});
}

// Where the game selection dialog opens next time.
void RememberGame(Engine& e) {
  const ProfileFile settings = e.Settings();
  settings.WriteInteger(kPreferenceSection, "Game", e.CurrentGame());
  settings.WriteString(kPreferenceSection, "Game_Name", e.session.Get(sr::GameName));
  settings.WriteInteger(kPreferenceSection, "Game_TreeNum", -30);
  settings.WriteInteger(kPreferenceSection, "Game_TreePos", -1);
  settings.WriteInteger(kPreferenceSection, "Game_TreeType", -1);
}

}  // namespace

bool StartGame(Engine& e, StartOptions o) {
  if (e.CurrentGame() < 0) return false;
  BusyPointer busy(e.host);
  Game& g = e.game;
  g.state = RuleState{};
  ClearHistories(g);
  e.play.counted = false;
  if (o.newDeal && !PrepareRules(e)) return false;
  // The table follows the game before a card of the deal is shown, by
  // whatever way the game started.
  if (!o.skipDrawing) e.view->GameChanged();
  if (o.newDeal) DealAfresh(e, o);
  e.play.inProgress = true;
  e.play.won = false;
  UpdateScore(g);
  // The player's recent games: the deals the player plays, not the replays
  // the tools ask for.
  if (e.play.counted) NoteRecentGame(e.Settings(), TrimRight(e.session.Get(sr::PlayerName)), e.CurrentGame());

  if (!o.skipDrawing) {
    if (o.animate && e.session.IsNotNo(sr::DealAnimation))
      e.view->TableDealt();
    else
      e.view->TableChanged();
  }
  g.state.dealFinished = true;
  // Scores that read the finished layout can be computed now.
  UpdateScore(g);
  if (!e.play.clockRunning) StartClock(e);

  int moved = 0;
  if (g.autoplay && AutoplayOffered(g)) {
    e.host.Delay(kAutoplayAfterDealMs);
    moved = RunAutoplay(g, e.events);
  }
  // Autoplay may finish a game on its own; some deals leave it won at once.
  if (moved > 0 || FamilyOf(g.params).winTestAfterDeal) CheckForWin(e);
  return true;
}

bool ConfirmAbandon(Engine& e, std::string_view question) {
  if (e.play.animating) return false;
  if (!e.session.IsNotNo(sr::ConfirmQuitGame)) return true;
  if (!e.play.inProgress || e.play.won) return true;
  return e.host.Confirm(question.empty() ? kQuitGameQuestion : question);
}

bool EndGame(Engine& e) {
  if (!e.play.inProgress) return false;
  Game& g = e.game;
  bool won = false;
  {
    BusyPointer busy(e.host);
    const std::string player = e.session.Get(sr::PlayerName);
    EnsureResultsFiles(e.host, e.folders.data, player);
    const int target = g.params[P::TargetScore];
    if (target != 0) e.play.won = StoredScore(g) >= target;
    won = e.play.won;

    e.play.end = e.host.Now();
    if (e.play.clockRunning) e.play.timeText = ClockText(e.play.start, e.play.end);
    e.play.clockRunning = false;
    DropBookmark(e);
    if (HasMemoryEnd(g.params[P::Family])) e.host.ShowMemoryEnd(MemoryEnd(g, won));
    RecordResult(e.host, e.folders.data, GameResult{e.CurrentGame(), player, won, e.play.counted},
                 e.startup.disableStatistics);

    e.play.won = false;
    e.play.inProgress = false;
    e.play.closeAfterGame = false;
    RequestAutoplayStop(g);
  }
  if (won) CelebrateWin(e);
  return won;
}

bool CheckForWin(Engine& e) {
  if (!e.play.inProgress || !IsWon(e.game)) return false;
  e.play.won = true;
  EndGame(e);
  return true;
}

bool NewGameCommand(Engine& e) { return NewGame(e, false); }

bool RestartDealCommand(Engine& e) { return NewGame(e, true); }

bool PlayGame(Engine& e, int game, std::string_view player, bool counted, bool remember) {
  if (e.catalogue.FindGameColumn(game) < 0) return false;
  BusyPointer busy(e.host);
  const std::string name = TrimRight(player);
  const bool gameChanged = game != e.CurrentGame();
  const bool playerChanged = name != e.session.Get(sr::PlayerName);
  if (!gameChanged && !playerChanged && e.play.inProgress) return false;
  if (!ConfirmAbandon(e)) return false;
  // The player chose this game: it starts even when the one left was won.
  EndGame(e);

  if (playerChanged) {
    e.session.Put(sr::PlayerName, name);
    e.Settings().WriteString(kPreferenceSection, "UserDefault", name);
  }
  if (gameChanged) {
    // A damaged column has been reported; the player chooses another game.
    if (!e.SetCurrentGame(game)) {
      e.ClearCurrentGame();
      return false;
    }
  }
  if (!StartGame(e, {.counted = counted})) return false;
  if (remember) RememberGame(e);
  return true;
}

std::string ClockText(const ClockTime& start, const ClockTime& now) {
  const int from = SecondsOfDay(start), to = SecondsOfDay(now);
  // Past midnight the last second of the day is not counted.
  const int elapsed = to >= from ? to - from : (kSecondsPerDay - 1 - from) + to;
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d:%02d", elapsed / 3600, elapsed / 60 % 60, elapsed % 60);
  return text;
}

int ElapsedSeconds(std::string_view timeText) {
  int parts[3] = {};
  int field = 0, digits = 0;
  for (char c : timeText) {
    if (c == ':') {
      if (digits == 0 || ++field > 2) return 0;
      digits = 0;
    } else if (c >= '0' && c <= '9' && digits < 2) {
      parts[field] = parts[field] * 10 + (c - '0');
      ++digits;
    } else {
      return 0;
    }
  }
  if (field != 2 || digits == 0 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return 0;
  return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

void ClockTick(Engine& e) {
  if (e.play.clockRunning) e.play.timeText = ClockText(e.play.start, e.host.Now());
}

}  // namespace orv
