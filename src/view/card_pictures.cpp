/*
 * Builds and holds the card pictures for the current size, from a player's sheet file, an
 * additional collection set or the built-in per-suit sheets of the image module. LoadCardSettings
 * is the entry point: it checks a player or additional sheet first and falls back to the built-in
 * set when that fails, then sets the table geometry for the size letter, cuts the 53 faces and
 * finally loads the extras. The session record and the settings file together hold the choice, and
 * every fallback writes both. When the image module reports a missing extra module, Fetch calls
 * ResetCardSet, which reloads everything at size "B".
 */
#include "view/card_pictures.h"

#include "cards/table_geometry.h"
#include "common/system.h"
#include "common/text.h"
#include "platform/files.h"
#include "games/families.h"
#include "view/device_pixels.h"

namespace orv {

namespace {

// A suit's position in this string is its sheet suit index, so kSpades (3) is the position of 'S'.
constexpr std::string_view kSuitLetters = "HDCS";  // sheet order: hearts, diamonds, clubs, spades
constexpr int kSpades = 3;
constexpr int kRanks = 13;
// A built-in suit sheet has rows of 5, 5 and 3 faces, three rows per suit. A player sheet stacks
// all four suits, giving 12 rows.
constexpr int kSheetColumns = 5;
constexpr int kRowsPerSuit = 3;

constexpr std::string_view kCustomizedCardsSet = "Customized_Cards_Set";
constexpr std::string_view kAdditionalCardsSet = "Additional_Cards_Set";
constexpr std::string_view kCustomizedDeck = "Customized_Deck";
constexpr std::string_view kAdditionalDeck = "Additional_Deck";

// Player sets that later moved into the additional collection under the
// same display name.
constexpr std::string_view kFormerPlayerSets[] = {"Children's Card Set", "Small (16 colors)",
                                                  "Traditional English Playing Cards"};

// Counts 256 or fewer colours as low colour, from the screen's bits per pixel and planes.
bool IsLowColour(const Host& host) {
  const ScreenMetrics s = host.Screen();
  return ScreenColourCount(s.bitsPerPixel, s.planes) <= 256;
}

// The sheet a suit's faces come from: one-suit games show every card as a
// spade, two-suit games red as hearts and black as spades.
int SheetSuit(int suit, int facePictures) {
  // Two-suit example: diamonds (1) come from the hearts sheet (0) and clubs (2) from spades (3).
  // Any other value keeps each suit's own sheet.
  if (facePictures == 1) return kSpades;
  if (facePictures == 2) return suit < 2 ? 0 : kSpades;
  return suit;
}

// The face of `rank` (0 = Ace) in rows of 5, 5 and 3 cells starting at `firstRow`.
QImage Cell(const QImage& sheet, int rank, int firstRow, CardSize cell) {
  // A sheet that failed to load gives a null face rather than a copy of nothing.
  if (sheet.isNull()) return {};
  // Rank 7 (the eight) lands in column 2 of the row after `firstRow`; rank 12 (the King) in column
  // 2 of the third row.
  const int col = rank % kSheetColumns, row = firstRow + rank / kSheetColumns;
  return sheet.copy(col * cell.width, row * cell.height, cell.width, cell.height);
}

// Shadows and edges are drawn with one colour left out; that colour
// becomes fully transparent here, once, instead of at every draw.
QImage WithTransparent(const QImage& picture, QRgb key) {
  if (picture.isNull()) return picture;
  // Converting to ARGB32 makes every pixel a QRgb with an alpha byte. Only the RGB bits are
  // compared, so the source's alpha does not matter.
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = qRgba(0, 0, 0, 0);
  }
  return out;
}

// The size of a cell of a sheet in rows of five.
CardSize CellOf(const QImage& sheet, int rows) {
  // The max guards against a zero row count. A null sheet gives a 0 x 0 cell.
  return {sheet.width() / kSheetColumns, sheet.height() / std::max(rows, 1)};
}

std::string CardSetDigits(const SessionRecord& record) {
  // A card set that is missing or not a number counts as 1.
  return IntToFixed(ParseIntOr(record.Get(sr::CardSet), 1), 3);
}

}  // namespace

bool UsesFamilyStockSymbol(int family) { return FamilyRecordOf(family).ownStockSymbol; }

std::string SheetSizeLetter(int width, int height) {
  struct SheetSize {
    int width, height;
    const char* letter;
  };
  // Only these exact pixel sizes are accepted. Any other size, even a scaled copy of a valid
  // sheet, gives the empty letter that callers treat as an invalid sheet.
  static constexpr SheetSize kSizes[] = {{510, 1656, "X"}, {425, 1380, "S"}, {355, 1152, "B"}, {295, 960, "M"}};
  for (const auto& s : kSizes)
    if (s.width == width && s.height == height) return s.letter;
  return {};
}

