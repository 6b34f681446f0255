#include "play/intents.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "cards/events.h"
#include "cards/game.h"
#include "games/families.h"
#include "play/engine.h"
#include "play/game_life.h"
#include "play/selection_play.h"
#include "rules/automatic.h"
#include "rules/autoplay.h"
#include "rules/destination.h"
#include "rules/execute.h"
#include "rules/pile_facts.h"
#include "rules/row_games.h"
#include "rules/selection_rules.h"
#include "rules/stock.h"
#include "rules/validation.h"

namespace orv {

namespace {

constexpr int kStockBuiltOnWhenEmpty = 129;  // tableau rule: building waits for an empty stock
constexpr int kWasteBuildsBySuit = 2;        // waste building mode: the waste takes drops too

IntentVerdict Yes() {
  IntentVerdict v;
  v.ok = true;
  return v;
}
IntentVerdict No() { return {}; }
IntentVerdict Beep() {
  IntentVerdict v;
  v.beep = true;
  return v;
}

// What a press does once the family and the pile have had their say; the
// judge and the act both follow it, so they cannot part.
enum class Route : std::uint8_t {
  Nothing,           // a press that plays nothing (a pick-up let go where it was among them)
  PickUp,            // the button stays down: the card is carried to be dropped
  Beep,              // nothing, told by a beep (or a peek, see mayPeek)
  SendRight,         // the right button sends the card
  SendSingle,        // the game sends every clicked card
  FamilyPress,       // the selecting family's own press
  PileBack,          // Accordion's left click on a pile: one place back, else three
  WasteToFoundation, // the waste's card onto the first foundation
  TurnUp,            // a face-down top card turned by the player
  StockClick,        // the stock's command for the press
  Redeal,            // the empty waste over an empty stock asks for the redeal
};

struct PressPlan {
  PressPlan() = default;
  PressPlan(Route r, bool peek = false, int c = 0) : route(r), mayPeek(peek), card(c) {}  // NOLINT: a route is a plan
  Route route = Route::Nothing;
  bool mayPeek = false;
  int card = 0;  // the card the route acts on (Accordion: the pile's top card)
  std::optional<Lift> lift;  // PickUp: what is carried
};

// A press that picks up `lift` when the button stays down; let go where it
// went down (a click), it is nothing.
PressPlan PickUpOrNothing(bool pressOnly, std::optional<Lift> lift) {
  if (!pressOnly || !lift) return {};
  PressPlan plan{Route::PickUp};
  plan.card = lift->card;
  plan.lift = lift;
  return plan;
}

// Messages the rules show while a trial runs, kept for the verdict.
class TrialEvents : public NullEvents {
 public:
  void Message(std::string_view text) override {
    if (first.empty()) first = text;
  }
  std::string first;
};

// A copy of the game with a session record of its own, where a stock
// command whose outcome hangs on many parameters is tried: the live game is
// never touched. The history goes along: a deal code counts earlier deals.
class Trial {
 public:
  explicit Trial(const Game& g) : session_(g.session), game_(session_) {
    game_.params = g.params;
    game_.pileRules = g.pileRules;
    game_.table = g.table;
    game_.state = g.state;
    game_.undo = g.undo;
    game_.random = g.random;
    game_.autoplay = g.autoplay;
    game_.hiddenFoundations = g.hiddenFoundations;
  }
  Game& game() { return game_; }
  TrialEvents& events() { return events_; }
  IntentVerdict Verdict(const Game& live) const {
    IntentVerdict v;
    v.ok = !(game_.table.piles() == live.table.piles()) ||
           game_.table.cards().FaceFlags() != live.table.cards().FaceFlags();
    if (!v.ok) v.notice = events_.first;
    return v;
  }

