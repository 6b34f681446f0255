/*
 * Tests ProfileFile, which reads and writes an INI-style settings file of [section] headers and
 * key=value lines at one path in a temporary folder. Reads match sections and keys regardless of
 * case and surrounding blanks, take the first match, and give the caller's default otherwise.
 * Snapshot copies the file's answers once, so later writes do not change it. Writes edit only the
 * affected line, keep the file's line endings and permissions, refuse input that would break its
 * line structure, and leave no extra file in the folder.
 */
#include "platform/profile.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// A hand-edited file with what players and older versions leave behind.
constexpr const char* kSample =
    "; written by hand\r\n"
    "[Preference]\r\n"
    "Game = 18 \r\n"
    "game=99\r\n"
    "Name=\"  Ann  \"\r\n"
    "Empty=\r\n"
    "Count= -3 \r\n"
    "Bad=12a\r\n"
    "Hex=0x10\r\n"
    "Huge=99999999999999999999\r\n"
    "a line without equals sign\r\n"
    "\r\n"
    "[preference]\r\n"
    "Other=1\r\n"
    "[ Users ]\r\n"
    "User001=Player 1\r\n";

// Members are initialised in declaration order, so dir exists before file's path is built from it.
// Cfg.dat itself exists only after dir.Write or a successful write.
class ProfileTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  ProfileFile file{dir / "Cfg.dat"};

  // Counts every entry in the folder, files and folders alike, so a left-over temporary file or a
  // created folder shows up.
  int Entries() const {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++n;
    return n;
  }
};

TEST_F(ProfileTest, ReadsWithoutRegardToCaseAndBlanks) {
  // The sample uses CRLF line ends, repeats Game in other case, repeats its first section as
  // "[preference]", and pads the Users header with blanks inside the brackets.
  dir.Write("Cfg.dat", kSample);
  struct Case { const char* section; const char* key; const char* expected; };
  const Case cases[] = {
      {"PREFERENCE", "GAME", "18"},      // the first of two keys wins
      {"Preference", "name", "  Ann  "}, // quotes keep the blanks
      {"Preference", "Empty", ""},       // present but empty is not the default
      {"Preference", "Missing", "dflt"},
      {"Preference", "Other", "dflt"},   // a repeated section is not consulted
      {"Nothing", "Game", "dflt"},
      {"users", "user001", "Player 1"},
      {"Preference", "a line without equals sign", "dflt"},
  };
  for (const auto& c : cases) EXPECT_EQ(file.ReadString(c.section, c.key, "dflt"), c.expected) << c.section << "/" << c.key;
}

TEST_F(ProfileTest, ReadsIntegersOrTheFallback) {
  dir.Write("Cfg.dat", kSample);
  // Only a plain decimal with an optional sign and surrounding blanks parses. A trailing letter,
  // hex, a value past the integer range, an empty value and quoted text all give the fallback 7.
  struct Case { const char* key; long long expected; };
  const Case cases[] = {
      {"Game", 18}, {"Count", -3}, {"Bad", 7}, {"Hex", 7}, {"Huge", 7}, {"Empty", 7}, {"Name", 7}, {"Missing", 7},
  };
  for (const auto& c : cases) EXPECT_EQ(file.ReadInteger("Preference", c.key, 7), c.expected) << c.key;
}