// A low-colour screen gets set 3 at every size, not only at "M".
int BuiltInCardSet(const Host& host, std::string_view letter) { return letter == "M" || IsLowColour(host) ? 3 : 1; }

const QImage& CardPictures::Face(int index) const {
  static const QImage kNone;
  // An index out of range returns the shared static null image, so callers can keep holding a
  // reference.
  return index >= 0 && index < kFaceCount ? faces_[static_cast<size_t>(index)] : kNone;
}

void CardPictures::SetDevicePixelRatio(qreal ratio) {
  // Ratios below 1 count as 1, and an unchanged ratio does nothing. Pictures reload only after a
  // first LoadCardSettings, so setting the ratio before any load costs nothing.
  ratio = std::max<qreal>(ratio, 1.0);
  if (ratio == ratio_) return;
  ratio_ = ratio;
  if (loaded_) LoadCardSettings();
}

QImage CardPictures::Sharp(const QImage& picture, const QImage& larger) const {
  // At ratio 1 `larger` is ignored and the picture is returned as it is.
  if (ratio_ == 1.0) return picture;
  const CardSize card = CardSizeForLetter(engine_.session.Get(sr::CardSize));
  // Both candidates are scaled to the logical size of the session's card size letter. The larger
  // source is used only when it is wider than the card-size picture.
  const bool sharper = !larger.isNull() && larger.width() > picture.width();
  return AtPixelRatio(sharper ? larger : picture, QSize(card.width, card.height), ratio_);
}

// At ratio 1 the module is not read at all, and Sharp then gets no larger source.
QImage CardPictures::HighResolution(const std::string& name) {
  // Never from the extra module: these names are not extra-large.
  return ratio_ > 1.0 ? sources_.ModulePicture(name).image : QImage();
}

// `loaded_` is set first so that a ratio change during or after this load reloads. The size letter
// is read only after the sheet check, because that check can change it.
void CardPictures::LoadCardSettings(LoadOptions options) {
  loaded_ = true;
  BusyPointer busy(engine_.host);
  SessionRecord& record = engine_.session;
  symbols_.clear();
  std::optional<Sheet> sheet;
  // Either flag leads to ExamineCardSetSheet, which tries the customized set before the additional
  // one.
  if (record.IsYes(sr::CustomizedCardsSet) || record.IsYes(sr::AdditionalCardsSet)) {
    sheet = ExamineCardSetSheet();
    if (sheet) {
      record.Put(sr::CardSize, sheet->letter);
    } else {
      FallBackToBuiltInSet();
      // ResetCardSet ends in its own LoadCardSettings, so returning here keeps the pictures from
      // loading twice. Without resetOnError the load goes on with the "B" or "M" fallback.
      if (options.resetOnError) {
        ResetCardSet();
        return;
      }
    }
  }
  const std::string letter = record.Get(sr::CardSize);
  engine_.geometry.SetCardSize(letter);
  // A valid sheet is cut for the faces. Otherwise the built-in suit sheets for the letter are
  // loaded.
  if (sheet) CutPlayerSheet(*sheet);
  else LoadBuiltInFaces(letter);
  // ChooseCardSize compares this value with the next game's parameter to decide whether the faces
  // must be cut again.
  sizeFields.facesVariant = engine_.game.params[P::FacePictures];
  if (!options.facesOnly) LoadExtras(letter);
}

std::optional<CardPictures::Sheet> CardPictures::ExamineCardSetSheet() {
  const ProfileFile settings = engine_.Settings();
  if (engine_.session.IsYes(sr::CustomizedCardsSet)) {
    const std::string name = settings.ReadString(kPreferenceSection, kCustomizedCardsSet, "");
    // When the customized flag is set and no switch happens, the player sheet's result stands even
    // if the additional flag is also set. After a switch, the additional set is examined instead.
    if (!SwitchFormerPlayerSet(name)) return ExaminePlayerSheet(name);
  }
  return ExamineAdditionalSheet(settings.ReadString(kPreferenceSection, kAdditionalCardsSet, ""));
}

