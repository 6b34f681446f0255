#include "table_play.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <utility>

#include "cards/card_places.h"
#include "cards/hit_test.h"
#include "common/text.h"
#include "play/engine.h"
#include "rules/autoplay.h"
#include "rules/destination.h"
#include "rules/execute.h"
#include "rules/history.h"
#include "rules/pile_facts.h"
#include "rules/selection_rules.h"
#include "rules/stock.h"
#include "rules/validation.h"
#include "cards/events.h"

namespace orv::cli {

namespace {

constexpr std::pair<PileGroup, int> kGroups[] = {{PileGroup::Stock, kStockPiles},
                                                 {PileGroup::Foundation, kFoundationPiles},
                                                 {PileGroup::Tableau, kTableauPiles},
                                                 {PileGroup::Reserve, kReservePiles}};

bool IsListed(const Engine& e, PileRef ref) {
  if (!e.game.table.At(ref).empty()) return true;
  const GameParameters& params = e.game.params;
  switch (ref.group) {
    case PileGroup::Stock:
      if (ref.index == 0) return params[P::HasStock] != 0;
      if (ref.index == 1) return params[P::HasWaste] != 0;
      return params[P::SecondWasteInPlay] != 0;
    default: return ref.index < e.game.table.InPlay(ref.group);
  }
}

std::string DescribePile(const Engine& e, PileRef ref) {
  std::string line = PileName(ref) + ":";
  const std::string& pile = e.game.table.At(ref);
  for (size_t pos = 0; pos + 3 <= pile.size(); pos += 3) {
    const int card = CardAt(pile, pos + 1);
    line += ' ';
    line += pile.substr(pos, 3);
    line += card > 0 ? e.game.table.cards().FaceFlag(card) : '0';
  }
  return line;
}

// A box on the table, bounds inclusive.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << ' ' << b.left << ' ' << b.top << ' ' << b.right << ' ' << b.bottom;
}

// The box of a card at its drawn place, `above` cards below the top of its
// pile (the pile's count: its corner).
Box CardBox(const Engine& e, const CardPlaces& places, PileRef ref, int above) {
  const std::string name = PileName(ref);
  const int left = places.CardX(name, ref.index, above, false), top = places.CardY(name, ref.index, above, false);
  return {left, top, left + e.geometry.cardWidth - 1, top + e.geometry.cardHeight - 1};
}

// Cards below the top of `card` in its pile; for card 0 the pile's count,
// which places the pile's corner.
int AboveOf(const Engine& e, PileRef ref, int card) {
  const std::string& pile = e.game.table.At(ref);
  const int count = static_cast<int>(CodeCount(pile));
  for (int i = 0; i < count && card > 0; ++i)
    if (CardAt(pile, 3 * static_cast<size_t>(i) + 1) == card) return count - 1 - i;
  return count;
}

// Where a press on `card` of `ref` lands on it as the window's hit test
// reads the table: the drawn box, or where its centre hits another card,
// the box narrowed to the points that hit this one
// (a covered card of a fan shows a strip; a card of the arranged piles may
// lie partly under another), so that the centre of the box hits it. A
// single point when the hit part is no box; nullopt when no point does.
std::optional<Box> ClickBox(const Engine& e, PileRef ref, int card, Box drawn) {
  const std::string name = PileName(ref);
  const auto hits = [&](int x, int y) {
    const Hit hit = HitTest(e.game, e.geometry, x, y, false);
    // The stock's press deals whichever card the hit names.
    return hit.pile == name && (ref == kStockPile || hit.card == std::max(card, 0));
  };
  // Most often the whole card is pressed there.
  if (hits((drawn.left + drawn.right) / 2, (drawn.top + drawn.bottom) / 2)) return drawn;
  constexpr int kStep = 2;
  std::optional<Box> bound;
  int bestX = 0, bestY = 0;
  long best = -1;
  const int cx = (drawn.left + drawn.right) / 2, cy = (drawn.top + drawn.bottom) / 2;
  for (int y = drawn.top; y <= drawn.bottom; y += kStep)
    for (int x = drawn.left; x <= drawn.right; x += kStep) {
      if (!hits(x, y)) continue;
      if (!bound) bound = Box{x, y, x, y};
      bound->left = std::min(bound->left, x);
      bound->top = std::min(bound->top, y);
      bound->right = std::max(bound->right, x);
      bound->bottom = std::max(bound->bottom, y);
      const long d = static_cast<long>(x - cx) * (x - cx) + static_cast<long>(y - cy) * (y - cy);
      if (best < 0 || d < best) best = d, bestX = x, bestY = y;
    }
  if (!bound || hits((bound->left + bound->right) / 2, (bound->top + bound->bottom) / 2)) return bound;
  return Box{bestX, bestY, bestX, bestY};
}

}  // namespace

