// Playing a dealt game without a window: what may be moved where, a move
// made the way the pointer makes it, a click on the stock, and the
// position as text. The play and soak commands and the benchmarks share it.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_table.h"
#include "play/intents.h"
#include "play/new_deal.h"
#include "play/pointer_button.h"

namespace orv {
class Engine;
}

namespace orv::cli {

// Loads game `game` of the catalogue beside the program into `e` as the
// current game. False after the host's message.
bool LoadGame(Engine& e, int game);
// LoadGame, then the deal with `deal` (1 to 13 digits).
bool OpenGame(Engine& e, int game, std::string_view deal);

// Dealing afresh from the session's deal number is the program's own
// DealCurrentGame (play/new_deal.h).
using orv::DealCurrentGame;

struct Move {
  int card = 0;        // the lifted card (the cards above it go with it)
  std::string target;  // "Fila01", "Dest03", "Appogg02"
  bool operator==(const Move&) const = default;
};

// Every move the rules allow in this position, pile by pile from the stock
// to the reserves and from the bottom of each pile up: the drops of
// LegalActions on piles.
std::vector<Move> LegalMoves(const Engine& e);

// Every action that would act (orv::LegalIntents): the moves, the clicks of
// the games played by clicking, and the stock.
std::vector<Intent> LegalActions(const Engine& e);

// An action as the play command's legal list shows it and takes it back:
// "CARD TARGET" for a move (the play command's move, "CARD TARGET PLACE"
// for a drop into a place of a row, PLACE counted from 1), "click PILE CARD"
// with " right" for the right button, and "stock".
std::string ActionText(const Intent& intent);

// Lifts `card` and drops it on `target` as the pointer would: refused
// (false, nothing changes, the refusal's notice shown) unless the card may
// be picked up and the pile takes it. The drop alone: what the game does
// after it is the caller's (AfterMove).
bool TryMove(Engine& e, int card, std::string_view target);

// A click on the stock as the window makes it, with what follows; true
// when it changed the table.
bool ClickStock(Engine& e);

// A click (press and release) of `button` on `card` of `pile` (0 for the
// pile itself), as the window makes it: the selection games choose, pair,
// turn and move cards this way. Nullopt for a card that does not lie there.
std::optional<Intent> ClickOn(const Engine& e, std::string_view pile, int card,
                              PointerButton button = PointerButton::Left);

// What the game does on its own after a move of the player that changed the
// table: the gaps are filled and, when autoplay runs, cards go home. The
// cards it moved.
int AfterMove(Engine& e);

// Whether a click on the stock would act; nothing changes.
bool StockWouldAct(const Engine& e);

// Every pile with its cards and face flags, in history line form, one line
// per pile of the lists in order: two positions are the same exactly when
// the texts are.
std::string PositionText(const Engine& e);

// One line per pile the game uses or that holds cards, from the stock to the
// reserves: the name, a colon, and each card from the bottom as its code
// and face flag (1 up, 0 down).
void PrintPiles(const Engine& e, std::ostream& out);

// Where the window shows the piles and where the pointer makes every legal
// action, for a script that plays the real window with the pointer. One
// line per listed pile, "pile NAME CARD LEFT TOP RIGHT BOTTOM" with its top
// card's code ("000" when empty) and that card's box; one line per legal
// drop, "move CARD FROM TARGET LEFT TOP RIGHT BOTTOM" with the lifted card's
// box, or for a drop into a place of a row "move CARD FROM TARGET PLACE" (from
// 1), the lifted card's box and the place's box; then one line per other
// legal action as ActionText writes it ("click PILE CARD [right]",
// "stock") with the box to click: the part of the card's box (the pile's
// corner for card 000, the stock's top card for "stock") where a press hits
// that card, so its centre does. Boxes are in table pixels, bounds
// inclusive, y scrolled; the pile's corner stands for the card of an empty
// pile. Piles laid off the table are left out. Needs the table laid out.
void PrintPlaces(const Engine& e, std::ostream& out);

// One action of a script as render's --moves takes it, its words parted
// by colons or spaces: "CARD:TARGET" (a move as the play command makes it),
// "CARD:TARGET:PLACE" (a drop into a place of a row, from 1),
// "click:PILE:CARD" (":right" for the right button), "stock" or "undo",
// each with what the game does on its own after it; the actions of a
// places file are taken as listed. False, with nothing done, when the
// action is not one of these or the game refuses it.
bool PlayAction(Engine& e, std::string_view action);

// The sorted card numbers on the table (gaps left out; the piles that only
// list cards lying elsewhere, such as a selection, left out too).
std::vector<int> CardCensus(const Engine& e);

// The location of a card as a pile; {None} when it lies nowhere.
PileRef PileOfCard(const Engine& e, int card);

}  // namespace orv::cli