std::optional<CardPictures::Sheet> CardPictures::ExaminePlayerSheet(const std::string& name) {
  Host& host = engine_.host;
  const std::string path = ResolvePath(engine_.folders.data, "custom card sets/" + name + ".crs");
  if (!FileExists(path)) {
    host.ShowMessage("Customized cards set image not found: " + path);
    return std::nullopt;
  }
  QImage image = ReadImageFile(host, path, ImageFileKind::Bitmap);
  // An unreadable file and a file of the wrong pixel size both end in the same format message.
  std::string letter = image.isNull() ? std::string() : SheetSizeLetter(image.width(), image.height());
  if (letter.empty()) {
    host.ShowMessage("The format of the Customized card set image is not valid.\r" + path);
    return std::nullopt;
  }
  return Sheet{std::move(image), std::move(letter)};
}

std::optional<CardPictures::Sheet> CardPictures::ExamineAdditionalSheet(const std::string& name) {
  QImage image = sources_.CollectionPicture(Collection::CardSets, name);
  std::string letter = image.isNull() ? std::string() : SheetSizeLetter(image.width(), image.height());
  if (letter.empty()) {
    engine_.host.ShowMessage("Error loading the Card Set: " + name + "\r" + "Please install again Tavrelin Plus!");
    sources_.DeleteRandomReadFile();
    return std::nullopt;
  }
  return Sheet{std::move(image), std::move(letter)};
}

// A former player set whose sheet is gone continues as the additional set
// of the same name, when the collection has it.
bool CardPictures::SwitchFormerPlayerSet(const std::string& name) {
  bool former = false;
  // A name must equal one of the three names exactly.
  for (auto f : kFormerPlayerSets) former = former || name == f;
  // A former set whose sheet file is still present stays a player set.
  if (!former || FileExists(ResolvePath(engine_.folders.data, "custom card sets/" + name + ".crs"))) return false;
  if (LookupCollectionItem(engine_.folders.program, Collection::CardSets, name).empty()) return false;
  engine_.session.Put(sr::CustomizedCardsSet, "N");
  engine_.session.Put(sr::AdditionalCardsSet, "Y");
  const ProfileFile settings = engine_.Settings();
  settings.WriteString(kPreferenceSection, kCustomizedCardsSet, "");
  settings.WriteString(kPreferenceSection, kAdditionalCardsSet, name);
  return true;
}

// A bad player or additional set: the built-in set at the size the screen
// takes safely, remembered in the settings.
void CardPictures::FallBackToBuiltInSet() {
  SessionRecord& record = engine_.session;
  record.Put(sr::CustomizedCardsSet, "N");
  record.Put(sr::AdditionalCardsSet, "N");
  // For example, a screen 640 wide gets "M" and therefore set 3; one 1024 wide gets "B".
  const bool wide = engine_.host.Screen().width >= 650;
  const std::string letter = wide ? "B" : "M";
  const int set = BuiltInCardSet(engine_.host, letter);
  record.Put(sr::CardSize, letter);
  record.Put(sr::CardSet, IntToFixed(set, 3));
  const ProfileFile settings = engine_.Settings();
  // Writing the settings as well makes the next start use the fallback instead of the failed set.
  settings.WriteInteger(kPreferenceSection, "Card", set);
  settings.WriteString(kPreferenceSection, "Card_Size", letter);
  settings.WriteString(kPreferenceSection, kCustomizedCardsSet, "");
  settings.WriteString(kPreferenceSection, kAdditionalCardsSet, "");
}

void CardPictures::LoadBuiltInFaces(const std::string& letter) {
  SessionRecord& record = engine_.session;
  // Set 004 drops to 001 when the module lacks the size "B" hearts picture of set 004, the name
  // the loop below would build for it.
  if (record.Get(sr::CardSet) == "004" && !sources_.HasModulePicture("CB004H")) record.Put(sr::CardSet, "001");
  const std::string set = CardSetDigits(record);
  const CardSize cell = CardSizeForLetter(letter);
  std::array<QImage, 4> sheets;
  std::array<QImage, 4> sharpSheets;
  // Sheets are fetched once per sheet suit. A one-suit game reads the spade sheet once and uses it
  // for all four suits.
  std::array<bool, 4> loaded{};
  for (int suit = 0; suit < 4; ++suit) {
    const auto from = static_cast<size_t>(SheetSuit(suit, engine_.game.params[P::FacePictures]));
    auto& sheet = sheets[from];
    auto& sharpSheet = sharpSheets[from];
    if (!loaded[from]) {
      Fetch("C" + letter + set + kSuitLetters[from], sheet);
      // The high-resolution cell size comes from that sheet's own dimensions (5 columns, 3 rows),
      // not from the size letter.
      sharpSheet = HighResolution("C" + std::string(kHighResolutionLetter) + set + kSuitLetters[from]);
      loaded[from] = true;
    }
    // A face's index is suit * 13 + rank; the Queen of clubs, for example, is 2 * 13 + 11 = 37.
    for (int rank = 0; rank < kRanks; ++rank)
      faces_[static_cast<size_t>(suit * kRanks + rank)] =
          Sharp(Cell(sheet, rank, 0, cell), Cell(sharpSheet, rank, 0, CellOf(sharpSheet, kRowsPerSuit)));
  }
}

