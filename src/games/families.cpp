/*
 * Holds one FamilyRecord per family code in a compile-time table sorted by code, and answers
 * questions about a family's rules from it. Small constexpr builders fill the fields a kind of
 * family shares, and immediately invoked lambdas change the few that differ for one code. A
 * static_assert proves the codes strictly increase, which FamilyRecordOf relies on for its binary
 * search; a code with no record gets the first, default record. The predicates classify a record
 * by its press kind and a few flags, so callers ask about behaviour instead of comparing codes.
 */
#include "games/families.h"

#include <algorithm>
#include <array>

namespace orv {

namespace {

// Only what differs from the general rules is written; the rest keeps the
// defaults of FamilyRecord.
constexpr FamilyRecord Poker(int code) {
  // Designated initializers must name FamilyRecord's fields in their declaration order, or these
  // builders stop compiling; a field left out keeps its default. Poker serves codes 9 and 59,
  // which win when every tableau holds cards and score without counting moves.
  return {.code = code, .win = WinTest::EveryTableauHoldsCards, .score = ScoreKind::Poker, .panel = FamilyPanel::Poker,
          .scoreIgnoresMoves = true};
}
constexpr FamilyRecord Pairing(int code, PairRule rule) {
  // All pairing variants start here; only the code, the press kind and the pair rule are set.
  return {.code = code, .press = FamilyPress::Pairs, .pairs = rule};
}
// The pairing families whose every left press selects, the stock's too.
constexpr FamilyRecord PairingAnywhere(int code, PairRule rule, SelectionStock stock) {
  // Builds on Pairing, then adds the stock behaviour and lets any left press select.
  FamilyRecord f = Pairing(code, rule);
  f.stock = stock;
  f.anyLeftPressSelects = true;
  return f;
}
constexpr FamilyRecord Golf(int code, bool wraps, bool anyButton) {
  // wraps and anyButton pass straight into golfWraps and golfAnyButton; codes 2, 12 and 15 use the
  // three combinations that appear.
  return {.code = code, .press = FamilyPress::Golf, .golfWraps = wraps, .golfAnyButton = anyButton};
}
constexpr FamilyRecord Gaps(int code, GapRule rule) {
  // Gap families take the right button themselves, in line with DropsAreOwn and TableauPressIsOwn
  // treating gap presses and drops as their own.
  return {.code = code, .press = FamilyPress::Gaps, .gaps = rule, .ownRightButton = true};
}
constexpr FamilyRecord Pyramid(int code, int total) {
  // selectionOnFoundation is always set here, which is what StockJoinsSelection needs alongside
  // the Pyramid press.
  return {.code = code, .press = FamilyPress::Pyramid, .pyramidTotal = total, .selectionOnFoundation = true};
}
constexpr FamilyRecord Memory(int code, FamilyPress press, ScoreKind score, MemoryEndPage page) {
  return {.code = code, .press = press, .win = WinTest::TargetScore, .score = score, .memoryEnd = page};
}
constexpr FamilyRecord Ends(int code, WinTest win, ScoreKind score = ScoreKind::General) {
  return {.code = code, .win = win, .score = score};
}
constexpr FamilyRecord NoArrow(FamilyRecord f) {
  // Takes a record by value and returns the changed copy, so it wraps a builder result or a bare
  // initializer alike.
  f.noPlayArrow = true;
  return f;
}

// Class template argument deduction takes the element type and size from the list, so adding a
// record needs no count changed; the lambda runs at compile time.
constexpr std::array kRecords = [] {
  // The default record comes first: FamilyRecordOf returns it for any unknown code, and
  // SortedByCode needs its code to be below 1.
  std::array records{
      FamilyRecord{},
      Pairing(1, PairRule::FifteensOrTens),
      Golf(2, false, false),
      [] {
        // The pattern for every lambda below: start from a builder, then set the fields that
        // builder does not take.
        FamilyRecord f = Pyramid(3, 14);
        f.pyramidTopCardsOnly = true;
        return f;
      }(),
      [] {
        FamilyRecord f = Pyramid(4, 13);
        f.wasteInPyramid = true;
        // Setting wasteInPyramid makes WastePressIsOwn true for code 4, as it is for 67 below.
        f.win = WinTest::ClearedToGaps;
        return f;
      }(),
      Pairing(7, PairRule::PairTotal),
      [] {
        FamilyRecord f = PairingAnywhere(8, PairRule::NeighboursSameRank, SelectionStock::CloseUp);
        f.refillsAfterDiscard = false;
        f.ownStockSymbol = true;
        return f;
      }(),
      Poker(9),
      NoArrow({.code = 10}),
      FamilyRecord{.code = 11, .acesFromReserveAndWaste = true},
      [] {
        FamilyRecord f = Golf(12, true, true);
        f.eddySound = true;
        return f;
      }(),
      Pairing(14, PairRule::TopPairOfRank),
      Golf(15, true, false),
      [] {
        FamilyRecord f = PairingAnywhere(16, PairRule::TopPairWithWaste, SelectionStock::Own);
        f.selectsReserveAndWaste = true;
        return f;
      }(),
      Pairing(17, PairRule::Elevens),
      Pairing(18, PairRule::EighteenWithCourt),
      FamilyRecord{.code = 19, .press = FamilyPress::PilesBackInLine, .win = WinTest::LineGathered,
                   .ownRightButton = true},
      PairingAnywhere(20, PairRule::Tens, SelectionStock::DealTableaus),
      [] {
        // Codes 21 and 22 share the stock and the win test; 22 differs in its pair rule and in
        // heartsCouple.
        FamilyRecord f = PairingAnywhere(21, PairRule::Refused, SelectionStock::DealTableaus);
        f.win = WinTest::FourOrFewerOnFirst;
        return f;
      }(),
      [] {
        FamilyRecord f = PairingAnywhere(22, PairRule::BetweenAMatch, SelectionStock::DealTableaus);
        f.win = WinTest::FourOrFewerOnFirst;
        f.heartsCouple = true;
        return f;
      }(),
      NoArrow(PairingAnywhere(23, PairRule::Refused, SelectionStock::DealTableaus)),
      Pairing(24, PairRule::Nines),
      [] {
        FamilyRecord f = Pairing(25, PairRule::FaceUpPair);
        f.selectionTurnsFaceDown = true;
        return f;
      }(),
      [] {
        FamilyRecord f = Pairing(26, PairRule::ElevensFaceUp);
        f.selectionTurnsFaceDown = true;
        return f;
      }(),
      Ends(27, WinTest::OneCardEach),
      Ends(31, WinTest::SingleAces),
      [] {
        FamilyRecord f = Gaps(32, GapRule::AfterLowerOfSuit);
        f.win = WinTest::RowsInOrder;
        f.score = ScoreKind::OrderedRows;
        return f;
      }(),
      // Its selection is not kept, and no pair leaves: its rule is unsettled.
      FamilyRecord{.code = 33, .press = FamilyPress::Pyramid, .ownRightButton = true},
      Ends(34, WinTest::TargetScore, ScoreKind::MatchedPiles),
      Ends(35, WinTest::TargetScore, ScoreKind::SecondWasteTens),
      Memory(36, FamilyPress::Sequence, ScoreKind::Sequence, MemoryEndPage::AceToKing),
      [] {
        FamilyRecord f = Memory(37, FamilyPress::Memory, ScoreKind::SameCardPairs, MemoryEndPage::Pairs);
        f.memorySameCard = true;
        return f;
      }(),
      FamilyRecord{.code = 38, .score = ScoreKind::None, .memoryEnd = MemoryEndPage::ForgetMeNot},
      Memory(39, FamilyPress::Memory, ScoreKind::RankPairs, MemoryEndPage::Concentration),
      NoArrow({.code = 40, .win = WinTest::TargetScore, .score = ScoreKind::None, .tableauNeverPickedUp = true,
               .buildsOnFaceDown = true}),
      [] {
        FamilyRecord f = Pairing(41, PairRule::CourtTotal);
        f.win = WinTest::FoundationsCleared;
        f.score = ScoreKind::None;
        f.stock = SelectionStock::DealTableaus;
        // Unlike the PairingAnywhere records, this sets anyPressSelects rather than
        // anyLeftPressSelects, while still using the DealTableaus stock.
        f.anyPressSelects = true;
        return f;
      }(),
      NoArrow(Ends(42, WinTest::TargetScore, ScoreKind::None)),
      Ends(43, WinTest::NineDownToAce, ScoreKind::NineDownToAce),
      FamilyRecord{.code = 44, .win = WinTest::OwnEnd, .score = ScoreKind::MinusDeck, .winTestAfterDeal = true},
      [] {
        FamilyRecord f = PairingAnywhere(45, PairRule::Refused, SelectionStock::CloseUp);
        f.win = WinTest::FourPilesLeft;
        f.ownStockSymbol = true;
        return f;
      }(),
      [] {
        FamilyRecord f = Gaps(46, GapRule::BesideNeighbour);
        f.win = WinTest::OwnEnd;
        f.score = ScoreKind::None;
        f.dealsFromOffTable = true;
        return f;
      }(),
      [] {
        FamilyRecord f = PairingAnywhere(47, PairRule::TwoApart, SelectionStock::ClearAndDeal);
        f.win = WinTest::TargetScore;
        f.score = ScoreKind::ChainedPairs;
        f.refillsAfterDiscard = false;
        f.chainedPairs = true;
        return f;
      }(),
      [] {
        FamilyRecord f = PairingAnywhere(48, PairRule::Ignored, SelectionStock::Own);
        f.win = WinTest::OwnEnd;
        f.score = ScoreKind::SecondFoundation;
        return f;
      }(),
      FamilyRecord{.code = 49, .win = WinTest::FourOnFirst24, .score = ScoreKind::FirstTwentyFour,
                   .exchangesMisplacedCard = true},
      NoArrow({.code = 50, .doubledFoundations = true}),
      Ends(52, WinTest::EightOnReserve),
      FamilyRecord{.code = 53, .tableauNeverPickedUp = true},
      FamilyRecord{.code = 54, .tableauNeverPickedUp = true},
      [] {
        // Built with Pairing, so the press kind stays Pairs and PlaysByClicking is false for code
        // 55.
        FamilyRecord f = Pairing(55, PairRule::Ignored);
        f.win = WinTest::StockEmpty;
        f.score = ScoreKind::TableauCards;
        return f;
      }(),
      NoArrow({.code = 56}),
      [] {
        FamilyRecord f = Pairing(57, PairRule::SwapFirstCards);
        f.win = WinTest::RowTargets;
        f.score = ScoreKind::RowTargets;
        f.panel = FamilyPanel::RowSums;
        return f;
      }(),
      NoArrow(Ends(58, WinTest::FoundationTarget, ScoreKind::FoundationTarget)),
      Poker(59),
      FamilyRecord{.code = 61, .press = FamilyPress::WasteToFirstFoundation, .tableauNeverPickedUp = true},
      Ends(62, WinTest::FirstNineCleared, ScoreKind::FirstSixteenAndEight),
      FamilyRecord{.code = 63, .win = WinTest::FourOnFirst24, .score = ScoreKind::FirstTwentyFour,
                   .exchangesMisplacedCard = true},
      NoArrow({.code = 64, .press = FamilyPress::DeckDiscard, .win = WinTest::FirstThreeCleared,
               .score = ScoreKind::ThreePile, .panel = FamilyPanel::PartialScore, .threePileSelection = true}),
      NoArrow(Ends(65, WinTest::StockAndWasteEmpty, ScoreKind::TableauAndFoundations)),
      [] {
        // Code 67 changes the most fields of any pyramid record; like 4 it keeps the waste in the
        // pyramid and wins on ClearedToGaps.
        FamilyRecord f = Pyramid(67, 13);
        f.wasteInPyramid = true;
        f.chosenCoverFrees = true;
        f.selectionNewestFirst = true;
        f.redrawsOnSelect = true;
        f.win = WinTest::ClearedToGaps;
        return f;
      }(),
      NoArrow({.code = 68}),
      [] {
        FamilyRecord f = PairingAnywhere(70, PairRule::Ignored, SelectionStock::Own);
        f.win = WinTest::FourOrFewerOnFirst;
        f.score = ScoreKind::SecondWaste;
        return f;
      }(),
      [] {
        FamilyRecord f = PairingAnywhere(71, PairRule::FourteensInLine, SelectionStock::FillFromEnd);
        f.offersExchange = true;
        f.ownStockSymbol = true;
        return f;
      }(),
      Ends(72, WinTest::FiveEach, ScoreKind::TableauCards),
      Ends(73, WinTest::KingQueenJack),
      [] {
        FamilyRecord f = Gaps(74, GapRule::Any);
        f.win = WinTest::ColumnsOfThirty;
        f.score = ScoreKind::ColumnsOfThirty;
        f.panel = FamilyPanel::ColumnTotals;
        f.dealsFromOffTable = true;
        return f;
      }(),
      [] {
        FamilyRecord f = Pairing(75, PairRule::ThirteensInLayout);
        f.compactsAfterDiscard = true;
        return f;
      }(),
      // Cribbage: the stock and the face-down cards wait for the hands.
      FamilyRecord{.code = 76, .score = ScoreKind::None, .panel = FamilyPanel::Cribbage,
                   .faceDownNotTurnedByPress = true, .stockNotClicked = true, .scoreIgnoresMoves = true},
      FamilyRecord{.code = 77, .win = WinTest::EveryTableauHoldsCards, .score = ScoreKind::None,
                   .scoreIgnoresMoves = true},
  };
  return records;
}();

// The comparison is strict, so a duplicate code fails just as a misplaced one does.
constexpr bool SortedByCode() {
  for (size_t i = 1; i < kRecords.size(); ++i)
    if (kRecords[i - 1].code >= kRecords[i].code) return false;
  return true;
}
// Checked at compile time, so an out-of-order or repeated code stops the build instead of
// misrouting the binary search.
static_assert(SortedByCode(), "one record per code, by code");

}  // namespace

const FamilyRecord& FamilyRecordOf(int code) {
  // lower_bound finds the first record whose code is not below the one asked for; the ordering
  // proven above makes this valid.
  const auto at = std::lower_bound(kRecords.begin(), kRecords.end(), code,
                                   [](const FamilyRecord& f, int c) { return f.code < c; });
  // Example: code 5 has no record, lower_bound stops at code 7, the codes differ, and the default
  // record is returned; any code above 77 reaches end and gets it too.
  return at != kRecords.end() && at->code == code ? *at : kRecords.front();
}

// The family is read from the P::Family parameter, so an unknown value there also maps to the
// default record.
const FamilyRecord& FamilyOf(const GameParameters& p) { return FamilyRecordOf(p[P::Family]); }

// The span views the static table, so it stays valid for the life of the program.
std::span<const FamilyRecord> FamilyRecords() { return kRecords; }

bool IsPyramidFamily(const FamilyRecord& f) { return f.press == FamilyPress::Pyramid; }
bool IsGolfFamily(const FamilyRecord& f) { return f.press == FamilyPress::Golf; }
bool IsGapFamily(const FamilyRecord& f) { return f.press == FamilyPress::Gaps; }
// Both Memory and Sequence presses count, so code 36 is a memory family alongside 37 and 39.
bool IsMemoryFamily(const FamilyRecord& f) {
  return f.press == FamilyPress::Memory || f.press == FamilyPress::Sequence;
}
bool IsPilesBackInLine(const FamilyRecord& f) { return f.press == FamilyPress::PilesBackInLine; }

// Any press other than Drag and Pairs counts as clicking, so every record made by Pairing or
// PairingAnywhere does not play by clicking.
bool PlaysByClicking(const FamilyRecord& f) { return f.press != FamilyPress::Drag && f.press != FamilyPress::Pairs; }

bool TableauPressIsOwn(const FamilyRecord& f) {
  // These five kinds handle tableau presses themselves; DropsAreOwn below is the narrower set of
  // two.
  return IsPyramidFamily(f) || IsGolfFamily(f) || IsGapFamily(f) || IsMemoryFamily(f) || IsPilesBackInLine(f);
}

bool DropsAreOwn(const FamilyRecord& f) { return IsGapFamily(f) || IsPilesBackInLine(f); }

// Pyramid sets selectionOnFoundation, but code 33 sets its Pyramid press directly, so its answer
// rests on FamilyRecord's default for that field.
bool StockJoinsSelection(const FamilyRecord& f) { return IsPyramidFamily(f) && f.selectionOnFoundation; }

bool WastePressIsOwn(const FamilyRecord& f) {
  // In this table that means codes 4 and 67 through wasteInPyramid, and 61 through
  // WasteToFirstFoundation.
  return f.wasteInPyramid || f.press == FamilyPress::WasteToFirstFoundation;
}

}  // namespace orv
