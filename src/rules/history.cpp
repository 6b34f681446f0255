#include "rules/history.h"

#include <algorithm>
#include <array>
#include <span>
#include <type_traits>

#include "cards/events.h"
#include "cards/game.h"
#include "records/score.h"
#include "games/families.h"

namespace orv {

namespace {

constexpr size_t kGroups = 4;  // stock row, foundations, tableau, reserves
constexpr size_t kFoundationGroup = 1;
constexpr std::string_view kGapLine = "0000";

// Lines per entry of each group: one per pile of the group's list.
constexpr std::array<size_t, kGroups> kGroupSize = {kStockPiles, kFoundationPiles, kTableauPiles, kReservePiles};

template <typename Lists>
auto GroupPiles(Lists& p, size_t group) {
  using Span = std::span<std::remove_reference_t<decltype(p.stock[0])>>;
  switch (group) {
    case 0: return Span(p.stock);
    case 1: return Span(p.foundations);
    case 2: return Span(p.tableau);
    default: return Span(p.reserves);
  }
}

// The pairing and pyramid games hold the player's selection on foundation
// 0; the selection is no part of the position, so it is neither recorded
// nor written back.
bool IsSelectionPile(const Game& g, size_t group, size_t index) {
  return group == kFoundationGroup && index == 0 && KeepsSelection(g);
}

bool IsDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}

std::string LineOf(const CardTable& table, std::string_view pile) {
  std::string line;
  line.reserve(CodeCount(pile) * 4);
  for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3) {
    const int card = CardAt(pile, pos);
    if (card < 1) {
      line += kGapLine;
      continue;
    }
    // Three digits are the card's code as they stand (no string is made
    // for it); a damaged code is written as the card it reads as.
    const auto digit = [&](size_t at) { return pile[at] >= '0' && pile[at] <= '9'; };
    if (digit(pos - 1) && digit(pos) && digit(pos + 1)) line += pile.substr(pos - 1, 3);
    else line += CardCode(card);
    line += table.cards().FaceFlag(card);
  }
  return line;
}

// Rebuilds a pile string from its line and puts the face flags back. A
// group that is not four digits cannot have been written by LineOf; it is
// left out rather than guessed at.
std::string PileOfLine(CardTable& table, std::string_view line) {
  std::string pile;
  pile.reserve(line.size() / 4 * 3);
  for (size_t pos = 0; pos + 4 <= line.size(); pos += 4) {
    const std::string_view group = line.substr(pos, 4);
    if (!IsDigits(group)) continue;
    pile += group.substr(0, 3);
    const int card = (group[0] - '0') * 100 + (group[1] - '0') * 10 + (group[2] - '0');
    if (card >= 1) table.SetFaceFlag(card, group.substr(3, 1));
  }
  return pile;
}

bool HasCompleteEntry(const History& h) {
  for (size_t g = 0; g < kGroups; ++g)
    if (h.groups[g].size() < kGroupSize[g]) return false;
  return true;
}

void WriteBackNewest(Game& g, const History& h) {
  PileLists position = g.table.piles();
  for (size_t group = 0; group < kGroups; ++group) {
    const std::vector<std::string>& lines = h.groups[group];
    const std::span<std::string> piles = GroupPiles(position, group);
    const size_t first = lines.size() - piles.size();
    // An open selection is dropped: its cards may not be where they were
    // chosen in the position written back.
    for (size_t i = 0; i < piles.size(); ++i)
      piles[i] = IsSelectionPile(g, group, i) ? std::string() : PileOfLine(g.table, lines[first + i]);
  }
  g.table.SetPiles(position);
  if (!h.counters.empty()) {
    const PlayCounters& c = h.counters.back();
    g.state.dealCounter = c.dealCounter;
    g.state.stockClicks = c.stockClicks;
    g.state.oneTimeAction = c.oneTimeAction;
    g.state.movesMade = c.movesMade;
  }
}

