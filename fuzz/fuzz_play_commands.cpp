// Feeds arbitrary lines to the play command of orvane-cli on each game of
// the catalogue built beside it: whatever is typed, the session answers
// every line and ends without a crash, a leak or undefined behaviour. The
// first byte picks the game, the rest is standard input.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const kGames[] = {"18", "180", "181", "182", "183"};
  if (size == 0) return 0;
  const char* game = kGames[data[0] % (sizeof kGames / sizeof kGames[0])];
  std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  std::ostringstream out, err;
  const int status = orv::cli::Run({"play", game, "1234567890123"}, ORVANE_PROGRAM_DIR "/", in, out, err);
  if (status != 0) __builtin_trap();  // the catalogue is there: only a crash may stop the session
  return 0;
}
