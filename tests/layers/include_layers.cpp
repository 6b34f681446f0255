#include "include_layers.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <tuple>

namespace fs = std::filesystem;

namespace orv::test {

namespace {

std::optional<size_t> LayerIndex(std::string_view folder) {
  const auto it = std::find(kLayers.begin(), kLayers.end(), folder);
  if (it == kLayers.end()) return std::nullopt;
  return static_cast<size_t>(it - kLayers.begin());
}

// "rules/stock.cpp" -> "rules"; a file directly in src/ has no folder.
std::string FirstFolder(std::string_view path) {
  const size_t slash = path.find('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

}  // namespace

std::vector<IncludeLine> ScanIncludes(const fs::path& srcRoot) {
  // Blanks are allowed where the preprocessor allows them, so that
  // "#  include" cannot slip past.
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"/]+/[^"]*)")re");
  std::vector<IncludeLine> found;
  for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
    if (!entry.is_regular_file()) continue;
    const std::string file = entry.path().lexically_relative(srcRoot).generic_string();
    std::ifstream in(entry.path(), std::ios::binary);
    int number = 0;
    for (std::string text; std::getline(in, text);) {
      ++number;
      std::smatch m;
      if (std::regex_search(text, m, kInclude)) found.push_back({file, number, m[1].str()});
    }
  }
  std::sort(found.begin(), found.end(),
            [](const IncludeLine& a, const IncludeLine& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
  return found;
}

std::vector<std::string> LayerViolations(const std::vector<IncludeLine>& includes) {
  std::vector<std::string> violations;
  for (const auto& inc : includes) {
    const std::string where = "src/" + inc.file + ":" + std::to_string(inc.line) + ": #include \"" + inc.include + "\": ";
    const std::string from = FirstFolder(inc.file);
    const std::string to = FirstFolder(inc.include);
    const auto fromLayer = LayerIndex(from);
    const auto toLayer = LayerIndex(to);
    if (!fromLayer)
      violations.push_back(where + "the file lies in " + (from.empty() ? "src/ itself" : "'" + from + "'") +
                           ", which is no layer");
    else if (!toLayer)
      violations.push_back(where + "'" + to + "' is no layer");
    else if (*toLayer > *fromLayer)
      violations.push_back(where + from + " may not include " + to);
  }
  return violations;
}

}  // namespace orv::test
