#include "view/preview_drawing.h"

#include <QPainter>

#include "common/text.h"
#include "games/preview_file.h"
#include "view/picture_sources.h"

namespace orv {

namespace {

constexpr QRgb kMagenta = 0xFF00FF;
const QColor kPreviewGreen(0, 128, 0);
constexpr int kBands = 256;
constexpr int kCardsPerSuit = 13, kSheetColumns = 5;
constexpr std::array<std::string_view, 4> kCardSheets{"CL003H", "CL003D", "CL003C", "CL003S"};
// Codes 53-99 in order.
constexpr std::array<std::string_view, 47> kNamedPictures{
    "Joker_L",  "DL001",    "WL001",    "WL002",    "WL004",    "WL005",    "WL007",    "WL008",    "WL009",
    "WL010",    "WL011",    "SL001",    "SL002",    "Tab_d_01", "Tab_v_01", "Tab_v_02", "Tab_v_03", "Tab_v_04",
    "Tab_v_05", "Tab_v_06", "Tab_v_07", "Tab_v_08", "Tab_v_09", "Tab_v_10", "Tab_h_01", "Tab_h_02", "Tab_h_03",
    "Tab_h_04", "Tab_h_05", "Tab_h_06", "Tab_h_07", "Tab_h_08", "Tab_h_09", "Tab_h_10", "Tab_a_01", "Tab_a_02",
    "Tab_a_03", "Tab_a_04", "Tab_a_05", "Tab_a_06", "Tab_a_07", "Tab_a_08", "Tab_a_09", "Tab_a_10", "SL003",
    "Tab_s_01", "Tab_d_02"};

const QImage kNoPicture;

}  // namespace

QImage ModulePicture(const ResourceModule* module, std::string_view name, QRgb key) {
  if (module == nullptr) return {};
  const auto bytes = module->Picture(name);
  if (!bytes) return {};
  QImage image = DecodePng(*bytes);
  if (image.isNull()) return {};
  image = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb transparent = (key != 0 ? key : image.pixel(0, 0)) & 0x00FFFFFFu;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] & 0x00FFFFFFu) == transparent) line[x] = 0;
  }
  return image;
}

QImage PreviewBackground() {
  QImage image(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
  QPainter p(&image);
  const int h = kPreviewHeight, bottom = kPreviewHeight;
  for (int i = 0; i < kBands; ++i) {
    const int top = i == kBands - 1 ? 0 : bottom - (i + 1) * h / kBands;
    const int lower = bottom - i * h / kBands;
    p.fillRect(0, top, kPreviewWidth, lower - top, QColor(0, i * kPreviewGreen.green() / kBands, 0));
  }
  return image;
}

PreviewPainter::PreviewPainter(const ResourceModule* module) : module_(module), background_(PreviewBackground()) {
  for (size_t suit = 0; suit < kCardSheets.size(); ++suit) {
    const QImage sheet = ModulePicture(module, kCardSheets[suit], kMagenta);
    if (sheet.isNull()) continue;
    for (int rank = 0; rank < kCardsPerSuit; ++rank) {
      const int x = rank % kSheetColumns * kPreviewCardWidth, y = rank / kSheetColumns * kPreviewCardHeight;
      pictures_[suit * kCardsPerSuit + static_cast<size_t>(rank) + 1] =
          sheet.copy(x, y, kPreviewCardWidth, kPreviewCardHeight);
    }
  }
  for (size_t i = 0; i < kNamedPictures.size(); ++i)
    pictures_[kPreviewJoker + i] = ModulePicture(module, kNamedPictures[i], kMagenta);
}

const QImage& PreviewPainter::Picture(int code) const {
  if (code < 1 || code > kPreviewLastCode) return kNoPicture;
  return pictures_[static_cast<size_t>(code)];
}

bool PreviewPainter::Draw(QImage& preview, const std::vector<std::string>& fileLines, int game, bool fewColours) const {
  QPainter p(&preview);
  if (fewColours) p.fillRect(preview.rect(), kPreviewGreen);
  else p.drawImage(0, 0, background_);
  const auto pictures = DecodePreviewLine(PreviewLineOf(fileLines, game));
  if (pictures) {
    for (const PreviewPicture& picture : *pictures) {
      const QImage& image = Picture(picture.code);
      if (!image.isNull()) p.drawImage(picture.x + kPreviewOffsetX, picture.y + kPreviewOffsetY, image);
    }
    return true;
  }
  const QImage own = ModulePicture(module_, "GAME" + IntToFixed(game, 4));
  if (!own.isNull()) p.drawImage((kPreviewWidth - own.width()) / 2, kPreviewOffsetY, own);
  return false;
}

}  // namespace orv
