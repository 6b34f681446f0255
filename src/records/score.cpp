#include "records/score.h"

#include <algorithm>
#include <optional>
#include <string>

#include "cards/game.h"
#include "common/text.h"
#include "games/families.h"
#include "records/board_facts.h"
#include "records/score_panels.h"
#include "records/win.h"

namespace orv {

using namespace board;

namespace {

constexpr int kPointsPerCard = 5;
// The scoring system every player starts with; the general formula counts
// only under it.
constexpr std::string_view kGeneralScoring = "01";
constexpr int kJokersInDeck = kCardCount - kFirstJoker + 1;
// What the six-character score field can hold: a score is never cut short.
constexpr long long kLowestScore = -99999;
constexpr long long kHighestScore = 999999;

bool GeneralScoring(const Game& g) { return g.session.Get(sr::ScoringSystem) == kGeneralScoring; }

void StoreScore(Game& g, long long score) {
  g.session.Put(sr::Score, std::to_string(std::clamp(score, kLowestScore, kHighestScore)));
}

// The start of the general score: minus the cards the deck holds once its
// stripped ranks are out. The deck stripped of kings too starts at -28
// whatever its size.
int BaseScore(int stripped, int deckCards) {
  switch (stripped) {
    case 0: return -deckCards;
    case 1: return deckCards == 104 ? -64 : -32;
    case 2: return -28;
    default: return 0;
  }
}

int GeneralScore(const Game& g) {
  if (!GeneralScoring(g)) return 0;
  const GameParameters& p = g.params;
  // The jokers' points are taken back as they reach the foundations. A joker
  // count means nothing unless the game adds jokers (the deal deals none
  // then), so it costs nothing either.
  const int jokers = p[P::Jokers] == 1 ? std::clamp(p[P::JokerCount], 0, kJokersInDeck) : 0;
  const int cards = CardsIn(StockPile(g, 2)) - jokers + CardsOnFoundations(g, 0, FoundationsInPlay(g) - 1);
  return BaseScore(p[P::StrippedDeck], p[P::DeckCards]) + kPointsPerCard * (p[P::ScoreOffset] + cards);
}

int OrderedPlacesOfRows(const Game& g) {
  int n = 0;
  for (int k = 0; k < TableauInPlay(g); ++k) n += OrderedPlaces(Tableau(g, k));
  return n;
}

// Piles from pile 1 on whose first card is card number k or k + 13 (k the
// pile's number), up to the first pile that breaks the chain.
int MatchedPiles(const Game& g) {
  int k = 0;
  for (; k < TableauInPlay(g); ++k) {
    const int first = CardAt(Tableau(g, k), 1);
    if (first != k + 1 && first != k + 14) break;
  }
  return k;
}

int ColumnsAddingUp(const Game& g) {
  int n = 0;
  for (int place = 1; place <= kColumnCount; ++place) n += ColumnAddsUp(ColumnAt(g, place)) ? 1 : 0;
  return n;
}

// The score by the family's formula; none for the families whose score is
// kept elsewhere or not yet due.
std::optional<int> FamilyScore(const Game& g) {
  const int n = g.params[P::DeckCards];
  const int offset = kPointsPerCard * g.params[P::ScoreOffset];
  const int secondWaste = CardsIn(StockPile(g, 2));
  const int tableau = CardsOnTableau(g, 0, TableauInPlay(g) - 1);
  const int misses = g.state.missCount;
  switch (FamilyOf(g.params).score) {
    case ScoreKind::General: return GeneralScore(g);
    case ScoreKind::None: return 0;
    case ScoreKind::Poker: return PokerTotal(g);
    case ScoreKind::ThreePile: return ThreePileScore(g);
    case ScoreKind::OrderedRows: return offset - n + kPointsPerCard * OrderedPlacesOfRows(g);
    case ScoreKind::MatchedPiles: return -n + 10 * MatchedPiles(g);
    case ScoreKind::SecondWasteTens: return -n + 10 * secondWaste;
    case ScoreKind::Sequence: return -52 + 15 * SequenceCount(Reserve(g, 0)) - misses;
    case ScoreKind::SameCardPairs: return -52 - 2 * misses + 10 * (secondWaste / 2);
    case ScoreKind::RankPairs: return -52 - misses + 7 * (secondWaste / 2);
    case ScoreKind::NineDownToAce: return -n + 225 * CountTableau(g, HoldsNineDownToAce);
    case ScoreKind::MinusDeck: return -n;
    case ScoreKind::ChainedPairs: return tableau > 0 ? -n + kPointsPerCard * secondWaste : 4 * n;
    case ScoreKind::SecondFoundation: return offset - n + kPointsPerCard * CardsIn(Foundation(g, 1));
    case ScoreKind::FirstTwentyFour: return offset - n + kPointsPerCard * CardsOnTableau(g, 0, 23);
    case ScoreKind::TableauCards: return -n + kPointsPerCard * tableau;
    case ScoreKind::RowTargets: return IsWon(g) ? 48 : -52;
    // The target total counts only as the win test sees it: five single
    // cards, so that fewer cards that happen to add up score nothing.
    case ScoreKind::FoundationTarget: return IsWon(g) ? 23 : -52;
    case ScoreKind::FirstSixteenAndEight:
      return -n + kPointsPerCard * (CardsOnTableau(g, 0, 15) + CardsOnFoundations(g, 0, 7));
    case ScoreKind::TableauAndFoundations:
      return -n + kPointsPerCard * (tableau + CardsOnFoundations(g, 0, FoundationsInPlay(g) - 1));
    case ScoreKind::SecondWaste: return offset - n + kPointsPerCard * secondWaste;
    // Counted once the table has been drawn whole: the columns are
    // meaningless half-dealt.
    case ScoreKind::ColumnsOfThirty:
      return g.state.dealFinished ? std::optional(20 - n + 20 * ColumnsAddingUp(g)) : std::nullopt;
  }
  return GeneralScore(g);
}

}  // namespace

int StoredScore(const Game& g) {
  const long long score = ParseIntOr(g.session.Get(sr::Score), 0);
  return static_cast<int>(std::clamp(score, kLowestScore, kHighestScore));
}

void UpdateScore(Game& g) {
  if (const auto score = FamilyScore(g)) StoreScore(g, *score);
}

void AddToScore(Game& g, int count, bool recompute) {
  if (FamilyOf(g.params).scoreIgnoresMoves || !GeneralScoring(g)) return;
  if (recompute) {
    UpdateScore(g);
    return;
  }
  StoreScore(g, StoredScore(g) + static_cast<long long>(kPointsPerCard) * count);
}

int SequenceCount(std::string_view pile) {
  const int cards = CardsIn(pile);
  // Gap codes are no cards: they never take part in a sequence.
  auto rank = [&](int i) {
    const int card = CardAt(pile, 3 * static_cast<size_t>(i) + 1);
    return card > 0 ? CardRank(card) : -1;
  };
  if (cards == 1) return rank(0) == 1 ? 1 : 0;
  int rising = rank(0) > 0 ? 1 : 0;
  while (rising > 0 && rising < cards && rank(rising) == rank(rising - 1) + 1) ++rising;
  return rising < 2 ? 0 : rising;
}

}  // namespace orv
