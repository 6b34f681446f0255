// The table layout: positions worked out by hand from the placement rules,
// one case per style and per fault worth catching, and a sweep over the
// delivered catalogue.
#include "cards/table_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "cards/card_places.h"
#include "common/text.h"
#include "games/catalogue.h"
#include "platform/recording_host.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

// Window 1002 x 800 (W = 1000), table from 60 to 760 (H = 700), screen
// 1280 x 1024, no shadow. Card "B" (71 x 96) unless a case says otherwise.
// Rows: 70, 176, 282, 388, 898 (screen-based), 229; centred four rows from
// 203, step 106.
constexpr LayoutArea kWide{60, 760, 0, 1002, 800, 1280, 1024, 0, 0};
constexpr LayoutArea kShadowed{60, 760, 0, 1002, 800, 1280, 1024, 9, 0};
constexpr LayoutArea k800{60, 760, 0, 802, 800, 1280, 1024, 0, 0};            // W = 800
constexpr LayoutArea k800Shadowed{60, 760, 0, 802, 800, 1280, 1024, 9, 0};
constexpr LayoutArea k850{60, 760, 0, 852, 800, 1280, 1024, 0, 0};            // W = 850
constexpr LayoutArea kSmallScreen{60, 460, 0, 630, 470, 640, 480, 0, 0};      // W = 618, m = 5
constexpr LayoutArea kLowWindow{60, 460, 0, 1002, 480, 1280, 1024, 0, 0};     // W = 990, m = 5
constexpr LayoutArea kLowScreen{60, 760, 0, 1002, 800, 1280, 480, 0, 0};      // SH below 500
constexpr LayoutArea k500{60, 760, 0, 502, 800, 1280, 1024, 0, 0};            // W = 500

struct Spot {
  char group;  // 'S' stock group, 'F' foundation, 'T' tableau, 'R' reserve
  int index;
  int x, y;
};

// Parameter number and value pairs; all others 0.
using Params = std::vector<std::pair<int, int>>;

struct Case {
  const char* name;
  Params params;
  LayoutArea area;
  std::vector<Spot> expected;
  const char* size = "B";
};

Spot Read(const TableGeometry& g, const Spot& s) {
  const auto i = static_cast<size_t>(s.index);
  switch (s.group) {
    case 'S': return {s.group, s.index, g.stockX[i], g.stockY[i]};
    case 'F': return {s.group, s.index, g.foundationX[i], g.foundationY[i]};
    case 'T': return {s.group, s.index, g.tableauX[i], g.tableauY[i]};
    default: return {s.group, s.index, g.reserveX[i], g.reserveY[i]};
  }
}

TableGeometry Layout(const Params& values, const LayoutArea& area, const char* size = "B") {
  GameParameters params;
  for (const auto& [n, v] : values) params.Set(n, v);
  TableGeometry g;
  g.SetCardSize(size);
  SetCardSteps(g, params, size);
  LayoutTable(g, params, area);
  return g;
}

using namespace P;

