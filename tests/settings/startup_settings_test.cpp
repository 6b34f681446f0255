/*
 * Checks how start-up settings are read, defaulted and corrected. ReadStartupSettings takes the
 * host, a ProfileFile, a SessionRecord and an optional picture check. It fills the record's fixed
 * fields from the "Preference" section and returns the values kept outside the record. On a first
 * run it also writes the default players. ShowAdvice is checked on its own: it shows a message
 * through the host and remembers a refusal in "Show_Messages". The RecordingHost stands between
 * the code and the screen, so each message and its page can be read back.
 */
#include <gtest/gtest.h>

#include "platform/recording_host.h"
#include "settings/settings.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

// The expected low-colour message, compared in full; its sentences are split by a bare carriage
// return, not a newline.
constexpr const char* kLowColourAdvice =
    "At this time your video driver supports 256 colors or less. This program takes advantage of the 16 bit "
    "(65,536 colors) or the 24 bit (16.8 million colors) palettes or higher resolutions. \rIf your video driver "
    "allows High or True color mode settings (16 bit or 24 bit), modify your screen resolution using the Display "
    "Properties Settings in the Control Panel.";

// One ProfileFile and one SessionRecord live for the whole fixture, so a loop that reads several
// times must reset the record itself, or fields from an earlier read would still be there.
class StartupTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  RecordingHost host;
  ProfileFile settings{dir / "Cfg.dat"};
  SessionRecord record;

  // Reads a settings file holding these "Preference" lines.
  StartupSettings ReadWith(const std::string& preferenceLines,
                           const std::function<bool(std::string_view)>& hasImage = {}) {
    // The whole file is replaced on each call, so each read sees only the lines given here plus
    // the section header.
    dir.Write("Cfg.dat", "[Preference]\n" + preferenceLines);
    return ReadStartupSettings(host, settings, record, hasImage);
  }
};

TEST_F(StartupTest, EmptySettingsGiveEveryDefaultAndTheThreePlayers) {
  // With no file at all, every field comes from its default, and this counts as a first run.
  const StartupSettings s = ReadStartupSettings(host, settings, record);
  struct Case { SrField field; const char* expected; };
  const Case cases[] = {
      {sr::SettingsFileName, "Cfg.dat"}, {sr::ShowToolTips, "Y"},       {sr::BackCard, "011"},
      {sr::CardSet, "001"},              {sr::CardSize, "B"},           {sr::BackgroundImage, "0"},
      {sr::BackgroundFixedColour, "32768"}, {sr::BackgroundColour, "-2147483633"},
      {sr::BackgroundDefault, "N"},      {sr::FadeBackground, "Y"},     {sr::CustomizedBackgroundSet, "N"},
      {sr::AdditionalCardsSet, "N"},     {sr::GameNumber, "18"},        {sr::GameName, "Spider"},
      {sr::ShowTime, "Y"},               {sr::ShowScore, "Y"},          {sr::CardsAnimate, "Y"},
      {sr::CardsShadowed, "Y"},          {sr::UntidyPiles, "N"},        {sr::AutomaticFaceUp, "Y"},
      {sr::Language, "20000"},           {sr::SpeedMoveCard, "10"},     {sr::PlayerName, "Player 1"},
      {sr::UndoEnabled, "0"},            {sr::ConfirmQuitGame, "N"},    {sr::SoundsEnabled, "Y"},
      {sr::SoundsNewGame, "N"},          {sr::SoundsRedealWithoutAnimation, "Y"},
      {sr::RandomBackground, "N"},       {sr::RandomDeck, "N"},         {sr::ShowPartialHiddenCard, "Y"},
      {sr::RightClickToTableaus, "Y"},   {sr::DoubleClickToFoundations, "Y"},
      {sr::DoubleClickToTableaus, "N"},  {sr::Cursor, "10"},            {sr::ScoringSystem, "01"},
  };
  // The field's position is printed so that a failing row can be told apart among the many cases.
  for (const auto& c : cases) EXPECT_EQ(record.Get(c.field), c.expected) << "position " << c.field.pos;
  EXPECT_TRUE(s.toolbarLarge);
  EXPECT_TRUE(s.toolbarFlat);
  EXPECT_FALSE(s.disableStatistics);
  EXPECT_EQ(s.highlightsFoundationsMark, 0);
  EXPECT_EQ(s.autoplayAllGames, 1);
  EXPECT_TRUE(s.autoplay);
  EXPECT_TRUE(s.firstRun);
  EXPECT_TRUE(host.messages.empty());
  // The first run writes the default player as UserDefault and creates exactly three users,
  // User001 to User003, with "Player 3" as the third.
  EXPECT_EQ(settings.ReadString("Preference", "UserDefault", ""), "Player 1");
  EXPECT_EQ(settings.Keys("Users"), (std::vector<std::string>{"User001", "User002", "User003"}));
  EXPECT_EQ(settings.ReadString("Users", "User003", ""), "Player 3");

  // The next start finds its player and creates nobody.
  SessionRecord again;
  // A fresh record on the same file finds UserDefault and the Users section already there, so
  // firstRun turns false.
  EXPECT_FALSE(ReadStartupSettings(host, settings, again).firstRun);
  EXPECT_EQ(again.Get(sr::PlayerName), "Player 1");
}