void PrintPlaces(const Engine& e, std::ostream& out) {
  const CardPlaces places(e.game.table, e.geometry, e.game.params, e.game.session);
  for (const auto& [group, count] : kGroups)
    for (int i = 0; i < count; ++i) {
      const PileRef ref{group, i};
      // Hidden piles and foundations stand at negative x.
      if (!IsListed(e, ref) || places.CardX(PileName(ref), i, 0, false) < 0) continue;
      out << "pile " << PileName(ref) << ' ' << CardCode(std::max(TopOf(e.game.table.At(ref)), 0))
          << CardBox(e, places, ref, 0) << '\n';
    }
  std::vector<Intent> clicks;
  for (const Intent& intent : LegalActions(e)) {
    if (intent.kind != IntentKind::Drop) {
      clicks.push_back(intent);
      continue;
    }
    const CardPosition at = e.game.table.Find(intent.card);
    if (!at.found()) continue;
    const Box from = CardBox(e, places, at.pile, AboveOf(e, at.pile, intent.card));
    out << "move " << CardCode(intent.card) << ' ' << PileName(at.pile) << ' ' << PileName(intent.pile);
    if (intent.place < 0) {
      out << from << '\n';
      continue;
    }
    // A drop into a place of a row: the place's own box, where the gap lies.
    const int above = static_cast<int>(CodeCount(e.game.table.At(intent.pile))) - 1 - intent.place;
    out << ' ' << intent.place + 1 << from << CardBox(e, places, intent.pile, above) << '\n';
  }
  for (const Intent& intent : clicks) {
    const PileRef ref = intent.kind == IntentKind::Stock ? kStockPile : intent.pile;
    const int card = intent.kind == IntentKind::Stock ? TopOf(e.game.table.At(ref)) : intent.card;
    if (!IsListed(e, ref) || places.CardX(PileName(ref), ref.index, 0, false) < 0) continue;
    const std::optional<Box> box = ClickBox(e, ref, card, CardBox(e, places, ref, AboveOf(e, ref, card)));
    if (box) out << ActionText(intent) << *box << '\n';
  }
}

