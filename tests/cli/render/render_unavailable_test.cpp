// Without the program's pictures the render command is not built; asking
// for it says so in one line.
#include <gtest/gtest.h>

#include <sstream>

#include "cli.h"
#include "support/temp_dir.h"

namespace orv::cli {
namespace {

TEST(RenderCommand, RefusesInABuildWithoutPictures) {
  std::istringstream in;
  std::ostringstream out, err;
  EXPECT_EQ(cli::Run({"render", "18", "1"}, test::ProgramDir(), in, out, err), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str().rfind("orvane-cli render: ", 0), 0u) << err.str();
  EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << err.str();
}

}  // namespace
}  // namespace orv::cli
