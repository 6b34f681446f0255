// The layers of src/ and the check that no file includes a header of a
// layer above its own: a lower layer that reaches up can no longer be built,
// tested or reused without everything above it.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orv::test {

// Lowest first. A file in src/<layer>/ may include headers of its own layer
// and of the layers before it in this list.
inline constexpr std::array<std::string_view, 11> kLayers = {
    "common", "platform", "settings", "games", "cards", "records", "rules", "deal", "play", "view", "shell",
};

// One `#include "folder/header"` line of a file under src/.
struct IncludeLine {
  std::string file;     // relative to src/: "rules/stock.cpp"
  int line = 0;         // 1-based
  std::string include;  // as written between the quotes: "play/engine.h"
};

// Every `#include "X/..."` of every file under `srcRoot`, ordered by file and
// line. Includes without a folder ("local.h") and <system> headers are left
// out: they cannot reach into another layer.
std::vector<IncludeLine> ScanIncludes(const std::filesystem::path& srcRoot);

// One message per include that reaches a layer above the file's own, names a
// folder that is no layer, or sits in a file outside every layer:
// "src/rules/stock.cpp:5: #include \"play/engine.h\": rules may not include play".
std::vector<std::string> LayerViolations(const std::vector<IncludeLine>& includes);

}  // namespace orv::test
