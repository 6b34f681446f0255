/*
 * Tests how the data folder is chosen from a program folder and an optional home folder. A pointer
 * file beside the program may name a folder, either under the root marker or relative to the
 * program. It may instead hold the default marker, or be absent, in which case the resolver writes
 * the choice it made into it. The table test gives each case its own temporary root so no file
 * carries over between cases, while the fixture's root and host serve the single-scenario tests.
 * Other tests cover an unwritable pointer file, a read-only program folder, an uncreatable folder,
 * checking a player-named folder and finding the settings file regardless of case.
 */
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/recording_host.h"
#include "settings/settings.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// "@" in a fixture stands for the test's root folder.
std::string Expand(std::string_view text, const std::string& root) {
  // Each '@' becomes the whole root path, so "@mine/" under root "/t/" reads "/t/mine/".
  std::string out;
  for (char c : text) out += c == '@' ? root : std::string(1, c);
  return out;
}

// The expected report text, with its two parts joined by a carriage return.
std::string UnwritableMessage(const std::string& path) {
  return "Error saving the file: " + path + "\r" +
         "Note: In Windows XP, only the User designated as \"Administrator\" has the right to save this file.";
}

class DataFolderTest : public ::testing::Test {
 protected:
  test::TempDir root;
  RecordingHost host;
  // Both paths end in a slash, so expected folders are built by plain concatenation, such as home
  // + "Orvane Quillmere/".
  std::string program = root / "prog/";
  std::string home = root / "home/";

  // Only the program folder is made; the home folder is left for the resolver to create, which the
  // FolderExists checks confirm.
  void SetUp() override { fs::create_directories(program); }
};

TEST_F(DataFolderTest, ResolvesThroughThePointerFile) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;  // under the root
    bool withHome;
    const char* expected;       // under the root
    const char* pointerFile;    // under the root
    const char* pointerAfter;   // nullptr: as written by the fixture
  };
  const Case cases[] = {
      {"no pointer file", {}, true, "home/Orvane Quillmere/", "prog/sol_fold.dat", "[Default Data Folder]\n"},
      {"no pointer file, no user folder", {}, false, "prog/Data/", "prog/sol_fold.dat", "[Default Data Folder]\n"},
      {"settings beside the program", {{"prog/data/cfg.dat", ""}}, true, "prog/data/", "prog/sol_fold.dat", "@prog/data/\n"},
      {"settings beside the program, other case", {{"prog/Data/CFG.DAT", ""}}, true, "prog/Data/", "prog/sol_fold.dat",
       "@prog/Data/\n"},
      {"data folder without settings", {{"prog/data/other.dat", ""}}, true, "home/Orvane Quillmere/", "prog/sol_fold.dat",
       "[Default Data Folder]\n"},
      {"path without trailing slash", {{"prog/sol_fold.dat", "@my data/folder\r\nsecond line\r\n"}}, true,
       "my data/folder/", "prog/sol_fold.dat", nullptr},
      {"path with trailing blanks", {{"prog/sol_fold.dat", "@mine/  \t\n"}}, true, "mine/", "prog/sol_fold.dat", nullptr},
      {"marker followed by text", {{"prog/sol_fold.dat", "[Default Data Folder] was elsewhere\n"}}, true,
       "home/Orvane Quillmere/", "prog/sol_fold.dat", nullptr},
      {"marker without user folder", {{"prog/sol_fold.dat", "[Default Data Folder]"}}, false, "prog/Data/",
       "prog/sol_fold.dat", nullptr},
      {"empty pointer file", {{"prog/sol_fold.dat", ""}}, true, "home/Orvane Quillmere/", "prog/sol_fold.dat", nullptr},
      {"pointer file name in other case", {{"prog/SOL_FOLD.DAT", "@mine\n"}}, true, "mine/", "prog/SOL_FOLD.DAT", nullptr},
      {"relative path", {{"prog/sol_fold.dat", "mydata\n"}}, true, "prog/mydata/", "prog/sol_fold.dat", nullptr},
  };
  // A fresh root per case keeps a pointer file written by one case from steering the next.
  for (const auto& c : cases) {
    test::TempDir fresh;
    const std::string r = fresh.path();
    fs::create_directories(r + "prog");
    for (const auto& [name, content] : c.files) fresh.Write(name, Expand(content, r));
    RecordingHost h;
    // An empty home string means there is no user folder, so the fallback is the program's Data
    // folder.
    const std::string folder = ResolveDataFolder(h, r + "prog/", c.withHome ? r + "home/" : "");
    EXPECT_EQ(folder, r + c.expected) << c.name;
    EXPECT_TRUE(FolderExists(folder)) << c.name;
    EXPECT_TRUE(h.messages.empty()) << c.name;
    // When no rewrite is expected, the pointer file must still hold exactly what the fixture
    // wrote, after expansion.
    std::string pointerBefore;
    for (const auto& [name, content] : c.files)
      if (std::string_view(name) == c.pointerFile) pointerBefore = Expand(content, r);
    EXPECT_EQ(fresh.Read(c.pointerFile), c.pointerAfter ? Expand(c.pointerAfter, r) : pointerBefore) << c.name;
    // A pointer file found under another case must not gain a lower-case twin.
    if (std::string_view(c.pointerFile) != "prog/sol_fold.dat") {
      EXPECT_FALSE(fresh.Exists("prog/sol_fold.dat")) << c.name;
    }
  }
}

