// Runs the command-line tool in-process, as the shell would, and keeps
// what it printed.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "cli_host.h"
#include "play/engine.h"
#include "support/temp_dir.h"

namespace orv::cli {

struct Result {
  int status;
  std::string out;
  std::string err;
};

inline Result RunCli(const std::vector<std::string>& args, const std::string& programFolder = orv::test::ProgramDir()) {
  std::istringstream in;
  std::ostringstream out, err;
  const int status = Run(args, programFolder, in, out, err);
  return {status, out.str(), err.str()};
}

// An engine on the built program folder with a data folder of its own,
// whose host keeps its messages to itself.
struct QuietEngine {
  QuietEngine() { host.SetQuiet(true); }
  orv::test::TempDir data;
  std::ostringstream quiet;
  CliHost host{quiet};
  Engine engine{host, Folders{orv::test::ProgramDir(), data.path()}};
};

}  // namespace orv::cli
