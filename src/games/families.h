// What each game family (the family code, parameter 54) does differently
// from the general rules, as one record per family reached from one table.
// Every other file asks the record or a named question below; none compares
// the family code with a number of its own.
#pragma once

#include <cstdint>
#include <span>

#include "games/parameters.h"

namespace orv {

// How a press on the table plays.
enum class FamilyPress : std::uint8_t {
  Drag,                    // cards are picked up and dropped (pairing games select by parameter 41)
  Pairs,                   // the family's own rule judges the cards chosen
  Pyramid,                 // uncovered cards of the rows are chosen and leave by their total
  Golf,                    // a top card goes onto the second waste, one rank up or down
  Gaps,                    // a card moves into a gap of the rows
  PilesBackInLine,         // a pile goes back one or three places along the line
  Memory,                  // face-down cards are turned two at a time
  Sequence,                // face-down cards are turned in rank order onto reserve 1
  WasteToFirstFoundation,  // the waste's card is sent to foundation 1 in sequence
  DeckDiscard,             // a press on the second waste discards the first three piles
};

// Which cards of a pairing family's selection may stand and leave together.
enum class PairRule : std::uint8_t {
  Total,                // the ranks total parameter 41
  Ignored,              // clicks do nothing
  Refused,              // every selection is refused: no rule completes it
  NeighboursSameRank,   // a pair of one rank in neighbouring piles of the grid of five
  TopPairOfRank,        // two top cards of one rank
  TopPairWithWaste,     // the same, the waste's top card included
  Tens,                 // side by side in the line, values totalling 10, 20 or 30
  BetweenAMatch,        // one or two cards between two of a match
  FaceUpPair,           // two face-up cards of one rank
  ElevensFaceUp,        // two number cards totalling 11 or J, Q, K, face up only
  Elevens,              // the same, face flags aside
  Nines,                // two number cards totalling 9 or 10, J, Q, K
  EighteenWithCourt,    // an Ace alone, or a court card with three totalling 18
  CourtTotal,           // number cards totalling a court card's rank
  FifteensOrTens,       // fifteens or tens by parameter 41, or four court cards of a rank
  PairTotal,            // two cards totalling parameter 41
  TwoApart,             // a pair of one rank two piles apart
  SwapFirstCards,       // any two cards: their piles trade their first cards
  FourteensInLine,      // two cards totalling 14 in one row or column of the grid
  ThirteensInLayout,    // a King, or two in line totalling 13 on the 21 places
};

// What a press on the stock does in a pairing family.
enum class SelectionStock : std::uint8_t {
  Own,            // the general stock rules
  DealTableaus,   // a card onto every tableau pile
  CloseUp,        // the piles close up and the stock fills them
  ClearAndDeal,   // the selection is emptied, then a card onto every pile
  FillFromEnd,    // the empty stock moves the last piles into the empty ones
};

// Which gaps take a card.
enum class GapRule : std::uint8_t {
  None,
  AfterLowerOfSuit,  // after the card of its suit one rank lower, or a 2 at a row's start
  BesideNeighbour,   // beside the card of its suit one rank off, the rows running on
  Any,               // every gap takes every card
};

enum class WinTest : std::uint8_t {
  General,                 // stock, waste, tableau and reserves cleared
  ClearedToGaps,           // the same, the tableau keeping its places as gaps
  EveryTableauHoldsCards,  // every tableau pile holds a card
  LineGathered,            // the whole line on one pile
  FourOrFewerOnFirst,      // the stock empty and at most four cards on pile 1
  OneCardEach,             // stock and waste empty, one card on every pile
  SingleAces,              // the stock empty and an Ace alone on every pile
  RowsInOrder,             // every row in suit order
  TargetScore,             // the score reaches parameter TargetScore
  FoundationsCleared,      // foundations 2 and up empty
  NineDownToAce,           // a pile holds nine down to Ace
  OwnEnd,                  // the game ends by its own rules, never by this test
  FourPilesLeft,           // exactly four piles hold cards
  FourOnFirst24,           // four cards on each of piles 1-24
  EightOnReserve,          // everything cleared but eight cards on reserve 1
  StockEmpty,
  RowTargets,              // the rows of four reach the deal's totals
  FoundationTarget,        // five foundation cards reach the deal's total
  FirstNineCleared,        // the stock empty and piles 1-9 empty
  FirstThreeCleared,       // the stock empty and piles 1-3 empty
  StockAndWasteEmpty,
  FiveEach,                // five cards on every pile
  KingQueenJack,           // ten on every foundation and K, Q, J on every pile
  ColumnsOfThirty,         // every column adds up to thirty or holds only gaps
};

enum class ScoreKind : std::uint8_t {
  General,            // by the general formula of the score parameters
  None,               // always 0
  Poker,              // the hands of the rows and columns
  ThreePile,          // the partial scores of the three piles
  OrderedRows,        // cards in order in their rows
  MatchedPiles,       // piles whose first card matches their number
  SecondWasteTens,    // ten for every card on the second waste
  Sequence,           // fifteen a card of the turned run, a point a miss
  SameCardPairs,      // ten a pair of the same card, two a miss
  RankPairs,          // seven a pair of one rank, one a miss
  NineDownToAce,      // 225 for every pile of nine down to Ace
  MinusDeck,          // the deck's card count, negative
  ChainedPairs,       // the second waste while the tableau holds cards
  SecondFoundation,   // the cards on foundation 2
  FirstTwentyFour,    // the cards on piles 1-24
  TableauCards,       // the cards on the tableau
  RowTargets,         // 48 once won
  FoundationTarget,   // 23 once won
  FirstSixteenAndEight,  // the cards on piles 1-16 and foundations 1-8
  TableauAndFoundations,
  SecondWaste,        // the cards on the second waste
  ColumnsOfThirty,    // twenty for every column of thirty, once dealt
};

// The panels and pictures of its own a family shows over the table.
enum class FamilyPanel : std::uint8_t {
  None,
  Poker,          // the poker hands panel
  RowSums,        // the target sum of each row of four
  ColumnTotals,   // the totals of the columns of thirty
  PartialScore,   // the partial score of the three piles
  Cribbage,       // the cribbage information panel
};

// The page of end-of-game figures a memory game shows.
enum class MemoryEndPage : std::uint8_t {
  None,
  Pairs,          // pairs of the same card of two decks
  AceToKing,      // the run of ranks turned in order
  ForgetMeNot,    // piles whose first card matches their foundation's
  Concentration,  // pairs of one rank
};

struct FamilyRecord {
  int code = 0;
  FamilyPress press = FamilyPress::Drag;
  WinTest win = WinTest::General;
  ScoreKind score = ScoreKind::General;
  FamilyPanel panel = FamilyPanel::None;
  MemoryEndPage memoryEnd = MemoryEndPage::None;

