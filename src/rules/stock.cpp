// The stock commands: which names are stock commands, turning cards onto the
// waste, turning the waste back, and the Draw and the tableau close-up.
#include "rules/stock.h"

#include "cards/events.h"
#include "cards/game.h"
#include "rules/execute.h"
#include "rules/history.h"
#include "rules/pile_facts.h"
#include "rules/stock_internal.h"
#include "games/families.h"

namespace orv {

namespace stock {

const std::string& Stock(const Game& g) { return g.table.At(kStockPile); }
const std::string& Waste(const Game& g) { return g.table.At(kWastePile); }

int PopTop(CardTable& table, PileRef pile) {
  int card = 0;
  table.EditPile(pile, [&](std::string& codes) { card = PopTop(codes); });
  return card;
}

void PushCode(CardTable& table, PileRef pile, int card) { table.AppendCardCode(pile.group, pile.index, card, {}); }

int PopTop(std::string& pile) {
  if (pile.size() < 3) {
    pile.clear();
    return 0;
  }
  const int card = CardAt(pile, pile.size() - 2);
  pile.resize(pile.size() - 3);
  return card;
}

bool RedealsRemain(const Game& g) {
  const int deals = g.params[P::Deals];
  return deals == -1 || g.state.dealCounter < deals;
}

bool GatherToWaste(const Game& g) {
  return g.params[P::StockGroupPiles] == 1 && g.params[P::HasStock] == 0 && g.params[P::HasWaste] == 1;
}

bool TurnCards(Game& g, Events& ev, bool secondWaste) {
  const int count = g.params[P::StockTurnCount];
  if (Stock(g).empty() || count < 1) return false;
  if (g.params[P::TableauStockDeal] == 12) DealFromStock(g, ev, command::kDealTableaus, false);
  const PileRef to = secondWaste ? kSecondWastePile : kWastePile;
  for (int k = 0; k < count && !Stock(g).empty(); ++k) {
    const int card = PopTop(g.table, kStockPile);
    PushCode(g.table, to, card);
    g.table.SetFaceFlag(card, "1");
    ev.Sound("Stock", sr::SoundsStock);
  }
  ev.PileChanged(kStockPile);
  ev.PileChanged(secondWaste ? kSecondWastePile : kWastePile);
  return true;
}

void JoinSince(Game& g, int entriesBefore) {
  const int made = g.undo.Entries() - entriesBefore;
  if (made > 1) DropNewestEntries(g, made - 1);
}

}  // namespace stock

namespace {

using namespace stock;

bool IsDigits(std::string_view s, size_t count) {
  if (s.size() != count) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The empty stock is armed by the press and the release performs: a redeal
// needs StockPressed, which lives for one press only.
bool ArmedForRedeal(Game& g, Events& ev) {
  if (g.state.stockPressed) {
    g.state.stockPressed = false;
    return true;
  }
  g.state.stockPressed = true;
  if (g.params[P::HasStock] == 1) ev.PileChanged(kStockPile);  // the pressed image
  return false;
}

bool RedealDue(Game& g) {
  const int type = g.params[P::RedealType];
  return type >= 1 && RedealsRemain(g) && (Stock(g).empty() || type == 6);
}

// A waste of one card is never turned back: the stock would only show it again.
bool WasteMayTurnBack(Game& g) {
  return g.params[P::RedealType] <= 0 && Stock(g).empty() && CodeCount(Waste(g)) > 1 && RedealsRemain(g);
}

// The selection games keep their choice on foundation 0; the card that
// leaves the waste's bottom leaves the selection too.
void DropFromSelection(Game& g, Events& ev, int card) {
  const PileRef selection = FoundationRef(0);
  const std::string code = CardCode(card);
  const std::string& codes = g.table.At(selection);
  for (size_t pos = 0; pos + 3 <= codes.size(); pos += 3)
    if (codes.compare(pos, 3, code) == 0) {
      g.table.EditPile(selection, [pos](std::string& s) { s.erase(pos, 3); });
      ev.PileChanged(selection);
      return;
    }
}

bool TurnWasteBack(Game& g, Events& ev) {
  RecordPosition(g, g.undo);
  ++g.state.dealCounter;
  const int bottom = CardAt(Waste(g), 1);
  const std::string_view flag = g.params[P::StockFaceDown] == 0 ? "1" : "0";
  g.table.SetPile(kStockPile, {});
  while (!Waste(g).empty()) {
    const int card = PopTop(g.table, kWastePile);
    PushCode(g.table, kStockPile, card);
    g.table.SetFaceFlag(card, flag);
  }
  if (g.session.IsNotNo(sr::RedealAnimation))
    ev.Sound("Redeal", sr::SoundsRedeal);
  else
    ev.Sound("Red_no_a", sr::SoundsRedealWithoutAnimation);
  if (FamilyOf(g.params).wasteInPyramid) DropFromSelection(g, ev, bottom);
  ev.PileChanged(kStockPile);
  ev.PileChanged(kWastePile);
  return true;
}

bool TurnOrRedeal(Game& g, Events& ev) {
  if (RedealDue(g)) {
    if (!ArmedForRedeal(g, ev)) return false;
    return RedealByType(g, ev);
  }
  if (!Stock(g).empty()) {
    if (g.params[P::StockTurnCount] < 1) return false;
    RecordPosition(g, g.undo);
    return TurnCards(g, ev, false);
  }
  if (!WasteMayTurnBack(g) || !ArmedForRedeal(g, ev)) return false;
  return TurnWasteBack(g, ev);
}

int LastNonEmptyPile(const Game& g) {
  for (int k = facts::TableauInPlay(g) - 1; k >= 0; --k)
    if (!facts::TableauPile(g, k).empty()) return k;
  return -1;
}

}  // namespace

bool IsStockCommand(std::string_view target) {
  if (target.starts_with(command::kStockPrefix)) return true;
  return IsDealCommand(target);
}

namespace stock {

bool IsDealCommand(std::string_view name) {
  if (name == command::kDealTableaus || name == command::kDealTableausLast || name == command::kFillTableaus || name == command::kDealReserves)
    return true;
  constexpr std::string_view kTableau = command::kDealTableauPrefix, kReserve = command::kDealReservePrefix;
  if (name.starts_with(kTableau)) return IsDigits(name.substr(kTableau.size()), 2);
  if (name.starts_with(kReserve)) return IsDigits(name.substr(kReserve.size()), 1);
  return false;
}

}  // namespace stock

bool RunStockCommand(Game& g, Events& ev, std::string_view target) {
  if (target == command::kTurn) return TurnOrRedeal(g, ev);
  if (target == command::kRedeal) return RedealDue(g) && ArmedForRedeal(g, ev) && RedealByType(g, ev);
  if (target.starts_with(command::kStockPrefix)) {
    if (Stock(g).empty() || g.params[P::StockTurnCount] < 1) return false;
    RecordPosition(g, g.undo);
    return TurnCards(g, ev, true);
  }
  return IsDealCommand(target) && DealFromStock(g, ev, target, target != command::kFillTableaus);
}

bool Draw(Game& g, Events& ev, int card) {
  // Only the last deal may use it, so the game that allows it has three deals.
  constexpr int kLastDeal = 3;
  if (g.state.dealCounter != kLastDeal) {
    ev.Message("The Draw is allowed after the last Redeal.");
    return false;
  }
  if (g.state.oneTimeAction == 1) {
    ev.Message("Only one Draw is permitted.");
    return false;
  }
  const facts::CardSpot spot = facts::FindCard(g, card);
  if (!facts::OnTableau(spot.location)) return false;
  const PileRef pile = TableauRef(facts::TableauIndex(spot.location));
  if (!ExecuteMove(g, ev, card, PileName(pile), true)) return false;
  TagNewestEntry(g, "004");
  ev.PileChanged(pile);
  g.state.oneTimeAction = 1;
  return true;
}

void CloseUpTableau(Game& g, Events& ev) {
  bool moved = false;
  for (;;) {
    const int last = LastNonEmptyPile(g);
    int gap = 0;
    while (gap < last && !facts::TableauPile(g, gap).empty()) ++gap;
    if (last < 0 || gap >= last) break;
    if (!moved) RecordPosition(g, g.undo);
    moved = true;
    g.table.SwapPiles(TableauRef(gap), TableauRef(last));
    ev.PileChanged({PileGroup::Tableau, gap});
    ev.PileChanged({PileGroup::Tableau, last});
  }
  if (moved)
    ClearRedo(g);
  else
    ev.Message("No tableau space to fill.");
}

}  // namespace orv