 private:
  SessionRecord session_;
  Game game_;
  TrialEvents events_;
};

// A left press on the stock of a game that plays it by the general rules,
// and the release over it that runs what the press armed.
bool PressStock(Game& g, Events& ev) { return StockClick(g, ev); }
bool ReleaseStock(Game& g, Events& ev) {
  if (!g.state.stockPressed) return false;
  // Issued while still armed, so that it runs rather than arms again.
  const bool moved = ExecuteMove(g, ev, 1, command::kTurn);
  g.state.stockPressed = false;
  return moved;
}

template <typename Act>
IntentVerdict TrialVerdict(const Game& g, Act act) {
  Trial t(g);
  act(t.game(), t.events());
  return t.Verdict(g);
}

// A click on the stock: the press, and the release over it.
IntentVerdict StockClickVerdict(const Game& g) {
  if (const std::optional<bool> acts = StockClickWouldAct(g)) return *acts ? Yes() : No();
  return TrialVerdict(g, [](Game& trial, Events& ev) {
    PressStock(trial, ev);
    ReleaseStock(trial, ev);
  });
}

IntentVerdict CommandVerdict(const Game& g, std::string_view command) {
  return TrialVerdict(g, [&](Game& trial, Events& ev) { ExecuteMove(trial, ev, 0, command); });
}

// The pyramid's stock deals as a stock: its press issues the release of
// its own, and the button comes up over the stock.
IntentVerdict PyramidStockVerdict(const Game& g) {
  if (const std::optional<bool> acts = StockClickWouldAct(g)) return *acts ? Yes() : No();
  return TrialVerdict(g, [](Game& trial, Events& ev) {
    StockClick(trial, ev);
    if (trial.state.stockPressed) {
      trial.state.stockPressed = false;
      ExecuteMove(trial, ev, 0, command::kTurn);
    }
    ReleaseStock(trial, ev);
  });
}

// The selection as the selecting families read it: cards an undo or a redo
// took off the table are no longer chosen.
std::vector<int> LiveSelection(const Game& g) {
  std::vector<int> selection = SelectedCards(g);
  std::erase_if(selection, [&](int c) { return !FindOnTable(g, c).found(); });
  return selection;
}

bool Contains(const std::vector<int>& cards, int card) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// A pyramid card chosen or let go: a third card is refused.
IntentVerdict PyramidSelectVerdict(const Game& g, int card) {
  const std::vector<int> selection = LiveSelection(g);
  if (!Contains(selection, card) && selection.size() >= 2) return Beep();
  return Yes();
}

IntentVerdict PyramidVerdict(const Game& g, PointerButton button, PileRef pile, int card) {
  const FamilyRecord& family = FamilyOf(g.params);
  if (family.pyramidTotal == 0 || button != PointerButton::Left) return No();
  const bool topCards = family.pyramidTopCardsOnly;
  switch (pile.group) {
    case PileGroup::Tableau:
      if (!IsCard(card)) return No();
      if (topCards ? !IsTopOfTableauOrReserve(g, card) : !IsUncovered(g, card, SelectedCards(g))) return No();
      return PyramidSelectVerdict(g, card);
    case PileGroup::Reserve:
      if (!topCards || !IsCard(card) || !IsTopOfTableauOrReserve(g, card)) return No();
      return PyramidSelectVerdict(g, card);
    case PileGroup::Stock:
      if (pile == kWastePile && !topCards) return IsCard(card) ? PyramidSelectVerdict(g, card) : No();
      if (pile == kStockPile) {
        const int top = TopOf(g.table.Stock(0));
        if (IsCard(top) && !SelectedCards(g).empty()) return PyramidSelectVerdict(g, top);
        return PyramidStockVerdict(g);
      }
      return No();
    default: return No();
  }
}

// A pairing family's press on its stock; nullopt when the press goes on to
// the card's own handling.
std::optional<IntentVerdict> SelectionStockVerdict(const Game& g, PileRef pile) {
  switch (FamilyOf(g.params).stock) {
    case SelectionStock::DealTableaus: {
      IntentVerdict v = CommandVerdict(g, command::kDealTableaus);
      if (v.ok) return v;
      return std::nullopt;
    }
    case SelectionStock::CloseUp: {
      IntentVerdict v = CommandVerdict(g, kMonteCarloCloseUp);
      if (v.ok) return v;
      return std::nullopt;
    }
    case SelectionStock::ClearAndDeal:
      if (pile != kStockPile) return std::nullopt;
      // The selection is cleared even when nothing is dealt.
      if (!g.table.At(kSelectionPile).empty() || CommandVerdict(g, command::kDealTableaus).ok) return Yes();
      return std::nullopt;
    case SelectionStock::FillFromEnd: {
      if (pile != kStockPile || !g.table.Stock(0).empty()) return std::nullopt;
      int last = facts::TableauInPlay(g) - 1;
      while (last >= 0 && g.table.Tableau(last).empty()) --last;
      int empty = 0;
      while (empty < last && !g.table.Tableau(empty).empty()) ++empty;
      if (last >= 0 && empty < last) return Yes();
      // Told (by the caller), and the press goes on.
      return std::nullopt;
    }
    case SelectionStock::Own: return std::nullopt;
  }
  return std::nullopt;
}

IntentVerdict ToggleVerdict(const Game& g, int card) {
  const FamilyRecord& family = FamilyOf(g.params);
  std::vector<int> selection = LiveSelection(g);
  const auto at = std::find(selection.begin(), selection.end(), card);
  const bool added = at == selection.end();
  if (added) selection.push_back(card);
  else selection.erase(at);
  const SelectionVerdict verdict = JudgeSelection(g, selection, card, added);
  const bool pairOffered = family.offersExchange && added && selection.size() == 2 && !verdict.complete;
  if (!verdict.valid || pairOffered) {
    // Two cards that make no pair may change places, once a game, when the
    // player agrees.
    if (family.offersExchange && added && selection.size() == 2 && g.state.oneTimeAction == 0) return Yes();
    return Beep();
  }
  return Yes();
}

IntentVerdict PairVerdict(const Game& g, PointerButton button, PileRef pile, int card) {
  const FamilyRecord& family = FamilyOf(g.params);
  const bool left = button == PointerButton::Left;
  const bool taken = (left && (pile.group == PileGroup::Tableau || family.anyLeftPressSelects)) ||
                     pile.group == PileGroup::Foundation || family.anyPressSelects;
  if (!taken || !pile.valid()) return No();
  std::string notice;
  if (pile.group == PileGroup::Stock) {
    if (const std::optional<IntentVerdict> v = SelectionStockVerdict(g, pile)) return *v;
    if (family.stock == SelectionStock::FillFromEnd && pile == kStockPile && g.table.Stock(0).empty())
      notice = kNoTableauSpace;
  }
  IntentVerdict refused;
  refused.notice = notice;
  if (family.selectsReserveAndWaste && !SelectionTakesPile(g, pile)) {
    if (!g.table.Stock(1).empty()) return refused;
    return CommandVerdict(g, command::kTurn);
  }
  if (!IsCard(card) || !SelectionTakesPile(g, pile)) return refused;
  if (family.selectionTurnsFaceDown && left && g.table.IsFaceDown(card) && IsTopOfTableauOrReserve(g, card) &&
      pile.group == PileGroup::Tableau)
    return Yes();
  return ToggleVerdict(g, card);
}

int FaceUpTableauCount(const Game& g) {
  int count = 0;
  for (int k = 0; k < facts::TableauInPlay(g); ++k) {
    const std::string& pile = g.table.Tableau(k);
    for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3)
      if (const int c = CardAt(pile, pos); IsCard(c) && !g.table.IsFaceDown(c)) ++count;
  }
  return count;
}

// Accordion: the pile goes one or three places back (the buttons only
// choose which is tried first).
IntentVerdict PileBackVerdict(const Game& g, int pressed) {
  const int top = RowPlaceTop(g, RowPlaceOf(g, pressed));
  for (const int steps : {1, 3})
    if (PileBackTakes(g, top, steps)) return Yes();
  return Beep();
}

// The selecting families' own press (what SelectionPlay::Press plays).
IntentVerdict FamilyPressVerdict(const Game& g, PointerButton button, PileRef pile, int card) {
  const FamilyRecord& family = FamilyOf(g.params);
  if (IsPyramidFamily(family)) return PyramidVerdict(g, button, pile, card);
  if (g.params[P::SelectionGame] != 0) return PairVerdict(g, button, pile, card);
  const bool left = button == PointerButton::Left;
  const bool faceDownTableau = IsCard(card) && pile.group == PileGroup::Tableau && g.table.IsFaceDown(card);
  switch (family.press) {
    case FamilyPress::Golf:
      if (!family.golfAnyButton && !left) return No();
      if (pile.group != PileGroup::Tableau || !IsCard(card) || !g.table.IsTopOfTableau(card)) return No();
      return GolfTakes(g, card) ? Yes() : Beep();
    case FamilyPress::PilesBackInLine:
      if (pile.group != PileGroup::Tableau) return No();
      return PileBackVerdict(g, card);
    case FamilyPress::Gaps:
      if (button != PointerButton::Right || !IsCard(card)) return No();
      return FirstGapFor(g, card) ? Yes() : Beep();
    case FamilyPress::Memory: return left && faceDownTableau && FaceUpTableauCount(g) < 2 ? Yes() : No();
    case FamilyPress::Sequence: return left && faceDownTableau ? Yes() : No();
    case FamilyPress::DeckDiscard:
      if (!left || pile != kSecondWastePile) return No();
      if (g.table.Tableau(0).empty() && g.table.Tableau(1).empty()) return No();
      return CommandVerdict(g, kDiscardSelectionFaceDown);
    default: return No();
  }
}

// The press of a selecting family as the pointer hands it on: gap cards and
// Accordion's piles are picked up to be dragged (a click on an Accordion
// pile moves it), the waste's card of family press WasteToFirstFoundation
// is sent, the rest is the family's own.
PressPlan SelectionPlan(const Game& g, const Intent& in) {
  const FamilyRecord& family = FamilyOf(g.params);
  const PileRef pile = in.pile;
  const int card = in.card;
  const PointerButton button = in.button;
  const bool left = button == PointerButton::Left;
  if (IsGapFamily(family) && left) {
    if (!IsCard(card) || pile.group != PileGroup::Tableau) return {};
    return PickUpOrNothing(in.pressOnly, Lift{card, 0, 1, pile, true});
  }
  if (IsPilesBackInLine(family) && left) {
    // The pile is carried by its top card, whichever of its cards was
    // pressed; let go where it was, it is a click.
    if (!IsCard(card) || pile.group != PileGroup::Tableau) return {};
    const int top = RowPlaceTop(g, RowPlaceOf(g, card));
    if (!IsCard(top)) return {};
    if (in.pressOnly) return PickUpOrNothing(true, Lift{top, 0, 1, pile, true});
    return {Route::PileBack, false, top};
  }
  if (family.press == FamilyPress::WasteToFirstFoundation)
    return left && pile == kWastePile ? PressPlan{Route::WasteToFoundation, false, card} : PressPlan{};
  return {Route::FamilyPress, false, card};
}

PressPlan PlanPress(const Game& g, const Intent& in) {
  const GameParameters& p = g.params;
  const FamilyRecord& family = FamilyOf(p);
  const PileRef pile = in.pile;
  const int card = in.card;
  const bool left = in.button == PointerButton::Left;
  // A right press on the bare table has nothing to send or show.
  if (in.button == PointerButton::Right && !in.ctrl && !family.ownRightButton)
    return {pile.valid() ? Route::SendRight : Route::Beep, false, card};
  if (p[P::SingleClickSends] == 1) return {Route::SendSingle, false, card};
  if (p[P::SelectionGame] != 0) return SelectionPlan(g, in);
  if (card != 0 && pile.group == PileGroup::Tableau) {
    if (TableauPressIsOwn(family)) return SelectionPlan(g, in);
    if (!left) return {Route::Beep, in.button == PointerButton::Right, card};
    if (family.tableauNeverPickedUp) return {};
    // The first piles of some games give up their cards only to the right
    // button's send.
    if (p[P::PickUpRestrictionA] > 0 && pile.index + 1 < p[P::PickUpRestrictionA] * p[P::PickUpRestrictionB]) return {};
    if (g.table.IsFaceDown(card)) {
      if (!IsTopOfTableauOrReserve(g, card) || family.faceDownNotTurnedByPress) return {};
      return {Route::TurnUp, false, card};
    }
    return (in.pressOnly ? PickUpOrNothing(true, LiftCard(g, card)) : PressPlan{});
  }
  if (!left) {
    const int reserveKind = p[P::ReserveKind];
    return {Route::Beep, pile.group == PileGroup::Reserve && (reserveKind == 1 || reserveKind == 2), card};
  }
  switch (pile.group) {
    case PileGroup::Stock:
      // With a pyramid card chosen, the stock's top card may join it.
      if (pile == kStockPile && StockJoinsSelection(family) && !g.table.At(FoundationRef(0)).empty())
        return SelectionPlan(g, in);
      if (pile == kStockPile) return {Route::StockClick, false, card};
      if (pile == kWastePile) {
        if (WastePressIsOwn(family)) return SelectionPlan(g, in);
        if (card != 0) return (in.pressOnly ? PickUpOrNothing(true, LiftCard(g, card)) : PressPlan{});
        if (p[P::RedealType] > 0 && g.table.Stock(0).empty()) return {Route::Redeal, false, card};
        return {};
      }
      if (family.press == FamilyPress::DeckDiscard) return SelectionPlan(g, in);
      return {};
    case PileGroup::Reserve:
      if (family.pyramidTopCardsOnly) return SelectionPlan(g, in);
      return card != 0 && in.pressOnly ? PickUpOrNothing(true, LiftCard(g, card)) : PressPlan{};
    case PileGroup::Foundation:
      return card != 0 && in.pressOnly ? PickUpOrNothing(true, LiftCard(g, card)) : PressPlan{};
    default: return {};
  }
}

// May a left press on the card pick it up to be dragged onto a pile?
std::optional<Lift> PressLifts(const Game& g, PileRef from, int card) {
  if (!IsCard(card) || DropsAreOwn(FamilyOf(g.params))) return std::nullopt;
  Intent press = Intent::Press(from, card);
  press.pressOnly = true;
  PressPlan plan = PlanPress(g, press);
  return plan.route == Route::PickUp ? plan.lift : std::nullopt;
}

// What holds drops back in this position, read once for many drops.
struct DropRules {
  explicit DropRules(const Game& g)
      : firstMoveHome(FirstMoveMustGoHome(g)),
        tableauWaits(g.params[P::TableauRule] == kStockBuiltOnWhenEmpty && !g.table.Stock(0).empty()),
        gapFamily(IsGapFamily(FamilyOf(g.params))) {}
  bool firstMoveHome;  // only a tableau card going home may move
  bool tableauWaits;   // the tableau is built on only once the stock is empty
  bool gapFamily;      // the tableau takes drops into its gaps only
};

enum class DropAnswer : std::uint8_t { Taken, Refused, HeldBack };

// The drop of what is held on one pile, the first-move rule and the
// stock-first tableau rule included; `notice` gets the pile's own refusal.
DropAnswer JudgeDrop(const Game& g, const DropRules& rules, const Lift& lift, PileRef pile, std::string_view* notice) {
  if (!pile.valid() || pile == lift.from) return DropAnswer::Refused;
  if (rules.firstMoveHome && !(lift.from.group == PileGroup::Tableau && pile.group == PileGroup::Foundation))
    return DropAnswer::Refused;
  if (pile.group == PileGroup::Tableau) {
    if (rules.tableauWaits) return DropAnswer::HeldBack;
    if (rules.gapFamily) return DropAnswer::Refused;
  }
  const Verdict v = DestinationTakes(g, lift, pile);
  if (!v.ok && notice != nullptr) *notice = v.notice;
  return v.ok ? DropAnswer::Taken : DropAnswer::Refused;
}

// The same as a verdict; a pile held back by the stock says so by
// `heldBack`.
IntentVerdict DropOnPile(const Game& g, const Lift& lift, PileRef pile) {
  std::string_view notice;
  IntentVerdict v;
  switch (JudgeDrop(g, DropRules(g), lift, pile, &notice)) {
    case DropAnswer::Taken: v.ok = true; break;
    case DropAnswer::Refused: v.notice = notice; break;
    case DropAnswer::HeldBack:
      v.heldBack = true;
      v.notice = kTableauHeldBackMessage;
      break;
  }
  return v;
}

struct SendPlan {
  std::optional<Lift> lift;
  std::vector<PileRef> order;
};

SendPlan PlanSend(const Engine& e, SendKind kind, PileRef pile, int card) {
  const Game& g = e.game;
  if (card <= 0 || g.table.IsFaceDown(card)) return {};
  std::optional<Lift> lift = pile == kStockPile || pile == kSecondWastePile ? std::nullopt : LiftCard(g, card);
  // Tableau cards are sent only in games that let them be picked up.
  if (pile.group == PileGroup::Tableau && g.params[P::PickUpLimit] == 0) lift.reset();
  const SessionRecord& s = e.session;
  DestinationOptions options;
  switch (kind) {
    case SendKind::Double:
      options.foundations = s.IsYes(sr::DoubleClickToFoundations);
      options.tableau = s.IsYes(sr::DoubleClickToTableaus);
      break;
    case SendKind::Right:
      options.foundations = s.IsYes(sr::RightClickToFoundations);
      options.tableau = s.IsYes(sr::RightClickToTableaus);
      break;
    case SendKind::Single: break;
  }
  if (!lift || (!options.foundations && !options.tableau)) return {};
  return {lift, DestinationOrder(g, *lift, options)};
}

// The piles of a send tried in order: the first that takes the card, or
// the refusal told once for them all.
IntentVerdict SendVerdict(const Game& g, const SendPlan& plan) {
  if (!plan.lift) return No();
  bool heldBack = false;
  std::string notice;
  for (const PileRef pile : plan.order) {
    IntentVerdict v = DropOnPile(g, *plan.lift, pile);
    if (v.ok) return v;
    if (v.heldBack) heldBack = true;
    else if (notice.empty()) notice = v.notice;
  }
  IntentVerdict refused;
  refused.heldBack = heldBack;
  refused.notice = heldBack ? std::string(kTableauHeldBackMessage) : notice;
  return refused;
}

// Family press WasteToFirstFoundation: the waste's top card goes to the
// first foundation when it follows that pile's top card.
bool WasteFollowsFirstFoundation(const Game& g, int card) {
  if (!IsCard(card) || card != TopOf(g.table.Stock(1))) return false;
  const int top = TopOf(g.table.Foundation(0));
  return IsCard(top) && CardRank(card) == NextRank(CardRank(top));
}

IntentVerdict PressVerdict(const Engine& e, const Intent& in, const PressPlan& plan) {
  const Game& g = e.game;
  IntentVerdict v;
  switch (plan.route) {
    case Route::Nothing: return No();
    case Route::PickUp: return Yes();
    case Route::Beep:
      v.beep = true;
      v.mayPeek = plan.mayPeek;
      return v;
    case Route::SendRight: return SendVerdict(g, PlanSend(e, SendKind::Right, in.pile, plan.card));
    case Route::SendSingle: return SendVerdict(g, PlanSend(e, SendKind::Single, in.pile, plan.card));
    case Route::FamilyPress: return FamilyPressVerdict(g, in.button, in.pile, plan.card);
    case Route::PileBack: return PileBackVerdict(g, plan.card);
    case Route::WasteToFoundation: return WasteFollowsFirstFoundation(g, plan.card) ? Yes() : No();
    case Route::TurnUp: return Yes();
    case Route::StockClick: return StockClickVerdict(g);
    case Route::Redeal: return CommandVerdict(g, command::kRedeal);
  }
  return No();
}

// The drops that land in a row's places: a gap, or Accordion's pile one or
// three places back. Nullopt for an ordinary drop.
std::optional<IntentVerdict> PlaceDropVerdict(const Game& g, const Intent& in) {
  const FamilyRecord& family = FamilyOf(g.params);
  if (IsGapFamily(family)) {
    if (in.place < 0) return No();
    const CardPosition at = g.table.Find(in.card);
    if (!IsCard(in.card) || at.pile.group != PileGroup::Tableau || in.pile.group != PileGroup::Tableau) return No();
    if (in.pile.index >= g.table.InPlay(PileGroup::Tableau)) return No();
    return GapTakes(g, in.card, in.pile.index, in.place) ? Yes() : No();
  }
  if (IsPilesBackInLine(family)) {
    const int from = RowPlaceOf(g, in.card);
    if (in.place < 0 || from < 0 || RowPlaceTop(g, from) != in.card) return No();
    const int steps = from - in.place;
    return (steps == 1 || steps == 3) && PileBackTakes(g, in.card, steps) ? Yes() : No();
  }
  return std::nullopt;
}

IntentVerdict DropVerdict(const Game& g, const Intent& in) {
  if (const std::optional<IntentVerdict> v = PlaceDropVerdict(g, in)) return *v;
  if (in.place >= 0) return No();
  const CardPosition at = g.table.Find(in.card);
  if (!at.found()) return No();
  const std::optional<Lift> lift = PressLifts(g, at.pile, in.card);
  if (!lift) return No();
  return DropOnPile(g, *lift, in.pile);
}

// The piles whose cards or faces differ between two states of the table.
struct TableShot {
  PileLists piles;
  std::string faces;
  explicit TableShot(const Game& g) : piles(g.table.piles()), faces(g.table.cards().FaceFlags()) {}
};

bool FacesDiffer(const Game& g, const std::string& pile, const std::string& faces) {
  for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3) {
    const int c = CardAt(pile, pos);
    if (!IsCard(c) || static_cast<size_t>(c) > faces.size()) continue;
    if (faces[static_cast<size_t>(c) - 1] != g.table.cards().FaceFlag(c)) return true;
  }
  return false;
}

