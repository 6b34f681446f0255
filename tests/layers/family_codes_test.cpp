// The family code is asked only through the family table.
#include "family_codes.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace orv::test {
namespace {

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + '\n';
  return text;
}

TEST(BareFamilyNumbers, FindsTheFamilyCodeAskedWithANumberOfItsOwn) {
  struct Case {
    const char* code;
    const char* found;  // "" when nothing is
  };
  const Case cases[] = {
      {"if (g.params[P::Family] == 61) Send();", "x.cpp:1: g.params[P::Family] == 61\n"},
      {"if (12 != e.game.params[P::Family]) return;", "x.cpp:1: 12 != e.game.params[P::Family]\n"},
      {"const int family = p[P::Family];\nreturn family == 3 || family >= 36;",
       "x.cpp:2: family == 3\nx.cpp:2: family >= 36\n"},
      {"bool HasEnd(int family) { return family > 35 && family <= 39; }",
       "x.cpp:1: family > 35\nx.cpp:1: family <= 39\n"},
      {"bool Own(int family) {\n  return OneOf(family, {19, 32, 33});\n}", "x.cpp:2: family, {\n"},
      {"switch (g.params[P::Family]) {\n  case 9: return 1;\n}", "x.cpp:1: switch (g.params[P::Family])\n"},
      {"const int code = params[P::Family];\nswitch (code) { case 2: break; }", "x.cpp:2: switch (code)\n"},
      {"void F(int family) { if (family == '?') G(); }", "x.cpp:1: family == '?'\n"},
      {"if (p[P::Family] != family::kCribbage) return;", "x.cpp:1: p[P::Family] != family::kCribbage\n"},
      // Asked through the table, or not the family code at all.
      {"if (FamilyOf(g.params).press == FamilyPress::Golf) Play();", ""},
      {"switch (FamilyOf(p).win) { case WinTest::General: break; }", ""},
      {"const FamilyRecord& family = FamilyOf(p);\nif (family.pyramidTotal == 0) return;", ""},
      {"void F(int family) { Show(FamilyRecordOf(family).panel == FamilyPanel::Cribbage); }", ""},
      {"// if (g.params[P::Family] == 61)\n/* family == 3 */ Note(\"p[P::Family] == 4\");", ""},
      {"if (x.family == 3 || view->family == 4) return;", ""},
      {"const int kinds = p[P::TableauKind];\nif (kinds == 3) return;", ""},
      {"params.Set(P::Family, 3);\nconst int family = p[P::Family];\nreturn family + 1 == count;", ""},
      {"for (int i = 0; i < 3; ++i) if (p[P::Family] == previous[P::Family]) Keep();", ""},
      {"auto s = R\"(p[P::Family] == 4)\";\nint n = 1'000;", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(BareFamilyNumbers("x.cpp", c.code)), c.found) << c.code;
}

TEST(BareFamilyNumbers, ScansEveryFileButTheTable) {
  TempDir root;
  root.Write("games/families.cpp", "constexpr bool Known(int family) { return family == 4; }\n");
  root.Write("rules/stock.cpp", "#include <a>\n\nbool F(const Game& g) { return g.params[P::Family] == 4; }\n");
  root.Write("rules/notes.txt", "g.params[P::Family] == 4\n");
  EXPECT_EQ(Lines(BareFamilyNumbersUnder(root.path(), "src/", {"games/families.cpp"})),
            "src/rules/stock.cpp:3: g.params[P::Family] == 4\n");
}

TEST(FamilyCodes, NoFileOfSrcOrToolsAsksTheFamilyCodeWithANumber) {
  // A wrong folder would find nothing and pass.
  ASSERT_TRUE(std::filesystem::exists(SourceDir() + "src/games/families.cpp"));
  std::vector<std::string> found = BareFamilyNumbersUnder(SourceDir() + "src", "src/", {"games/families.cpp"});
  for (std::string& m : BareFamilyNumbersUnder(SourceDir() + "tools", "tools/", {})) found.push_back(std::move(m));
  EXPECT_TRUE(found.empty()) << found.size()
                             << " places ask the family code with a number of their own; ask the family's record "
                                "or a named question of games/families.h instead:\n"
                             << Lines(found);
}

}  // namespace
}  // namespace orv::test
