#include "records/result_values.h"

#include <memory>
#include <random>
#include <span>

#include "common/scramble.h"
#include "common/text.h"

namespace orv {

namespace {

// The positions (0-based) of the count's three digit pairs in the
// unscrambled value; the other places of the first ten hold random digits.
constexpr int kWonPairs[3] = {1, 4, 7};
constexpr int kLostPairs[3] = {2, 5, 8};
constexpr int kChecksumAt = 10;
constexpr int kChecksumDigits = 6;

const int* PairsOf(ResultKind kind) { return kind == ResultKind::Won ? kWonPairs : kLostPairs; }

bool AllDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}

}  // namespace

std::string ResultKeyName(ResultKind kind, int game) {
  return (kind == ResultKind::Won ? "GW-" : "GL-") + IntToFixed(game, 4);
}

long long ResultChecksum(std::string_view text) {
  long long sum = 0;
  for (size_t k = 0; k < text.size(); ++k) {
    const long long i = static_cast<long long>(k) + 1;
    const long long c = static_cast<unsigned char>(text[k]);
    sum += c + (i * c) / 2 + (i + c) % 3 + i;
  }
  return sum;
}

RandomDigit DefaultRandomDigit() {
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine] { return std::uniform_int_distribution<int>(0, 8)(*engine); };
}

std::string EncodeResultValue(ResultKind kind, int game, long long count, const RandomDigit& randomDigit) {
  const std::string digits = IntToFixed(count < 0 ? 0 : (count > kMaxResultCount ? kMaxResultCount : count), 6);
  std::string plain(kChecksumAt, '0');
  for (char& c : plain) c = static_cast<char>('0' + randomDigit() % 9);
  const int* pairs = PairsOf(kind);
  for (int p = 0; p < 3; ++p) plain.replace(static_cast<size_t>(pairs[p]), 2, digits, static_cast<size_t>(2 * p), 2);
  plain += IntToFixed(ResultChecksum(ResultKeyName(kind, game) + plain), kChecksumDigits);
  return ScrambleWithKey(plain, kResultsKey);
}

std::optional<long long> DecodeResultValue(ResultKind kind, int game, const std::optional<std::string>& stored) {
  if (!stored) return 0;
  if (stored->size() != static_cast<size_t>(kResultValueSize)) return std::nullopt;
  const std::string plain = UnscrambleWithKey(*stored, kResultsKey);
  std::string digits;
  for (int at : std::span(PairsOf(kind), 3)) digits += plain.substr(static_cast<size_t>(at), 2);
  const std::string checksum = plain.substr(kChecksumAt);
  if (!AllDigits(digits) || !AllDigits(checksum)) return std::nullopt;
  const long long count = ParseIntOr(digits, -1), storedSum = ParseIntOr(checksum, -1);
  // A value whose count and checksum are both zero is the reading of a
  // missing key; any other must carry its checksum.
  if ((count != 0 || storedSum != 0) &&
      ResultChecksum(ResultKeyName(kind, game) + plain.substr(0, kChecksumAt)) != storedSum)
    return std::nullopt;
  return count;
}

}  // namespace orv
