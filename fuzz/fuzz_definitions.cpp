// Reads arbitrary bytes as the definitions file and the custom games file
// and asks every question the program asks of them: every input must end in
// answers or in one clear message, never a crash, and a game that loads holds
// only values its parameters allow.
//
// The input is the definitions file, then optionally "\n%%\n" and the custom
// games file, so that one input can exercise both readers together (a custom
// game's base game lives in the definitions file).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "games/catalogue.h"
#include "platform/recording_host.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSeparator = "\n%%\n";

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// One program folder per fuzzing process, with a data folder inside it;
// removed at exit.
struct Folders {
  std::string program;
  std::string data;
  Folders() {
    std::string pattern = (fs::temp_directory_path() / "fuzz_definitions.XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    program = pattern + "/";
    data = program + "data/";
    fs::create_directory(data);
  }
  ~Folders() {
    std::error_code ec;
    fs::remove_all(program, ec);
  }
};

const Folders& TheFolders() {
  static const Folders folders;
  return folders;
}

// A plain write: flushing to disk for every input would only slow the run.
void WriteFile(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  Check(file != nullptr);
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  Check(std::fclose(file) == 0 && ok);
}

// A load either succeeds silently with allowed values, or fails with exactly
// one message and leaves nothing loaded.
void CheckLoad(const orv::Catalogue& catalogue, int game) {
  orv::RecordingHost host;
  orv::GameParameters params;
  for (int n = 0; n < orv::kParameterCount; ++n) params.Set(n, n);  // stale values must not survive
  orv::PileRuleBackup backup;
  const bool ok = catalogue.LoadGameParameters(host, game, params, backup);
  Check(host.messages.size() == (ok ? 0u : 1u));
  if (ok) {
    Check(!orv::FirstValueNotAllowed(params));
  } else {
    Check(params == orv::GameParameters{});
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find(kSeparator);
  const Folders& folders = TheFolders();
  WriteFile(folders.program + "GAMES.DAT", input.substr(0, split));
  const std::string customPath = folders.data + "GAM_CUST.DAT";
  if (split == std::string_view::npos) {
    std::remove(customPath.c_str());
  } else {
    WriteFile(customPath, input.substr(split + kSeparator.size()));
  }

  orv::RecordingHost host;
  orv::Catalogue catalogue(folders.program, folders.data);
  const bool loaded = catalogue.Load(host);
  Check(host.messages.size() == (loaded ? 0u : 1u));
  Check(loaded || catalogue.GameList().empty());

  // The catalogue's games (a few: each load reads the whole file), the
  // custom games, and numbers nobody defined.
  std::vector<int> games = catalogue.GameNumbers();
  if (games.size() > 4) games.resize(4);
  if (const auto custom = catalogue.ListCustomGames())
    for (size_t i = 0; i < custom->size() && i < 3; ++i)
      if (const auto number = orv::ParseIntIn((*custom)[i].number, orv::kFirstCustomGame, 9999))
        games.push_back(static_cast<int>(*number));
  for (int game : {18, -1, 1000, 8000, 9999}) games.push_back(game);

  const int wanted[] = {16, 375, 497, 502, -1, 9999};
  for (int game : games) {
    CheckLoad(catalogue, game);
    const orv::NamedGame named = catalogue.ResolveRememberedGame(game);
    Check(named.number == -1 || named.number == game);
    Check(named.number != -1 || named.name.empty());
    if (named.number >= 0 && game < orv::kFirstCustomGame) Check(catalogue.FindGameColumn(game) >= 0);
    catalogue.GameName(game, "caller");
    catalogue.GameGroup(game);
    if (const auto values = catalogue.ReadGameValues(game, wanted)) Check(values->size() == std::size(wanted));
    host.screen.width = 640;
    catalogue.CheckScreenForGame(host, game);
  }
  for (const std::string& name : catalogue.AllGameNames()) {
    const int found = catalogue.FindGameByName(name);
    Check(found >= -1 && found <= 999);
  }
  for (int game : catalogue.PopularGames()) Check(game >= 0 && game <= 999);
  return 0;
}