std::vector<PileRef> ChangedPiles(const Game& g, const TableShot& before) {
  std::vector<PileRef> changed;
  const PileLists& now = g.table.piles();
  const bool facesSame = before.faces == g.table.cards().FaceFlags();
  const auto compare = [&](PileGroup group, const auto& was, const auto& is) {
    for (size_t i = 0; i < was.size(); ++i)
      if (was[i] != is[i] || (!facesSame && FacesDiffer(g, is[i], before.faces)))
        changed.push_back({group, static_cast<int>(i)});
  };
  compare(PileGroup::Stock, before.piles.stock, now.stock);
  compare(PileGroup::Foundation, before.piles.foundations, now.foundations);
  compare(PileGroup::Tableau, before.piles.tableau, now.tableau);
  compare(PileGroup::Reserve, before.piles.reserves, now.reserves);
  return changed;
}

// What follows every move of the player: gaps, autoplay, the win.
int AfterMove(Engine& e) {
  const int automatic = AfterPlayerMove(e.game, e.events);
  CheckForWin(e);
  return automatic;
}

// A drop acted on; true when the move was made.
bool Place(Engine& e, const Lift& lift, PileRef pile) {
  return ExecuteMove(e.game, e.events, lift.card, MoveTargetName(pile, false), lift.single);
}

