#include "play/selection_play.h"

#include <algorithm>
#include <string>

#include "games/families.h"
#include "play/game_life.h"
#include "records/score.h"
#include "records/win.h"
#include "rules/automatic.h"
#include "rules/execute.h"
#include "rules/history.h"
#include "rules/pile_facts.h"
#include "rules/row_games.h"
#include "rules/selection_rules.h"
#include "rules/stock.h"
#include "rules/validation.h"

namespace orv {

namespace {

constexpr std::string_view kExchangeTag = "004";  // the one-time action, as the Draw's

// The face-up cards of the tableau, pile by pile from the bottom.
std::vector<int> FaceUpTableauCards(const Game& g) {
  std::vector<int> cards;
  for (int k = 0; k < facts::TableauInPlay(g); ++k) {
    const std::string& pile = g.table.Tableau(k);
    for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3)
      if (const int c = CardAt(pile, pos); IsCard(c) && !g.table.IsFaceDown(c)) cards.push_back(c);
  }
  return cards;
}

bool AnyFaceDownOnTableau(const Game& g) {
  for (int k = 0; k < facts::TableauInPlay(g); ++k) {
    const std::string& pile = g.table.Tableau(k);
    for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3)
      if (const int c = CardAt(pile, pos); IsCard(c) && g.table.IsFaceDown(c)) return true;
  }
  return false;
}

int TableauOf(const Game& g, int card) { return TableauPileOf(g, card); }

}  // namespace

void SelectionPlay::CheckWin() { CheckForWin(engine_); }

bool SelectionPlay::Press(PointerButton button, const Hit& hit) {
  const Game& g = engine_.game;
  const FamilyRecord& family = FamilyOf(g.params);
  const PileRef pile = ParsePileName(hit.pile);
  const int card = hit.card;
  if (IsPyramidFamily(family)) return PyramidPress(button, pile, card);
  if (g.params[P::SelectionGame] != 0) return SelectionPress(button, pile, card);
  const bool left = button == PointerButton::Left;
  const bool faceDownTableau = IsCard(card) && pile.group == PileGroup::Tableau && g.table.IsFaceDown(card);
  switch (family.press) {
    case FamilyPress::Golf: return GolfPress(button, pile, card);
    case FamilyPress::PilesBackInLine: return pile.group == PileGroup::Tableau && PileBackPress(button, card);
    case FamilyPress::Gaps: return button == PointerButton::Right && IsCard(card) && AutoGapMove(card);
    case FamilyPress::Memory: return left && faceDownTableau && MemoryTurn(card, pile.index);
    case FamilyPress::Sequence: return left && faceDownTableau && SequenceTurn(card, pile.index);
    case FamilyPress::DeckDiscard:
      if (!left || pile != kSecondWastePile) return false;
      if (g.table.Tableau(0).empty() && g.table.Tableau(1).empty()) return false;
      if (!ExecuteMove(game(), engine_.events, 0, kDiscardSelectionFaceDown)) return false;
      CheckWin();
      return true;
    default: return false;
  }
}

bool SelectionPlay::SelectionPress(PointerButton button, PileRef pile, int card) {
  Game& g = game();
  const FamilyRecord& family = FamilyOf(g.params);
  const bool left = button == PointerButton::Left;
  const bool taken = (left && (pile.group == PileGroup::Tableau || family.anyLeftPressSelects)) ||
                     pile.group == PileGroup::Foundation || family.anyPressSelects;
  if (!taken || !pile.valid()) return false;
  if (pile.group == PileGroup::Stock && StockPress(pile)) return true;
  if (family.selectsReserveAndWaste && !SelectionTakesPile(g, pile)) {
    // Elsewhere the click turns the next card when the waste is empty.
    if (!g.table.Stock(1).empty() || !ExecuteMove(g, engine_.events, 0, command::kTurn)) return false;
    CheckWin();
    return true;
  }
  if (!IsCard(card) || !SelectionTakesPile(g, pile)) return false;
  if (family.selectionTurnsFaceDown && left && g.table.IsFaceDown(card) && IsTopOfTableauOrReserve(g, card) &&
      pile.group == PileGroup::Tableau) {
    TurnFaceUp(g, engine_.events, card, pile.index);
    return true;
  }
  return Toggle(card);
}

