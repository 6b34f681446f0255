#include "play/program_folder.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace orv {
namespace {

TEST(ProgramFolder, TheVersionFileIsWrittenOnceAndNeverChanged) {
  test::TempDir program;
  EXPECT_TRUE(WriteVersionFileOnce(program.path()));
  EXPECT_EQ(program.Read("SOLV1000.DAT"), "Tavrelin version: 10.00\r\n");
  program.Write("SOLV1000.DAT", "kept");
  EXPECT_FALSE(WriteVersionFileOnce(program.path()));
  EXPECT_EQ(program.Read("SOLV1000.DAT"), "kept");
}

TEST(ProgramFolder, OldFilesGoOnlyWhereTheirFamilyIsFound) {
  test::TempDir program;
  for (const char* name : {"IMAGES/GAME0000.BMP", "IMAGES/GAME0100.BMP", "IMAGES/GAME0101.BMP", "IMAGES/WM007.BMP",
                           "IMAGES/CB003H.BMP", "IMAGES/CB001C.BMP", "IMAGES/CL003S.BMP", "TAVRELIN.DLL", "GAMES.DAT"})
    program.Write(name, "x");
  // No WB001: the WM pictures are not an old installation's.
  EXPECT_EQ(RemoveOldInstallationFiles(program.path()), 6);
  for (const char* gone : {"IMAGES/GAME0000.BMP", "IMAGES/GAME0100.BMP", "IMAGES/CB003H.BMP", "IMAGES/CB001C.BMP",
                           "IMAGES/CL003S.BMP", "TAVRELIN.DLL"})
    EXPECT_FALSE(program.Exists(gone)) << gone;
  for (const char* kept : {"IMAGES/GAME0101.BMP", "IMAGES/WM007.BMP", "GAMES.DAT"})
    EXPECT_TRUE(program.Exists(kept)) << kept;
}

}  // namespace
}  // namespace orv
