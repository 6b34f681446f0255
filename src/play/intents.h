// What the player does to the table, told without pixels: a press on a card
// of a pile, a drop of a lifted card (and the cards above it) on a pile, a
// send of a card to the best pile, a click on the stock. The window's
// pointer turns its presses and drags into these; the command-line player,
// the soak and the legal-move lists speak them directly. One door answers
// them all, so every caller meets the same rules.
//
// This lives with play, not with the rules, because acting on an intent
// runs what follows a move (the gaps filled, autoplay, the win test, the end
// of a memory game) and the selecting families' own play, which are play's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_table.h"
#include "play/pointer_button.h"
#include "rules/validation.h"

namespace orv {

class Engine;
class Game;

// How a card is sent to a pile without being dragged.
enum class SendKind : std::uint8_t { Double, Right, Single };

enum class IntentKind : std::uint8_t {
  Press,  // a click (press and release) on `card` of `pile` (0: the pile itself) with `button`
  Drop,   // the card `card`, lifted with the cards above it, let go on `pile`
  Send,   // a double, right or single click sends `card` of `pile` to the first pile that takes it
  Stock,  // a click on the stock: the press and the release over it
  // The button comes up after a press on the stock, over `pile`: over the
  // stock, what the press only armed (turning the waste back, a redeal)
  // runs; elsewhere the stock is let go. The press itself is a press-only
  // Press.
  StockRelease,
};

struct Intent {
  IntentKind kind = IntentKind::Press;
  PileRef pile;
  int card = 0;
  PointerButton button = PointerButton::Left;  // Press
  bool ctrl = false;                           // Press: held with Ctrl, the right button sends nothing
  // Press: the button stays down (the window's press, whose release comes
  // as a StockRelease); otherwise the press is a click, released where it
  // went down.
  bool pressOnly = false;
  SendKind send = SendKind::Double;            // Send
  // Drop in the games whose drops land in a row's places (the gap games, the
  // piles gathered back along a line): the 0-based place; -1 elsewhere.
  int place = -1;

  static Intent Press(PileRef pile, int card, PointerButton button = PointerButton::Left, bool ctrl = false) {
    Intent i = Make(IntentKind::Press, pile, card);
    i.button = button;
    i.ctrl = ctrl;
    return i;
  }
  static Intent Drop(int card, PileRef pile, int place = -1) {
    Intent i = Make(IntentKind::Drop, pile, card);
    i.place = place;
    return i;
  }
  static Intent Send(SendKind kind, PileRef pile, int card) {
    Intent i = Make(IntentKind::Send, pile, card);
    i.send = kind;
    return i;
  }
  static Intent Stock() { return Make(IntentKind::Stock, kStockPile, 0); }
  static Intent StockRelease(PileRef over) { return Make(IntentKind::StockRelease, over, 0); }
  static Intent Make(IntentKind kind, PileRef pile, int card) {
    Intent i;
    i.kind = kind;
    i.pile = pile;
    i.card = card;
    return i;
  }
  bool operator==(const Intent&) const = default;
};

// The rules' answer to an intent, before anything moves.
struct IntentVerdict {
  bool ok = false;
  std::string notice;     // the refusal's word for the player; empty when there is none
  bool beep = false;      // the refusal is told by a beep
  bool mayPeek = false;   // a press that plays nothing: the window may show the covered card instead of the beep
  bool heldBack = false;  // refused because the tableau is built on only once the stock is empty
};

// What an intent did.
struct IntentResult {
  bool acted = false;            // the table or the selection changed
  // The action's own answer, as the window reports it: false for a click
  // refused though it led elsewhere (an exchange offered and accepted).
  bool moved = false;
  std::vector<PileRef> changed;  // the piles whose cards or faces changed, in list order
  int automatic = 0;             // cards the game moved on its own after the player's move
  IntentVerdict verdict;         // why nothing happened, when nothing did
};

// The message that tells the player why a drop on the tableau was refused
// while the stock holds cards.
inline constexpr std::string_view kTableauHeldBackMessage =
    "Building on the tableau is allowed only when the stock is empty.";

// Whether the intent would act, and if not, what the player is told. Const:
// nothing changes, nothing is shown.
IntentVerdict JudgeIntent(const Engine& e, const Intent& intent);

// The one door: judges the intent and, when the rules allow it, acts on it
// with everything that follows (gaps, autoplay, the win). A refusal changes
// nothing and shows nothing: the caller tells the player (it may try other
// piles first).
IntentResult ApplyIntent(Engine& e, const Intent& intent);

// The window's questions about a press and a drag, answered by the same
// rules: what a press picks up to be carried (nullopt when it plays at once
// or not at all; `press` is a press-only Press), whether dropped cards land
// in places of the rows rather than on piles, and those places for a
// carried card, each with where its picture lies (the pile and the code's
// 0-based index there).
std::optional<Lift> PressPicksUp(const Engine& e, const Intent& press);
bool DropsIntoPlaces(const Game& g);
struct DropPlace {
  Intent intent;
  PileRef pile;
  int code = 0;
};
std::vector<DropPlace> DropPlaces(const Game& g, const Lift& lift);

// Every intent that would act, each once: the drops the building rules
// allow (card by card from the stock row to the reserves, targets in the
// same order); the clicks that send the cards a game never lets the pointer
// pick up; the drops into the gaps of the gap games; the presses (the
// waste's, the foundations', then pile by pile, cards from the bottom);
// then the stock. Other sends are not listed: each lands where a listed drop
// does.
std::vector<Intent> LegalIntents(const Engine& e);

}  // namespace orv