bool PlayAction(Engine& e, std::string_view action) {
  // The words, parted by colons (a --moves list) or spaces (as listed).
  std::vector<std::string_view> w;
  for (size_t from = 0; from <= action.size();) {
    const size_t to = std::min(action.find_first_of(": ", from), action.size());
    w.push_back(action.substr(from, to - from));
    from = to + 1;
  }
  const auto isCode = [](std::string_view s) {
    return s.size() == 3 && s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (w.size() == 1 && w[0] == "stock") return ClickStock(e);
  if (w.size() == 1 && w[0] == "undo") return Undo(e.game, e.events);
  if (w[0] == "click") {
    if (w.size() < 3 || w.size() > 4 || !isCode(w[2]) || (w.size() == 4 && w[3] != "right")) return false;
    const std::optional<Intent> click = ClickOn(e, w[1], static_cast<int>(ParseIntOr(w[2], 0)),
                                                w.size() == 4 ? PointerButton::Right : PointerButton::Left);
    return click && ApplyIntent(e, *click).acted;
  }
  if (w.size() < 2 || w.size() > 3 || !isCode(w[0])) return false;
  int place = -1;
  if (w.size() == 3) {
    if (w[2].empty() || w[2].size() > 3 || w[2].find_first_not_of("0123456789") != std::string_view::npos) return false;
    place = static_cast<int>(ParseIntOr(w[2], 0)) - 1;
    if (place < 0) return false;
  }
  const PileRef target = ParsePileName(w[1]);
  return target.valid() && ApplyIntent(e, Intent::Drop(static_cast<int>(ParseIntOr(w[0], 0)), target, place)).acted;
}

void PrintPiles(const Engine& e, std::ostream& out) {
  for (const auto& [group, count] : kGroups)
    for (int i = 0; i < count; ++i)
      if (IsListed(e, {group, i})) out << DescribePile(e, {group, i}) << '\n';
}

bool LoadGame(Engine& e, int game) {
  if (e.catalogue.GameList().empty() && !e.catalogue.Load(e.host)) return false;
  if (e.catalogue.FindGameColumn(game) < 0) {
    e.host.ShowError("game " + std::to_string(game) + " is not in the catalogue " + e.catalogue.DefinitionsPath());
    return false;
  }
  e.session.Put(sr::ScoringSystem, "01");
  // Cards go where a new player's double and right clicks send them.
  e.session.Put(sr::RightClickToFoundations, "Y");
  e.session.Put(sr::RightClickToTableaus, "Y");
  e.session.Put(sr::DoubleClickToFoundations, "Y");
  e.session.Put(sr::DoubleClickToTableaus, "N");
  return e.SetCurrentGame(game);
}

bool OpenGame(Engine& e, int game, std::string_view deal) {
  if (!LoadGame(e, game)) return false;
  e.session.Put(sr::DealNumber, deal);
  DealCurrentGame(e);
  return true;
}

std::vector<Move> LegalMoves(const Engine& e) {
  std::vector<Move> moves;
  for (const Intent& intent : LegalIntents(e))
    if (intent.kind == IntentKind::Drop && intent.place < 0) moves.push_back({intent.card, PileName(intent.pile)});
  return moves;
}

std::vector<Intent> LegalActions(const Engine& e) { return LegalIntents(e); }

std::string ActionText(const Intent& intent) {
  switch (intent.kind) {
    case IntentKind::Drop:
      return CardCode(intent.card) + ' ' + PileName(intent.pile) +
             (intent.place >= 0 ? ' ' + std::to_string(intent.place + 1) : std::string());
    case IntentKind::Press:
      return "click " + PileName(intent.pile) + ' ' + CardCode(std::max(intent.card, 0)) +
             (intent.button == PointerButton::Right ? " right" : "");
    case IntentKind::Stock: return "stock";
    case IntentKind::Send:
    case IntentKind::StockRelease: break;
  }
  return {};
}

bool TryMove(Engine& e, int card, std::string_view target) {
  const PileRef to = ParsePileName(target);
  const IntentVerdict v = JudgeIntent(e, Intent::Drop(card, to));
  if (!v.ok) {
    if (!v.notice.empty()) e.events.Message(v.notice);
    return false;
  }
  const std::optional<Lift> lift = LiftCard(e.game, card);
  return lift && ExecuteMove(e.game, e.events, lift->card, MoveTargetName(to, false), lift->single);
}

bool ClickStock(Engine& e) { return ApplyIntent(e, Intent::Stock()).acted; }

std::optional<Intent> ClickOn(const Engine& e, std::string_view pile, int card, PointerButton button) {
  const PileRef ref = ParsePileName(pile);
  const std::string* cards = e.game.table.Pile(ref);
  if (cards == nullptr || card < 0) return std::nullopt;
  bool there = card == 0;
  for (size_t pos = 1; pos + 2 <= cards->size() && !there; pos += 3) there = CardAt(*cards, pos) == card;
  if (!there) return std::nullopt;
  return Intent::Press(ref, card, button);
}

int AfterMove(Engine& e) { return AfterPlayerMove(e.game, e.events); }

bool StockWouldAct(const Engine& e) { return JudgeIntent(e, Intent::Stock()).ok; }

std::string PositionText(const Engine& e) {
  std::string text;
  for (const auto& [group, count] : kGroups)
    for (int i = 0; i < count; ++i) {
      text += PositionLine(e.game, PileRef{group, i});
      text += '\n';
    }
  return text;
}

std::vector<int> CardCensus(const Engine& e) {
  std::vector<int> cards;
  for (const auto& [group, count] : kGroups)
    for (int i = 0; i < count; ++i) {
      if (HoldsChosenCards(e.game, PileRef{group, i})) continue;
      const std::string& pile = e.game.table.At(PileRef{group, i});
      for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3)
        if (const int card = CardAt(pile, pos); card > 0) cards.push_back(card);
    }
  std::sort(cards.begin(), cards.end());
  return cards;
}

PileRef PileOfCard(const Engine& e, int card) {
  const int at = CardLocation(e.game, card);
  if (at == facts::kAtStock) return {PileGroup::Stock, 0};
  if (at == facts::kAtWaste) return {PileGroup::Stock, 1};
  if (facts::OnFoundation(at)) return {PileGroup::Foundation, facts::FoundationIndex(at)};
  if (facts::OnTableau(at)) return {PileGroup::Tableau, facts::TableauIndex(at)};
  if (facts::OnReserve(at)) return {PileGroup::Reserve, facts::ReserveIndex(at)};
  return {};
}

}  // namespace orv::cli
