// The running game: its rule parameters, the card table, the state the
// rules keep between moves, the undo and redo histories and the generator
// that draws deal numbers. Everything the rules, the score and the deal
// read or change; nothing of the desktop. The program's engine owns one;
// every test builds its own.
#pragma once

#include <array>
#include <cstdint>

#include "cards/card_table.h"
#include "cards/history.h"
#include "common/random.h"
#include "games/parameters.h"
#include "settings/session_record.h"

namespace orv {

// What the rules remember between moves (reset by every new game).
struct RuleState {
  int dealCounter = 1;  // 1 for the first deal, raised by each redeal
  // The target rank building rule code 40 compares with (0 stands for the
  // king; -1 none kept).
  int targetRank = -1;
  int movesMade = 0;             // executed moves, counted up to 2
  bool tableauMoveSeen = false;  // the move being executed took a tableau card
  bool stockPressed = false;     // the pointer was pressed on the empty stock
  int oneTimeAction = 0;         // 1 once the Draw has been used
  int stockClicks = 0;           // stock clicks of the games that count them
  int missCount = 0;             // failed attempts of the memory games
  // The dealt table has been drawn whole (scores that read the finished
  // layout wait for it).
  bool dealFinished = false;
  // The end of the game asks automatic play to stop; it stays set until the
  // next deal, so nothing moves on a finished table.
  bool autoplayStop = false;

  // Set by the deal.
  std::int16_t dealtSuit = -1;                  // the suit foundation base-rank mode 7 remembered
  std::array<std::int16_t, 4> targetTotals{};  // row sums deal type 18 asks for
};

class Game {
 public:
  // The session record holds the player's preferences the rules follow and
  // the values they keep for the rest of the program: the score and the
  // deal number. The program owns it; a game refers to it.
  explicit Game(SessionRecord& record) : session(record), table(params) {}
  // A copy (a trial of a move, a search) reads its own parameters.
  Game(const Game& other)
      : session(other.session), params(other.params), pileRules(other.pileRules), table(params),
        state(other.state), undo(other.undo), redo(other.redo), random(other.random), autoplay(other.autoplay),
        hiddenFoundations(other.hiddenFoundations) {
    table = other.table;
  }
  Game& operator=(const Game&) = delete;

  SessionRecord& session;
  GameParameters params;
  PileRuleBackup pileRules;
  CardTable table;
  RuleState state;
  History undo;
  History redo;
  // Draws deal numbers (and the one chance step of some deals).
  DealRandom random;
  // The player's autoplay switch (the menu item); the game must offer
  // autoplay as well for it to run.
  bool autoplay = true;
  // Foundations the game's layout keeps off the table (HiddenFoundations,
  // set when the game loads): the runs collected for them go to the second
  // waste instead.
  std::array<bool, kFoundationPiles> hiddenFoundations{};
};

}  // namespace orv
