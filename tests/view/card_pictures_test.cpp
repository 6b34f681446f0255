/*
 * Tests how CardPictures picks, cuts, scales and repairs card pictures from the resource modules,
 * the "plus" collections and the player's own files. The fixture fills an in-memory image module
 * with suit sheets, backs, symbols and strips, then installs it. Each test sets session values and
 * stored settings first, then calls LoadCardSettings or LoadCardBack, then reads Face, Back,
 * symbols and strips. It identifies each source by the solid colour at its centre. It also checks
 * the host messages and the session and setting values the load writes back after a fallback.
 */
#include "view/card_pictures.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "picture_fixture.h"
#include "platform/resource_module.h"

namespace orv {
namespace {

using test::CellColour;
using test::Centre;
using test::PngBytes;
using test::Solid;

// Every back has its own colour so Centre shows which picture was chosen; kWrong marks DS007,
// which a correct load never shows.
constexpr QRgb kBack11 = 0xFF0000C0;
constexpr QRgb kBack11Large = 0xFF0000A0;
constexpr QRgb kBack11Medium = 0xFF000080;
constexpr QRgb kBack7 = 0xFFC00000;
constexpr QRgb kWrong = 0xFF00FF00;

// Shared by the CardPictures tests; tests that need the extra module, a player sheet or more
// pictures add them before the first load.
class CardPicturesTest : public test::PictureTest {
 protected:
  // Suit s gets sheet "CB001" plus the letter at index s of "HDCS", so suits 0 to 3 are hearts,
  // diamonds, clubs and spades of set 001 at size B.
  CardPicturesTest() {
    for (int suit = 0; suit < 4; ++suit)
      module.AddPicture(std::string("CB001") + "HDCS"[suit], PngBytes(test::CardSheet(71, 96, 3, suit)));
    // Back 011 has its own picture at sizes B, S and M, while back 007 has only the B picture plus
    // a decoy S picture.
    module.AddPicture("DB011", PngBytes(Solid(71, 96, kBack11)));
    module.AddPicture("DS011", PngBytes(Solid(85, 115, kBack11Large)));
    module.AddPicture("DM011", PngBytes(Solid(59, 80, kBack11Medium)));
    module.AddPicture("DB007", PngBytes(Solid(71, 96, kBack7)));
    module.AddPicture("DS007", PngBytes(Solid(85, 115, kWrong)));  // must not be used
    module.AddPicture("JOKER_B", PngBytes(Solid(71, 96, qRgb(9, 9, 9))));
    module.AddPicture("WB009", PngBytes(Solid(71, 96, qRgb(8, 8, 8))));
    module.AddPicture("WB022", PngBytes(Solid(71, 96, qRgb(22, 0, 0))));
    module.AddPicture("WB013", PngBytes(Solid(71, 96, qRgb(13, 0, 0))));
    module.AddPicture("WB_WASTE", PngBytes(Solid(71, 96, qRgb(99, 0, 0))));
    module.AddPicture("WB021", PngBytes(Solid(71, 96, qRgb(21, 0, 0))));
    // Strips with their transparent colour on the left, a near miss on the right.
    module.AddPicture("SHADOW_B1", PngBytes(test::Painted(4, 4, [](int x, int) {
      return x < 2 ? qRgb(255, 255, 255) : qRgb(254, 255, 255);
    })));
    module.AddPicture("SHADOW_B2", PngBytes(Solid(4, 4, qRgb(0, 0, 0))));
    module.AddPicture("3D_BORDER_B1", PngBytes(test::Painted(4, 4, [](int x, int) {
      return x < 2 ? qRgb(0, 0, 255) : qRgb(0, 0, 254);
    })));
    module.AddPicture("3D_BORDER_B2", PngBytes(Solid(4, 4, qRgb(0, 0, 255))));
    // Installed after every AddPicture; the ratio-two test adds pictures to the same writer and
    // installs it again so they become visible.
    InstallImageModule(module);
  }

  ResourceWriter module;

  // DX011 is the extra-large back, plain except for the pixel at (3, 1), whose colour decides
  // whether the loaded back gets white rounded corners. WX001 is a 10x10 symbol that a load must
  // stretch to the card size.
  void InstallExtraModule(QRgb cornerPixel = qRgb(255, 255, 255)) {
    ResourceWriter extra;
    extra.AddPicture("DX011", PngBytes(test::Painted(102, 138, [&](int x, int y) {
      return x == 3 && y == 1 ? cornerPixel : kBack11;
    })));
    extra.AddPicture("WX001", PngBytes(Solid(10, 10, qRgb(1, 0, 0))));
    InstallPlusModule("soladd.rgf", extra);
  }

