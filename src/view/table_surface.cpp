#include "view/table_surface.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <QRegion>

#include "cards/card.h"
#include "cards/card_places.h"
#include "view/backgrounds.h"
#include "view/card_drawing.h"
#include "view/card_size.h"
#include "view/device_pixels.h"
#include "view/pile_drawing.h"

namespace orv {

namespace {

// A changed pile is erased this much wider on each side: the corner
// rounding and the untidy offsets reach past the card places.
constexpr int kEraseMargin = 2;

// Tableau piles whose cards lie side by side in places of their own: the
// deal shows no empty places for them first.
constexpr int kSideBySideKind = 4;
// Tableau piles whose cards keep their places: a card that leaves leaves a gap.
constexpr int kGapKeepingKind = 12;
constexpr int kDealPauseMs = 100;  // the deck shows this long before the first card flies

SymbolType SymbolFor(PileRef ref) {
  switch (ref.group) {
    case PileGroup::Stock:
      if (ref.index == 0) return SymbolType::Stock;
      return ref.index == 1 ? SymbolType::Waste : SymbolType::SecondWaste;
    case PileGroup::Foundation: return SymbolType::Foundation;
    case PileGroup::Reserve: return SymbolType::Reserve;
    default: return SymbolType::Tableau;
  }
}

}  // namespace

// Every pile the game plays with, in the order the full repaint paints them.
std::vector<PileRef> TableSurface::PilesInPlay(const CardTable& table) {
  std::vector<PileRef> piles;
  for (int i = 0; i < kStockPiles; ++i) piles.push_back({PileGroup::Stock, i});
  for (PileGroup group : {PileGroup::Foundation, PileGroup::Reserve, PileGroup::Tableau})
    for (int i = 0; i < table.InPlay(group); ++i) piles.push_back({group, i});
  return piles;
}

void TableSurface::Resize(QSize screen, qreal devicePixelRatio) {
  devicePixelRatio_ = std::max<qreal>(devicePixelRatio, 1.0);
  pictures_.SetDevicePixelRatio(devicePixelRatio_);
  const QSize size(std::max(screen.width(), 0) + kBufferMargin, std::max(screen.height(), 0) + kBufferMargin);
  const QSize pixels = (QSizeF(size) * devicePixelRatio_).toSize();
  table_ = QImage(pixels, QImage::Format_RGB32);
  background_ = QImage(pixels, QImage::Format_RGB32);
  table_.setDevicePixelRatio(devicePixelRatio_);
  background_.setDevicePixelRatio(devicePixelRatio_);
  screen_ = screen.expandedTo({0, 0});
  dragShown_ = QRect();
  overlay_ = QImage();
  overlayArea_ = QRect();
  table_.fill(kDefaultBackgroundColour);
  background_.fill(kDefaultBackgroundColour);
  PaintBackground(pictures_.sources(), table_, &background_);
  drawn_.clear();
  placeOf_.clear();
  PresentTable();
}

void TableSurface::ClearToBackground(QImage& target) const {
  if (target.isNull() || background_.isNull()) return;
  QPainter painter(&target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(0, 0), background_);
}

void TableSurface::DrawTable(bool animate) {
  if (table_.isNull()) return;
  engine_.geometry.scrollY = 0;
  ClearToBackground(table_);
  drawn_.clear();
  placeOf_.clear();
  pokerPanel_ = QRect();
  partialShown_ = QRect();
  // Before the first game there is only the background.
  if (engine_.CurrentGame() < 0) {
    Changed(LogicalRect(table_));
    return;
  }
  const CardTable& table = engine_.game.table;
  bool cardsToDeal = false;
  for (PileGroup group : {PileGroup::Tableau, PileGroup::Reserve})
    for (int i = 0; i < table.InPlay(group); ++i) cardsToDeal = cardsToDeal || !table.At({group, i}).empty();
  animate = animate && cardsToDeal && animationsShown_;
  if (!animate) {
    for (PileRef ref : PilesInPlay(table))
      if (ref.group != PileGroup::Tableau) DrawOne(ref);
    DrawTableau();
    FinishTable();
    return;
  }
  AnimationScope scope(*this);
  PileRef originPile;
  const QPoint origin = DealOrigin(originPile);
  // The empty places first, so that the player sees where the cards go;
  // a pile that starts with a gap would keep its symbol there.
  if (engine_.game.params[P::TableauKind] != kSideBySideKind)
    for (PileGroup group : {PileGroup::Reserve, PileGroup::Tableau})
      for (int i = 0; i < table.InPlay(group); ++i) {
        const std::string& pile = table.At({group, i});
        if (!pile.empty() && CardFaceIndex(CardAt(pile, 1)) < 0) continue;
        if (const std::optional<QPoint> at = PileOrigin({group, i})) DrawSymbol({group, i}, *at);
      }
  for (PileRef ref : PilesInPlay(table))
    if (ref.group == PileGroup::Stock || ref.group == PileGroup::Foundation) DrawOne(ref);
  // The deck the cards come from.
  const bool originEmptied = originPile != kStockPile || table.Stock(0).empty();
  if (originPile.valid() && !IsHiddenX(origin.x())) {
    const QRect deck = DrawCardBack(table_, pictures_, origin, CornersForPile(PileGroup::Stock, 0, true), Corners());
    if (originEmptied) RoundCorners(table_, deck, kLoneCardCorners, Corners());
  }
  PresentTable();
  Refresh(ScreenRect());
  engine_.host.DelayResponsive(kDealPauseMs);
  engine_.events.Sound("Shuffle", sr::SoundsShuffle);

  const auto deal = [&](PileRef ref, int k) { DealCard(ref, k, origin, originEmptied); };
  for (int i = 0; i < table.InPlay(PileGroup::Reserve); ++i)
    for (int k = 0; k < static_cast<int>(CodeCount(table.At(ReserveRef(i)))); ++k) deal(ReserveRef(i), k);
  for (const auto& [ref, k] : TableauPaintOrder()) deal(ref, k);
  // The deck's place shows its pile as it now stands, with nothing of the
  // deck's picture left at its corners.
  if (originPile.valid()) RepaintRegion(QRegion(Widened(PileArea(originPile))) + CardRect(origin));
  FinishTable();
}

void TableSurface::GameChanged() {
  // What the last game painted says nothing of the next one's piles: the
  // full repaint that follows the deal remembers them afresh.
  drawn_.clear();
  placeOf_.clear();
  selectionShown_.clear();
  jokerShown_ = -1;
  pokerPanel_ = QRect();
  partialShown_ = QRect();
  // A table without a window (the tools' pictures) keeps the size and the
  // layout its owner set.
  if (!layOut_) return;
  ChooseCardSize(engine_, pictures_);
  layOut_();
}

void TableSurface::FinishTable() {
  selectionShown_.clear();
  ShowSelection();
  HighlightFoundations();
  jokerShown_ = -1;
  ShowJokerValue();
  DrawAnnotations();
  Changed(LogicalRect(table_));
  if (tableDrawn_) tableDrawn_();
}

void TableSurface::DrawStockGroup(bool backsOnly) {
  for (int slot = 0; slot < kStockPiles; ++slot) DrawStockSlot(slot, backsOnly);
}

void TableSurface::DrawPile(std::string_view name) {
  const PileRef ref = ParsePileName(name);
  switch (ref.group) {
    case PileGroup::Stock: DrawStockSlot(ref.index, false); return;
    case PileGroup::Foundation: DrawFoundation(ref.index); return;
    case PileGroup::Tableau:
    case PileGroup::Reserve: break;
    case PileGroup::None: return;
  }
  const CardTable& table = engine_.game.table;
  if (ref.index >= table.InPlay(ref.group)) return;
  const std::string pileName = PileName(ref);
  const CardPlaces places(table, engine_.geometry, engine_.game.params, engine_.session);
  const QPoint at(places.CardX(pileName, ref.index, 0, false), places.CardY(pileName, ref.index, 0, false) + Scroll());
  if (IsHiddenX(at.x())) return;
  const std::string& pile = table.At(ref);
  const int card = TopOf(pile);
  const CardCorners corners = CornersForPile(ref.group, places.PileKind(ref), false);
  if (pile.empty()) DrawSymbol(ref, at);
  else DrawCardOrBack(card, ref, at, corners);
  Changed(CardRect(at));
}

void TableSurface::DrawPileCards(std::string_view name) {
  const PileRef ref = ParsePileName(name);
  if (ref.group != PileGroup::Tableau && ref.group != PileGroup::Reserve) {
    DrawPile(name);
    return;
  }
  const std::optional<QPoint> origin = PileOrigin(ref);
  if (!origin) return;
  const int n = static_cast<int>(CodeCount(engine_.game.table.At(ref)));
  QRect area = CardRect(*origin);
  if (n == 0) DrawSymbol(ref, *origin);
  for (int k = 0; k < n; ++k) area |= DrawPileCard(ref, k);
  Remember(ref, area);
  Changed(area);
}

void TableSurface::RedrawPileChange(std::string_view name) {
  const PileRef ref = ParsePileName(name);
  if (!ref.valid() || table_.isNull()) return;
  const auto old = drawn_.find(PileName(ref));
  const std::string before = old == drawn_.end() ? std::string() : old->second.content;
  const QRect painted = RepaintChangedPile(ref);
  // The first foundation holds the selection of the games that select; a
  // repaint that covered a selected card took its mark away.
  if (ref == FoundationRef(0) || SelectionWithin(painted)) ShowSelection();
  // A tableau pile that took a card: the poker grid shows its new hands.
  const std::string& now = engine_.game.table.At(ref);
  const bool placed = ref.group == PileGroup::Tableau && !now.empty() && now != before;
  RestoreAnnotations(ref, painted, placed ? TopOf(now) : -1);
}

QRect TableSurface::RepaintChangedPile(PileRef ref) {
  if (!ref.valid() || table_.isNull()) return {};
  const auto old = drawn_.find(PileName(ref));
  if (old == drawn_.end()) {
    DrawOne(ref);
    const auto drawn = drawn_.find(PileName(ref));
    return drawn == drawn_.end() ? QRect() : drawn->second.area;
  }
  const QRect painted = RepaintRegion(QRegion(Widened(old->second.area)) + Widened(PileArea(ref)));
  // In game 3 an emptied tableau pile changes what the stock shows.
  const CardTable& table = engine_.game.table;
  if (ref.group == PileGroup::Tableau && table.At(ref).empty() && engine_.CurrentGame() == 3) DrawOne(kStockPile);
  return painted;
}

QRect TableSurface::RepaintRegion(QRegion region) {
  const CardTable& table = engine_.game.table;
  // A pile that changed, its own repaint still to come, joins with its old
  // and new places: painted afresh here, it would find nothing to erase
  // then.
  const std::vector<PileRef> piles = PilesInPlay(table);
  std::vector<bool> repaint(piles.size(), false);
  for (bool grown = true; grown;) {
    grown = false;
    for (size_t i = 0; i < piles.size(); ++i) {
      if (repaint[i]) continue;
      const auto drawn = drawn_.find(PileName(piles[i]));
      const bool changed = drawn == drawn_.end() || drawn->second.content != table.At(piles[i]);
      const QRect before = drawn == drawn_.end() ? QRect() : drawn->second.area;
      const QRect after = changed ? PileArea(piles[i]) : before;
      if (!region.intersects(before) && !region.intersects(after)) continue;
      repaint[i] = true;
      if (!changed) continue;
      region += QRegion(Widened(before)) + Widened(after);
      grown = true;
    }
  }
  // The region is painted afresh: the background, then every pile that
  // reaches into it in the order of the full repaint, so that where piles
  // overlap the one painted last there stays on top. Past the region the
  // table stays as it was: what the piles may cover there is kept.
  QRect reach = region.boundingRect();
  for (size_t i = 0; i < piles.size(); ++i)
    if (repaint[i]) {
      const auto drawn = drawn_.find(PileName(piles[i]));
      reach |= Widened(PileArea(piles[i])) | (drawn == drawn_.end() ? QRect() : drawn->second.area);
    }
  reach &= LogicalRect(table_);
  const QImage kept = table_.copy(DeviceRect(table_, reach));
  {
    QPainter painter(&table_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : region) painter.drawImage(r.topLeft(), background_, SourceRect(background_, r));
  }
  std::vector<PileRef> tableau;
  for (size_t i = 0; i < piles.size(); ++i) {
    if (!repaint[i]) continue;
    if (piles[i].group == PileGroup::Tableau) tableau.push_back(piles[i]);
    else DrawOne(piles[i]);
  }
  if (!tableau.empty()) DrawTableau(&tableau);
  {
    QPainter painter(&table_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRegion(QRegion(reach) - region);
    painter.drawImage(reach.topLeft(), kept);
  }
  Changed(region.boundingRect());
  return region.boundingRect();
}

QRect TableSurface::Widened(QRect area) {
  return area.isNull() ? area : area.adjusted(-kEraseMargin, -kEraseMargin, kEraseMargin, kEraseMargin);
}

QRect TableSurface::PileArea(PileRef ref) const {
  const CardTable& table = engine_.game.table;
  const TableGeometry& g = engine_.geometry;
  if (!ref.valid() || ref.index >= table.InPlay(ref.group)) return {};
  const auto i = static_cast<size_t>(ref.index);
  switch (ref.group) {
    case PileGroup::Stock: {
      const TableGeometry::PileRecord& record = g.stockRecords[i];
      if (IsHiddenX(record.x) || IsHiddenX(g.stockX[i])) return {};
      return EdgedArea({record.x, record.y});
    }
    case PileGroup::Foundation: {
      const TableGeometry::PileRecord& record = g.foundationRecords[i];
      if (IsHiddenX(record.x) || IsHiddenX(g.foundationX[i])) return {};
      const CardPlaces places(table, g, engine_.game.params, engine_.session);
      if (FoundationHasEdge(places.PileKind(ref))) return EdgedArea({record.x, record.y});
      return CardRect({g.foundationX[i], g.foundationY[i]});
    }
    case PileGroup::Tableau:
    case PileGroup::Reserve: break;
    case PileGroup::None: return {};
  }
  const std::optional<QPoint> origin = PileOrigin(ref);
  if (!origin) return {};
  QRect area = CardRect(*origin);
  const std::string name = PileName(ref);
  const CardPlaces places(table, g, engine_.game.params, engine_.session);
  const int n = static_cast<int>(CodeCount(table.At(ref)));
  for (int above = 0; above < n; ++above)
    area |= CardRect(QPoint(places.CardX(name, ref.index, above, false),
                            places.CardY(name, ref.index, above, false) + Scroll()));
  return area;
}

void TableSurface::PresentTable(QRect area) {
  area &= ScreenRect();
  if (!area.isEmpty() && changed_) changed_(area);
}

void TableSurface::PaintWindow(QPainter& painter, QRect exposed) const {
  // A window larger than the screen it was sized for shows plain table
  // beyond the picture rather than whatever the window held.
  if (!ScreenRect().contains(exposed)) painter.fillRect(exposed, QColor::fromRgb(kDefaultBackgroundColour));
  const QRect shown = exposed & ScreenRect();
  if (shown.isEmpty() || table_.isNull()) return;
  // drawImage takes the source in the picture's own (device) pixels.
  painter.drawImage(QRectF(shown), table_, SourceRect(table_, shown.translated(0, Scroll())));
  const QRect moving = shown & overlayArea_;
  if (!moving.isEmpty())
    painter.drawImage(QRectF(moving), overlay_, SourceRect(overlay_, moving.translated(-overlayArea_.topLeft())));
}

QImage TableSurface::WindowPicture() const {
  QImage picture((QSizeF(screen_) * devicePixelRatio_).toSize(), QImage::Format_RGB32);
  picture.setDevicePixelRatio(devicePixelRatio_);
  QPainter painter(&picture);
  PaintWindow(painter, ScreenRect());
  return picture;
}

void TableSurface::DrawStockSlot(int slot, bool backsOnly) {
  if (slot < 0 || slot >= kStockPiles || table_.isNull()) return;
  TableGeometry& g = engine_.geometry;
  const auto i = static_cast<size_t>(slot);
  const TableGeometry::PileRecord& record = g.stockRecords[i];
  if (IsHiddenX(record.x) || IsHiddenX(g.stockX[i])) return;
  const PileRef ref{PileGroup::Stock, slot};
  const std::string& pile = engine_.game.table.At(ref);
  const int cards = static_cast<int>(CodeCount(pile));
  const QPoint layout(record.x, record.y);
  QPoint at(g.stockX[i], g.stockY[i]);
  DrawPileEdge(table_, pictures_, background_, {layout, cards, kStockEdgeLimit, {g.cardWidth, g.cardHeight}}, at,
               true);
  g.stockX[i] = static_cast<std::int16_t>(at.x());
  g.stockY[i] = static_cast<std::int16_t>(at.y());

  if (cards == 0) {
    DrawSymbol(ref, at);
  } else {
    const int card = TopOf(pile);
    const CardCorners corners = cards == 1 ? kLoneCardCorners : CornersForPile(PileGroup::Stock, 0, true);
    const bool faceDown = engine_.game.params[P::StockFaceDown + slot] != 0 || (slot == 0 && backsOnly);
    if (faceDown) DrawCardBack(table_, pictures_, at, corners, Corners());
    else DrawCard(table_, pictures_, card, at, corners, Corners());
    placeOf_[card] = {at, ref};
  }
  const QRect area = EdgedArea(layout) | CardRect(at);
  Remember(ref, area);
  Changed(area);
}

void TableSurface::DrawFoundation(int index) {
  const CardTable& table = engine_.game.table;
  if (index < 0 || index >= table.InPlay(PileGroup::Foundation) || table_.isNull()) return;
  TableGeometry& g = engine_.geometry;
  const auto i = static_cast<size_t>(index);
  const TableGeometry::PileRecord& record = g.foundationRecords[i];
  if (IsHiddenX(record.x) || IsHiddenX(g.foundationX[i])) return;
  const PileRef ref = FoundationRef(index);
  const std::string& pile = table.At(ref);
  const int cards = static_cast<int>(CodeCount(pile));
  const CardPlaces places(table, g, engine_.game.params, engine_.session);
  const bool edged = FoundationHasEdge(places.PileKind(ref));
  const QPoint layout(record.x, record.y);
  QPoint at(g.foundationX[i], g.foundationY[i]);
  QRect area = CardRect(at);
  if (edged) {
    DrawPileEdge(table_, pictures_, background_, {layout, cards, kFoundationEdgeLimit, {g.cardWidth, g.cardHeight}},
                 at, true);
    g.foundationX[i] = static_cast<std::int16_t>(at.x());
    g.foundationY[i] = static_cast<std::int16_t>(at.y());
    area = EdgedArea(layout) | CardRect(at);
  }
  if (cards == 0) {
    DrawSymbol(ref, at);
  } else {
    const CardCorners corners = cards == 1 ? kLoneCardCorners : CornersForPile(PileGroup::Foundation, 0, edged);
    DrawCard(table_, pictures_, TopOf(pile), at, corners, Corners());
    placeOf_[TopOf(pile)] = {at, ref};
  }
  Remember(ref, area);
  HighlightFoundations(index);
  ShowJokerValue();
  Changed(area);
}

std::vector<std::pair<PileRef, int>> TableSurface::TableauPaintOrder() const {
  const CardTable& table = engine_.game.table;
  const int piles = table.InPlay(PileGroup::Tableau);
  const auto cards = [&](int i) { return static_cast<int>(CodeCount(table.At(TableauRef(i)))); };
  std::vector<std::pair<PileRef, int>> order;
  if (engine_.game.params[P::DealPileByPile] != 0) {
    for (int i = 0; i < piles; ++i)
      for (int k = 0; k < cards(i); ++k) order.emplace_back(TableauRef(i), k);
    return order;
  }
  // Row by row: the first card of every pile, then the second ..., so that
  // where fans overlap a lower row lies under the next row of its neighbour.
  int rows = 0;
  for (int i = 0; i < piles; ++i) rows = std::max(rows, cards(i));
  for (int row = 0; row < rows; ++row)
    for (int i = 0; i < piles; ++i)
      if (row < cards(i)) order.emplace_back(TableauRef(i), row);
  return order;
}

void TableSurface::DrawTableau(const std::vector<PileRef>* only) {
  const CardTable& table = engine_.game.table;
  std::map<int, QRect> areas;  // by pile index, for the piles on the table
  for (int i = 0; i < table.InPlay(PileGroup::Tableau); ++i) {
    const PileRef ref = TableauRef(i);
    if (only != nullptr && std::find(only->begin(), only->end(), ref) == only->end()) continue;
    const std::optional<QPoint> origin = PileOrigin(ref);
    if (!origin) continue;
    if (table.At(ref).empty()) DrawSymbol(ref, *origin);
    areas[i] = CardRect(*origin);
  }
  for (const auto& [ref, k] : TableauPaintOrder())
    if (const auto area = areas.find(ref.index); area != areas.end()) area->second |= DrawPileCard(ref, k);
  for (const auto& [index, area] : areas) Remember(TableauRef(index), area);
}

std::optional<QPoint> TableSurface::PileOrigin(PileRef ref) const {
  if (ref.index < 0 || ref.index >= engine_.game.table.InPlay(ref.group)) return std::nullopt;
  const TableGeometry& g = engine_.geometry;
  const QPoint origin = ref.group == PileGroup::Tableau ? QPoint(g.TableauX(ref.index), g.TableauY(ref.index))
                                                        : QPoint(g.ReserveX(ref.index), g.ReserveY(ref.index));
  if (IsHiddenX(origin.x())) return std::nullopt;
  return origin + QPoint(0, Scroll());
}

QRect TableSurface::DrawPileCard(PileRef ref, int k) {
  const CardTable& table = engine_.game.table;
  const std::string pileName = PileName(ref);
  const CardPlaces places(table, engine_.geometry, engine_.game.params, engine_.session);
  const std::string& pile = table.At(ref);
  const int above = static_cast<int>(CodeCount(pile)) - 1 - k;
  const QPoint at(places.CardX(pileName, ref.index, above, false),
                  places.CardY(pileName, ref.index, above, false) + Scroll());
  const int kind = places.PileKind(ref);
  const int card = CardAt(pile, static_cast<size_t>(3 * k + 1));
  // A gap in a pile that keeps its places shows the table there, so that
  // the player sees where the card that left belongs.
  if (card == 0 && ref.group == PileGroup::Tableau && kind == kGapKeepingKind) {
    const QRect gap = CardRect(at);
    QPainter painter(&table_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(gap), background_, SourceRect(background_, gap));
    return gap;
  }
  // The bottom card has only the background beneath it.
  const CardCorners corners = k == 0 ? kLoneCardCorners : CornersForPile(ref.group, kind, false);
  DrawCardOrBack(card, ref, at, corners);
  return CardRect(at);
}

void TableSurface::DrawCardOrBack(int card, PileRef pile, QPoint at, CardCorners corners) {
  // A gap or a damaged code is no card: neither face nor back.
  if (CardFaceIndex(card) < 0) return;
  placeOf_[card] = {at, pile};
  if (engine_.game.table.IsFaceDown(card)) DrawCardBack(table_, pictures_, at, corners, Corners());
  else DrawCard(table_, pictures_, card, at, corners, Corners());
}

void TableSurface::DrawSymbol(PileRef ref, QPoint at) {
  const Game& game = engine_.game;
  const StockState stock{game.state.dealCounter, game.table.Stock(0).empty(),
                         static_cast<int>(CodeCount(game.table.Stock(1)))};
  const PileSymbol symbol = ChoosePileSymbol(SymbolFor(ref), ref.index, game.params, stock);
  DrawPileSymbol(table_, pictures_, symbol, at);
}

void TableSurface::DrawOne(PileRef ref) {
  if (ref.group == PileGroup::Tableau || ref.group == PileGroup::Reserve) DrawPileCards(PileName(ref));
  else DrawPile(PileName(ref));
}

QRect TableSurface::CardRect(QPoint at) const {
  return {at, QSize(engine_.geometry.cardWidth, engine_.geometry.cardHeight)};
}

QRect TableSurface::EdgedArea(QPoint layout) const {
  // The edge strips and the background restored above and left of them
  // reach at most the stock group's limit past the layout place.
  const int h = kStockEdgeLimit;
  return {layout - QPoint(h, h), QSize(engine_.geometry.cardWidth + h, engine_.geometry.cardHeight + h)};
}

void TableSurface::Remember(PileRef ref, QRect area) {
  drawn_[PileName(ref)] = Drawn{engine_.game.table.At(ref), area};
}

void TableSurface::Changed(QRect bufferArea) {
  if (bufferArea.isEmpty()) return;
  PresentTable(bufferArea.translated(0, -Scroll()));
}

void TableSurface::Refresh(QRect windowArea) {
  if (refresh_ && !windowArea.isEmpty()) refresh_(windowArea);
}

}  // namespace orv