bool SelectionPlay::StockPress(PileRef pile) {
  Game& g = game();
  Events& ev = engine_.events;
  const SelectionStock stock = FamilyOf(g.params).stock;
  bool moved = false;
  if (stock == SelectionStock::DealTableaus) {
    moved = ExecuteMove(g, ev, 0, command::kDealTableaus);
  } else if (stock == SelectionStock::CloseUp) {
    moved = ExecuteMove(g, ev, 0, kMonteCarloCloseUp);
  } else if (stock == SelectionStock::ClearAndDeal && pile == kStockPile) {
    WriteSelection({});
    moved = ExecuteMove(g, ev, 0, command::kDealTableaus);
  } else if (stock == SelectionStock::FillFromEnd && pile == kStockPile && g.table.Stock(0).empty()) {
    moved = FillFromEnd();
  } else {
    return false;
  }
  if (moved) CheckWin();
  return moved;
}

void SelectionPlay::WriteSelection(const std::vector<int>& selection) {
  const std::string text = SelectionText(selection);
  if (game().table.At(kSelectionPile) == text) return;
  game().table.SetPile(kSelectionPile, text);
  // The view marks the chosen cards from this pile.
  engine_.events.PileChanged(kSelectionPile);
}

bool SelectionPlay::Toggle(int card) {
  Game& g = game();
  const FamilyRecord& family = FamilyOf(g.params);
  std::vector<int> selection = SelectedCards(g);
  // Cards an undo or a redo took off the table are no longer chosen.
  std::erase_if(selection, [&](int c) { return !FindOnTable(g, c).found(); });
  const auto at = std::find(selection.begin(), selection.end(), card);
  const bool added = at == selection.end();
  if (added) selection.push_back(card);
  else selection.erase(at);

  const SelectionVerdict verdict = JudgeSelection(g, selection, card, added);
  if (!verdict.valid || (family.offersExchange && added && selection.size() == 2 && !verdict.complete)) {
    if (family.offersExchange && added && selection.size() == 2 && g.state.oneTimeAction == 0 && OfferExchange(selection))
      selection.clear();
    engine_.host.Beep();
    std::erase(selection, card);
    WriteSelection(selection);
    return false;
  }
  WriteSelection(selection);
  if (verdict.complete) {
    if (family.pairs == PairRule::SwapFirstCards) ExchangeFirstCards(selection);
    else CompleteSelection();
  }
  return true;
}

bool SelectionPlay::OfferExchange(const std::vector<int>& selection) {
  WriteSelection(selection);  // the second card shows chosen while the question stands
  if (!engine_.host.Confirm(kExchangeQuestion)) return false;
  const int a = TableauOf(game(), selection[0]), b = TableauOf(game(), selection[1]);
  WriteSelection({});
  if (a < 0 || b < 0) return true;
  ExchangeCards(a, b);
  // After the position is recorded, so that an undo gives the exchange back.
  game().state.oneTimeAction = 1;
  return true;
}

void SelectionPlay::ExchangeCards(int a, int b) {
  Game& g = game();
  Events& ev = engine_.events;
  RecordPosition(g, g.undo);
  const int cardA = facts::BottomCard(g.table.Tableau(a)), cardB = facts::BottomCard(g.table.Tableau(b));
  g.table.SwapPiles(TableauRef(a), TableauRef(b));
  ev.CardFlown(cardA, TableauRef(a), TableauRef(b));
  ev.CardFlown(cardB, TableauRef(b), TableauRef(a));
  ev.Sound("card_up", sr::SoundsCardUp);
  ev.PileChanged(TableauRef(a));
  ev.PileChanged(TableauRef(b));
  TagNewestEntry(g, kExchangeTag);
  ClearRedo(g);
  UpdateScore(g);
}

// The two piles that start with the chosen cards trade those cards; the
// cards above them stay where they are.
void SelectionPlay::ExchangeFirstCards(const std::vector<int>& selection) {
  Game& g = game();
  Events& ev = engine_.events;
  int piles[2] = {-1, -1};
  for (int k = 0; k < facts::TableauInPlay(g); ++k)
    for (int i = 0; i < 2; ++i)
      if (facts::BottomCard(g.table.Tableau(k)) == selection[static_cast<size_t>(i)] && piles[i] < 0) piles[i] = k;
  WriteSelection({});
  if (piles[0] >= 0 && piles[1] >= 0) {
    RecordPosition(g, g.undo);
    const auto putFirst = [&](int pile, int card) {
      g.table.EditPile(TableauRef(pile), [&](std::string& s) { s.replace(0, 3, CardCode(card)); });
    };
    putFirst(piles[0], selection[1]);
    putFirst(piles[1], selection[0]);
    ev.CardFlown(selection[1], TableauRef(piles[1]), TableauRef(piles[0]));
    ev.Pause(kExchangeStaggerMs);
    ev.CardFlown(selection[0], TableauRef(piles[0]), TableauRef(piles[1]));
    ev.PileChanged(TableauRef(piles[0]));
    ev.PileChanged(TableauRef(piles[1]));
    ClearRedo(g);
  }
  UpdateScore(g);
  CheckWin();
}