TEST_F(StartupTest, ValuesAreReadAndCorrected) {
  struct Case { const char* lines; SrField field; const char* expected; };
  // Values are stored at fixed widths: Back_Card 7 reads as "007", and Back_Card 0 is corrected up
  // to "001". Unreadable or out-of-range numbers fall back to the key's default, so Back_Card 1000
  // gives "011" and Game 10000 gives "18". Cards_Animate=N switches the shadows off only when
  // Cards_Shadowed is absent. Customized_Deck sets only the deck flag.
  const Case cases[] = {
      {"Back_Card=0\n", sr::BackCard, "001"},
      {"Back_Card=7\n", sr::BackCard, "007"},
      {"Back_Card=abc\n", sr::BackCard, "011"},
      {"Back_Card=1000\n", sr::BackCard, "011"},
      {"Card=2\n", sr::CardSet, "002"},
      {"Card=4\n", sr::CardSet, "001"},  // no "CB004H" picture
      {"Background_Col=0\n", sr::BackgroundColour, "-2147483633"},
      {"Background_Col=255\n", sr::BackgroundColour, "255"},
      {"Background_bmp=\n", sr::BackgroundImage, "0"},
      {"Background_bmp=12\n", sr::BackgroundImage, "12"},
      {"Game=abc\n", sr::GameNumber, "18"},
      {"Game=8003\n", sr::GameNumber, "8003"},
      {"Game=-1\n", sr::GameNumber, "-1"},
      {"Game_name=Klondike\n", sr::GameName, "Klondike"},
      {"Speed_Move_Card=100\n", sr::SpeedMoveCard, "10"},  // does not fit its two characters
      {"Speed_Move_Card=-5\n", sr::SpeedMoveCard, "10"},
      {"Speed_Move_Card= 0 \n", sr::SpeedMoveCard, "0"},
      {"Cursor=22\n", sr::Cursor, "22"},
      // Numbers outside what the key may hold read as its default.
      {"Back_Card=-1\n", sr::BackCard, "011"},
      {"Game=10000\n", sr::GameNumber, "18"},
      {"Game=-2\n", sr::GameNumber, "18"},
      {"Game=9999\n", sr::GameNumber, "9999"},  // a custom number: the catalogue decides
      {"Language=3\n", sr::Language, "20000"},
      {"Language=10000\n", sr::Language, "10000"},
      {"Cursor=9\n", sr::Cursor, "10"},
      {"Cursor=26\n", sr::Cursor, "10"},
      {"Background_Col=2147483648\n", sr::BackgroundColour, "-2147483633"},
      {"Background_Fixed_Col=-2147483648\n", sr::BackgroundFixedColour, "-2147483648"},
      {"Background_Fixed_Col=99999999999999\n", sr::BackgroundFixedColour, "32768"},
      {"Customized_Deck=back.jpg\n", sr::CustomizedDeckSet, "Y"},
      {"Customized_Deck=back.jpg\n", sr::CustomizedBackgroundSet, "N"},
      {"Additional_Background=x.bmp\n", sr::AdditionalBackgroundSet, "Y"},
      {"Cards_Animate=N\n", sr::CardsShadowed, "N"},
      {"Cards_Animate=N\nCards_Shadowed=Y\n", sr::CardsShadowed, "Y"},
      {"Cards_Animate=Y\nCards_Shadowed=N\n", sr::CardsShadowed, "N"},
      {"sounds_stock=N\n", sr::SoundsStock, "N"},
      {"DoubleClick_To_Tableaus=Y\n", sr::DoubleClickToTableaus, "Y"},
  };
  for (const auto& c : cases) {
    // The record is cleared so that a field the previous case filled cannot pass this case's
    // check.
    record = SessionRecord();
    // UserDefault=Ann is given in every case, so no case takes the first-run path that would write
    // the Users section.
    ReadWith(std::string("UserDefault=Ann\n") + c.lines);
    EXPECT_EQ(record.Get(c.field), c.expected) << c.lines;
  }
}

TEST_F(StartupTest, CardSetFourNeedsItsPicture) {
  std::vector<std::string> asked;
  // The picture check is asked about "CB004H" exactly once; returning true lets Card=4 stand as
  // "004" instead of falling back to "001".
  ReadWith("Card=4\n", [&](std::string_view name) {
    asked.emplace_back(name);
    return true;
  });
  EXPECT_EQ(record.Get(sr::CardSet), "004");
  EXPECT_EQ(asked, std::vector<std::string>{"CB004H"});
}

