// Steps the stock's files share: the stock pile itself, the redeal rules
// and the deals that commands run without a history entry of their own.
#pragma once

#include <string>
#include <string_view>

#include "cards/card_table.h"

namespace orv {

class Game;
class Events;

namespace stock {

const std::string& Stock(const Game& g);
const std::string& Waste(const Game& g);
// Takes the top code off a pile; the card number, 0 for a gap or an empty pile.
int PopTop(std::string& pile);
int PopTop(CardTable& table, PileRef pile);
// Puts a card's code (the gap code for 0) on top of a pile, its flag unchanged.
void PushCode(CardTable& table, PileRef pile, int card);
// Raised deal counter still below the deals allowed (parameter 16, -1 unlimited).
bool RedealsRemain(const Game& g);
// Gathered cards go to the waste face up instead of the stock (parameters
// 373, 10 and 11).
bool GatherToWaste(const Game& g);

// Turns cards onto the waste (or the second waste) without recording.
bool TurnCards(Game& g, Events& ev, bool secondWaste);
// A deal command without its own history entry; false when nothing could be
// dealt, in which case nothing was recorded either.
bool DealFromStock(Game& g, Events& ev, std::string_view command, bool record);
// Checks only the shape of the name.
bool IsDealCommand(std::string_view command);
// A redeal by parameter 17; the caller has checked that one is due.
bool RedealByType(Game& g, Events& ev);

// n commands of one action leave one history entry.
void JoinSince(Game& g, int entriesBefore);

}  // namespace stock
}  // namespace orv
