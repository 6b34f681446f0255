// A left press on the stock: the game's parameters choose the command, which
// runs through ExecuteMove like any move. A click that issues several deals
// leaves one history entry.
#include <string>

#include "common/text.h"
#include "cards/events.h"
#include "cards/game.h"
#include "rules/execute.h"
#include "rules/history.h"
#include "rules/pile_facts.h"
#include "rules/stock.h"
#include "rules/stock_internal.h"
#include "rules/validation.h"
#include "games/families.h"

namespace orv {

namespace {

using namespace stock;

constexpr std::string_view kDealTag = "002";

bool Issue(Game& g, Events& ev, std::string_view command) { return ExecuteMove(g, ev, 1, command); }

std::string TableauDeal(int pile) { return std::string(command::kDealTableauPrefix) + IntToFixed(pile, 2); }
std::string ReserveDeal(int reserve) { return std::string(command::kDealReservePrefix) + IntToFixed(reserve, 1); }

int TableauCode(const Game& g, int pile) { return g.params.Pile(P::TableauStockDeal, pile); }
int LastTableauCode(const Game& g) {
  const int n = facts::TableauInPlay(g);
  return n > 0 ? TableauCode(g, n) : 0;
}
int LastReserveCode(const Game& g) {
  const int n = facts::ReservesInPlay(g);
  return n > 0 ? g.params.Pile(P::ReserveStockDeal, n) : 0;
}

// A batch of deals: one history entry, tagged as a deal when asked.
template <typename Deals>
bool Batch(Game& g, bool tag, Deals deals) {
  const int before = g.undo.Entries();
  const bool moved = deals();
  JoinSince(g, before);
  if (moved && tag) TagNewestEntry(g, kDealTag);
  return moved;
}

// Tableau deal code 9: piles with fewer than three cards are topped up one
// card at a time, the waste turning back into the stock when it runs out;
// then the next card turns. The whole click is one step.
bool TopUpShortPiles(Game& g, Events& ev) {
  return Batch(g, false, [&] {
    bool moved = false, redealt = false;
    for (int p = 1; p <= facts::TableauInPlay(g); ++p)
      for (int n = 0; n < 3 && CodeCount(facts::TableauPile(g, p - 1)) < 3; ++n) {
        if (Stock(g).empty() && !Waste(g).empty() && RedealsRemain(g)) {
          g.state.stockPressed = true;
          redealt = Issue(g, ev, command::kTurn) || redealt;
          g.state.stockPressed = false;
          moved = moved || redealt;
        }
        if (!Stock(g).empty()) moved = Issue(g, ev, TableauDeal(p)) || moved;
      }
    if (!redealt) moved = Issue(g, ev, command::kTurn) || moved;
    return moved;
  });
}

bool WasteClick(Game& g, Events& ev) {
  const int code = TableauCode(g, 1);
  if (code == 9) return TopUpShortPiles(g, ev);
  if (code == 15) {
    // Three rows are dealt to the tableau, then the stock turns onto the waste.
    if (CountTaggedEntries(g, kDealTag) > 2) return Issue(g, ev, command::kTurn);
    return Batch(g, true, [&] { return Issue(g, ev, command::kDealTableaus); });
  }
  switch (g.params[P::StockToWasteCondition]) {
    case 0: return Issue(g, ev, command::kTurn);
    case 1: return Waste(g).empty() && Issue(g, ev, command::kTurn);
    default: return false;
  }
}

bool FourPerMarkedPile(Game& g, Events& ev) {
  return Batch(g, true, [&] {
    bool moved = false;
    for (int p = 1; p <= facts::TableauInPlay(g); ++p)
      if (TableauCode(g, p) == 8)
        for (int n = 0; n < 4 && !Stock(g).empty(); ++n) moved = Issue(g, ev, TableauDeal(p)) || moved;
    return moved;
  });
}

// The click is counted after its deals, so that the position they record
// holds the count from before the click and Undo gives the click back.
template <typename Deals>
bool CountedBatch(Game& g, Deals deals) {
  const bool moved = Batch(g, true, deals);
  ++g.state.stockClicks;
  return moved;
}

// Each click deals one card to every pile of a range (1-based, inclusive).
bool RowOfPiles(Game& g, Events& ev, int first, int last) {
  return CountedBatch(g, [&] {
    bool moved = false;
    for (int p = first; p <= last && p <= facts::TableauInPlay(g) && !Stock(g).empty(); ++p)
      moved = Issue(g, ev, TableauDeal(p)) || moved;
    return moved;
  });
}

bool AlternateReserves(Game& g, Events& ev) {
  const int reserve = (g.state.stockClicks + 1) % 2 == 0 ? 2 : 1;
  return CountedBatch(g, [&] {
    bool moved = false;
    for (int n = 0; n < 3 && !Stock(g).empty(); ++n) moved = Issue(g, ev, ReserveDeal(reserve)) || moved;
    return moved;
  });
}

bool RestToTableauAndReserves(Game& g, Events& ev) {
  const int s = static_cast<int>(CodeCount(Stock(g)));
  if (s > facts::TableauInPlay(g)) return Issue(g, ev, command::kDealTableaus);
  return Batch(g, true, [&] {
    bool moved = false;
    for (int p = 1; p <= s - 4; ++p) moved = Issue(g, ev, TableauDeal(p)) || moved;
    for (int r = 1; r <= 4; ++r) moved = Issue(g, ev, ReserveDeal(r)) || moved;
    return moved;
  });
}

// Deal code 13: the first two piles are refilled together, the third alone.
bool RefillFirstPiles(Game& g, Events& ev) {
  if (facts::TableauPile(g, 0).empty())
    return Batch(g, true, [&] { return (Issue(g, ev, TableauDeal(1)) | Issue(g, ev, TableauDeal(2))) != 0; });
  if (facts::TableauPile(g, 2).empty()) return Issue(g, ev, TableauDeal(3));
  return false;
}

bool RowDeal(Game& g, Events& ev) {
  const bool moved = Issue(g, ev, command::kDealTableaus);
  if (g.params[P::ReserveStockDeal] == 5 && Issue(g, ev, command::kDealReserves) && moved) DropNewestEntries(g, 1);
  return moved;
}

bool DealClick(Game& g, Events& ev) {
  const int first = TableauCode(g, 1), last = LastTableauCode(g);
  const int reserve = g.params[P::ReserveStockDeal];
  const bool stockHolds = !Stock(g).empty();
  if (first == 1 || last == 1) return RowDeal(g, ev);
  if (first == 2 || last == 2) {
    // With an empty stock there is nothing to deal, so nothing to refuse.
    if (stockHolds && facts::AnyTableauEmpty(g)) {
      ev.Message("Fill in any gaps in the tableau before dealing.");
      return false;
    }
    return Issue(g, ev, command::kDealTableaus);
  }
  if (reserve == 1 || LastReserveCode(g) == 1) return Issue(g, ev, command::kDealReserves);
  if (reserve == 3) {
    if (CodeCount(Stock(g)) == 8) return Issue(g, ev, command::kDealTableausLast);
    return Batch(g, false, [&] { return (Issue(g, ev, command::kDealReserves) | Issue(g, ev, command::kDealReserves)) != 0; });
  }
  if (reserve == 4 && stockHolds) return AlternateReserves(g, ev);
  if (first == 8 || TableauCode(g, 9) == 8) return FourPerMarkedPile(g, ev);
  if (first == 10 && stockHolds) {
    const int c = g.state.stockClicks + 1;
    return RowOfPiles(g, ev, 8 * (c - 1) + 1, 8 * c);
  }
  if (first == 11 && stockHolds) return RowOfPiles(g, ev, 1, facts::TableauInPlay(g));
  if (first == 13) return RefillFirstPiles(g, ev);
  if (first == 14) return RestToTableauAndReserves(g, ev);
  if (g.params[P::SecondWasteStyle] != 0) return Issue(g, ev, command::kTurnToSecondWaste);
  return false;
}

}  // namespace

bool StockClick(Game& g, Events& ev) {
  if (FamilyOf(g.params).stockNotClicked) return false;
  if (g.params[P::HasWaste] == 1) return WasteClick(g, ev);
  const int type = g.params[P::RedealType];
  if ((type > 0 && Stock(g).empty()) || type == 6) return Issue(g, ev, command::kRedeal);
  return DealClick(g, ev);
}

std::optional<bool> StockClickWouldAct(const Game& g) {
  if (g.state.stockPressed) return std::nullopt;
  if (FamilyOf(g.params).stockNotClicked) return false;
  // The first-move rule holds back every stock command.
  if (FirstMoveMustGoHome(g)) return false;
  const bool stockHolds = !Stock(g).empty();
  const int type = g.params[P::RedealType];
  if (g.params[P::HasWaste] == 1) {
    const int code = TableauCode(g, 1);
    if (code == 9 || code == 15) return std::nullopt;
    const int condition = g.params[P::StockToWasteCondition];
    if (condition != 0 && condition != 1) return false;
    if (condition == 1 && !Waste(g).empty()) return false;
    if (type >= 1 && RedealsRemain(g) && (!stockHolds || type == 6)) return std::nullopt;
    if (stockHolds) return g.params[P::StockTurnCount] >= 1;
    // The press arms the empty stock and the release turns the waste back.
    return type <= 0 && CodeCount(Waste(g)) > 1 && RedealsRemain(g);
  }
  if ((type > 0 && !stockHolds) || type == 6) return std::nullopt;
  const int first = TableauCode(g, 1), last = LastTableauCode(g);
  const int reserve = g.params[P::ReserveStockDeal];
  // A deal to piles first..last (1-based): some pile's code takes a card
  // (code 7 skips the empty piles).
  const auto anyPileTakes = [&](int from, int to) {
    constexpr int kSkipEmpty = 7;
    for (int p = from; p <= to && p <= facts::TableauInPlay(g); ++p) {
      const int pileCode = TableauCode(g, p);
      if (pileCode >= 1 && pileCode <= 15 && (pileCode != kSkipEmpty || !facts::TableauPile(g, p - 1).empty()))
        return true;
    }
    return false;
  };
  if (first == 1 || last == 1) {
    if (reserve == 5) return std::nullopt;
    return stockHolds && anyPileTakes(1, facts::TableauInPlay(g));
  }
  if (first == 2 || last == 2) {
    if (!stockHolds) return false;
    if (facts::AnyTableauEmpty(g)) return std::nullopt;  // refused with its message
    return anyPileTakes(1, facts::TableauInPlay(g));
  }
  if (reserve == 1 || LastReserveCode(g) == 1 || reserve == 3 || (reserve == 4 && stockHolds) || first == 8 ||
      TableauCode(g, 9) == 8)
    return std::nullopt;
  if (first == 10 && stockHolds) {
    const int c = g.state.stockClicks + 1;
    return anyPileTakes(8 * (c - 1) + 1, 8 * c);
  }
  if (first == 11 && stockHolds) return anyPileTakes(1, facts::TableauInPlay(g));
  if (first == 13 || first == 14) return std::nullopt;
  if (g.params[P::SecondWasteStyle] != 0) return stockHolds && g.params[P::StockTurnCount] >= 1;
  return false;
}

}  // namespace orv
