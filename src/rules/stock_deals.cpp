// Dealing from the stock onto the tableau and the reserves: one card per pile
// of the command's range, each pile taking part by its stock deal code.
#include <algorithm>
#include <optional>

#include "common/text.h"
#include "cards/events.h"
#include "cards/game.h"
#include "rules/automatic.h"
#include "rules/history.h"
#include "rules/pile_facts.h"
#include "rules/stock_internal.h"
#include "rules/stock.h"

namespace orv::stock {

namespace {

enum class Takes { ByCode, Every, OnlyEmpty };

// The piles a deal command reaches, 0-based and inclusive.
struct DealRange {
  PileGroup group = PileGroup::Tableau;
  int first = 0;
  int last = -1;
  Takes takes = Takes::ByCode;
};

constexpr int kFaceDownTableauCode = 6;
constexpr int kFaceDownReserveCode = 5;
constexpr int kSkipEmptyCode = 7;
constexpr int kLastReserveCode = 5;
constexpr int kThreeReserveRedeal = 18;

std::optional<DealRange> RangeOf(const Game& g, std::string_view command) {
  const int tableau = facts::TableauInPlay(g);
  const int reserves = facts::ReservesInPlay(g);
  if (command == command::kDealTableaus) return DealRange{PileGroup::Tableau, 0, tableau - 1, Takes::ByCode};
  if (command == command::kDealTableausLast) return DealRange{PileGroup::Tableau, 0, tableau - 1, Takes::Every};
  if (command == command::kFillTableaus) return DealRange{PileGroup::Tableau, 0, tableau - 1, Takes::OnlyEmpty};
  if (command == command::kDealReserves) return DealRange{PileGroup::Reserve, 0, reserves - 1, Takes::ByCode};
  const size_t underscore = command.rfind('_');
  const auto number = ParseInt(command.substr(underscore + 1));
  if (!number) return std::nullopt;
  const int pile = static_cast<int>(*number) - 1;
  const bool reserve = command.starts_with("Add_Reserve_");
  if (pile < 0 || pile >= (reserve ? reserves : tableau)) return std::nullopt;
  return DealRange{reserve ? PileGroup::Reserve : PileGroup::Tableau, pile, pile, Takes::ByCode};
}

const std::string& PileAt(const Game& g, PileGroup group, int k) {
  return group == PileGroup::Tableau ? facts::TableauPile(g, k) : facts::ReservePile(g, k);
}

int DealCode(const Game& g, const DealRange& r, int k) {
  switch (r.takes) {
    case Takes::Every: return 1;
    case Takes::OnlyEmpty: return PileAt(g, r.group, k).empty() ? 1 : 0;
    case Takes::ByCode: break;
  }
  return g.params[(r.group == PileGroup::Tableau ? P::TableauStockDeal : P::ReserveStockDeal) + k];
}

bool TakesCard(const Game& g, const DealRange& r, int k) {
  const int code = DealCode(g, r, k);
  if (code < 1 || code > 15) return false;
  return code != kSkipEmptyCode || !PileAt(g, r.group, k).empty();
}

bool AnyOfFirstReservesHoldsCards(const Game& g, int count) {
  for (int k = 0; k < std::min(count, facts::ReservesInPlay(g)); ++k)
    if (!facts::ReservePile(g, k).empty()) return true;
  return false;
}

// The reserve rules of the redeal types: a fifth-code first reserve deals
// only while redeals remain; redeal type 18 deals to one reserve fewer at
// each redeal and first wants the tableau's gaps filled. False when the
// deal is refused.
bool ReserveDealAllowed(Game& g, Events& ev, std::string_view command, DealRange& range) {
  if (g.params[P::ReserveStockDeal] == kLastReserveCode && !RedealsRemain(g)) return false;
  if (g.params[P::RedealType] != kThreeReserveRedeal) return true;
  if (command == command::kDealReserves) range.last = std::min(range.last, 2 - (g.state.dealCounter - 1));
  if (facts::AnyTableauEmpty(g) && AnyOfFirstReservesHoldsCards(g, 3)) {
    ev.Message("Fill in any gaps in the tableau before dealing.");
    return false;
  }
  return true;
}

void DealOne(Game& g, Events& ev, const DealRange& r, int k) {
  const int card = PopTop(g.table, kStockPile);
  const bool tableau = r.group == PileGroup::Tableau;
  const int code = DealCode(g, r, k);
  const bool faceDown = code == (tableau ? kFaceDownTableauCode : kFaceDownReserveCode);
  g.table.AppendCardCode(r.group, k, card, faceDown ? "0" : "1");
  if (tableau && g.params[P::TableauKind] == 8) PushCode(g.table, TableauRef(0), 0);
  ev.CardFlown(card, kStockPile, {r.group, k});
  ev.Sound("Shuffle", sr::SoundsShuffle);
  ev.PileChanged({r.group, k});
  if (tableau) RemoveCompletedRun(g, ev, k);
}

}  // namespace

bool DealFromStock(Game& g, Events& ev, std::string_view command, bool record) {
  if (Stock(g).empty()) return false;
  auto range = RangeOf(g, command);
  if (!range) return false;
  if (range->group == PileGroup::Reserve && !ReserveDealAllowed(g, ev, command, *range)) return false;
  // Decided before recording, so that a deal that cannot take place leaves
  // the history (and the newest entry's tag) untouched.
  bool any = false;
  for (int k = range->first; k <= range->last && !any; ++k) any = TakesCard(g, *range, k);
  if (!any) return false;
  if (record) RecordPosition(g, g.undo);
  for (int k = range->first; k <= range->last && !Stock(g).empty(); ++k)
    if (TakesCard(g, *range, k)) DealOne(g, ev, *range, k);
  ev.PileChanged(kStockPile);
  return true;
}

}  // namespace orv::stock