// Sends the card to the first pile of the plan that takes it.
bool ActSend(Engine& e, const SendPlan& plan) {
  if (!plan.lift) return false;
  for (const PileRef pile : plan.order)
    if (DropOnPile(e.game, *plan.lift, pile).ok && Place(e, *plan.lift, pile)) return true;
  return false;
}

struct Acted {
  bool moved = false;  // the action's own answer
  int automatic = 0;
};

// The button comes up after a press on the stock: over the stock it runs
// what the press armed, elsewhere it lets the stock go.
bool LetGoOfStock(Engine& e, bool overStock, const std::function<bool(bool)>& followed) {
  Game& g = e.game;
  if (!g.state.stockPressed) return false;
  const bool moved = overStock && followed(ReleaseStock(g, e.events));
  g.state.stockPressed = false;
  e.events.PileChanged(kStockPile);  // no longer shown pressed
  return moved;
}

// Acts on an intent judged acceptable.
Acted Act(Engine& e, const Intent& in, const PressPlan& plan) {
  Game& g = e.game;
  Acted acted;
  const std::function<bool(bool)> followed = [&](bool moved) {
    if (moved) acted.automatic += AfterMove(e);
    return moved;
  };
  bool& moved = acted.moved;
  switch (in.kind) {
    case IntentKind::Drop: {
      const FamilyRecord& family = FamilyOf(g.params);
      if (IsGapFamily(family)) {
        moved = followed(SelectionPlay(e).GapMove(in.card, in.pile.index, in.place, true));
      } else if (IsPilesBackInLine(family)) {
        moved = followed(MovePileBack(g, e.events, in.card, RowPlaceOf(g, in.card) - in.place));
      } else {
        const std::optional<Lift> lift = PressLifts(g, g.table.Find(in.card).pile, in.card);
        moved = followed(lift && Place(e, *lift, in.pile));
      }
      break;
    }
    case IntentKind::Send: moved = followed(ActSend(e, PlanSend(e, in.send, in.pile, in.card))); break;
    case IntentKind::StockRelease: moved = LetGoOfStock(e, in.pile == kStockPile, followed); break;
    case IntentKind::Stock:
    case IntentKind::Press:
      switch (plan.route) {
        case Route::Nothing:
        case Route::PickUp:
        case Route::Beep: break;
        case Route::SendRight: moved = followed(ActSend(e, PlanSend(e, SendKind::Right, in.pile, plan.card))); break;
        case Route::SendSingle: moved = followed(ActSend(e, PlanSend(e, SendKind::Single, in.pile, plan.card))); break;
        case Route::FamilyPress: moved = SelectionPlay(e).Press(in.button, Hit{PileName(in.pile), plan.card}); break;
        case Route::PileBack: moved = SelectionPlay(e).PileBackPress(PointerButton::Left, plan.card); break;
        case Route::WasteToFoundation: {
          DestinationOptions options;
          options.tableau = false;
          const SendPlan send{SingleCard(plan.card), DestinationOrder(g, SingleCard(plan.card), options)};
          moved = followed(ActSend(e, send)) ||
                  followed(ExecuteMove(g, e.events, plan.card, PileName(FoundationRef(0))));
          break;
        }
        case Route::TurnUp:
          TurnFaceUp(g, e.events, plan.card, in.pile.index);
          moved = followed(true);
          break;
        case Route::StockClick: moved = followed(PressStock(g, e.events)); break;
        case Route::Redeal: moved = followed(ExecuteMove(g, e.events, 1, command::kRedeal)); break;
      }
      // A click: the button comes up where it went down.
      if (!in.pressOnly) moved = LetGoOfStock(e, in.pile == kStockPile, followed) || moved;
      break;
  }
  return acted;
}