TEST(LayoutTable, PlacesThePilesOfEveryStyle) {
  const Case cases[] = {
      // Whole-table styles.
      {"051 4x4 grid", {{TableauStyle, 51}, {TableauCount, 16}}, kWide,
       {{'T', 0, 338, 203}, {'T', 5, 419, 309}, {'T', 15, 581, 521}, {'S', 0, 197, 362}, {'S', 1, -10000, -10000},
        {'S', 2, 722, 362}, {'F', 0, -10000, -10001}, {'F', 4, -10001, -10001}}},
      {"051 with size M", {{TableauStyle, 51}, {TableauCount, 16}}, kWide,
       {{'T', 0, 362, 235}, {'T', 5, 431, 325}, {'S', 0, 233, 370}}, "M"},
      {"051 narrow: side distance 15, grid moved right of the stock", {{TableauStyle, 51}, {TableauCount, 16}}, k500,
       {{'T', 0, 89, 203}, {'S', 0, 3, 362}, {'S', 2, 418, 362}}},
      {"052 cross", {{TableauStyle, 52}, {TableauCount, 5}}, kWide,
       {{'T', 0, 464, 231}, {'T', 1, 358, 362}, {'T', 3, 570, 362}, {'T', 4, 464, 493}, {'T', 5, -10000, -10002},
        {'S', 0, 217, 231}, {'S', 1, 217, 362}, {'F', 0, 365, 238}, {'F', 1, 563, 238}, {'F', 3, 563, 486}}},
      {"054 widening pyramid", {{TableauStyle, 54}, {TableauCount, 7}, {382, 1}, {383, 7}}, kWide,
       {{'T', 0, 464, 198}, {'T', 6, 236, 510}, {'T', 7, -10002, -10002}, {'S', 0, 82, 198}, {'S', 1, 82, 319},
        {'S', 2, 846, 198}}},
      {"057", {{TableauStyle, 57}, {TableauCount, 12}}, kWide,
       {{'S', 0, 421, 115}, {'S', 1, 507, 115}, {'T', 0, 262, 221}, {'T', 5, 667, 221}, {'T', 6, 262, 327},
        {'F', 0, 141, 70}, {'F', 1, 788, 70}, {'F', 3, 788, 388}}},
      {"057 on a low screen", {{TableauStyle, 57}, {TableauCount, 12}}, kLowScreen,
       {{'S', 0, 421, 90}, {'S', 1, 507, 90}, {'T', 0, 279, 196}, {'T', 5, 649, 196}, {'T', 6, 279, 302},
        {'F', 0, 193, 70}, {'F', 1, 735, 70}, {'F', 3, 735, 332}}},
      {"058", {{TableauStyle, 58}, {TableauCount, 20}}, kWide,
       {{'S', 0, 93, 173}, {'S', 1, 179, 173}, {'T', 0, 300, 203}, {'T', 19, 624, 521}, {'F', 0, 199, 309},
        {'F', 1, 725, 309}, {'F', 2, 199, 415}, {'F', 3, 725, 415}}},
      {"066 5x5", {{TableauStyle, 66}, {TableauCount, 25}}, kWide,
       {{'T', 0, 256, 164}, {'T', 4, 552, 164}, {'T', 5, 256, 263}, {'T', 24, 552, 560}, {'S', 0, 673, 295},
        {'S', 1, -10000, -10000}, {'S', 2, 673, 429}}},
      {"068 5x5, waste left", {{TableauStyle, 68}, {TableauCount, 25}}, kWide,
       {{'T', 0, 377, 164}, {'T', 4, 673, 164}, {'S', 0, 794, 295}, {'S', 1, 256, 263}, {'S', 2, 794, 429}}},
      {"078", {{TableauStyle, 78}, {TableauCount, 17}, {StockGroupPiles, 2}, {FoundationCount, 8}}, kWide,
       {{'S', 0, 110, 164}, {'S', 1, 196, 164}, {'F', 0, 278, 164}, {'F', 7, 810, 164}, {'T', 0, 110, 263},
        {'T', 6, 266, 362}, {'T', 16, 266, 560}, {'T', 17, -10002, -10002}}},
      {"103 no tableau", {{TableauStyle, 103}, {FoundationCount, 8}}, kWide,
       {{'F', 0, 198, 261}, {'F', 7, 730, 261}, {'S', 0, 411, 402}, {'S', 1, 517, 402}, {'T', 0, -10002, -10002},
        {'R', 0, -10003, -10003}}},
      {"108", {{TableauStyle, 108}, {TableauCount, 16}}, kWide,
       {{'S', 0, 35, 165}, {'S', 1, 121, 165}, {'F', 0, 343, 175}, {'F', 3, 586, 175}, {'F', 4, 181, 281},
        {'F', 11, 748, 281}, {'T', 0, 191, 417}, {'T', 7, 737, 417}, {'T', 8, 191, 520}}},
      {"118", {{TableauStyle, 118}, {TableauCount, 4}, {StockGroupPiles, 1}}, kWide,
       {{'T', 0, 26, 147}, {'T', 3, 26, 465}, {'S', 0, 464, 577}, {'S', 2, -10000, -10000}}},
      {"120", {{TableauStyle, 120}, {TableauCount, 5}}, kWide,
       {{'S', 0, 237, 90}, {'S', 1, 237, 213}, {'F', 0, 359, 90}, {'F', 4, 691, 90}, {'T', 0, 359, 210},
        {'T', 4, 691, 210}}},
      {"123 with the second waste", {{TableauStyle, 123}, {TableauCount, 16}, {SecondWasteInPlay, 1}}, kWide,
       {{'T', 0, 272, 210}, {'T', 3, 500, 210}, {'T', 7, 500, 311}, {'T', 15, 500, 513}, {'S', 2, 647, 361}}},
      {"124 3x3", {{TableauStyle, 124}, {TableauCount, 9}}, kWide, {{'T', 0, 378, 251}, {'T', 8, 550, 473}}},
      {"125 5x5", {{TableauStyle, 125}, {TableauCount, 25}}, kWide,
       {{'T', 0, 318, 164}, {'T', 24, 614, 560}, {'S', 2, -10000, -10000}}},
      {"126 rows of 4, 5, 4", {{TableauStyle, 126}, {TableauCount, 13}}, kWide,
       {{'T', 0, 350, 261}, {'T', 4, 312, 362}, {'T', 8, 616, 362}, {'T', 12, 578, 463}}},
      {"127 column of 4", {{TableauStyle, 127}, {TableauCount, 4}}, kWide,
       {{'T', 0, 229, 210}, {'T', 3, 229, 513}, {'S', 2, 700, 361}}},
      {"128 column of 5", {{TableauStyle, 128}, {TableauCount, 5}}, kWide,
       {{'T', 0, 156, 164}, {'T', 4, 156, 560}, {'S', 2, 773, 362}}},
      {"129 column of 3", {{TableauStyle, 129}, {TableauCount, 3}}, kWide,
       {{'T', 0, 302, 261}, {'T', 2, 302, 463}, {'S', 2, 627, 362}}},
      {"130", {{TableauStyle, 130}, {TableauCount, 20}, {FoundationCount, 10}}, kWide,
       {{'F', 0, 122, 221}, {'F', 9, 806, 221}, {'T', 0, 122, 332}, {'T', 19, 806, 488}}},
      {"081", {{TableauStyle, 81}, {TableauCount, 20}, {HasStock, 1}}, kWide,
       {{'T', 0, 274, 203}, {'T', 19, 578, 521}, {'S', 0, 163, 362}, {'S', 1, -10000, -10000}, {'F', 0, 694, 203},
        {'F', 7, 770, 521}}},
      {"098", {{TableauStyle, 98}, {TableauCount, 12}}, kWide,
       {{'S', 0, 262, 201}, {'S', 2, 358, 201}, {'T', 0, 262, 337}, {'T', 11, 667, 463}}},
      {"061 clock", {{TableauStyle, 61}, {TableauCount, 8}, {FoundationCount, 12}}, kWide,
       {{'T', 0, 122, 160}, {'T', 3, 350, 160}, {'T', 4, 122, 441}, {'F', 0, 624, 160}, {'F', 1, 700, 191},
        {'F', 2, 776, 239}, {'F', 3, 811, 340}, {'F', 4, 776, 441}, {'F', 5, 700, 499}, {'F', 6, 624, 530},
        {'F', 7, 548, 499}, {'F', 8, 472, 441}, {'F', 9, 437, 340}, {'F', 10, 472, 239}, {'F', 11, 548, 191}}},
      {"207", {{TableauStyle, 207}, {TableauCount, 10}, {StockGroupPiles, 2}, {HasStock, 1}, {FoundationCount, 8}},
       kWide,
       {{'S', 0, 108, 80}, {'S', 1, 198, 80}, {'F', 0, 281, 80}, {'F', 7, 806, 80}, {'T', 0, 127, 182},
        {'T', 9, 820, 182}}},
      {"207 on a low screen with stock, waste and 8 foundations",
       {{TableauStyle, 207}, {TableauCount, 10}, {StockGroupPiles, 2}, {HasStock, 1}, {FoundationCount, 8}},
       kLowScreen,
       {{'S', 0, 12, 80}, {'S', 1, 98, 80}, {'F', 0, 173, 80}, {'F', 7, 684, 80}, {'T', 0, 136, 179},
        {'T', 9, 802, 179}}},

      // General styles, each with stock, foundation, reserve and second-waste
      // styles beside it.
      {"001 spread; foundations 007; second waste 007",
       {{TableauStyle, 1}, {TableauCount, 7}, {TableauRow, 2}, {FoundationStyle, 7}, {FoundationCount, 4},
        {FoundationRow, 1}, {SecondWasteStyle, 7}, {SecondWasteInPlay, 1}, {SecondWasteRow, 3}},
       kWide,
       {{'T', 0, 191, 176}, {'T', 6, 737, 176}, {'F', 0, 464, 70}, {'F', 3, 737, 70}, {'F', 4, -10001, -10001},
        {'S', 2, 737, 282}}},
      {"014 spread; stock and waste 004 keep 15 apart; second waste 006",
       {{TableauStyle, 14}, {TableauCount, 10}, {TableauRow, 2}, {StockStyle, 4}, {StockRow, 1},
        {StockGroupPiles, 2}, {HasStock, 1}, {HasWaste, 1}, {SecondWasteStyle, 6}, {SecondWasteInPlay, 1},
        {SecondWasteRow, 3}},
       kWide,
       {{'T', 0, 82, 191}, {'T', 1, 168, 191}, {'T', 2, 253, 191}, {'T', 9, 848, 191}, {'S', 0, 82, 85},
        {'S', 1, 168, 85}, {'S', 2, 168, 297}}},
      {"015 Spider",
       {{TableauStyle, 15}, {TableauCount, 10}, {TableauRow, 2}, {StockStyle, 4}, {StockRow, 1},
        {StockGroupPiles, 1}, {HasStock, 1}, {FoundationStyle, 7}, {FoundationCount, 8}, {FoundationRow, 1}},
       kWide,
       {{'T', 0, 82, 176}, {'T', 9, 847, 176}, {'S', 0, 82, 75}, {'S', 1, -10000, 75}, {'F', 0, 252, 75},
        {'F', 7, 847, 75}}},
      {"002 compact; foundations 002; reserves 005 clear of the tableau",
       {{TableauStyle, 2}, {TableauCount, 7}, {TableauRow, 3}, {FoundationStyle, 2}, {FoundationCount, 4},
        {FoundationRow, 1}, {ReserveStyle, 5}, {ReserveCount, 2}, {ReserveRow, 1}},
       kWide,
       {{'T', 0, 221, 282}, {'T', 6, 707, 282}, {'F', 0, 350, 70}, {'F', 3, 578, 70}, {'R', 0, 5, 70},
        {'R', 1, 81, 70}, {'R', 2, -10003, -10003}}},
      {"003 one column; gap 35 becomes 15; stock 003; foundations 013",
       {{TableauStyle, 3}, {TableauCount, 7}, {TableauRow, 1}, {StockStyle, 3}, {StockRow, 1},
        {StockGroupPiles, 1}, {HasStock, 1}, {HasWaste, 1}, {FoundationStyle, 13}, {FoundationCount, 4},
        {FoundationRow, 1}},
       kWide,
       {{'T', 0, 257, 85}, {'T', 6, 773, 85}, {'S', 0, 156, 85}, {'S', 1, 156, 206}, {'F', 0, 515, 85}}},
      {"003 on a low screen narrows the side gap to 10",
       {{TableauStyle, 3}, {TableauCount, 7}, {TableauRow, 1}, {StockStyle, 3}, {StockRow, 1},
        {StockGroupPiles, 1}, {HasStock, 1}},
       kLowScreen, {{'T', 0, 252, 85}, {'T', 1, 338, 85}, {'S', 0, 161, 85}}},
      {"015 Spider with size X runs past the window",
       {{TableauStyle, 15}, {TableauCount, 10}, {TableauRow, 2}, {StockStyle, 4}, {StockRow, 1},
        {StockGroupPiles, 1}, {HasStock, 1}, {FoundationStyle, 7}, {FoundationCount, 8}, {FoundationRow, 1}},
       kWide, {{'T', 0, 20, 218}, {'T', 9, 974, 218}, {'S', 0, 20, 75}, {'F', 0, 232, 75}}, "X"},
      {"011 two columns; stock 011; foundations 009; second waste 016 on row 2",
       {{TableauStyle, 11}, {TableauCount, 7}, {TableauRow, 1}, {StockStyle, 11}, {StockRow, 2},
        {StockGroupPiles, 2}, {FoundationStyle, 9}, {FoundationCount, 4}, {FoundationRow, 3},
        {SecondWasteStyle, 16}, {SecondWasteInPlay, 1}, {SecondWasteRow, 2}},
       kWide,
       {{'T', 0, 307, 70}, {'T', 6, 823, 70}, {'S', 1, 191, 191}, {'S', 0, 105, 191}, {'F', 0, 595, 297},
        {'F', 3, 823, 297}, {'S', 2, 105, 186}}},
      {"012; stock 023; foundations 008; reserve 012",
       {{TableauStyle, 12}, {TableauCount, 8}, {TableauRow, 2}, {StockStyle, 23}, {StockRow, 1},
        {StockGroupPiles, 2}, {HasStock, 1}, {HasWaste, 1}, {FoundationStyle, 8}, {FoundationCount, 4},
        {FoundationRow, 1}, {ReserveStyle, 12}, {ReserveCount, 1}, {ReserveRow, 1}},
       kWide,
       {{'T', 0, 229, 191}, {'T', 7, 831, 191}, {'S', 0, 229, 85}, {'S', 1, 318, 85}, {'F', 0, 691, 85},
        {'F', 3, 919, 85}, {'R', 0, 136, 85}}},
      {"021 gap always 4; stock 021; foundations 022; reserve 011",
       {{TableauStyle, 21}, {TableauCount, 8}, {TableauRow, 2}, {StockStyle, 21}, {StockRow, 1},
        {StockGroupPiles, 2}, {FoundationStyle, 22}, {FoundationCount, 4}, {FoundationRow, 3},
        {ReserveStyle, 11}, {ReserveCount, 1}, {ReserveRow, 2}},
       kWide,
       {{'T', 0, 293, 191}, {'T', 7, 818, 191}, {'S', 1, 207, 85}, {'S', 0, 116, 85}, {'F', 0, 293, 297},
        {'F', 3, 518, 297}, {'R', 0, 207, 191}}},
      {"013 left-aligned; stock 013 shadowed; foundations 017; reserve 023 on row 5",
       {{TableauStyle, 13}, {TableauCount, 5}, {TableauRow, 2}, {StockStyle, 13}, {StockRow, 1},
        {StockGroupPiles, 2}, {HasWaste, 1}, {FoundationStyle, 17}, {FoundationCount, 4}, {ReserveStyle, 23},
        {ReserveCount, 1}, {ReserveRow, 5}},
       kShadowed,
       {{'T', 0, 48, 191}, {'T', 4, 348, 191}, {'S', 0, 19, 85}, {'S', 1, 105, 85}, {'F', 0, 193, 85},
        {'F', 3, 418, 85}, {'R', 0, 19, 898}}},
      {"018 rows; stock 005; reserves 004",
       {{TableauStyle, 18}, {TableauCount, 8}, {TableauRows, 2}, {TableauRow, 1}, {StockStyle, 5},
        {StockGroupPiles, 2}, {ReserveStyle, 4}, {ReserveCount, 2}, {ReserveRow, 3}},
       kWide,
       {{'T', 0, 30, 203}, {'T', 3, 669, 203}, {'T', 4, 30, 309}, {'T', 7, 669, 309}, {'S', 0, 20, 70},
        {'S', 1, 111, 70}, {'R', 0, 30, 282}, {'R', 1, 243, 282}}},
      {"010 rows; waste only 019; reserves 007 on row 4",
       {{TableauStyle, 10}, {TableauCount, 6}, {TableauRows, 2}, {TableauRow, 1}, {StockStyle, 19},
        {StockGroupPiles, 1}, {HasWaste, 1}, {ReserveStyle, 7}, {ReserveCount, 2}, {ReserveRow, 4}},
       kWide,
       {{'T', 0, 15, 70}, {'T', 2, 277, 70}, {'T', 3, 15, 176}, {'S', 1, -116, 70}, {'S', 0, -10000, 70},
        {'R', 0, 146, 388}, {'R', 1, 277, 388}}},
      {"020 under the foundations 001; stock 005; reserves 006 on row 6",
       {{TableauStyle, 20}, {TableauCount, 5}, {TableauRow, 2}, {FoundationStyle, 1}, {FoundationCount, 4},
        {FoundationRow, 1}, {StockStyle, 5}, {StockRow, 3}, {StockGroupPiles, 1}, {HasStock, 1},
        {ReserveStyle, 6}, {ReserveCount, 2}, {ReserveRow, 6}},
       kWide,
       {{'F', 0, 142, 70}, {'F', 3, 781, 70}, {'T', 0, 299, 176}, {'T', 4, 623, 176}, {'S', 0, 20, 282},
        {'R', 0, 299, 229}, {'R', 1, 374, 229}}},
      {"a stock group placed by the first column before 020 has placed it stays off the table",
       {{TableauStyle, 20}, {TableauCount, 5}, {FoundationStyle, 1}, {FoundationCount, 4}, {StockStyle, 16},
        {StockGroupPiles, 1}, {HasStock, 1}},
       kWide, {{'S', 0, -10002 - 71 - 30, 70}, {'T', 0, 299, 70}}},
      {"an unknown tableau style places no tableau",
       {{TableauStyle, 99}, {TableauCount, 7}, {StockStyle, 4}, {StockGroupPiles, 1}, {HasStock, 1}}, kWide,
       {{'T', 0, -10002, 70}, {'S', 0, -10002, 70}}},

      // Faults worth catching.
      {"no stock group: no shadow, no extra 15, stock slots unset",
       {{TableauStyle, 15}, {TableauCount, 10}, {TableauRow, 2}, {StockStyle, 4}, {StockGroupPiles, 0}},
       k800Shadowed,
       {{'T', 0, 9, 176}, {'T', 1, 88, 176}, {'S', 0, -10000, -10000}, {'S', 1, -10000, -10000},
        {'S', 2, -10000, -10000}}},
      {"clamped to the left minimum",
       {{TableauStyle, 15}, {TableauCount, 10}, {TableauRow, 2}, {StockStyle, 4}, {StockGroupPiles, 1},
        {HasStock, 1}},
       k800, {{'T', 0, 20, 176}, {'T', 1, 97, 176}, {'S', 0, 20, 75}}},
      {"the shadow moves the clamped row 9 pixels right",
       {{TableauStyle, 15}, {TableauCount, 10}, {TableauRow, 2}, {StockStyle, 4}, {StockGroupPiles, 1},
        {HasStock, 1}},
       k800Shadowed, {{'T', 0, 29, 176}, {'T', 1, 105, 176}, {'S', 0, 29, 75}}},
      {"015 with 10 piles on a narrow screen starts at 15 with 3-pixel gaps",
       {{TableauStyle, 15}, {TableauCount, 10}, {TableauRow, 2}, {StockStyle, 4}, {StockGroupPiles, 1},
        {HasStock, 1}},
       kSmallScreen, {{'T', 0, 15, 176}, {'T', 1, 89, 176}, {'T', 9, 681, 176}}},
      {"014 with 10 piles on a narrow screen starts 2 left of the minimum",
       {{TableauStyle, 14}, {TableauCount, 10}, {TableauRow, 1}, {StockStyle, 4}, {StockGroupPiles, 1},
        {HasStock, 1}},
       kSmallScreen, {{'T', 0, 16, 65}, {'T', 1, 91, 65}}},
      {"003 gap of exactly 21 uses 15",
       {{TableauStyle, 3}, {TableauCount, 7}, {TableauRow, 1}}, k850, {{'T', 0, 182, 70}, {'T', 1, 268, 70}}},
      {"a low window uses margin 5 and 10 pixels less width",
       {{TableauStyle, 2}, {TableauCount, 7}, {TableauRow, 2}}, kLowWindow,
       {{'T', 0, 216, 166}, {'T', 1, 297, 166}}},
      {"a reserve meeting a 002 row moves the row right of it once",
       {{TableauStyle, 2}, {TableauCount, 7}, {TableauRow, 2}, {ReserveStyle, 5}, {ReserveCount, 3},
        {ReserveRow, 2}},
       kWide, {{'R', 2, 157, 176}, {'T', 0, 314, 176}, {'T', 6, 800, 176}}},
      {"a reserve meeting a row of another style leaves it in place",
       {{TableauStyle, 1}, {TableauCount, 7}, {TableauRow, 2}, {ReserveStyle, 5}, {ReserveCount, 3},
        {ReserveRow, 2}},
       kWide, {{'R', 2, 157, 176}, {'T', 0, 191, 176}}},
      {"second waste 016 on row digit 1 stands on row 1",
       {{TableauStyle, 2}, {TableauCount, 7}, {StockStyle, 5}, {StockGroupPiles, 1}, {HasStock, 1},
        {SecondWasteStyle, 16}, {SecondWasteInPlay, 1}, {SecondWasteRow, 1}},
       kWide, {{'T', 0, 221, 70}, {'S', 0, 20, 70}, {'S', 2, 20, 70}}},
      {"row digit 0 counts as 1, a digit above 6 names row 1",
       {{TableauStyle, 2}, {TableauCount, 7}, {TableauRow, 0}, {FoundationStyle, 22}, {FoundationCount, 1},
        {FoundationRow, 8}},
       kWide, {{'T', 0, 221, 70}, {'F', 0, 221, 70}}},
      {"018 on a digit that names no row starts on the first centred row",
       {{TableauStyle, 18}, {TableauCount, 8}, {TableauRows, 2}, {TableauRow, 9}, {SecondWasteStyle, 16},
        {SecondWasteInPlay, 1}, {SecondWasteRow, 8}},
       kWide, {{'T', 0, 15, 203}, {'T', 4, 15, 309}, {'S', 2, -10000, 70}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TableGeometry g = Layout(c.params, c.area, c.size);
    for (const Spot& want : c.expected) {
      const Spot got = Read(g, want);
      EXPECT_EQ(got.x, want.x) << want.group << want.index << " x";
      EXPECT_EQ(got.y, want.y) << want.group << want.index << " y";
    }
  }
}

TEST(LayoutTable, DamagedParametersStayInsideThePileArrays) {
  const Params damaged[] = {
      {{TableauCount, 999}, {FoundationCount, -5}, {ReserveCount, 500}, {ReserveStyle, 7}, {FoundationStyle, 7},
       {StockGroupPiles, 9}, {StockStyle, 5}, {TableauRows, 0}, {SecondWasteInPlay, 1}, {SecondWasteStyle, 16},
       {SecondWasteRow, 1}, {382, 1504}, {383, -3}, {SerpentineColumns, 0}},
      {{TableauCount, -1}, {FoundationCount, 99}, {ReserveCount, -7}, {ReserveStyle, 5}, {FoundationStyle, 22},
       {StockGroupPiles, -2}, {StockStyle, 4}, {TableauRows, -4}, {SecondWasteInPlay, 7}, {SecondWasteStyle, 7},
       {TableauRow, -9}, {FoundationRow, 32767}, {382, -1504}, {383, 1504}},
  };
  const LayoutArea areas[] = {kWide, LayoutArea{}};  // a zero area divides nothing by zero either
  for (int style = 0; style <= 260; ++style)
    for (const auto& values : damaged)
      for (const auto& area : areas) {
        Params params = values;
        params.emplace_back(TableauStyle, style);
        const TableGeometry g = Layout(params, area);
        ASSERT_EQ(g.tableauX[40], -10002) << style;  // the two spare slots stay unset
        ASSERT_EQ(g.tableauX[41], -10002) << style;
      }
}

TEST(LayoutTable, RecordsTheStockGroupAndFoundationsAndTheScroll) {
  LayoutArea area = kWide;
  area.scrollPosition = 30;
  const TableGeometry g = Layout({{TableauStyle, 120}, {TableauCount, 5}}, area);
  EXPECT_EQ(g.scrollY, 30);
  const auto& waste = g.stockRecords[1];
  EXPECT_EQ(waste.x, 237);
  EXPECT_EQ(waste.y, 213);
  EXPECT_EQ(waste.scrolledY, 183);
  EXPECT_EQ(g.foundationRecords[4].x, 691);
  EXPECT_EQ(g.foundationRecords[4].scrolledY, 60);
  EXPECT_EQ(g.foundationRecords[5].x, -10001);
  // Positions themselves stay unscrolled.
  EXPECT_EQ(g.stockY[1], 213);
}

TEST(LayoutTable, StaleSlotsOfAnEarlierGameAreCleared) {
  TableGeometry g;
  g.foundationX.fill(400);
  g.reserveX.fill(400);
  GameParameters params;
  params.Set(TableauStyle, 124);
  params.Set(TableauCount, 9);
  LayoutTable(g, params, kWide);
  EXPECT_EQ(g.foundationX[0], -10001);
  EXPECT_EQ(g.reserveX[11], -10003);
  EXPECT_EQ(g.stockX[0], -10000);
}

TEST(HiddenFoundations, FollowThePlacementRulesAlone) {
  GameParameters grid;  // style 051 puts foundations 1-4 off the table
  grid.Set(TableauStyle, 51);
  grid.Set(TableauCount, 16);
  GameParameters spider;  // eight foundations on the table, the rest not in play
  for (const auto& [n, v] : Params{{TableauStyle, 15}, {TableauCount, 10}, {FoundationStyle, 7},
                                   {FoundationCount, 8}, {TableauRow, 2}, {FoundationRow, 1}})
    spider.Set(n, v);
  const struct {
    const char* name;
    const GameParameters& params;
    std::vector<size_t> hidden;
  } cases[] = {
      {"grid", grid, {0, 1, 2, 3, 4, 15}},
      {"spider", spider, {8, 9, 15}},
  };
  for (const auto& c : cases) {
    const auto hidden = HiddenFoundations(c.params);
    for (size_t i : c.hidden) EXPECT_TRUE(hidden[i]) << c.name << " foundation " << i;
  }
  const auto shown = HiddenFoundations(spider);
  for (size_t i = 0; i < 8; ++i) EXPECT_FALSE(shown[i]) << "spider foundation " << i;
}

// Kind 8: a serpentine grid of one pile whose places are split by gap codes.
TEST(SpecialArrangement, SerpentineGridTurnsAtEachRowEnd) {
  TableGeometry g;
  g.SetCardSize("B");
  g.specialStepX = 12;
  g.specialStepY = 8;
  g.tableauX[0] = 100;
  g.tableauY[0] = 50;
  // Three columns of 83 pixels; rows of 104.
  struct Case { const char* pile; int chars; int x, y, code; };
  const Case cases[] = {
      {"", 0, 100, 50, 0},
      {"005", 3, 100, 50, 5},
      {"005000007", 9, 183, 50, 7},         // one gap: second column
      {"005000007000008", 15, 266, 50, 8},  // two gaps: third column
      {"005000007000008000009", 21, 266, 154, 9},      // three: row 2 runs back
      {"005000007000008000009000010", 27, 183, 154, 10},
      {"005000007000008000009000010000011000012", 39, 100, 258, 12},  // row 3 runs forward again
      {"005000007000008", 9, 183, 50, 7},   // only the considered characters count
  };
  for (const auto& c : cases) {
    const SpecialPlace p = ArrangeSpecialPile(g, 3, 1280, 8, c.pile, c.chars, 0);
    EXPECT_EQ(p.x, c.x) << c.pile << " / " << c.chars;
    EXPECT_EQ(p.y, c.y) << c.pile << " / " << c.chars;
    EXPECT_EQ(p.code, c.code) << c.pile << " / " << c.chars;
  }
  // -1 columns: as many as the screen holds (1280 / 83 = 15).
  EXPECT_EQ(ArrangeSpecialPile(g, -1, 1280, 8, "001000002", 9, 0).x, 183);
  EXPECT_EQ(ArrangeSpecialPile(g, -1, 166, 8, "001000002000003", 15, 0).y, 154);  // 2 columns
  // A damaged column count still gives a place.
  EXPECT_EQ(ArrangeSpecialPile(g, 0, 1280, 8, "001000002", 9, 0).y, 154);
}

TEST(SpecialArrangement, SideBySideRowOfKind9) {
  TableGeometry g;
  g.SetCardSize("B");
  g.tableauX[2] = 40;
  g.tableauY[2] = 300;
  // A card is asked for by the characters up to its own end, as the card
  // places count them: the first card lies at the pile's origin.
  const SpecialPlace first = ArrangeSpecialPile(g, 0, 1280, 9, "011022033", 3, 2);
  EXPECT_EQ(first.x, 40);
  EXPECT_EQ(first.code, 11);
  const SpecialPlace third = ArrangeSpecialPile(g, 0, 1280, 9, "011022033", 9, 2);
  EXPECT_EQ(third.x, 40 + 2 * 73);
  EXPECT_EQ(third.y, 300);
  EXPECT_EQ(third.code, 33);
  EXPECT_EQ(ArrangeSpecialPile(g, 0, 1280, 9, "011022033", 12, 2).code, 33);  // a count past the end: the last card
  EXPECT_EQ(ArrangeSpecialPile(g, 0, 1280, 9, "011", 0, 99).x, g.tableauX[39]);  // damaged index
}

// The card places reach the arrangement the layout installs, scrolled.
TEST(SpecialArrangement, CardPlacesUseTheInstalledArrangement) {
  GameParameters params;
  params.Set(TableauStyle, 13);
  params.Set(TableauCount, 1);
  params.Set(TableauRow, 2);
  params.Set(TableauKind, 8);
  params.Set(SerpentineColumns, 2);
  TableGeometry g;
  g.SetCardSize("B");
  SetCardSteps(g, params, "B");
  LayoutArea area = kWide;
  area.scrollPosition = 20;
  LayoutTable(g, params, area);
  CardTable table(params);
  table.SetPile(ParsePileName("Fila01"), "005000007000008");
  SessionRecord record;
  const CardPlaces places(table, g, params, record);
  // Two gaps before the top card: row 2, which runs back, so column 1 of 2
  // lies one step right.
  EXPECT_EQ(places.CardX("Fila01", 0, 0, false), 48 + 83);
  EXPECT_EQ(places.CardY("Fila01", 0, 0, false), 176 + 104 - 20);
}

// Rows of places beside their discards (the memory grids): the first card
// lies at the row's origin and the last ends clear of the discard pile.
TEST(SpecialArrangement, RowsOfPlacesEndClearOfTheirDiscards) {
  for (const int style : {127, 128, 129}) {
    SCOPED_TRACE(style);
    const int rows = style == 127 ? 4 : (style == 128 ? 5 : 3), perRow = style == 127 ? 6 : (style == 128 ? 8 : 4);
    GameParameters params;
    params.Set(TableauStyle, style);
    params.Set(TableauCount, rows);
    params.Set(TableauKind, 9);
    params.Set(SecondWasteInPlay, 1);
    TableGeometry g;
    g.SetCardSize("B");
    SetCardSteps(g, params, "B");
    LayoutTable(g, params, kWide);
    CardTable table(params);
    std::string row;
    for (int k = 1; k <= perRow; ++k) row += CardCode(k);
    for (int i = 0; i < rows; ++i) table.SetPile(TableauRef(i), row);
    SessionRecord record;
    const CardPlaces places(table, g, params, record);
    EXPECT_EQ(places.CardX("Fila01", 0, perRow - 1, false), g.tableauX[0]) << "the bottom card";
    const int lastRight = places.CardX("Fila01", 0, 0, false) + g.cardWidth;
    EXPECT_GT(g.stockX[2], lastRight) << "the discards beside the rows";
  }
}

// A pyramid's rows overlap by design: each row half covers the one above.
bool RowsOverlapByDesign(const GameParameters& params) {
  const int family = params[P::Family];
  return family == 4 || family == 67;
}

// Every game of the delivered catalogue at 1280 x 800 with card size "B":
// each pile in play lies within the window's width and no two tableau piles
// share their corner box.
TEST(LayoutTable, EveryCatalogueGameFitsAWideWindow) {
  RecordingHost host;
  test::TempDir data;
  Catalogue catalogue(test::ProgramDir(), data.path());
  ASSERT_TRUE(catalogue.Load(host));
  ASSERT_FALSE(catalogue.GameList().empty());
  const LayoutArea area{60, 760, 0, 1280, 800, 1280, 800, 9, 0};
  for (const std::string& line : catalogue.GameList()) {
    const int number = static_cast<int>(ParseIntOr(Mid(line, 5, 3), -1));
    GameParameters params;
    PileRuleBackup backup;
    ASSERT_TRUE(catalogue.LoadGameParameters(host, number, params, backup)) << line;
    TableGeometry g;
    g.SetCardSize("B");
    SetCardSteps(g, params, "B");
    LayoutTable(g, params, area);
    SCOPED_TRACE(line);
    auto inside = [&](int x, const char* what, int i) {
      EXPECT_GE(x, 0) << what << i;
      EXPECT_LE(x + g.cardWidth, area.width) << what << i;
    };
    const int n = params[TableauCount];
    for (int i = 0; i < n; ++i) inside(g.tableauX[static_cast<size_t>(i)], "tableau ", i);
    for (int i = 0; i < params[FoundationCount]; ++i) inside(g.foundationX[static_cast<size_t>(i)], "foundation ", i);
    for (int i = 0; i < params[ReserveCount]; ++i) inside(g.reserveX[static_cast<size_t>(i)], "reserve ", i);
    for (int i = 0; i < params[StockGroupPiles]; ++i)
      if (!IsHiddenX(g.stockX[static_cast<size_t>(i)])) inside(g.stockX[static_cast<size_t>(i)], "stock slot ", i);
    if (params[HasStock] == 1) inside(g.stockX[0], "stock ", 0);
    if (RowsOverlapByDesign(params)) continue;
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) {
        const auto a = static_cast<size_t>(i), b = static_cast<size_t>(j);
        const bool apart = std::abs(g.tableauX[a] - g.tableauX[b]) >= g.cardWidth ||
                           std::abs(g.tableauY[a] - g.tableauY[b]) >= g.cardHeight;
        EXPECT_TRUE(apart) << "tableau " << i << " and " << j;
      }
  }
  EXPECT_TRUE(host.messages.empty());
}

// A game not marked as needing an 800-pixel screen is played on a 640 x 480
// screen with the medium cards: every pile in play lies within the window
// and no two piles share their corner box.
TEST(LayoutTable, EveryGameNotMarkedWideFitsA640PixelScreen) {
  RecordingHost host;
  test::TempDir data;
  Catalogue catalogue(test::ProgramDir(), data.path());
  ASSERT_TRUE(catalogue.Load(host));
  const LayoutArea area{60, 420, 0, 640, 480, 640, 480, 9, 0};
  for (const std::string& line : catalogue.GameList()) {
    if (Mid(line, 9, 1) == "1") continue;  // refused below 650 pixels
    const int number = static_cast<int>(ParseIntOr(Mid(line, 5, 3), -1));
    GameParameters params;
    PileRuleBackup backup;
    ASSERT_TRUE(catalogue.LoadGameParameters(host, number, params, backup)) << line;
    TableGeometry g;
    g.SetCardSize("M");
    SetCardSteps(g, params, "M");
    LayoutTable(g, params, area);
    SCOPED_TRACE(line);
    struct Corner {
      int x, y;
      std::string pile;
    };
    std::vector<Corner> corners;
    auto add = [&](int x, int y, const char* kind, int i) { corners.push_back({x, y, kind + std::to_string(i + 1)}); };
    for (int i = 0; i < params[TableauCount]; ++i) add(g.tableauX[static_cast<size_t>(i)], g.tableauY[static_cast<size_t>(i)], "tableau ", i);
    for (int i = 0; i < params[FoundationCount]; ++i)
      add(g.foundationX[static_cast<size_t>(i)], g.foundationY[static_cast<size_t>(i)], "foundation ", i);
    for (int i = 0; i < params[ReserveCount]; ++i) add(g.reserveX[static_cast<size_t>(i)], g.reserveY[static_cast<size_t>(i)], "reserve ", i);
    for (int i = 0; i < params[StockGroupPiles]; ++i)
      if (!IsHiddenX(g.stockX[static_cast<size_t>(i)])) add(g.stockX[static_cast<size_t>(i)], g.stockY[static_cast<size_t>(i)], "stock slot ", i);
    for (const auto& c : corners) {
      EXPECT_GE(c.x, 0) << c.pile;
      EXPECT_LE(c.x + g.cardWidth, area.width) << c.pile;
    }
    for (size_t i = 0; i < corners.size(); ++i)
      for (size_t j = i + 1; j < corners.size() && !RowsOverlapByDesign(params); ++j) {
        const bool apart = std::abs(corners[i].x - corners[j].x) >= g.cardWidth ||
                           std::abs(corners[i].y - corners[j].y) >= g.cardHeight;
        EXPECT_TRUE(apart) << corners[i].pile << " and " << corners[j].pile;
      }
  }
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace orv
