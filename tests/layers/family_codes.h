// The check that the game family code (parameter 54) is asked only through
// the family table: a bare family number in a far file is a rule nobody can
// find, and copies of one set drift apart.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orv::test {

// The text of a C++ file with its comments and string literals blanked out
// (character literals stay: a family may be named by one), newlines kept so
// that offsets still give line numbers.
std::string CodeOnly(std::string_view text);

// One message per place in `text` that asks the family code with a number
// of its own: a comparison with a number or character literal (or a `kName`
// constant standing in for one), a switch on it, or a set of codes handed
// along with it (`OneOf(family, {...})`).
// The family code is `...P::Family]` or `...P::Family)`, or a variable
// initialised from it, or an int parameter whose name says family.
// "tools/cli/soak.cpp:33: family == 19".
std::vector<std::string> BareFamilyNumbers(std::string_view file, std::string_view text);

// The same over every C++ file under `root`, named `label` + relative path,
// leaving out the files of the family table (`allowed`, relative paths).
std::vector<std::string> BareFamilyNumbersUnder(const std::filesystem::path& root, std::string_view label,
                                                const std::vector<std::string>& allowed);

}  // namespace orv::test