Intent StockPress(const Game& g) { return Intent::Press(kStockPile, std::max(TopOf(g.table.Stock(0)), 0)); }

IntentVerdict Judge(const Engine& e, const Intent& in, const PressPlan& plan) {
  const Game& g = e.game;
  switch (in.kind) {
    case IntentKind::Press:
    case IntentKind::Stock: return PressVerdict(e, in, plan);
    case IntentKind::Drop: return DropVerdict(g, in);
    case IntentKind::Send: return SendVerdict(g, PlanSend(e, in.send, in.pile, in.card));
    case IntentKind::StockRelease:
      // An armed stock is always let go; over the stock, what it armed runs.
      return g.state.stockPressed ? Yes() : No();
  }
  return No();
}

PressPlan PlanOf(const Game& g, const Intent& in) {
  if (in.kind == IntentKind::Press) return PlanPress(g, in);
  if (in.kind == IntentKind::Stock) return PlanPress(g, StockPress(g));
  return {};
}

}  // namespace

IntentVerdict JudgeIntent(const Engine& e, const Intent& intent) {
  Intent in = intent;
  if (in.kind == IntentKind::Stock) in.card = StockPress(e.game).card;
  return Judge(e, in, PlanOf(e.game, in));
}

IntentResult ApplyIntent(Engine& e, const Intent& intent) {
  IntentResult result;
  Intent in = intent;
  if (in.kind == IntentKind::Stock) in.card = StockPress(e.game).card;
  const PressPlan plan = PlanOf(e.game, in);
  result.verdict = Judge(e, in, plan);
  if (!result.verdict.ok) return result;
  const TableShot before(e.game);
  const Acted acted = Act(e, in, plan);
  result.moved = acted.moved;
  result.automatic = acted.automatic;
  result.changed = ChangedPiles(e.game, before);
  result.acted = !result.changed.empty();
  return result;
}

