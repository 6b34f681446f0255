// The commands of the selection games: discarding the chosen cards, filling
// the emptied piles from the stock, and closing up the tableau.
#include <string>
#include <vector>

#include "cards/events.h"
#include "cards/game.h"
#include "rules/execute_internal.h"
#include "rules/history.h"
#include "rules/pile_facts.h"
#include "rules/row_games.h"
#include "rules/validation.h"
#include "games/families.h"

namespace orv::exec {

namespace {

constexpr int kKeepPlacesTableau = 4;  // tableau kind whose piles keep a gap where a card left

bool IsCardNumber(int n) { return n >= 1 && n <= kCardCount; }

const PileRef kSelection = FoundationRef(0);  // where the selection games keep the player's choice
const std::string& Stock(const Game& g) { return g.table.Stock(0); }

// Takes one chosen card from where it lies onto the second waste. A line of
// places (kind 8) is closed up once the whole selection is gone.
bool DiscardCard(Game& g, int card, bool faceDown) {
  const int location = CardLocation(g, card);
  const bool keepPlace = g.params[P::TableauKind] == kKeepPlacesTableau && location != facts::kAtStock &&
                         location != facts::kAtWaste;
  const Location from = keepPlace ? g.table.LeaveGap(card) : g.table.RemoveCard(card);
  g.table.AppendCardCode(PileGroup::Stock, 2, card, faceDown ? "0" : "1");
  return from == kInTableau;
}

// The card directly below `card` on its tableau pile; 0 when it lies at the
// bottom or elsewhere.
int CardBelow(const Game& g, int card) {
  const facts::CardSpot spot = facts::FindCard(g, card);
  if (!facts::OnTableau(spot.location) || spot.place == 0) return 0;
  return CardAt(*spot.pile, 3 * spot.place - 2);
}

// The chained-pairs family pairs cards of one rank from two piles. Once a pair is gone, the
// cards that lay below them are the next pair when they match as well (both
// face-up, same rank); the chain ends at the first pile exhausted or the
// first mismatch.
std::string NextChainedPair(const Game& g, const std::vector<int>& pair) {
  if (pair.size() != 2) return {};
  const int a = CardBelow(g, pair[0]), b = CardBelow(g, pair[1]);
  if (!IsCardNumber(a) || !IsCardNumber(b) || g.table.IsFaceDown(a) || g.table.IsFaceDown(b)) return {};
  return CardRank(a) == CardRank(b) ? CardCode(a) + CardCode(b) : std::string{};
}

std::string BottomCardsOfFirstThreePiles(const Game& g) {
  std::string codes;
  for (int k = 0; k < 3; ++k)
    if (const std::string& pile = facts::TableauPile(g, k); pile.size() >= 3) codes += pile.substr(0, 3);
  return codes;
}

bool EmptyPileBeforeCards(const Game& g) {
  bool sawEmpty = false;
  for (int k = 0; k < facts::TableauInPlay(g); ++k) {
    const bool empty = facts::TableauPile(g, k).empty();
    if (!empty && sawEmpty) return true;
    sawEmpty = sawEmpty || empty;
  }
  return false;
}

}  // namespace

bool FillEmptyTableauFromStock(Game& g, Events& ev) {
  bool moved = false;
  for (int k = 0; k < facts::TableauInPlay(g) && Stock(g).size() >= 3; ++k) {
    if (!facts::TableauPile(g, k).empty()) continue;
    const int card = CardAt(Stock(g), Stock(g).size() - 2);
    g.table.EditPile(kStockPile, [](std::string& stock) { stock.erase(stock.size() - 3); });
    g.table.AppendCardCode(PileGroup::Tableau, k, card, "1");
    ev.Sound("Shuffle", sr::SoundsShuffle);
    moved = true;
  }
  return moved;
}

Outcome DiscardSelection(Game& g, Events& ev, bool faceDown) {
  const bool rebuilt = FamilyOf(g.params).threePileSelection;
  if (!rebuilt && CodeCount(g.table.At(kSelection)) == 0) return {};  // nothing chosen, nothing to record
  ev.Sound("Pairing", sr::SoundsPairing);
  RecordPosition(g, g.undo);
  if (rebuilt) g.table.SetPile(kSelection, BottomCardsOfFirstThreePiles(g));

  bool fromTableau = false;
  while (CodeCount(g.table.At(kSelection)) > 0) {
    std::vector<int> discarded;
    while (CodeCount(g.table.At(kSelection)) > 0) {
      const int card = CardAt(g.table.At(kSelection), 1);
      g.table.EditPile(kSelection, [](std::string& selection) { selection.erase(0, 3); });
      if (!IsCardNumber(card)) continue;
      if (FamilyOf(g.params).chainedPairs) {
        // The next pair is judged on the piles as they were before the discard.
        discarded.push_back(card);
        continue;
      }
      fromTableau = DiscardCard(g, card, faceDown) || fromTableau;
    }
    if (discarded.empty()) break;
    const std::string next = NextChainedPair(g, discarded);
    for (int card : discarded) fromTableau = DiscardCard(g, card, faceDown) || fromTableau;
    g.table.SetPile(kSelection, next);
  }
  g.table.SetPile(kSelection, {});  // a damaged trailing part of a code
  CloseUpRow(g);
  return {true, fromTableau};
}

Outcome FillFromStockAfterDiscard(Game& g, Events& ev) {
  if (Stock(g).size() < 3 || facts::EmptyTableauPiles(g) == 0) return {};
  RecordPosition(g, g.undo);
  return {FillEmptyTableauFromStock(g, ev), false};
}

Outcome MonteCarloCloseUp(Game& g, Events& ev) {
  if (facts::EmptyTableauPiles(g) == 0) return {};
  if (Stock(g).empty() && !EmptyPileBeforeCards(g)) return {};
  RecordPosition(g, g.undo);
  g.table.SetPile(kSelection, {});
  const int count = facts::TableauInPlay(g);
  for (int i = 0; i < count; ++i) {
    if (!facts::TableauPile(g, i).empty()) continue;
    for (int j = i + 1; j < count; ++j) {
      if (facts::TableauPile(g, j).empty()) continue;
      g.table.SwapPiles(TableauRef(i), TableauRef(j));
      break;
    }
  }
  FillEmptyTableauFromStock(g, ev);
  return {true, false};
}

}  // namespace orv::exec