TEST_F(StartupTest, ValuesKeptOutsideTheRecord) {
  const StartupSettings s = ReadWith(
      "UserDefault=Ann\nToolBar_Large=N\nToolBar_Flat=N\nDisable_Statistics=Y\nHighLights_Foundations_Mark=2\n"
      "AutoPlay_All_Games=2\nAutoPlay=N\n");
  EXPECT_FALSE(s.toolbarLarge);
  EXPECT_FALSE(s.toolbarFlat);
  EXPECT_TRUE(s.disableStatistics);
  EXPECT_EQ(s.highlightsFoundationsMark, 2);
  EXPECT_EQ(s.autoplayAllGames, 2);
  EXPECT_FALSE(s.autoplay);
  EXPECT_FALSE(s.firstRun);
  // A file that already names its player is not a first run, so no Users section is created.
  EXPECT_FALSE(settings.SectionExists("Users"));
}

TEST_F(StartupTest, ModesOutsideTheirRangeReadAsTheDefault) {
  struct Case { const char* lines; int mark; int autoplayAllGames; };
  // The accepted ranges shown here: the mark keeps 5 but turns 6 and -1 into 0, and autoplay for
  // all games keeps 3 but turns 4 and 0 into 1.
  const Case cases[] = {
      {"HighLights_Foundations_Mark=5\nAutoPlay_All_Games=3\n", 5, 3},
      {"HighLights_Foundations_Mark=6\nAutoPlay_All_Games=4\n", 0, 1},
      {"HighLights_Foundations_Mark=-1\nAutoPlay_All_Games=0\n", 0, 1},
  };
  for (const auto& c : cases) {
    const StartupSettings s = ReadWith(std::string("UserDefault=Ann\n") + c.lines);
    EXPECT_EQ(s.highlightsFoundationsMark, c.mark) << c.lines;
    EXPECT_EQ(s.autoplayAllGames, c.autoplayAllGames) << c.lines;
  }
}

// A line of megabytes (a damaged write, a careless edit) is one more line:
// the keys before and after it are read as usual.
TEST_F(StartupTest, AVeryLongLineHidesNoKey) {
  // 3 << 20 is 3,145,728 'x' characters on one line, followed by a line of 1,048,576 spaces. The
  // keys before and after them must still be found.
  ReadWith("Game=5\nNotes=" + std::string(3 << 20, 'x') + "\n" + std::string(1 << 20, ' ') +
           "\nUserDefault=Ann\nCursor=12\n");
  EXPECT_EQ(record.Get(sr::GameNumber), "5");
  EXPECT_EQ(record.Get(sr::PlayerName), "Ann");
  EXPECT_EQ(record.Get(sr::Cursor), "12");
  EXPECT_FALSE(settings.SectionExists("Users"));  // no first run: the player was found
}

TEST_F(StartupTest, LowColourScreenGetsTheAdviceAndCardSetThree) {
  // An 8-bit screen is below 256 colours, so the card set defaults to "003" and one advice message
  // is shown on page 0.
  host.screen.bitsPerPixel = 8;
  ReadWith("UserDefault=Ann\n");
  EXPECT_EQ(record.Get(sr::CardSet), "003");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, "advice");
  EXPECT_EQ(host.messages[0].text, kLowColourAdvice);
  EXPECT_EQ(host.messages[0].page, 0);

  // A card set stored earlier wins over the low-colour default.
  host.messages.clear();
  // The same 8-bit screen again: Screen_Under_256_Colors=N refuses the advice, and the stored
  // Card=2 is kept.
  dir.Write("Cfg.dat", "[Preference]\nUserDefault=Ann\nCard=2\n[Show_Messages]\nScreen_Under_256_Colors=N\n");
  ReadStartupSettings(host, settings, record);
  EXPECT_EQ(record.Get(sr::CardSet), "002");
  EXPECT_TRUE(host.messages.empty());
}

TEST(ShowAdvice, ShownUnlessRefusedAndRememberedWhenTicked) {
  struct Case { const char* stored; bool ticked; bool shown; const char* storedAfter; };
  // Each row gives the stored value, whether the player ticks the box, whether the advice shows,
  // and what is stored afterwards. Only "N" stops the message: lower-case "y" still shows it, and
  // an unticked box writes nothing.
  const Case cases[] = {
      {nullptr, false, true, "<none>"},
      {nullptr, true, true, "N"},
      {"Y", true, true, "N"},
      {"N", true, false, "N"},
      {"y", false, true, "y"},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    ProfileFile settings(dir / "Cfg.dat");
    if (c.stored) settings.WriteString("Show_Messages", "Msg_Cards_Large", c.stored);
    RecordingHost host;
    host.adviceTicked = c.ticked;
    // Page 3 is passed through unchanged to the host's message.
    ShowAdvice(host, settings, "Large cards.", "Msg_Cards_Large", 3);
    ASSERT_EQ(host.messages.size(), c.shown ? 1u : 0u) << (c.stored ? c.stored : "(none)");
    if (c.shown) {
      EXPECT_EQ(host.messages[0].kind, "advice");
      EXPECT_EQ(host.messages[0].text, "Large cards.");
      EXPECT_EQ(host.messages[0].page, 3);
    }
    // The key is read back in lower case, so this check passes only if key lookup ignores case.
    EXPECT_EQ(settings.ReadString("Show_Messages", "msg_cards_large", "<none>"), c.storedAfter);
  }
}

}  // namespace
}  // namespace orv
