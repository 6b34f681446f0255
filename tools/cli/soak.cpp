#include "soak.h"

#include <algorithm>
#include <array>
#include <exception>
#include <iterator>

#include "cards/card.h"
#include "deal/deal.h"
#include "common/text.h"
#include "play/engine.h"
#include "play/intents.h"
#include "records/win.h"
#include "rules/history.h"
#include "rules/selection_rules.h"
#include "table_play.h"

namespace orv::cli {

namespace {

enum class Kind { Move, Click, Stock, Undo, Redo };

struct Action {
  Kind kind = Kind::Move;
  Intent intent;  // a move, a click or the stock
};

Kind KindOf(const Intent& intent) {
  switch (intent.kind) {
    case IntentKind::Drop: return Kind::Move;
    case IntentKind::Stock: return Kind::Stock;
    default: return Kind::Click;
  }
}

// Moves are the most of play; the others keep the stock, the histories and
// the redo path busy without drowning the game's progress.
int Weight(Kind kind) {
  switch (kind) {
    case Kind::Move: return 12;
    case Kind::Click: return 12;
    case Kind::Stock: return 3;
    case Kind::Undo: return 2;
    case Kind::Redo: return 1;
  }
  return 0;
}

std::string Describe(const Action& a) {
  switch (a.kind) {
    case Kind::Move: return "move " + ActionText(a.intent);
    case Kind::Click:
    case Kind::Stock: return ActionText(a.intent);
    case Kind::Undo: return "undo";
    case Kind::Redo: return "redo";
  }
  return {};
}

// Picks a kind by weight among those possible now, then an action of that
// kind among the legal ones. False when nothing at all can be done.
bool ChooseAction(const Engine& e, std::mt19937& rng, Action& action) {
  const std::vector<Intent> legal = LegalActions(e);
  std::array<std::vector<const Intent*>, 3> byKind;  // moves, clicks, the stock
  for (const Intent& intent : legal) byKind[static_cast<size_t>(KindOf(intent))].push_back(&intent);
  std::vector<Kind> kinds;
  for (const Kind kind : {Kind::Move, Kind::Click, Kind::Stock})
    if (!byKind[static_cast<size_t>(kind)].empty()) kinds.push_back(kind);
  if (!e.game.undo.Empty()) kinds.push_back(Kind::Undo);
  if (!e.game.redo.Empty()) kinds.push_back(Kind::Redo);
  if (kinds.empty()) return false;

  std::vector<int> weights;
  std::transform(kinds.begin(), kinds.end(), std::back_inserter(weights), Weight);
  std::discrete_distribution<size_t> pickKind(weights.begin(), weights.end());
  action.kind = kinds[pickKind(rng)];
  if (action.kind == Kind::Undo || action.kind == Kind::Redo) return true;
  const std::vector<const Intent*>& pool = byKind[static_cast<size_t>(action.kind)];
  action.intent = *pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(rng)];
  return true;
}

bool Perform(Engine& e, const Action& a) {
  switch (a.kind) {
    case Kind::Move:
    case Kind::Click:
    case Kind::Stock: return ApplyIntent(e, a.intent).acted;
    case Kind::Undo: return Undo(e.game, e.events);
    case Kind::Redo: return Redo(e.game, e.events);
  }
  return false;
}

std::string DuplicateCard(const std::vector<int>& census) {
  const auto twice = std::adjacent_find(census.begin(), census.end());
  return twice == census.end() ? std::string() : "card " + CardCode(*twice) + " lies in two places";
}

// The position with the counts that go back with it on Undo, each pile as
// its history line: the card codes with their face flags, every code that
// is no card written as a gap. The selection is no part of it: an undo
// leaves it as it stands. Written into `position`, whose storage is kept
// from one action to the next.
void WriteStateText(const Engine& e, std::string& position) {
  const PileLists& lists = e.game.table.piles();
  const CardDescriptors& cards = e.game.table.cards();
  // The piles in the order of the history: stock row, foundations, tableau, reserves.
  std::array<const std::string*, kStockPiles + kFoundationPiles + kTableauPiles + kReservePiles> piles{};
  size_t count = 0;
  const auto take = [&](const auto& group) {
    for (const std::string& pile : group) piles[count++] = &pile;
  };
  take(lists.stock);
  take(lists.foundations);
  take(lists.tableau);
  take(lists.reserves);
  // The selection lies on a foundation; it is no part of the position.
  if (KeepsSelection(e.game)) piles[kStockPiles + static_cast<size_t>(kSelectionPile.index)] = nullptr;
  // Every code takes four characters and every pile its line end: the
  // text is written in place into room made for that much.
  size_t room = 0;
  for (const std::string* pile : piles)
    if (pile != nullptr) room += CodeCount(*pile) * 4 + 1;
  position.resize(room);
  char* out = position.data();
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (const std::string* pileText : piles) {
    if (pileText == nullptr) continue;
    const std::string& pile = *pileText;
    for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3) {
      const char* code = pile.data() + pos - 1;
      const bool plain = digit(code[0]) && digit(code[1]) && digit(code[2]);
      const int card = plain ? (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0') : CardAt(pile, pos);
      if (card < 1) {
        out = std::fill_n(out, 4, '0');
        continue;
      }
      // A damaged code, as the history writes it: three digits, as a
      // number read from three characters has no more.
      const std::string damaged = plain ? std::string() : CardCode(card);
      const char* written = plain ? code : damaged.data();
      *out++ = written[0];
      *out++ = written[1];
      *out++ = written[2];
      *out++ = cards.FaceFlag(card);
    }
    *out++ = '\n';
  }
  position.resize(static_cast<size_t>(out - position.data()));
  position += "counters: ";
  position += std::to_string(e.game.state.dealCounter);
  position += ' ';
  position += std::to_string(e.game.state.stockClicks);
  position += ' ';
  position += std::to_string(e.game.state.oneTimeAction);
  position += '\n';
}

// The position texts of one action, kept between actions so that writing
// them allocates nothing once they have grown to a table's size.
struct StateTexts {
  std::string before, after, now;
};

struct HistoryShape {
  int undoEntries, redoEntries;
  std::string undoTags, redoTags;
  bool operator==(const HistoryShape&) const = default;
};
HistoryShape ShapeOf(const Engine& e) { return {e.game.undo.Entries(), e.game.redo.Entries(), e.game.undo.tags, e.game.redo.tags}; }

// Steps back over the action and forward again: both must land exactly, and
// the histories must come out as they went in.
std::string CheckReversible(Engine& e, Kind kind, StateTexts& texts) {
  const bool undoing = kind == Kind::Undo;
  const HistoryShape shape = ShapeOf(e);
  if (!(undoing ? Redo(e.game, e.events) : Undo(e.game, e.events))) return undoing ? "redo after undo did nothing" : "undo after the action did nothing";
  WriteStateText(e, texts.now);
  if (texts.now != texts.before)
    return undoing ? "redo after undo did not restore the position" : "undo did not restore the position before it";
  if (!(undoing ? Undo(e.game, e.events) : Redo(e.game, e.events))) return undoing ? "undo after redo did nothing" : "redo after undo did nothing";
  WriteStateText(e, texts.now);
  if (texts.now != texts.after)
    return undoing ? "undo after redo did not restore the position" : "redo did not restore the position after it";
  if (ShapeOf(e) != shape) return "undo and redo changed the histories";
  return {};
}

std::string PlayOne(Engine& e, const Action& action, const std::vector<int>& census, StateTexts& texts, bool& acted) {
  WriteStateText(e, texts.before);
  acted = Perform(e, action);
  WriteStateText(e, texts.after);
  if (!acted && texts.after != texts.before) return "refused, yet the table changed";
  if (CardCensus(e) != census) return "the cards on the table changed";
  if (!acted || texts.after == texts.before) return {};
  return CheckReversible(e, action.kind, texts);
}

}  // namespace

SoakDealResult SoakDeal(Engine& e, int maxActions, std::mt19937& rng) {
  SoakDealResult result;
  // As the play command starts, so that the commands printed for a failure
  // replay it; the gaps the game fills join the move's own undo step.
  e.game.autoplay = false;
  try {
    const std::vector<int> census = CardCensus(e);
    result.failure = DuplicateCard(census);
    StateTexts texts;
    while (result.failure.empty() && result.actions < maxActions && !result.won) {
      Action action;
      if (!ChooseAction(e, rng, action)) break;
      result.played.push_back(Describe(action));
      ++result.actions;
      bool acted = false;
      result.failure = PlayOne(e, action, census, texts, acted);
      if (result.failure.empty() && acted && action.kind != Kind::Undo && action.kind != Kind::Redo)
        result.won = IsWon(e.game);
    }
  } catch (const std::exception& ex) {
    result.failure = std::string("exception: ") + ex.what();
  } catch (...) {
    result.failure = "unknown exception";
  }
  return result;
}

std::string SoakDealNumber(std::mt19937_64& rng) {
  return IntToFixed(static_cast<long long>(rng() % 10'000'000'000'000ULL), kDealDigitCount);
}

}  // namespace orv::cli
