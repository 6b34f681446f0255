// Each layer of src/ builds only on the layers below it.
#include "include_layers.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace orv::test {
namespace {

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + '\n';
  return text;
}

TEST(LayerViolations, JudgesEachIncludeByTheLayerOrder) {
  struct Case { const char* file; const char* include; const char* verdict; };  // "" when allowed
  const Case cases[] = {
      {"rules/stock.cpp", "rules/stock.h", ""},
      {"rules/stock.cpp", "records/score.h", ""},
      {"rules/stock.cpp", "common/text.h", ""},
      {"shell/main.cpp", "view/card_size.h", ""},
      {"play/startup.cpp", "deal/deal.h", ""},
      {"deal/deal.cpp", "rules/validation.h", ""},
      {"cards/sub/deep.h", "games/parameters.h", ""},
      {"common/text.cpp", "platform/files.h", "common may not include platform"},
      {"records/score.cpp", "rules/execute.h", "records may not include rules"},
      {"rules/stock.cpp", "deal/deal.h", "rules may not include deal"},
      {"deal/deal.cpp", "play/engine.h", "deal may not include play"},
      {"view/card_size.cpp", "shell/qt_host.h", "view may not include shell"},
      {"cards/card.cpp", "gtest/gtest.h", "'gtest' is no layer"},
      {"cards/card.cpp", "Cards/card.h", "'Cards' is no layer"},
      {"tools/x.cpp", "common/text.h", "the file lies in 'tools', which is no layer"},
      {"loose.cpp", "common/text.h", "the file lies in src/ itself, which is no layer"},
  };
  for (const auto& c : cases) {
    const auto violations = LayerViolations({{c.file, 7, c.include}});
    const std::string expected =
        *c.verdict ? "src/" + std::string(c.file) + ":7: #include \"" + c.include + "\": " + c.verdict + "\n" : "";
    EXPECT_EQ(Lines(violations), expected) << c.file << " -> " << c.include;
  }
}

TEST(ScanIncludes, FindsFolderIncludesWithTheirFileAndLine) {
  TempDir src;
  src.Write("rules/a.cpp",
            "// #include \"play/commented.h\"\n"
            "#include <QWidget>\n"
            "#include \"local.h\"\n"
            "#include \"play/engine.h\"\n"
            "  #  include \"records/score.h\"  // why\n");
  src.Write("cards/deep/b.h", "#pragma once\n#include \"common/text.h\"\n");
  src.Write("CMakeLists.txt", "add_subdirectory(rules)\n");

  const auto found = ScanIncludes(src.path());
  std::vector<std::string> seen;
  for (const auto& inc : found) seen.push_back(inc.file + ":" + std::to_string(inc.line) + " " + inc.include);
  EXPECT_EQ(Lines(seen),
            "cards/deep/b.h:2 common/text.h\n"
            "rules/a.cpp:4 play/engine.h\n"
            "rules/a.cpp:5 records/score.h\n");
  EXPECT_EQ(Lines(LayerViolations(found)), "src/rules/a.cpp:4: #include \"play/engine.h\": rules may not include play\n");
}

TEST(IncludeLayers, NoFileOfSrcIncludesALayerAboveItsOwn) {
  const auto includes = ScanIncludes(SourceDir() + "src");
  // A wrong folder would find nothing and pass.
  ASSERT_GT(includes.size(), 100u);
  const auto violations = LayerViolations(includes);
  std::string order;
  for (const auto layer : kLayers) order += (order.empty() ? "" : ", ") + std::string(layer);
  EXPECT_TRUE(violations.empty()) << violations.size() << " includes break the layer order (lowest first: " << order
                                  << "):\n"
                                  << Lines(violations);
}

}  // namespace
}  // namespace orv::test