bool DropsIntoPlaces(const Game& g) { return DropsAreOwn(FamilyOf(g.params)); }

std::optional<Lift> PressPicksUp(const Engine& e, const Intent& press) {
  if (press.kind != IntentKind::Press || !press.pressOnly) return std::nullopt;
  const PressPlan plan = PlanPress(e.game, press);
  return plan.route == Route::PickUp ? plan.lift : std::nullopt;
}

std::vector<DropPlace> DropPlaces(const Game& g, const Lift& lift) {
  std::vector<DropPlace> places;
  const FamilyRecord& family = FamilyOf(g.params);
  if (IsGapFamily(family)) {
    for (int row = 0; row < g.table.InPlay(PileGroup::Tableau); ++row) {
      const std::string& pile = g.table.Tableau(row);
      for (int place = 0; place < static_cast<int>(CodeCount(pile)); ++place)
        if (!IsCard(CardAt(pile, 3 * static_cast<size_t>(place) + 1)))
          places.push_back({Intent::Drop(lift.card, TableauRef(row), place), TableauRef(row), place});
    }
  } else if (IsPilesBackInLine(family)) {
    // The piles one and three places back, where their top cards lie in the line.
    const std::string& pile = g.table.Tableau(0);
    const int from = RowPlaceOf(g, lift.card);
    for (const int back : {1, 3}) {
      const int top = RowPlaceTop(g, from - back);
      int code = -1;
      for (int i = 0; i < static_cast<int>(CodeCount(pile)) && top != 0; ++i)
        if (CardAt(pile, 3 * static_cast<size_t>(i) + 1) == top) code = i;
      if (code >= 0) places.push_back({Intent::Drop(lift.card, TableauRef(0), from - back), TableauRef(0), code});
    }
  }
  return places;
}