  // Pairing families.
  PairRule pairs = PairRule::Total;
  SelectionStock stock = SelectionStock::Own;
  bool anyLeftPressSelects = false;      // not only tableau cards
  bool anyPressSelects = false;          // every button, foundation cards too
  bool selectsReserveAndWaste = false;   // a click elsewhere turns the next card onto an empty waste
  bool selectionTurnsFaceDown = false;   // a press on a face-down top card turns it up
  bool offersExchange = false;           // two unpaired cards may change places once a game
  bool refillsAfterDiscard = true;       // the tableau is filled after a pair leaves
  bool compactsAfterDiscard = false;     // the piles close up after a pair leaves
  bool chainedPairs = false;             // a discarded pair pulls the pair below it along
  bool threePileSelection = false;       // the bottom cards of piles 1-3 make the selection

  // Pyramid families.
  int pyramidTotal = 0;                // the ranks of a pair that leaves
  bool selectionOnFoundation = false;  // the chosen cards are kept on foundation 1
  bool pyramidTopCardsOnly = false;    // top cards of tableau piles and reserves, no waste
  bool wasteInPyramid = false;         // the waste's card joins; the cleared rows keep gaps
  bool chosenCoverFrees = false;       // a card whose only cover is chosen is free
  bool selectionNewestFirst = false;   // the chosen cards are marked from the last
  bool redrawsOnSelect = false;        // the table is redrawn around the selection

  // Golf, gaps and memory.
  bool golfWraps = false;           // King and Ace are neighbours
  bool golfAnyButton = false;       // every button plays, not only the left
  GapRule gaps = GapRule::None;
  bool memorySameCard = false;      // a pair is the same card of two decks, not one rank

  // Pointer play.
  bool ownRightButton = false;           // the right button is no send
  bool tableauNeverPickedUp = false;
  bool faceDownNotTurnedByPress = false;
  bool stockNotClicked = false;

  // Deal, moves and drawing.
  bool acesFromReserveAndWaste = false;  // the deal sends those aces home
  bool heartsCouple = false;             // king of hearts under the stock, its queen dealt
  bool doubledFoundations = false;       // the second half of the foundations start at double rank
  bool winTestAfterDeal = false;         // the deal itself may leave the game won
  bool buildsOnFaceDown = false;         // tableau piles take cards on face-down tops
  bool exchangesMisplacedCard = false;   // a card laid on a lone misplaced card changes places with it
  bool eddySound = false;                // the second waste plays "Eddy"
  bool scoreIgnoresMoves = false;        // no points are added for moves
  bool noPlayArrow = false;              // the play arrow of the tableau style is not drawn
  bool ownStockSymbol = false;           // the stock shows the family's own symbol
  bool dealsFromOffTable = false;        // the deal comes in from beyond the left edge
};

// The record of a family code; codes without a record of their own play by
// the general rules (the record of code 0).
const FamilyRecord& FamilyRecordOf(int code);
const FamilyRecord& FamilyOf(const GameParameters& p);
// Every family with a record of its own, by code.
std::span<const FamilyRecord> FamilyRecords();

// The questions the engine asks of a family by name.
bool IsPyramidFamily(const FamilyRecord& f);
bool IsGolfFamily(const FamilyRecord& f);
bool IsGapFamily(const FamilyRecord& f);
bool IsMemoryFamily(const FamilyRecord& f);  // Memory and Sequence
bool IsPilesBackInLine(const FamilyRecord& f);
// The family plays by clicking whatever parameter 41 says.
bool PlaysByClicking(const FamilyRecord& f);
// A press on a tableau card goes to the family's own play, not to a pick-up.
bool TableauPressIsOwn(const FamilyRecord& f);
// Dragged cards are dropped by the family's own rule, not on piles.
bool DropsAreOwn(const FamilyRecord& f);
// A press on the stock with a card chosen makes the stock's top card join.
bool StockJoinsSelection(const FamilyRecord& f);
// A left press on the waste belongs to the family's own play.
bool WastePressIsOwn(const FamilyRecord& f);

}  // namespace orv
