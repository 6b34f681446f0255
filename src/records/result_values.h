// The won and lost counts of "Stat_uni.dat": each a 16-character value that
// hides the count among random digits, carries a checksum and is scrambled,
// so that a hand-edited count is detected.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

inline constexpr std::string_view kResultsKey = "70246";
inline constexpr int kResultValueSize = 16;
inline constexpr long long kMaxResultCount = 999999;

enum class ResultKind { Won, Lost };

// "GW-0012" for the games won of game 12, "GL-0012" for those lost.
std::string ResultKeyName(ResultKind kind, int game);

// The checksum guarding a value: over the key name and the value's first
// ten unscrambled characters.
long long ResultChecksum(std::string_view text);

// A digit from 0 to 8, the filler between the count's digits.
using RandomDigit = std::function<int()>;
RandomDigit DefaultRandomDigit();

// The stored (scrambled) value of a count; counts above kMaxResultCount
// stay at that maximum rather than wrap.
std::string EncodeResultValue(ResultKind kind, int game, long long count, const RandomDigit& randomDigit);

// The count of a stored value; nullopt when the value was changed by hand
// or damaged. A missing key (nullopt) is a count of 0.
std::optional<long long> DecodeResultValue(ResultKind kind, int game, const std::optional<std::string>& stored);

}  // namespace orv