void SelectionPlay::CompleteSelection() {
  Game& g = game();
  Events& ev = engine_.events;
  const FamilyRecord& family = FamilyOf(g.params);
  // A family whose clicks choose nothing has nothing to discard.
  const bool discarded = family.pairs != PairRule::Ignored && ExecuteMove(g, ev, 0, kDiscardSelection);
  if (!engine_.play.closeAfterGame) {
    // The refill belongs to the same step as the discard: one undo takes both back.
    if (family.refillsAfterDiscard && ExecuteMove(g, ev, 0, kFillAfterDiscard) && discarded) DropNewestEntries(g, 1);
    if (family.compactsAfterDiscard) CompactTableau();
  }
  CheckWin();
}

bool SelectionPlay::PyramidPress(PointerButton button, PileRef pile, int card) {
  Game& g = game();
  const FamilyRecord& family = FamilyOf(g.params);
  // A pyramid whose pairs have no total keeps no rule of its own yet.
  if (family.pyramidTotal == 0 || button != PointerButton::Left) return false;
  const bool topCards = family.pyramidTopCardsOnly;
  switch (pile.group) {
    case PileGroup::Tableau:
      if (!IsCard(card)) return false;
      if (topCards ? !IsTopOfTableauOrReserve(g, card) : !IsUncovered(g, card, SelectedCards(g))) return false;
      return PyramidSelect(card);
    case PileGroup::Reserve: return topCards && IsCard(card) && IsTopOfTableauOrReserve(g, card) && PyramidSelect(card);
    case PileGroup::Stock:
      if (pile == kWastePile && !topCards) return IsCard(card) && PyramidSelect(card);
      if (pile == kStockPile) {
        // With a card chosen the stock's top card joins it; otherwise the
        // stock deals as usual.
        const int top = TopOf(g.table.Stock(0));
        if (IsCard(top) && !SelectedCards(g).empty()) return PyramidSelect(top);
        const bool moved = StockClick(g, engine_.events);
        if (g.state.stockPressed) {
          g.state.stockPressed = false;
          return ExecuteMove(g, engine_.events, 0, command::kTurn) || moved;
        }
        return moved;
      }
      return false;
    default: return false;
  }
}

bool SelectionPlay::PyramidSelect(int card) {
  Game& g = game();
  std::vector<int> selection = SelectedCards(g);
  std::erase_if(selection, [&](int c) { return !FindOnTable(g, c).found(); });
  const auto at = std::find(selection.begin(), selection.end(), card);
  if (at != selection.end()) {
    selection.erase(at);
  } else if (selection.size() >= 2) {
    engine_.host.Beep();
    return false;
  } else {
    selection.push_back(card);
  }
  WriteSelection(selection);
  if (FamilyOf(g.params).redrawsOnSelect) engine_.events.TableChanged();
  if (selection.empty() || !PyramidComplete(g.params[P::Family], selection)) return true;
  ExecuteMove(g, engine_.events, 0, kDiscardSelection);
  CheckWin();
  return true;
}

bool SelectionPlay::GolfPress(PointerButton button, PileRef pile, int card) {
  Game& g = game();
  if (!FamilyOf(g.params).golfAnyButton && button != PointerButton::Left) return false;
  if (pile.group != PileGroup::Tableau || !IsCard(card) || !g.table.IsTopOfTableau(card)) return false;
  if (!GolfTakes(g, card)) {
    engine_.host.Beep();
    return false;
  }
  if (!ExecuteMove(g, engine_.events, card, kToSecondWaste)) return false;
  CheckWin();
  return true;
}

bool SelectionPlay::PileBackPress(PointerButton button, int pressed) {
  // Any card of a pile stands for the pile: its top card moves it.
  const int card = RowPlaceTop(game(), RowPlaceOf(game(), pressed));
  const int order[2][2] = {{1, 3}, {3, 1}};
  for (int steps : order[button == PointerButton::Right ? 1 : 0])
    if (MovePileBack(game(), engine_.events, card, steps)) {
      CheckWin();
      return true;
    }
  engine_.host.Beep();
  return false;
}

