// Runs the command-line tool in-process, as the shell would, and keeps
// what it printed.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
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

}  // namespace orv::cli