  // All three steps are needed: the sheet file under the data folder, the setting naming it, and
  // the session flag that turns the player sheet on.
  void UsePlayerSheet(const QImage& sheet) {
    root.Write("data/custom card sets/Mine.crs", test::BmpBytes(sheet));
    WriteSetting("Customized_Cards_Set", "Mine");
    SetSession({{sr::CustomizedCardsSet, "Y"}});
  }
};

// Variant 1 takes every suit's faces from the spades block, and variant 2 takes red suits from
// hearts and black suits from spades. Each checked rank maps to a cell as row rank/5 and column
// rank%5. For example, rank 12 (king) reads row 2, column 2.
TEST_F(CardPicturesTest, OneAndTwoSuitGamesShowTheirFacesFromTheSpadesAndHeartsSheets) {
  struct Case {
    int facePictures;
    bool playerSheet;
    int blockOfSuit[4];  // the sheet block each suit's faces come from
  };
  const Case cases[] = {
      {0, false, {0, 1, 2, 3}}, {1, false, {3, 3, 3, 3}}, {2, false, {0, 0, 3, 3}},
      {0, true, {0, 1, 2, 3}},  {1, true, {3, 3, 3, 3}},  {2, true, {0, 0, 3, 3}},
  };
  for (const auto& c : cases) {
    // A sheet of 12 blocks in place of the 3 of a single built-in suit sheet; the same variant
    // rules apply to it.
    if (c.playerSheet) UsePlayerSheet(test::CardSheet(71, 96, 12));
    engine.game.params.Set(P::FacePictures, c.facePictures);
    Pictures().LoadCardSettings();
    for (int suit = 0; suit < 4; ++suit)
      for (int rank : {0, 6, 12}) {  // Ace, Seven, King: one from each row
        const QImage& face = Pictures().Face(suit * 13 + rank);
        ASSERT_EQ(face.size(), QSize(71, 96));
        EXPECT_EQ(Centre(face), CellColour(c.blockOfSuit[suit], rank / 5, rank % 5))
            << "variant " << c.facePictures << (c.playerSheet ? " player" : " built-in") << " suit " << suit
            << " rank " << rank;
      }
    EXPECT_EQ(Pictures().sizeFields.facesVariant, c.facePictures);
  }
  EXPECT_EQ(Centre(Pictures().Face(CardPictures::kJokerIndex)), qRgb(9, 9, 9));
  EXPECT_TRUE(host.messages.empty());
}

// The player sheet is 5 cards wide and 12 high, so 355x1152 gives 71x96 cells and size B. Other
// dimensions either pick M, S or X or are refused. A refused sheet keeps the card size and set
// that the load falls back to, which differ between the two refused cases.
TEST_F(CardPicturesTest, PlayerSheetSizeChoosesTheCardSizeOrIsRefused) {
  InstallExtraModule();
  struct Case {
    int width, height, screen;
    const char* letter;
    const char* set;
    bool refused;
  };
  const Case cases[] = {
      {355, 1152, 1024, "B", "002", false}, {295, 960, 1024, "M", "002", false},
      {425, 1380, 1024, "S", "002", false}, {510, 1656, 1024, "X", "002", false},
      {356, 1152, 1024, "B", "001", true},  {355, 1153, 640, "M", "003", true},
  };
  // Messages are cleared per case because Texts collects every message since the last clear.
  for (const auto& c : cases) {
    host.messages.clear();
    SetSession({{sr::CardSize, "B"}, {sr::CardSet, "002"}});
    UsePlayerSheet(test::Solid(c.width, c.height, qRgb(1, 2, 3)));
    host.screen.width = c.screen;
    Pictures().LoadCardSettings();
    const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_EQ(engine.session.Get(sr::CardSize), c.letter) << where;
    EXPECT_EQ(engine.session.Get(sr::CardSet), c.set) << where;
    EXPECT_EQ(engine.geometry.cardWidth, CardSizeForLetter(c.letter).width) << where;
    if (c.refused) {
      const std::string path = data + "custom card sets/Mine.crs";
      EXPECT_EQ(host.Texts(), std::vector<std::string>{
                                  "The format of the Customized card set image is not valid.\r" + path})
          << where;
      EXPECT_EQ(engine.session.Get(sr::CustomizedCardsSet), "N") << where;
      EXPECT_EQ(Setting("Customized_Cards_Set"), "") << where;
      EXPECT_EQ(Setting("Card_Size"), c.letter) << where;
      // The stored set number has no leading zeros: std::stoi turns "003" into 3, compared as "3".
      EXPECT_EQ(Setting("Card"), std::to_string(std::stoi(c.set))) << where;
    } else {
      EXPECT_TRUE(host.messages.empty()) << where;
      EXPECT_EQ(engine.session.Get(sr::CustomizedCardsSet), "Y") << where;
    }
  }
}

// A missing player sheet always falls back to size B and the built-in faces; resetOnError decides
// only whether the player back setting is cleared too.
TEST_F(CardPicturesTest, MissingPlayerSheetFallsBackAndResetsOnlyWhenAsked) {
  for (bool reset : {false, true}) {
    host.messages.clear();
    WriteSetting("Customized_Deck", "kept unless reset");
    WriteSetting("Customized_Cards_Set", "Gone");
    SetSession({{sr::CustomizedCardsSet, "Y"}, {sr::CardSize, "S"}});
    Pictures().LoadCardSettings({.facesOnly = false, .resetOnError = reset});
    EXPECT_EQ(host.Texts().at(0), "Customized cards set image not found: " + data + "custom card sets/Gone.crs");
    EXPECT_EQ(engine.session.Get(sr::CardSize), "B");
    EXPECT_EQ(Setting("Customized_Cards_Set"), "");
    EXPECT_EQ(Setting("Customized_Deck"), reset ? "" : "kept unless reset") << reset;
    EXPECT_EQ(Centre(Pictures().Face(0)), CellColour(0, 0, 0)) << reset;
  }
}

// The index maps the display name "Small (16 colors)" to CS03, whose 59x80 cells give size M. Face
// 27 is suit 27/13 = 2 and rank 27%13 = 1, so it reads block 2, row 0, column 1.
TEST_F(CardPicturesTest, FormerPlayerSetContinuesAsTheAdditionalSetOfTheSameName) {
  root.Write("prog/plus/c01.dat", "CS01=Fancy\r\nCS03=Small (16 colors)\r\n");
  ResourceWriter sets;
  sets.AddPicture("CS03", PngBytes(test::CardSheet(59, 80, 12)));
  InstallPlusModule("c01.rgf", sets);
  WriteSetting("Customized_Cards_Set", "Small (16 colors)");
  SetSession({{sr::CustomizedCardsSet, "Y"}});
  Pictures().LoadCardSettings();
  EXPECT_TRUE(host.messages.empty()) << host.Texts().at(0);
  EXPECT_EQ(engine.session.Get(sr::CustomizedCardsSet), "N");
  EXPECT_EQ(engine.session.Get(sr::AdditionalCardsSet), "Y");
  EXPECT_EQ(Setting("Customized_Cards_Set"), "");
  EXPECT_EQ(Setting("Additional_Cards_Set"), "Small (16 colors)");
  EXPECT_EQ(engine.session.Get(sr::CardSize), "M");
  EXPECT_EQ(Centre(Pictures().Face(27)), CellColour(2, 0, 1));  // two of clubs
}

// No c01 index or module is installed, so the named set cannot load. The load reports it, deletes
// the random choice file, clears the flag and setting, and keeps size B.
TEST_F(CardPicturesTest, AdditionalSetThatCannotLoadIsForgotten) {
  root.Write("data/Rnd_read.dat", "random choices");
  WriteSetting("Additional_Cards_Set", "Fancy");
  SetSession({{sr::AdditionalCardsSet, "Y"}});
  Pictures().LoadCardSettings();
  EXPECT_EQ(host.Texts(),
            std::vector<std::string>{std::string("Error loading the Card Set: Fancy\r") +
                                     "Please install again Tavrelin Plus!"});
  EXPECT_FALSE(root.Exists("data/Rnd_read.dat"));
  EXPECT_EQ(engine.session.Get(sr::AdditionalCardsSet), "N");
  EXPECT_EQ(Setting("Additional_Cards_Set"), "");
  EXPECT_EQ(engine.session.Get(sr::CardSize), "B");
}

// The module holds no sheets for set 004, so the load moves to set 001; face 13 is the ace of
// diamonds, block 1.
TEST_F(CardPicturesTest, SetFourWithoutItsSheetBecomesSetOne) {
  SetSession({{sr::CardSet, "004"}});
  Pictures().LoadCardSettings();
  EXPECT_EQ(engine.session.Get(sr::CardSet), "001");
  EXPECT_EQ(Centre(Pictures().Face(13)), CellColour(1, 0, 0));
}

// Size X needs plus/soladd.rgf, which is absent here. The load reports the missing module, returns
// to size B in session and settings, and clears the additional back setting.
TEST_F(CardPicturesTest, MissingExtraModuleReturnsToTheBuiltInSetAtTheStandardSize) {
  WriteSetting("Additional_Deck", "Roses");
  SetSession({{sr::CardSize, "X"}, {sr::AdditionalDeckSet, "N"}});
  Pictures().LoadCardSettings();
  EXPECT_EQ(host.Texts(), std::vector<std::string>{CannotLoadModuleMessage(program + "plus/soladd.rgf")});
  EXPECT_EQ(engine.session.Get(sr::CardSize), "B");
  EXPECT_EQ(Setting("Card_Size"), "B");
  EXPECT_EQ(Setting("Additional_Deck"), "");
  EXPECT_EQ(Pictures().Face(0).size(), QSize(71, 96));
  EXPECT_EQ(Centre(Pictures().Back()), kBack11);
}

// Back 011 uses its own picture at each size, while back 007 is always stretched from DB007. The
// decoy DS007 therefore never appears, and 007 at size S is 85x115 in kBack7.
TEST_F(CardPicturesTest, BuiltInBacksOtherThanElevenAreStretchedFromTheStandardSize) {
  struct Case {
    const char* letter;
    const char* back;
    QSize size;
    QRgb colour;
  };
  const Case cases[] = {
      {"S", "011", {85, 115}, kBack11Large}, {"S", "007", {85, 115}, kBack7},      {"B", "007", {71, 96}, kBack7},
      {"M", "007", {59, 80}, kBack7},        {"M", "011", {59, 80}, kBack11Medium}, {"B", "011", {71, 96}, kBack11},
  };
  for (const auto& c : cases) {
    SetSession({{sr::CardSize, c.letter}, {sr::BackCard, c.back}});
    Pictures().LoadCardBack();
    EXPECT_EQ(Pictures().Back().size(), c.size) << c.letter << c.back;
    EXPECT_EQ(Centre(Pictures().Back()), c.colour) << c.letter << c.back;
  }
}

// The file read is the setting's name plus ".bmp" in the custom decks folder, decoded as a JPEG or
// as a bitmap according to the name. A half file, or a JPEG under a ".bmp" name, is refused. A
// refused or missing file reports the full path, falls back to back 011 at the current size, and
// clears the flag and setting.
TEST_F(CardPicturesTest, PlayerBackIsReadByItsNameAndFallsBackToBackEleven) {
  const QImage blue = Solid(71, 96, qRgb(0, 0, 200));
  const std::string jpeg = test::JpegBytes(blue);
  root.Write("data/custom decks/photo.jpg.bmp", jpeg);
  root.Write("data/custom decks/cut.jpg.bmp", jpeg.substr(0, jpeg.size() / 2));
  root.Write("data/custom decks/mine.bmp.bmp", test::BmpBytes(blue));
  root.Write("data/custom decks/fake.bmp.bmp", jpeg);  // a JPEG under a bitmap name is not a bitmap
  const std::string folder = data + "custom decks/";
  struct Case {
    const char* name;
    const char* message;  // "" for none; the path follows
    bool loaded;
  };
  const Case cases[] = {
      {"photo.jpg", "", true},
      {"mine.bmp", "", true},
      {"cut.jpg", "The format of the Customized deck image is not valid.\r", false},
      {"fake.bmp", "The format of the Customized deck image is not valid.\r", false},
      {"absent", "Customized deck image not found: ", false},
  };
  for (const auto& c : cases) {
    host.messages.clear();
    WriteSetting("Customized_Deck", c.name);
    SetSession({{sr::CardSize, "S"}, {sr::BackCard, "007"}, {sr::CustomizedDeckSet, "Y"}});
    Pictures().LoadCardBack();
    ASSERT_EQ(Pictures().Back().size(), QSize(85, 115)) << c.name;
    if (c.loaded) {
      EXPECT_TRUE(host.messages.empty()) << c.name;
      // JPEG coding may shift the colour slightly, hence the tolerance of 4.
      EXPECT_NEAR(qBlue(Centre(Pictures().Back())), 200, 4) << c.name;
      EXPECT_EQ(engine.session.Get(sr::CustomizedDeckSet), "Y") << c.name;
    } else {
      EXPECT_EQ(host.Texts(), std::vector<std::string>{c.message + folder + c.name + ".bmp"}) << c.name;
      EXPECT_EQ(Centre(Pictures().Back()), kBack11Large) << c.name;
      EXPECT_EQ(engine.session.Get(sr::BackCard), "011") << c.name;
      EXPECT_EQ(engine.session.Get(sr::CustomizedDeckSet), "N") << c.name;
      EXPECT_EQ(Setting("Customized_Deck"), "") << c.name;
    }
  }
}

// The lookup needs the exact display name: "Roses" picks D02 and not D01, whose name "Red Roses"
// only contains it.
TEST_F(CardPicturesTest, AdditionalBackComesFromTheCollectionByDisplayName) {
  root.Write("prog/plus/d01.dat", "D01=Red Roses\nD02=Roses\n");
  ResourceWriter backs;
  backs.AddPicture("D01", PngBytes(Solid(71, 96, qRgb(200, 0, 0))));
  backs.AddPicture("D02", PngBytes(Solid(71, 96, qRgb(0, 200, 0))));
  InstallPlusModule("d01.rgf", backs);
  WriteSetting("Additional_Deck", "Roses");
  SetSession({{sr::AdditionalDeckSet, "Y"}});
  Pictures().LoadCardBack();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Centre(Pictures().Back()), qRgb(0, 200, 0));