std::vector<Intent> LegalIntents(const Engine& e) {
  const Game& g = e.game;
  const FamilyRecord& family = FamilyOf(g.params);
  std::vector<Intent> intents;

  // Drops on piles, in the order of the building rules' list.
  constexpr PileGroup kLiftGroups[] = {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve};
  constexpr PileGroup kDropGroups[] = {PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve};
  // Where every press selects, or every click sends, nothing is dragged.
  const bool dragged = !DropsAreOwn(family) && g.params[P::SelectionGame] == 0 && g.params[P::SingleClickSends] != 1;
  if (dragged) {
    // The families whose tableau presses are their own never lift a
    // tableau card onto a pile.
    const bool tableauLifts = !TableauPressIsOwn(family);
    std::vector<PileRef> targets;
    for (const PileGroup group : kDropGroups)
      for (int i = 0; i < g.table.InPlay(group); ++i) targets.push_back({group, i});
    if (g.params[P::WasteBuilding] == kWasteBuildsBySuit) targets.push_back(kWastePile);
    const DropRules rules(g);
    for (const PileGroup group : kLiftGroups)
      for (int i = 0; i < PileCount(group); ++i) {
        const PileRef from{group, i};
        // A press on the stock deals; it never picks a card up.
        if (from == kStockPile || (group == PileGroup::Tableau && !tableauLifts)) continue;
        const std::string& pile = g.table.At(from);
        for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3) {
          const int card = CardAt(pile, pos);
          // Nothing face down is lifted (a gap's code is no card).
          if (g.table.IsFaceDown(card)) continue;
          const std::optional<Lift> lift = PressLifts(g, from, card);
          if (!lift || lift->from != from) continue;
          for (const PileRef& to : targets)
            if (JudgeDrop(g, rules, *lift, to, nullptr) == DropAnswer::Taken) intents.push_back(Intent::Drop(card, to));
        }
      }
  }

  // Cards the game never lets the pointer pick up but sends with a click:
  // the click is their move.
  if (g.params[P::SingleClickSends] == 1 || family.tableauNeverPickedUp || g.params[P::PickUpRestrictionA] > 0) {
    const PointerButton button = g.params[P::SingleClickSends] == 1 ? PointerButton::Left : PointerButton::Right;
    for (const PileGroup group : kLiftGroups)
      for (int i = 0; i < PileCount(group); ++i) {
        const PileRef from{group, i};
        const std::string& pile = g.table.At(from);
        for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3) {
          const int card = CardAt(pile, pos);
          if (!IsCard(card) || PressLifts(g, from, card)) continue;
          const std::optional<Lift> lift = LiftCard(g, card);
          if (!lift || lift->from != from) continue;
          const Intent send = Intent::Press(from, card, button);
          if (JudgeIntent(e, send).ok) intents.push_back(send);
        }
      }
  }

  // Drops into the gaps of the rows.
  if (IsGapFamily(family))
    for (int k = 0; k < g.table.InPlay(PileGroup::Tableau); ++k) {
      const std::string& pile = g.table.Tableau(k);
      for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3) {
        const int card = CardAt(pile, pos);
        if (!IsCard(card)) continue;
        for (int row = 0; row < g.table.InPlay(PileGroup::Tableau); ++row)
          for (size_t place = 0; place < CodeCount(g.table.Tableau(row)); ++place)
            if (GapTakes(g, card, row, static_cast<int>(place)))
              intents.push_back(Intent::Drop(card, TableauRef(row), static_cast<int>(place)));
      }
    }

  // Presses: every card of the tableau and the reserves where the game is
  // played by clicking, else the top cards; the top cards of the waste
  // piles and the foundations (the selection aside). Accordion's piles are
  // pressed at their top cards; its right button differs from the left
  // only where both moves are open.
  const bool clicking = PlaysBySelection(g) || g.params[P::SelectionGame] != 0;
  const auto press = [&](PileRef pile, int card) {
    if (IsPilesBackInLine(family)) {
      if (!IsCard(card) || RowPlaceTop(g, RowPlaceOf(g, card)) != card) return;
      const int top = card;
      const bool one = PileBackTakes(g, top, 1), three = PileBackTakes(g, top, 3);
      if (one || three) intents.push_back(Intent::Press(pile, card));
      if (one && three) intents.push_back(Intent::Press(pile, card, PointerButton::Right));
      return;
    }
    const Intent left = Intent::Press(pile, card);
    if (JudgeIntent(e, left).ok) intents.push_back(left);
    if (family.ownRightButton) {
      const Intent right = Intent::Press(pile, card, PointerButton::Right);
      if (JudgeIntent(e, right).ok) intents.push_back(right);
    }
  };
  const auto pressPile = [&](PileRef ref, bool every) {
    const std::string& pile = g.table.At(ref);
    if (!every) {
      if (const int top = TopOf(pile); top != 0) press(ref, top);
      return;
    }
    for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3)
      if (const int c = CardAt(pile, pos); IsCard(c)) press(ref, c);
  };
  if (clicking) {
    for (const PileRef ref : {kWastePile, kSecondWastePile}) {
      const int top = TopOf(g.table.At(ref));
      if (top > 0 || ref == kWastePile) press(ref, std::max(top, 0));
    }
    for (int k = 0; k < g.table.InPlay(PileGroup::Foundation); ++k)
      if (!HoldsChosenCards(g, FoundationRef(k))) pressPile(FoundationRef(k), false);
    for (int k = 0; k < g.table.InPlay(PileGroup::Tableau); ++k) pressPile(TableauRef(k), true);
    for (int k = 0; k < g.table.InPlay(PileGroup::Reserve); ++k)
      if (!HoldsChosenCards(g, ReserveRef(k))) pressPile(ReserveRef(k), true);
  } else if (g.params[P::SingleClickSends] != 1) {
    // Where cards are dragged, a click plays only on a face-down top card
    // (it turns) and on the empty waste (it asks for the redeal); a game
    // whose every click sends has its clicks listed with the sends.
    if (g.table.Stock(1).empty()) press(kWastePile, 0);
    for (int k = 0; k < g.table.InPlay(PileGroup::Tableau); ++k)
      if (const int top = TopOf(g.table.Tableau(k)); IsCard(top) && g.table.IsFaceDown(top)) press(TableauRef(k), top);
  }

  if (JudgeIntent(e, Intent::Stock()).ok) intents.push_back(Intent::Stock());
  return intents;
}

}  // namespace orv
