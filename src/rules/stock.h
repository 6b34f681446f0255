// The stock: turning cards onto the waste, dealing rows, turning the waste
// back, redealing by type, the Draw and closing up the tableau.
#pragma once

#include <optional>
#include <string_view>

namespace orv {

class Game;
class Events;

// The stock commands ExecuteMove runs by name.
namespace command {
inline constexpr std::string_view kStockPrefix = "Mazzo";  // every name starting so is a stock command
inline constexpr std::string_view kTurn = "Mazzo_Vis";     // turn cards onto the waste, or turn it back
inline constexpr std::string_view kRedeal = "Mazzo_Redeal";
inline constexpr std::string_view kTurnToSecondWaste = "Mazzo_Waste";
inline constexpr std::string_view kDealTableaus = "Add_Tableaus";
inline constexpr std::string_view kDealTableausLast = "Add_Tableaus_Last";
inline constexpr std::string_view kFillTableaus = "Fill_Tableaus";
inline constexpr std::string_view kDealReserves = "Add_Reserves";
inline constexpr std::string_view kDealTableauPrefix = "Add_Tableau_";  // + two digits
inline constexpr std::string_view kDealReservePrefix = "Add_Reserve_";  // + one digit
}  // namespace command

// A left press on the stock: decides the command and runs it through
// ExecuteMove; true when something moved.
bool StockClick(Game& g, Events& ev);
// Whether a click on the stock (the press, and the release over it) would
// change the table, told without trying it where the parameters make that
// plain; nullopt where only a trial can tell (redeals by type, the deal
// codes that count earlier deals or fill some piles, an armed stock).
std::optional<bool> StockClickWouldAct(const Game& g);
// Whether ExecuteMove hands this target name to RunStockCommand: "Mazzo…",
// "Add_Tableaus", "Add_Tableaus_Last", "Add_Tableau_nn", "Add_Reserves",
// "Add_Reserve_n", "Fill_Tableaus".
bool IsStockCommand(std::string_view target);
// Runs a stock command (recording its own history entry); true when
// something moved. A redeal or turning the waste back on an empty stock only
// arms it (StockPressed) the first time; the release issues it again and it
// runs.
bool RunStockCommand(Game& g, Events& ev, std::string_view target);
// The Draw of the games that allow one: true when the card was moved.
bool Draw(Game& g, Events& ev, int card);
void CloseUpTableau(Game& g, Events& ev);

}  // namespace orv
