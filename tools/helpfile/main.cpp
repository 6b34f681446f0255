// orvane-helpfile: builds the help bundle "tavrelin.hlp" from the help pages
// and the rules texts of the game catalogue.
//   orvane-helpfile --output <tavrelin.hlp> --pages <folder> <catalogue folder or .toml file>...
#include <iostream>
#include <string>
#include <vector>

#include "gamesdat/catalogue_compiler.h"
#include "helpfile/help_builder.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

struct Arguments {
  std::string output;
  std::string pages;
  std::vector<std::string> catalogue;
};

bool ParseArguments(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--output" || arg == "-o") && i + 1 < argc)
      args.output = argv[++i];
    else if (arg == "--pages" && i + 1 < argc)
      args.pages = argv[++i];
    else
      args.catalogue.push_back(arg);
  }
  return !args.output.empty() && !args.pages.empty() && !args.catalogue.empty();
}

int Report(const std::vector<std::string>& errors) {
  for (const auto& e : errors) std::cerr << "orvane-helpfile: " << e << '\n';
  return kFailed;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!ParseArguments(argc, argv, args)) {
    std::cerr << "usage: orvane-helpfile --output <tavrelin.hlp> --pages <folder>"
                 " <catalogue folder or .toml file>...\n";
    return kBadUsage;
  }
  std::vector<std::string> errors;
  auto pages = orv::helpfile::ReadHelpPages(args.pages, errors);
  const auto sources = orv::gamesdat::ReadSources(args.catalogue, errors);
  if (!errors.empty()) return Report(errors);
  // The definitions file's build reports the catalogue's faults in full.
  const auto catalogue = orv::gamesdat::CompileCatalogue(sources);
  if (!catalogue.ok()) return Report({"the game catalogue does not compile"});
  const auto help = orv::helpfile::BuildHelpTopics(std::move(pages), catalogue.games);
  if (!help.ok()) return Report(help.errors);
  if (!orv::helpfile::SaveHelpBundle(help.topics, args.output)) return Report({args.output + ": cannot be written"});
  return 0;
}