bool SelectionPlay::GapMove(int card, int row, int place, bool /*dropped*/) {
  Game& g = game();
  Events& ev = engine_.events;
  if (!GapTakes(g, card, row, place)) return false;
  const PileRef from = g.table.Find(card).pile;
  RecordPosition(g, g.undo);
  g.table.LeaveGap(card);
  g.table.PutInGap(TableauRef(row), static_cast<size_t>(place), card, "1");
  // A dropped card flies from where the pointer let it go; the view knows
  // the carried picture.
  ev.CardFlown(card, from, TableauRef(row));
  ev.Sound("card_down", sr::SoundsCardDown);
  ev.PileChanged(from);
  ev.PileChanged(TableauRef(row));
  ClearRedo(g);
  UpdateScore(g);
  return true;
}

bool SelectionPlay::AutoGapMove(int card) {
  const std::optional<GapSpot> gap = FirstGapFor(game(), card);
  if (!gap) {
    engine_.host.Beep();
    return false;
  }
  if (!GapMove(card, gap->row, gap->place, false)) return false;
  CheckWin();
  return true;
}

bool SelectionPlay::MemoryTurn(int card, int pile) {
  Game& g = game();
  Events& ev = engine_.events;
  std::vector<int> faceUp = FaceUpTableauCards(g);
  if (faceUp.size() >= 2) return false;
  TurnFaceUp(g, ev, card, pile);
  faceUp.push_back(card);
  if (faceUp.size() == 2) {
    if (MemoryMatch(g.params[P::Family], faceUp[0], faceUp[1])) {
      for (int c : faceUp) {
        // The card's place stays, as a gap.
        const CardPosition at = g.table.Find(c);
        g.table.EditPile(at.pile, [&](std::string& s) { s.insert(3 * (at.place + 1), kGapCode); });
        if (ExecuteMove(g, ev, c, kToSecondWaste)) DropNewestEntries(g, 1);
      }
    } else {
      TurnBackAfterMiss();
    }
  }
  AfterMemoryPress();
  return true;
}

bool SelectionPlay::SequenceTurn(int card, int pile) {
  Game& g = game();
  TurnFaceUp(g, engine_.events, card, pile);
  // Reserve 1 keeps the run turned so far; the cards stay in their places.
  g.table.AppendCardCode(PileGroup::Reserve, 0, card, "1");
  engine_.events.PileChanged(ReserveRef(0));
  const std::string& run = g.table.Reserve(0);
  if (SequenceCount(run) != static_cast<int>(CodeCount(run))) {
    g.table.SetPile(ReserveRef(0), {});
    engine_.events.PileChanged(ReserveRef(0));
    TurnBackAfterMiss();
  }
  AfterMemoryPress();
  return true;
}

void SelectionPlay::TurnBackAfterMiss() {
  Game& g = game();
  ++g.state.missCount;
  engine_.events.Pause(kMemoryShowMs);
  for (int c : FaceUpTableauCards(g)) {
    g.table.SetFaceFlag(c, "0");
    engine_.events.PileChanged(g.table.Find(c).pile);
  }
}

void SelectionPlay::AfterMemoryPress() {
  UpdateScore(game());
  if (CheckForWin(engine_)) return;
  if (!AnyFaceDownOnTableau(game()) && engine_.play.inProgress) {
    EndGame(engine_);
    engine_.events.TableChanged();
  }
}

void SelectionPlay::MovePile(int from, int to) {
  Game& g = game();
  const int first = facts::BottomCard(g.table.Tableau(from));
  g.table.SwapPiles(TableauRef(from), TableauRef(to));
  engine_.events.CardFlown(first, TableauRef(from), TableauRef(to));
  engine_.events.Sound("Shuffle", sr::SoundsTableau);
  engine_.events.PileChanged(TableauRef(from));
  engine_.events.PileChanged(TableauRef(to));
}

void SelectionPlay::CompactTableau() {
  const Game& g = game();
  const int count = facts::TableauInPlay(g);
  for (int i = 0; i < count; ++i) {
    if (!g.table.Tableau(i).empty()) continue;
    int next = i + 1;
    while (next < count && g.table.Tableau(next).empty()) ++next;
    if (next >= count) return;
    MovePile(next, i);
  }
}

bool SelectionPlay::FillFromEnd() {
  Game& g = game();
  bool recorded = false;
  for (;;) {
    int last = facts::TableauInPlay(g) - 1;
    while (last >= 0 && g.table.Tableau(last).empty()) --last;
    int empty = 0;
    while (empty < last && !g.table.Tableau(empty).empty()) ++empty;
    if (last < 0 || empty >= last) break;
    if (!recorded) RecordPosition(g, g.undo);
    recorded = true;
    MovePile(last, empty);
  }
  if (!recorded) {
    engine_.events.Message(kNoTableauSpace);
    return false;
  }
  ClearRedo(g);
  UpdateScore(g);
  return true;
}

}  // namespace orv