// Each list loses at most its own lines, so a short list never underflows.
void DropNewestLines(History& h) {
  for (size_t g = 0; g < kGroups; ++g) {
    std::vector<std::string>& lines = h.groups[g];
    lines.resize(lines.size() - std::min(lines.size(), kGroupSize[g]));
  }
  if (!h.counters.empty()) h.counters.pop_back();
}

// Removes the newest tag item with its comma and gives it back.
std::string PopTag(std::string& tags) {
  if (tags.empty()) return {};
  const size_t end = tags.back() == ',' ? tags.size() - 1 : tags.size();
  const size_t comma = end == 0 ? std::string::npos : tags.rfind(',', end - 1);
  const size_t start = comma == std::string::npos ? 0 : comma + 1;
  std::string item = tags.substr(start, end - start);
  tags.erase(start);
  return item;
}

void ReplaceNewestTag(std::string& tags, std::string_view item) {
  PopTag(tags);
  tags += item;
  tags += ',';
}

void DropNewestTag(std::string& tags) {
  const std::string newest = PopTag(tags);
  // When the only entry went, its tag went with it: there is no entry left
  // to carry it, and a tag without an entry would be counted later.
  if (!tags.empty()) ReplaceNewestTag(tags, newest);
}

// One step of Undo or Redo: the position being left goes to `to` under the
// tag of the entry written back from `from`.
bool StepBack(Game& g, Events& ev, History& from, History& to) {
  if (!HasCompleteEntry(from)) return false;
  RecordPosition(g, to);
  ReplaceNewestTag(to.tags, PopTag(from.tags));
  WriteBackNewest(g, from);
  DropNewestLines(from);
  // The score follows the position it was computed from.
  UpdateScore(g);
  ev.TableChanged();
  return true;
}

}  // namespace

bool KeepsSelection(const Game& g) {
  return g.params[P::SelectionGame] != 0 || FamilyOf(g.params).selectionOnFoundation;
}

std::string PositionLine(const Game& g, PileRef pile) {
  const std::string* text = g.table.Pile(pile);
  return text == nullptr ? std::string() : LineOf(g.table, *text);
}

std::string PositionLine(const Game& g, std::string_view pile) {
  const std::string* text = g.table.Pile(pile);
  return text == nullptr ? std::string() : LineOf(g.table, *text);
}

void RecordPosition(Game& g, History& history) {
  const PileLists& piles = g.table.piles();
  for (size_t group = 0; group < kGroups; ++group) {
    const std::span<const std::string> lines = GroupPiles(piles, group);
    for (size_t i = 0; i < lines.size(); ++i)
      history.groups[group].push_back(IsSelectionPile(g, group, i) ? std::string() : LineOf(g.table, lines[i]));
  }
  history.tags += ',';
  history.counters.push_back({g.state.dealCounter, g.state.stockClicks, g.state.oneTimeAction, g.state.movesMade});
}

void ClearRedo(Game& g) { g.redo.Clear(); }

void DropNewestEntries(Game& g, int n) {
  for (int k = 0; k < n && !(g.undo.Empty() && g.undo.tags.empty()); ++k) {
    DropNewestLines(g.undo);
    DropNewestTag(g.undo.tags);
  }
}

void TagNewestEntry(Game& g, std::string_view code) {
  if (code.size() != 3 || !IsDigits(code) || g.undo.tags.empty()) return;
  ReplaceNewestTag(g.undo.tags, code);
}

int CountTaggedEntries(const Game& g, std::string_view code) {
  if (code.empty()) return 0;
  int count = 0;
  std::string_view tags = g.undo.tags;
  for (size_t comma = tags.find(','); comma != std::string_view::npos; comma = tags.find(',')) {
    if (tags.substr(0, comma).find(code) != std::string_view::npos) ++count;
    tags.remove_prefix(comma + 1);
  }
  return count;
}

void ClearHistories(Game& g) {
  g.undo.Clear();
  g.redo.Clear();
}

bool Undo(Game& g, Events& ev) { return StepBack(g, ev, g.undo, g.redo); }
bool Redo(Game& g, Events& ev) { return StepBack(g, ev, g.redo, g.undo); }

}  // namespace orv
