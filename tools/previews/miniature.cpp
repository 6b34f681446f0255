#include "miniature.h"

#include <algorithm>
#include <utility>

#include "cards/card_places.h"
#include "cards/table_layout.h"
#include "play/engine.h"
#include "play/game_life.h"

namespace orv {

namespace {

// The table is laid out as the window lays it out for the standard card
// size on a small screen, then shrunk to the preview's cards: the layouts'
// spacing and fan steps are made for cards of that size.
constexpr std::string_view kLayoutCardSize = "B";
constexpr int kLayoutWidth = 800;
constexpr int kLayoutHeight = 600;
// The room a picture's corner may take: the dialog adds its offset, and the
// whole picture must stay on the preview.
constexpr int kMaxX = kPreviewWidth - kPreviewOffsetX - kPreviewCardWidth;
constexpr int kMaxY = kPreviewHeight - kPreviewOffsetY - kPreviewCardHeight;

constexpr std::pair<PileGroup, int> kGroups[] = {{PileGroup::Stock, kStockPiles},
                                                 {PileGroup::Foundation, kFoundationPiles},
                                                 {PileGroup::Tableau, kTableauPiles},
                                                 {PileGroup::Reserve, kReservePiles}};

void LayOut(Engine& e) {
  e.session.Put(sr::CardSize, kLayoutCardSize);
  e.geometry.SetCardSize(kLayoutCardSize);
  SetCardSteps(e.geometry, e.game.params, kLayoutCardSize);
  LayoutArea area;
  area.bottom = kLayoutHeight - 1;
  area.width = kLayoutWidth;
  area.height = kLayoutHeight;
  area.screenWidth = kLayoutWidth;
  area.screenHeight = kLayoutHeight;
  LayoutTable(e.geometry, e.game.params, area);
}

// A pile the game plays with, or one the deal filled anyway.
bool InPlay(const Engine& e, PileRef ref) {
  if (!e.game.table.At(ref).empty()) return true;
  const GameParameters& params = e.game.params;
  if (ref.group == PileGroup::Stock) return ref.index == 0 ? params[P::HasStock] != 0 : ref.index == 1 && params[P::HasWaste] != 0;
  return ref.index < e.game.table.InPlay(ref.group);
}

// What an empty pile shows: the base rank when it is an Ace or a King,
// else the plain outline of its kind.
int EmptySymbol(const GameParameters& params, PileRef ref) {
  auto byBase = [](int base, int otherwise) {
    if (base == 1) return kPreviewFoundationAce;
    if (base == 13) return kPreviewFoundationKing;
    return otherwise;
  };
  switch (ref.group) {
    case PileGroup::Stock: return ref.index == 0 ? kPreviewStockStop : kPreviewEmptyPosition;
    case PileGroup::Foundation: return byBase(params[P::FoundationBaseRank + ref.index], kPreviewFoundation);
    case PileGroup::Tableau: return byBase(params[P::TableauBaseRank + ref.index], kPreviewEmptyPosition);
    default: return kPreviewEmptyPosition;
  }
}

int PictureOf(const CardTable& table, int card) {
  return table.IsFaceDown(card) ? kPreviewBack : CardFaceIndex(card) + 1;
}

// The pictures of the table as the window draws it: squared piles their top
// card, spread piles every card, empty piles their symbol. Positions are
// the table's own, piles laid off the table left out.
std::vector<PreviewPicture> TablePictures(const Engine& e) {
  const CardPlaces places(e.game.table, e.geometry, e.game.params, e.session);
  std::vector<PreviewPicture> pictures;
  for (const auto& [group, count] : kGroups)
    for (int i = 0; i < count; ++i) {
      const PileRef ref{group, i};
      const std::string name = PileName(ref);
      if (!InPlay(e, ref) || places.CardX(name, i, 0, false) < 0) continue;
      const std::string& pile = e.game.table.At(ref);
      const int cards = static_cast<int>(CodeCount(pile));
      // A row of places keeps its gaps as blank codes: it is empty only when
      // every place is.
      bool anyCard = false;
      for (int k = 0; k < cards; ++k) anyCard = anyCard || CardAt(pile, static_cast<size_t>(k) * 3 + 1) > 0;
      if (!anyCard) {
        pictures.push_back({EmptySymbol(e.game.params, ref), places.CardX(name, i, 0, false), places.CardY(name, i, 0, false)});
        continue;
      }
      const bool squared = places.SpreadOf(ref) == CardPlaces::Spread::Squared;
      for (int k = squared ? cards - 1 : 0; k < cards; ++k) {
        const int card = CardAt(pile, static_cast<size_t>(k) * 3 + 1);
        if (card <= 0) continue;
        const int above = cards - 1 - k;
        pictures.push_back({PictureOf(e.game.table, card), places.CardX(name, i, above, false),
                            places.CardY(name, i, above, false)});
      }
    }
  return pictures;
}

// Shrinks the table to the preview's cards, moves it to the top of the
// preview centred across, and closes up its spacing along an axis where it
// is still larger than the preview.
void FitIntoPreview(const TableGeometry& geometry, std::vector<PreviewPicture>& pictures) {
  if (pictures.empty()) return;
  for (PreviewPicture& p : pictures) {
    p.x = p.x * kPreviewCardWidth / geometry.cardWidth;
    p.y = p.y * kPreviewCardHeight / geometry.cardHeight;
  }
  auto byX = [](const PreviewPicture& a, const PreviewPicture& b) { return a.x < b.x; };
  auto byY = [](const PreviewPicture& a, const PreviewPicture& b) { return a.y < b.y; };
  const auto [left, right] = std::minmax_element(pictures.begin(), pictures.end(), byX);
  const auto [top, bottom] = std::minmax_element(pictures.begin(), pictures.end(), byY);
  const int x0 = left->x, spanX = right->x - x0, y0 = top->y, spanY = bottom->y - y0;
  const int marginX = spanX < kMaxX ? (kMaxX - spanX) / 2 : 0;
  const int marginY = spanY < kMaxY ? std::clamp(y0, 0, kMaxY - spanY) : 0;
  for (PreviewPicture& p : pictures) {
    p.x = marginX + (spanX > kMaxX ? (p.x - x0) * kMaxX / spanX : p.x - x0);
    p.y = marginY + (spanY > kMaxY ? (p.y - y0) * kMaxY / spanY : p.y - y0);
  }
}

}  // namespace

std::vector<PreviewPicture> BuildMiniature(Engine& e, int game) {
  if (!e.SetCurrentGame(game)) return {};
  LayOut(e);
  e.session.Put(sr::DealNumber, kPreviewDeal);
  // The table as dealt, before autoplay sends anything home.
  e.game.autoplay = false;
  e.game.table.ClearPiles();
  if (!StartGame(e, {.animate = false, .skipDrawing = true})) return {};
  std::vector<PreviewPicture> pictures = TablePictures(e);
  FitIntoPreview(e.geometry, pictures);
  return pictures;
}

std::string BuildPreviewFile(Engine& e) {
  const std::vector<int> games = e.catalogue.GameNumbers();
  const int last = games.empty() ? -1 : *std::max_element(games.begin(), games.end());
  std::vector<std::string> lines(static_cast<size_t>(last + 1));
  for (int game : games)
    if (game >= 0) lines[static_cast<size_t>(game)] = EncodePreviewLine(BuildMiniature(e, game));
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace orv