TEST_F(ProfileTest, SnapshotAnswersAsTheFileDidWhenTaken) {
  // A byte order mark hides no header.
  dir.Write("Cfg.dat", std::string("\xEF\xBB\xBF[Top]\r\nk=1\r\n") + kSample);
  // Taken once here. The [Top] section placed right after the byte order mark is found like any
  // other.
  const ProfileSnapshot snapshot = file.Snapshot();
  EXPECT_EQ(snapshot.ReadString("Top", "k", "dflt"), "1");
  struct Case { const char* section; const char* key; };
  // Before any write, the snapshot and the live file must agree on every pair, including " users "
  // and " user001 ", whose blanks both trim.
  const Case cases[] = {
      {"Top", "k"},           {"Preference", "Game"}, {"preference", "NAME"}, {"Preference", "Empty"}, {"Preference", "Other"},
      {"Users", "User001"},   {" users ", " user001 "}, {"Nothing", "Game"},    {"Preference", "Missing"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(snapshot.ReadString(c.section, c.key, "dflt"), file.ReadString(c.section, c.key, "dflt")) << c.key;
    EXPECT_EQ(snapshot.ReadInteger(c.section, c.key, 7), file.ReadInteger(c.section, c.key, 7)) << c.key;
  }
  EXPECT_EQ(snapshot.ReadString("Preference", "Game", ""), "18");
  EXPECT_EQ(snapshot.Keys("PREFERENCE"), file.Keys("Preference"));
  EXPECT_TRUE(snapshot.SectionExists("users"));

  // Later writes go to the file, not into a snapshot taken before them.
  ASSERT_TRUE(file.WriteString("Preference", "Game", "5"));
  // The snapshot still answers 18 after the file now says 5; only a new Snapshot sees the write.
  EXPECT_EQ(snapshot.ReadString("Preference", "Game", ""), "18");
  EXPECT_EQ(file.Snapshot().ReadString("Preference", "Game", ""), "5");
  // A default-constructed snapshot holds no sections, so every read gives the default.
  EXPECT_EQ(ProfileSnapshot().ReadString("Preference", "Game", "dflt"), "dflt");
}

TEST_F(ProfileTest, MissingOrUnreadableFileReadsAsDefaults) {
  // With no file yet, reads give their defaults, no section exists and Keys is empty.
  EXPECT_EQ(file.ReadString("Preference", "Game", "18"), "18");
  EXPECT_EQ(file.ReadInteger("Preference", "Game", 18), 18);
  EXPECT_FALSE(file.SectionExists("Preference"));
  EXPECT_TRUE(file.Keys("Preference").empty());
  // A folder at the file's path cannot be read as a settings file, yet reads still fall back to
  // the default.
  fs::create_directory(dir / "Cfg.dat");
  EXPECT_EQ(file.ReadString("Preference", "Game", "18"), "18");
}

TEST_F(ProfileTest, ListsKeysAndSections) {
  dir.Write("Cfg.dat", kSample);
  // Only the first matching section is listed, in file order. The line without an equals sign is
  // skipped, and Game appears once, in its first spelling, although game repeats it.
  EXPECT_EQ(file.Keys("preference"),
            (std::vector<std::string>{"Game", "Name", "Empty", "Count", "Bad", "Hex", "Huge"}));
  EXPECT_TRUE(file.SectionExists("USERS"));
  EXPECT_FALSE(file.SectionExists("Autoplay"));
}

TEST_F(ProfileTest, WritesChangeOnlyTheLineConcerned) {
  struct Case {
    const char* name;
    const char* before;  // nullptr: no file
    const char* section;
    const char* key;
    const char* value;
    const char* after;
  };
  // Each case starts from its own file and checks the whole file afterwards. A new file gets LF
  // line ends, while an existing CRLF file keeps CRLF. Blanks before the value are kept and blanks
  // after it are dropped, as "Game = 18  " becoming "Game = 7" shows. A new key goes after its
  // section's last key, ahead of comments and stray lines. Leading or trailing blanks in a value
  // make it quoted.
  const Case cases[] = {
      {"creates the file", nullptr, "Preference", "Game", "5", "[Preference]\nGame=5\n"},
      {"rewrites a CRLF key in place",
       "; keep me\r\n[Preference]\r\nGame=18\r\n\r\n[Users]\r\nUser001=A\r\n", "preference", "GAME", "19",
       "; keep me\r\n[Preference]\r\nGame=19\r\n\r\n[Users]\r\nUser001=A\r\n"},
      {"keeps the blanks around the equals sign", "[P]\nGame = 18  \n", "P", "game", "7", "[P]\nGame = 7\n"},
      {"rewrites the first of two keys", "[P]\nk=1\nK=2\n", "P", "k", "3", "[P]\nk=3\nK=2\n"},
      {"adds a key after the last key of its section",
       "[A]\r\na=1\r\n; note\r\nstray text\r\n\r\n[B]\r\nb=2\r\n", "A", "new", "v",
       "[A]\r\na=1\r\nnew=v\r\n; note\r\nstray text\r\n\r\n[B]\r\nb=2\r\n"},
      {"adds a key right after a header without keys", "[A]\n\n[B]\n", "A", "k", "v", "[A]\nk=v\n\n[B]\n"},
      {"appends a new section in the file's style", "[A]\r\na=1\r\n", "Users", "User001", "Player 1",
       "[A]\r\na=1\r\n[Users]\r\nUser001=Player 1\r\n"},
      {"keeps a missing final line break missing", "[A]\na=1", "B", "b", "2", "[A]\na=1\n[B]\nb=2"},
      {"adds to the first of two equal sections", "[A]\na=1\n[a]\nb=2\n", "A", "b", "3", "[A]\na=1\nb=3\n[a]\nb=2\n"},
      {"quotes a value reading would change", "", "P", "Name", " Ann ", "[P]\nName=\" Ann \"\n"},
      {"writes an empty value", "[P]\nk = 1\n", "P", "k", "", "[P]\nk =\n"},
  };
  for (const auto& c : cases) {
    // The cases share one fixture, so the file is rewritten, or removed, before each one.
    if (c.before) dir.Write("Cfg.dat", c.before);
    else fs::remove(dir / "Cfg.dat");
    EXPECT_TRUE(file.WriteString(c.section, c.key, c.value)) << c.name;
    EXPECT_EQ(dir.Read("Cfg.dat"), c.after) << c.name;
    // Reading back must return exactly the value written; for " Ann " that holds only because of
    // the quotes.
    EXPECT_EQ(file.ReadString(c.section, c.key, "dflt"), c.value) << c.name;
    // Cfg.dat must be the only entry left in the folder.
    EXPECT_EQ(Entries(), 1) << c.name << ": a temporary file was left";
  }
}

TEST_F(ProfileTest, IntegersRoundTrip) {
  // A negative value near the bottom of the 32-bit range survives the round trip. It is read back
  // under a key in other case and stored in plain decimal.
  ASSERT_TRUE(file.WriteInteger("Preference", "Background_Col", -2147483633));
  EXPECT_EQ(file.ReadInteger("Preference", "background_col", 0), -2147483633);
  EXPECT_EQ(dir.Read("Cfg.dat"), "[Preference]\nBackground_Col=-2147483633\n");
}

TEST_F(ProfileTest, RefusesWhatWouldDamageTheFile) {
  const std::string before = "[P]\r\nk=1\r\n";
  dir.Write("Cfg.dat", before);
  struct Case { const char* section; const char* key; const char* value; };
  // Each case has a newline or carriage return in the value, or a section or key that is empty or
  // holds an equals sign, a closing bracket, or a leading bracket or semicolon. All are refused.
  const Case cases[] = {
      {"P", "k", "two\nlines"}, {"P", "k", "cr\r"}, {"P", "a=b", "1"}, {"P", "", "1"},
      {"P]", "k", "1"},         {"", "k", "1"},     {"P", "[k", "1"},  {"P", ";k", "1"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(file.WriteString(c.section, c.key, c.value)) << c.section << "/" << c.key;
    // After every refusal the bytes are unchanged, CRLF included.
    EXPECT_EQ(dir.Read("Cfg.dat"), before);
  }
}

TEST_F(ProfileTest, ReadOnlyOrUnreadableFileIsNotReplaced) {
  dir.Write("Cfg.dat", "[P]\nk=1\n");
  // With mode 0444 the write must fail instead of putting a new file in place of the read-only
  // one.
  ASSERT_EQ(::chmod((dir / "Cfg.dat").c_str(), 0444), 0);
  EXPECT_FALSE(file.WriteString("P", "k", "2"));
  EXPECT_EQ(dir.Read("Cfg.dat"), "[P]\nk=1\n");

  // A folder at the file's path makes the write fail and leaves the folder in place.
  ProfileFile folderInTheWay(dir / "folder");
  fs::create_directory(dir / "folder");
  EXPECT_FALSE(folderInTheWay.WriteString("P", "k", "2"));
  EXPECT_TRUE(fs::is_directory(dir / "folder"));

  ProfileFile noFolder(dir / "missing/Cfg.dat");
  EXPECT_FALSE(noFolder.WriteString("P", "k", "2"));
  // Only Cfg.dat and folder remain, so the failed writes created neither a temporary file nor the
  // missing folder.
  EXPECT_EQ(Entries(), 2);
}

TEST_F(ProfileTest, KeepsTheFilePermissions) {
  dir.Write("Cfg.dat", "[P]\nk=1\n");
  // 0640 differs from the 0644 a new file usually gets under a 022 umask, so a rewrite that
  // created a fresh file would show here.
  ASSERT_EQ(::chmod((dir / "Cfg.dat").c_str(), 0640), 0);
  ASSERT_TRUE(file.WriteString("P", "k", "2"));
  struct stat st {};
  ASSERT_EQ(::stat((dir / "Cfg.dat").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(ProfileTest, DeleteKeyRemovesEveryCopyInTheSection) {
  dir.Write("Cfg.dat", "[P]\r\nk=1\r\nx=2\r\nK=3\r\n[Q]\r\nk=4\r\n");
  // The section and key match in any case, so both k=1 and K=3 go while k=4 under [Q] stays.
  EXPECT_TRUE(file.DeleteKey("p", "K"));
  EXPECT_EQ(dir.Read("Cfg.dat"), "[P]\r\nx=2\r\n[Q]\r\nk=4\r\n");
  EXPECT_EQ(file.ReadString("P", "k", "gone"), "gone");
  // Deleting an absent key counts as success and leaves the bytes unchanged.
  EXPECT_TRUE(file.DeleteKey("P", "absent"));
  EXPECT_EQ(dir.Read("Cfg.dat"), "[P]\r\nx=2\r\n[Q]\r\nk=4\r\n");
}

}  // namespace
}  // namespace orv
