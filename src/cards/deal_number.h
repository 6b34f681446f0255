// The digits of a stored deal number. Kept below the deal itself, because
// the win test of some games reads them too.
#pragma once

#include <array>
#include <string_view>

namespace orv {

inline constexpr int kDealDigitCount = 13;
using DealDigits = std::array<int, kDealDigitCount>;

// The digits d1..d13 of a stored deal number: blanks trimmed, left-padded
// with "0" to 13 characters, and only the rightmost 13 used when longer. A
// character that is not a digit counts as 0, so a damaged record still
// gives a deal (the same one every time).
DealDigits ParseDealNumber(std::string_view text);

// Whether a deal number typed by a player (a friend's deal to replay) is
// well formed: 1 to 13 digits and nothing else.
bool IsDealNumber(std::string_view text);

}  // namespace orv