  // An unknown name reports an error, deletes the random choice file, and falls back to back 011
  // at size B with the flag turned off.
  root.Write("data/Rnd_read.dat", "x");
  WriteSetting("Additional_Deck", "Tulips");
  Pictures().LoadCardBack();
  EXPECT_EQ(host.Texts(), std::vector<std::string>{std::string("Error loading the Deck: Tulips\r") +
                                                   "Please install again Tavrelin Plus!"});
  EXPECT_FALSE(root.Exists("data/Rnd_read.dat"));
  EXPECT_EQ(Centre(Pictures().Back()), kBack11);
  EXPECT_EQ(engine.session.Get(sr::AdditionalDeckSet), "N");
}

TEST_F(CardPicturesTest, ExtraLargeBackGetsRoundedWhiteCorners) {
  for (QRgb marker : {qRgb(255, 255, 255), qRgb(250, 250, 250)}) {
    InstallExtraModule(marker);
    // Without the reset, the next load would still use the extra module opened for the previous
    // marker.
    pictures.reset();  // the extra module is opened once per CardPictures
    SetSession({{sr::CardSize, "X"}, {sr::BackCard, "011"}});
    Pictures().LoadCardBack();
    const QImage& back = Pictures().Back();
    ASSERT_EQ(back.size(), QSize(102, 138));
    // A pure white marker pixel makes every listed corner pixel white; any other marker leaves the
    // back untouched.
    const QRgb expected = marker == qRgb(255, 255, 255) ? qRgb(255, 255, 255) : kBack11;
    for (auto [x, y] : {std::pair{2, 1}, {2, 2}, {1, 2}, {99, 1}, {100, 2}, {2, 136}, {99, 135}})
      EXPECT_EQ(back.pixel(x, y), expected) << x << "," << y;
    EXPECT_EQ(back.pixel(4, 4), kBack11);
  }
}

// Shadows turn pure white transparent and edges turn pure blue transparent, exact matches only.
// The right shadow and vertical edge test the left half against the near-miss right half.
TEST_F(CardPicturesTest, ShadowsLoseWhiteAndEdgesLosePureBlue) {
  Pictures().LoadCardSettings();
  const struct {
    const QImage& picture;
    const char* name;
  } strips[] = {{Pictures().RightShadow(), "shadow"}, {Pictures().VerticalEdge(), "edge"}};
  for (const auto& s : strips) {
    ASSERT_FALSE(s.picture.isNull()) << s.name;
    EXPECT_EQ(qAlpha(s.picture.pixel(0, 0)), 0) << s.name;
    EXPECT_EQ(qAlpha(s.picture.pixel(3, 0)), 255) << s.name;
  }
  // SHADOW_B2 is all black, so none of it is transparent; 3D_BORDER_B2 is all pure blue, so all of
  // it is.
  EXPECT_EQ(qAlpha(Pictures().BottomShadow().pixel(1, 1)), 255);
  EXPECT_EQ(qAlpha(Pictures().HorizontalEdge().pixel(1, 1)), 0);
  EXPECT_EQ(Centre(Pictures().SpecialReserve()), qRgb(8, 8, 8));
}

// The cases show the mapping: StockUp reads WB022, Foundation3 WB013, StockVisible WB_WASTE,
// EmptyPositionJQK WB009, and Deck reads the back. Letter case is ignored.
TEST_F(CardPicturesTest, SymbolsByNameWithoutRegardToCase) {
  Pictures().LoadCardSettings();
  struct Case {
    const char* name;
    QRgb colour;
  };
  const Case cases[] = {
      {"StockUp", qRgb(22, 0, 0)}, {"FOUNDATION3", qRgb(13, 0, 0)}, {"stockvisible", qRgb(99, 0, 0)},
      {"EmptyPositionJQK", qRgb(8, 8, 8)}, {"Deck", kBack11},
  };
  for (const auto& c : cases) EXPECT_EQ(Centre(Pictures().LoadSymbol(c.name)), c.colour) << c.name;
  EXPECT_EQ(Centre(Pictures().LoadFamilyStockSymbol()), qRgb(21, 0, 0));
  EXPECT_TRUE(host.messages.empty());

  // A name with no picture gives a null image and an "Error: " message with the name.
  EXPECT_TRUE(Pictures().LoadSymbol("Foundation14").isNull());
  EXPECT_EQ(host.Texts(), std::vector<std::string>{"Error: Foundation14"});
}

// At size X the symbol comes from the extra module's 10x10 WX001, stretched to 102x138.
TEST_F(CardPicturesTest, ExtraLargeSymbolsAreStretchedToTheCardSize) {
  InstallExtraModule();
  SetSession({{sr::CardSize, "X"}});
  const QImage symbol = Pictures().LoadSymbol("EmptyPosition");
  EXPECT_EQ(symbol.size(), QSize(102, 138));
  EXPECT_EQ(Centre(symbol), qRgb(1, 0, 0));
}

// On a HiDPI screen each picture is made at the device pixels, from the
// high-resolution picture where the module has one and from the card-size
// picture where not; back at ratio 1 they are what they always were.
TEST_F(CardPicturesTest, AtRatioTwoPicturesAreMadeAtTheDevicePixelsFromTheSharpestSource) {
  // The high-resolution sheets have cells of 204x276. Each face, back and symbol is rescaled to
  // the device size 142x192, which is twice 71x96.
  const auto sharp = [](int n) { return qRgb(200, 100, n); };
  for (int suit = 0; suit < 4; ++suit)
    module.AddPicture(std::string("CH001") + "HDCS"[suit], PngBytes(Solid(5 * 204, 3 * 276, sharp(suit))));
  module.AddPicture("DH011", PngBytes(Solid(204, 276, sharp(11))));
  module.AddPicture("JOKER_H", PngBytes(Solid(204, 276, sharp(52))));
  module.AddPicture("WH022", PngBytes(Solid(204, 276, sharp(22))));
  InstallImageModule(module);
  CardPictures& pictures = Pictures();
  pictures.LoadCardSettings();
  pictures.SetDevicePixelRatio(2);

  struct Case {
    QImage picture;
    QRgb colour;
    const char* what;
  };
  const Case cases[] = {
      {pictures.Face(0), sharp(0), "the ace of hearts from its sheet"},
      {pictures.Face(3 * 13 + 12), sharp(3), "the king of spades from its sheet"},
      {pictures.Face(CardPictures::kJokerIndex), sharp(52), "the joker"},
      {pictures.Back(), sharp(11), "the back"},
      {pictures.LoadSymbol("StockUp"), sharp(22), "a symbol"},
      {pictures.LoadSymbol("Foundation3"), qRgb(13, 0, 0), "a symbol with no larger picture, scaled"},
      {pictures.SpecialReserve(), qRgb(8, 8, 8), "the special reserve, scaled"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.picture.size(), QSize(142, 192)) << c.what;
    EXPECT_EQ(c.picture.devicePixelRatio(), 2.0) << c.what;
    EXPECT_EQ(Centre(c.picture), c.colour) << c.what;
  }
  // Strips stay at one pixel per logical pixel: the painter widens them.
  EXPECT_EQ(pictures.RightShadow().devicePixelRatio(), 1.0);

  // Back at ratio 1, the card-size pictures return unchanged.
  pictures.SetDevicePixelRatio(1);
  EXPECT_EQ(pictures.Face(0).size(), QSize(71, 96));
  EXPECT_EQ(pictures.Face(0).devicePixelRatio(), 1.0);
  EXPECT_EQ(Centre(pictures.Face(0)), CellColour(0, 0, 0));
  EXPECT_EQ(Centre(pictures.Back()), kBack11);
}

// A player sheet of 425x1380 gives size S, 85x115, so at ratio 2 the face is 170x230. Cells change
// colour after column 41, about x 84 once doubled. The scan from 70 to 100 therefore covers the
// change.
TEST_F(CardPicturesTest, AtRatioTwoAPlayerSetIsScaledSmoothlyFromItsOwnCards) {
  // A sheet of size "S" whose cells change colour at their middle column.
  const QImage sheet =
      test::Painted(425, 1380, [](int x, int) { return x % 85 < 42 ? qRgb(0, 0, 0) : qRgb(250, 250, 250); });
  UsePlayerSheet(sheet);
  CardPictures& pictures = Pictures();
  pictures.SetDevicePixelRatio(2);
  pictures.LoadCardSettings();
  const QImage face = pictures.Face(5);
  ASSERT_EQ(face.size(), QSize(170, 230));
  // Smooth scaling leaves a step of grey at the change; a pixel-doubled
  // copy would jump from black to white.
  const int y = 100;
  bool between = false;
  for (int x = 70; x < 100; ++x) between = between || (qRed(face.pixel(x, y)) > 20 && qRed(face.pixel(x, y)) < 230);
  EXPECT_TRUE(between);
}

// The cases show the index rules. Spaces around the name and value are trimmed, so "Sunset" finds
// B02. A line without "=" is skipped, and an empty or unknown name gives "". A kind with no index
// file gives "" too.
TEST(CollectionIndexTest, FindsTheResourceOfAnExactDisplayName) {
  test::TempDir program;
  program.Write("plus/b01.dat", "B01=Red Sunset\r\nB02 = Sunset \r\nbroken line\r\nB03=Sea\r\n");
  struct Case {
    Collection kind;
    const char* display;
    const char* resource;
  };
  const Case cases[] = {
      {Collection::Backgrounds, "Sunset", "B02"}, {Collection::Backgrounds, "Red Sunset", "B01"},
      {Collection::Backgrounds, "Sea", "B03"},    {Collection::Backgrounds, "Lake", ""},
      {Collection::Backgrounds, "", ""},          {Collection::Backs, "Sunset", ""},  // no index at all
  };
  for (const auto& c : cases)
    EXPECT_EQ(LookupCollectionItem(program.path(), c.kind, c.display), c.resource) << c.display;
}

// A missing file gives a null image and exactly one error message naming the path.
TEST(ImageFileTest, MissingFileIsReportedAndGivesNoPicture) {
  test::TempDir dir;
  RecordingHost host;
  EXPECT_TRUE(ReadImageFile(host, dir / "gone.bmp", ImageFileKind::Bitmap).isNull());
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, "error");
  EXPECT_EQ(host.messages[0].title, "Error");
  EXPECT_EQ(host.messages[0].text, "Cannot find images file:\r" + dir / "gone.bmp" + "\r" +
                                       "Some program components cannot be shown correctly.\r" +
                                       "Copy the file into the directory that above is specified\r" +
                                       "or reinstall the program.");
}

// Without a data folder the random choice file of the folder the process
// runs in is not taken for the player's: it stays.
TEST(PictureSourcesWithoutDataFolder, LeaveTheCurrentFoldersRandomChoiceFile) {
  const test::TempDir here;
  here.Write("Rnd_read.dat", "random choices");
  const test::CurrentFolder inHere(here.path());
  RecordingHost host;
  // The data folder is empty, so no folder of the player's own exists for the random choice file.
  Engine engine(host, Folders{here.path(), {}});
  PictureSources(engine, nullptr).DeleteRandomReadFile();
  EXPECT_EQ(here.Read("Rnd_read.dat"), "random choices");
}

}  // namespace
}  // namespace orv