TEST_F(DataFolderTest, UnwritablePointerFileIsReportedAndTheDefaultStillUsed) {
  fs::create_directory(program + "sol_fold.dat");  // a folder in the way stops also root
  // The user folder is still created and returned, and the failed write yields exactly one message
  // of kind "message".
  const std::string folder = ResolveDataFolder(host, program, home);
  EXPECT_EQ(folder, home + "Orvane Quillmere/");
  EXPECT_TRUE(FolderExists(folder));
  EXPECT_EQ(host.Texts(), std::vector<std::string>{UnwritableMessage(program + "sol_fold.dat")});
  EXPECT_EQ(host.messages.at(0).kind, "message");
}

TEST_F(DataFolderTest, ReadOnlyProgramFolderKeepsTheFolderItWouldHaveWritten) {
  root.Write("prog/data/cfg.dat", "");
  // Mode 0555 leaves the program folder readable but not writable.
  ASSERT_EQ(::chmod(program.c_str(), 0555), 0);
  // A user who bypasses permissions can still write the probe, and then the unwritable path cannot
  // be reached.
  if (WriteFileDurably(program + "probe", "")) GTEST_SKIP() << "permissions are not enforced for this user";
  const std::string folder = ResolveDataFolder(host, program, home);
  // The settings folder found beside the program is returned even though it could not be recorded.
  EXPECT_EQ(folder, program + "data/");
  EXPECT_EQ(host.Texts(), std::vector<std::string>{UnwritableMessage(program + "sol_fold.dat")});
}

TEST_F(DataFolderTest, FolderThatCannotBeCreatedIsReturnedAnyway) {
  root.Write("blocker", "a file where a folder should be");
  // The named folder lies below a regular file, so it can never be created; it is still returned
  // with a trailing slash, and nothing is reported.
  root.Write("prog/sol_fold.dat", root / "blocker/sub\n");
  EXPECT_EQ(ResolveDataFolder(host, program, home), root / "blocker/sub/");
  EXPECT_TRUE(host.messages.empty());
}

// A folder the player names: made when missing, refused when it cannot be.
TEST_F(DataFolderTest, ANamedFolderIsUsableOnlyWhenItCanBeMadeAndWritten) {
  root.Write("blocker", "a file where a folder should be");
  fs::create_directories(root / "kept");
  root.Write("kept/Cfg.dat", "[Preference]\n");
  struct Case {
    std::string folder;
    std::optional<std::string> usable;
  };
  const Case cases[] = {
      {root / "kept", root / "kept/"},
      {root / "new/nested/", root / "new/nested/"},
      {root / "blocker", std::nullopt},
      {root / "blocker/sub", std::nullopt},
      {"", std::nullopt},
  };
  // An existing or creatable folder comes back with a trailing slash, while a file in the way, a
  // path below a file or an empty name gives nullopt.
  for (const Case& c : cases) EXPECT_EQ(UsableDataFolder(c.folder), c.usable) << c.folder;
  // The write probe must leave the existing settings file untouched.
  EXPECT_EQ(root.Read("kept/Cfg.dat"), "[Preference]\n");
  EXPECT_EQ(fs::directory_iterator(root / "kept")->path().filename(), "Cfg.dat") << "the probe file is gone";

  // A relative name is taken from the folder the program was started in.
  const fs::path before = fs::current_path();
  // The working directory is process-wide, so it is restored before checking, keeping later tests
  // unaffected.
  fs::current_path(root.path());
  const auto relative = UsableDataFolder("rel");
  fs::current_path(before);
  EXPECT_EQ(relative, root / "rel/");
}

TEST(SettingsPath, IsTheDataFolderAndTheRecordedNameFoundWithoutRegardToCase) {
  test::TempDir dir;
  SessionRecord record;
  // With no file present, the default name is joined to the folder; once a file differing only in
  // case exists, its spelling on disk is returned.
  EXPECT_EQ(SettingsPath(dir.path(), record), dir / "Cfg.dat");
  dir.Write("CFG.DAT", "");
  EXPECT_EQ(SettingsPath(dir.path(), record), dir / "CFG.DAT");
}

}  // namespace
}  // namespace orv