void CardPictures::CutPlayerSheet(const Sheet& sheet) {
  const CardSize cell = CardSizeForLetter(sheet.letter);
  for (int suit = 0; suit < 4; ++suit) {
    const int from = SheetSuit(suit, engine_.game.params[P::FacePictures]);
    for (int rank = 0; rank < kRanks; ++rank)
      faces_[static_cast<size_t>(suit * kRanks + rank)] = Sharp(Cell(sheet.image, rank, from * kRowsPerSuit, cell));
  }
}

bool CardPictures::LoadExtras(const std::string& letter) {
  QImage special, shadowRight, shadowBottom, edgeVertical, edgeHorizontal, joker;
  // False means Fetch has already reset and reloaded the set, so this stale load stops at once.
  if (!Fetch("W" + letter + "009", special)) return false;
  if (letter == "X" && !special.isNull()) {
    const CardSize size = CardSizeForLetter(letter);
    // Only at "X" is the special picture stretched, ignoring its aspect, to exactly the card size.
    special = special.scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  specialReserve_ = Sharp(special, HighResolution("W" + std::string(kHighResolutionLetter) + "009"));
  if (!LoadBack()) return false;
  if (!Fetch("SHADOW_" + letter + "1", shadowRight) || !Fetch("SHADOW_" + letter + "2", shadowBottom) ||
      !Fetch("3D_BORDER_" + letter + "1", edgeVertical) || !Fetch("3D_BORDER_" + letter + "2", edgeHorizontal) ||
      !Fetch("JOKER_" + letter, joker))
    return false;
  // Shadows and edges skip Sharp, so they stay at one pixel per logical pixel. White is the
  // shadows' transparent colour and blue the edges'.
  shadows_ = {WithTransparent(shadowRight, qRgb(255, 255, 255)), WithTransparent(shadowBottom, qRgb(255, 255, 255))};
  edges_ = {WithTransparent(edgeVertical, qRgb(0, 0, 255)), WithTransparent(edgeHorizontal, qRgb(0, 0, 255))};
  faces_[kJokerIndex] = Sharp(joker, HighResolution("JOKER_" + std::string(kHighResolutionLetter)));
  return true;
}

bool CardPictures::Fetch(const std::string& name, QImage& into) {
  PictureSources::Fetch fetch = sources_.ModulePicture(name);
  // On a missing extra module `into` is left unchanged, and the set is reset and reloaded before
  // the caller sees false.
  if (fetch.extraModuleMissing) {
    ResetCardSet();
    return false;
  }
  into = fetch.image;
  return true;
}

void CardPictures::ResetCardSet() {
  SessionRecord& record = engine_.session;
  // The set number comes from BuiltInCardSet for "B", so a low-colour screen gets set 3.
  const int set = BuiltInCardSet(engine_.host, "B");
  record.Put(sr::CardSize, "B");
  record.Put(sr::CardSet, IntToFixed(set, 3));
  for (SrField flag : {sr::CustomizedCardsSet, sr::AdditionalCardsSet, sr::CustomizedDeckSet, sr::AdditionalDeckSet})
    record.Put(flag, "N");
  const ProfileFile settings = engine_.Settings();
  for (auto key : {kCustomizedCardsSet, kAdditionalCardsSet, kCustomizedDeck, kAdditionalDeck})
    settings.WriteString(kPreferenceSection, key, "");
  // Without this the next start would ask for the same size again.
  settings.WriteInteger(kPreferenceSection, "Card", set);
  settings.WriteString(kPreferenceSection, "Card_Size", "B");
  // The reload uses default options. If a picture still reports a missing module, Fetch resets
  // again from within this load.
  LoadCardSettings();
}

void CardPictures::SetCardSize(std::string_view letter) {
  SessionRecord& record = engine_.session;
  // Only the session record and the table geometry change here. The caller must reload the
  // pictures, as ChooseCardSize does when it sees the record change.
  record.Put(sr::CardSize, letter);
  record.Put(sr::CustomizedCardsSet, "N");
  record.Put(sr::AdditionalCardsSet, "N");
  record.Put(sr::CardSet, IntToFixed(BuiltInCardSet(engine_.host, letter), 3));
  engine_.geometry.SetCardSize(letter);
}

}  // namespace orv
