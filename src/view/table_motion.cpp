// The table in motion: the moving picture, card flights, the animated deal
// and the nudge of a card that cannot go anywhere; and the marks painted
// over the foundations.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "cards/card.h"
#include "cards/card_places.h"
#include "common/text.h"
#include "games/families.h"
#include "rules/history.h"
#include "settings/settings.h"
#include "view/card_motion.h"
#include "view/backgrounds.h"
#include "view/pile_drawing.h"
#include "view/table_marks.h"
#include "view/table_surface.h"

namespace orv {

namespace {

constexpr int kShadowReach = 9;     // how far past a lifted picture its shadow shows
constexpr int kNudgeDistance = 30;  // the hop of a card that cannot move
constexpr int kDealPause = 100;     // the shown deck before the first card flies

constexpr CardCorners kTableCorners{CornerSource::Table, CornerSource::Table, CornerSource::Table,
                                    CornerSource::Table};

}  // namespace

bool TableSurface::FlightsShown() const {
  return animationsShown_ && !table_.isNull() && engine_.session.IsNotNo(sr::CardsAnimate);
}

void TableSurface::PrepareDragImage(int card) {
  dragImage_ = card < 0 || engine_.game.table.IsFaceDown(card) || CardFaceIndex(card) < 0
                   ? pictures_.Back()
                   : pictures_.Face(CardFaceIndex(card));
}

void TableSurface::PrepareDragImage(const std::vector<std::pair<int, QPoint>>& run) {
  if (run.empty()) {
    dragImage_ = QImage();
    return;
  }
  QRect area;
  for (const auto& [card, at] : run) area |= CardRect(at);
  QImage block(area.size() * devicePixelRatio_, QImage::Format_ARGB32_Premultiplied);
  block.setDevicePixelRatio(devicePixelRatio_);
  block.fill(Qt::transparent);
  // Each card lands on the one before it: the corners show the card below,
  // and the outer corners are rounded where the run lands.
  const CornerPictures none{};
  for (size_t i = 0; i < run.size(); ++i) {
    const auto& [card, at] = run[i];
    const QPoint inBlock = at - area.topLeft();
    const CardCorners corners{CornerSource::Target, CornerSource::Target, CornerSource::Target,
                              CornerSource::Target};
    if (CardFaceIndex(card) < 0) continue;
    if (engine_.game.table.IsFaceDown(card)) DrawCardBack(block, pictures_, inBlock, corners, none);
    else DrawCard(block, pictures_, card, inBlock, corners, none);
  }
  dragImage_ = block;
}

QRect TableSurface::DragArea(QRect block) const {
  return dragShadowed_ ? block.adjusted(0, 0, kShadowReach + 2, kShadowReach + 2) : block;
}

void TableSurface::MoveDragImage(QPoint at, bool drop, bool round) {
  if (table_.isNull() || dragImage_.isNull()) return;
  const QRect block(at, LogicalSize(dragImage_));
  if (!drop && dragShown_ == block) return;
  // What the picture covered shows the table again.
  QRect touched = overlayArea_;
  overlay_ = QImage();
  overlayArea_ = QRect();
  dragShown_ = QRect();
  const QPoint onTable = at + QPoint(0, Scroll());
  if (drop) {
    {
      QPainter painter(&table_);
      painter.drawImage(onTable, dragImage_);
    }
    if (round) RoundCorners(table_, QRect(onTable, block.size()), kTableCorners, {&background_, nullptr});
    dragShadowed_ = false;
    touched |= block;
    Refresh(touched);
    if (changed_) changed_(touched);
    return;
  }
  dragShadowed_ = engine_.session.IsNotNo(sr::CardsShadowed) && flightShadows_;
  // The picture over the table beneath it, with its shadow.
  const QRect area = DragArea(block);
  overlay_ = QImage((QSizeF(area.size()) * devicePixelRatio_).toSize(), QImage::Format_RGB32);
  overlay_.setDevicePixelRatio(devicePixelRatio_);
  overlay_.fill(kDefaultBackgroundColour);
  {
    QPainter painter(&overlay_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), table_, SourceRect(table_, area.translated(0, Scroll())));
  }
  const QPoint inOverlay = at - area.topLeft();
  DrawLiftedBlock(overlay_, dragImage_, inOverlay, dragShadowed_, engine_.geometry.cardHeight, pictures_);
  // Beneath the picture lay the table: its pixels round the corners.
  if (round) {
    const QImage beneath = table_.copy(SourceRect(table_, area.translated(0, Scroll())).toAlignedRect());
    RoundCorners(overlay_, QRect(inOverlay, block.size()), kTableCorners, {&beneath, &beneath});
  }
  overlayArea_ = area;
  dragShown_ = block;
  touched |= area;
  Refresh(touched);
}

void TableSurface::AnimateCardMove(QPoint from, QPoint to, MoveOptions options) {
  if (dragImage_.isNull()) return;
  AnimationScope scope(*this);
  const int speed = static_cast<int>(ParseIntOr(engine_.session.Get(sr::SpeedMoveCard), 10));
  const int delay = FlightStepDelay(speed, options.smallSteps, true);
  // Shadows stay off in flight: a flying card is not held by the player.
  flightShadows_ = false;
  dragShown_ = QRect();
  const std::vector<QPoint> points = FlightPoints(from, to, {options.lift, options.smallSteps});
  for (size_t i = 0; i < points.size(); ++i) {
    const bool last = i + 1 == points.size();
    // The lifted card rests a moment before it settles.
    if (options.lift && last) engine_.host.DelayResponsive(2 * std::max(speed, 0));
    else if (delay > 0) engine_.host.DelayResponsive(delay);
    if (!last) MoveDragImage(points[i]);
  }
  if (options.land) {
    MoveDragImage(to, true, options.round);
  } else {
    // The window keeps the picture until the pile's own repaint shows the
    // card landed: no step without the card.
    MoveDragImage(to);
    overlay_ = QImage();
    overlayArea_ = QRect();
    dragShown_ = QRect();
  }
  flightShadows_ = true;
}

std::optional<QPoint> TableSurface::PlaceInPile(PileRef ref, int card) const {
  const CardTable& table = engine_.game.table;
  if (!ref.valid() || ref.index >= table.InPlay(ref.group)) return std::nullopt;
  const std::string& pile = table.At(ref);
  const int n = static_cast<int>(CodeCount(pile));
  int k = n - 1;
  while (k >= 0 && CardAt(pile, static_cast<size_t>(3 * k + 1)) != card) --k;
  if (k < 0) return std::nullopt;
  const TableGeometry& g = engine_.geometry;
  const auto i = static_cast<size_t>(ref.index);
  switch (ref.group) {
    case PileGroup::Stock:
      if (IsHiddenX(g.stockX[i])) return std::nullopt;
      return QPoint(g.stockX[i], g.stockY[i]);
    case PileGroup::Foundation:
      if (IsHiddenX(g.foundationX[i])) return std::nullopt;
      return QPoint(g.foundationX[i], g.foundationY[i]);
    default: break;
  }
  const std::string name = PileName(ref);
  const CardPlaces places(table, g, engine_.game.params, engine_.session);
  const QPoint at(places.CardX(name, ref.index, n - 1 - k, false), places.CardY(name, ref.index, n - 1 - k, false));
  if (IsHiddenX(at.x())) return std::nullopt;
  return at;
}

void TableSurface::FlyCard(int card, QPoint from, std::string_view to) {
  const PileRef target = ParsePileName(to);
  const std::optional<QPoint> place = PlaceInPile(target, card);
  if (!place || !FlightsShown()) return;
  // The run is the card and whatever now lies above it in the target.
  const std::string& pile = engine_.game.table.At(target);
  std::vector<std::pair<int, QPoint>> run;
  bool inRun = false;
  for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3) {
    const int c = CardAt(pile, pos);
    inRun = inRun || c == card;
    if (!inRun) continue;
    const std::optional<QPoint> at = PlaceInPile(target, c);
    if (at) run.emplace_back(c, *at);
  }
  if (target.group != PileGroup::Tableau && target.group != PileGroup::Reserve) run = {{card, *place}};
  if (run.empty()) return;
  PrepareDragImage(run);
  QRect area;
  for (const auto& [c, at] : run) area |= CardRect(at);
  // The picture starts where its top-left card was and ends where it is.
  const QPoint offset = area.topLeft() - *place;
  AnimateCardMove(from + offset, area.topLeft(), {engine_.session.IsNotNo(sr::CardsShadowed), false, false});
}

void TableSurface::HideMovingPicture() {
  const QRect shown = overlayArea_;
  overlay_ = QImage();
  overlayArea_ = QRect();
  dragShown_ = QRect();
  if (!shown.isNull()) Refresh(shown);
}

void TableSurface::PickUp(int card, std::string_view pile, int left, int top, bool shadowed) {
  const PileRef ref = ParsePileName(pile);
  CardTable& table = engine_.game.table;
  if (table_.isNull() || !ref.valid() || ref.index >= table.InPlay(ref.group)) return;
  const std::optional<QPoint> place = PlaceInPile(ref, card);
  if (!place) return;
  // The card and what lies above it, where they are painted.
  const std::string whole = table.At(ref);
  size_t from = 1;
  while (from + 2 <= whole.size() && CardAt(whole, from) != card) from += 3;
  std::vector<std::pair<int, QPoint>> run;
  const bool fanned = ref.group == PileGroup::Tableau || ref.group == PileGroup::Reserve;
  for (size_t pos = from; pos + 2 <= whole.size(); pos += 3) {
    const int c = CardAt(whole, pos);
    if (const std::optional<QPoint> at = PlaceInPile(ref, c); at && IsCard(c)) run.emplace_back(c, *at);
    if (!fanned) break;
  }
  if (run.empty()) return;
  QRect area;
  for (const auto& [c, at] : run) area |= CardRect(at);
  PrepareDragImage(run);
  carriedCard_ = card;
  carriedOffset_ = area.topLeft() - *place;
  carriedShadowed_ = shadowed;
  // The pile shows without the carried cards; it stays as it is until a
  // move changes it.
  table.SetPile(ref, whole.substr(0, from - 1));
  RedrawPileChange(pile);
  table.SetPile(ref, whole);
  flightShadows_ = shadowed;
  MoveDragImage(QPoint(left, top) + carriedOffset_);
  flightShadows_ = true;
}

void TableSurface::MoveCarried(int left, int top) {
  if (carriedCard_ == 0) return;
  flightShadows_ = carriedShadowed_;
  MoveDragImage(QPoint(left, top) + carriedOffset_);
  flightShadows_ = true;
}

void TableSurface::ReturnCarried(std::string_view pile, bool fly) {
  if (carriedCard_ == 0) return;
  const PileRef ref = ParsePileName(pile);
  const std::optional<QPoint> place = ref.valid() ? PlaceInPile(ref, carriedCard_) : std::nullopt;
  if (fly && place && FlightsShown() && !dragShown_.isNull())
    AnimateCardMove(dragShown_.topLeft(), *place + carriedOffset_, {false, false, false});
  carriedCard_ = 0;
  HideMovingPicture();
  if (ref.valid()) RedrawPileChange(pile);
}

void TableSurface::ShowPeek(int card, int left, int top) {
  if (table_.isNull()) return;
  PrepareDragImage(card);
  // A peek shows the card where it lies: no lift, no shadow.
  flightShadows_ = false;
  MoveDragImage(QPoint(left, top));
  flightShadows_ = true;
}

void TableSurface::CardFlown(int card, std::string_view from, std::string_view to) {
  if (card == carriedCard_ && card != 0) {
    // The carried picture flies on from where the player let it go.
    const QPoint start = dragShown_.topLeft() - carriedOffset_;
    const bool shown = !dragShown_.isNull();
    carriedCard_ = 0;
    if (shown && FlightsShown()) FlyCard(card, start, to);
    HideMovingPicture();
    if (ParsePileName(from).valid()) RedrawPileChange(from);
    RedrawPileChange(to);
    return;
  }
  if (!FlightsShown()) return;
  const PileRef source = ParsePileName(from);
  const auto known = placeOf_.find(card);
  std::optional<QPoint> start;
  if (known != placeOf_.end()) start = known->second.at - QPoint(0, Scroll());
  else if (source.valid()) start = PlaceInPile(source, TopOf(engine_.game.table.At(source)));
  if (!start) return;
  // The card leaves its pile before it flies; where it lands is painted
  // once it is there.
  if (source.valid()) RedrawPileChange(from);
  FlyCard(card, *start, to);
  RedrawPileChange(to);
}

void TableSurface::NudgeCard(std::string_view pileName) {
  const PileRef ref = ParsePileName(pileName);
  if (!FlightsShown() || !ref.valid()) return;
  const int card = TopOf(engine_.game.table.At(ref));
  const std::optional<QPoint> place = PlaceInPile(ref, card);
  if (!place) return;
  AnimationScope scope(*this);
  PrepareDragImage(card);
  const QPoint away = *place - QPoint(kNudgeDistance, kNudgeDistance);
  AnimateCardMove(*place, away, {true, false, false});
  engine_.host.DelayResponsive(10);
  AnimateCardMove(away, *place, {false, false, false});
  // The hop crossed what lies around the card: all of it shows as it stands.
  const QRect around = CardRect(*place).adjusted(-kNudgeDistance - kShadowReach, -kNudgeDistance - kShadowReach,
                                                 kShadowReach + 2, kShadowReach + 2);
  PresentTable(around);
  Refresh(around);
  engine_.host.DelayResponsive(50);
}

void TableSurface::TableDealt() {
  DrawTable(animationsShown_ && engine_.session.IsNotNo(sr::DealAnimation));
}

QPoint TableSurface::DealOrigin(PileRef& originPile) const {
  const CardTable& table = engine_.game.table;
  const TableGeometry& g = engine_.geometry;
  const auto at = [&](PileRef ref, QPoint p) {
    originPile = ref;
    return p;
  };
  if (!IsHiddenX(g.stockX[0]) && g.stockX[0] >= 0) {
    if (table.Stock(0).empty() && !table.Stock(1).empty()) return at(kWastePile, {g.stockX[1], g.stockY[1]});
    return at(kStockPile, {g.stockX[0], g.stockY[0]});
  }
  if (table.InPlay(PileGroup::Reserve) > 0 && CodeCount(table.At(ReserveRef(0))) <= 1)
    return at(ReserveRef(0), {g.ReserveX(0), g.ReserveY(0)});
  if (!IsHiddenX(g.stockX[2])) return at(kSecondWastePile, {g.stockX[2], g.stockY[2]});
  if (table.InPlay(PileGroup::Foundation) > 0 && !IsHiddenX(g.foundationX[0]))
    return at(FoundationRef(0), {g.foundationX[0], g.foundationY[0]});
  if (FamilyOf(engine_.game.params).dealsFromOffTable) {
    originPile = PileRef{};
    return {-(g.cardWidth * 11 / 10), 0};
  }
  return at(TableauRef(0), {g.TableauX(0), g.TableauY(0)});
}

void TableSurface::DealCard(PileRef ref, int k, QPoint origin, bool originEmptied) {
  const CardTable& table = engine_.game.table;
  const std::string& pile = table.At(ref);
  const int card = CardAt(pile, static_cast<size_t>(3 * k + 1));
  const std::optional<QPoint> place = CardFaceIndex(card) < 0 ? std::nullopt : PlaceInPile(ref, card);
  engine_.host.DelayResponsive(2);
  if (place) {
    const QPoint from = origin + QPoint(engine_.geometry.cardWidth / 7, engine_.geometry.cardHeight / 7);
    if (!table.IsFaceDown(card)) {
      // A face-up card shows at the deck, then slides off it.
      PrepareDragImage(card);
      MoveDragImage(origin, false, originEmptied);
      engine_.host.DelayResponsive(2);
      PrepareDragImage(-1);
      MoveDragImage(origin, true, originEmptied);
      PrepareDragImage(card);
      MoveDragImage(from);
      engine_.host.DelayResponsive(1);
    } else {
      PrepareDragImage(-1);
    }
    AnimateCardMove(from, *place, {false, true, false, false});
  }
  // The card as the pile paints it, with its true corners.
  const QRect area = DrawPileCard(ref, k);
  const auto drawn = drawn_.find(PileName(ref));
  Remember(ref, drawn == drawn_.end() ? area : drawn->second.area | area);
  Changed(area);
}

void TableSurface::HighlightFoundations(int foundation) {
  const int mark = engine_.startup.highlightsFoundationsMark;
  if (mark == 0 || table_.isNull()) return;
  std::optional<int> colour;  // read from the settings file only when a mark is due
  const CardTable& table = engine_.game.table;
  const TableGeometry& g = engine_.geometry;
  for (int i = 0; i < table.InPlay(PileGroup::Foundation); ++i) {
    if (foundation >= 0 && i != foundation) continue;
    const auto index = static_cast<size_t>(i);
    if (IsHiddenX(g.foundationX[index])) continue;
    const int cards = static_cast<int>(CodeCount(table.At(FoundationRef(i))));
    if (!IsFoundationComplete(engine_.game.params, i, cards)) continue;
    const QRect card = CardRect(QPoint(g.foundationX[index], g.foundationY[index] + Scroll()));
    if (!colour)
      colour = static_cast<int>(engine_.Settings().ReadInteger(kPreferenceSection, "HighLights_Foundations_Color", 0));
    DrawFoundationMark(table_, card, mark, *colour);
    Changed(card);
  }
}

void TableSurface::ShowSelection() {
  const GameParameters& params = engine_.game.params;
  const int family = params[P::Family];
  // Foundation 1 holds a selection only in the games that keep one there.
  const bool selecting = KeepsSelection(engine_.game);
  const CardTable& table = engine_.game.table;
  // The pyramid games keep it there with no foundation in play.
  if (!selecting || table_.isNull()) return;
  const std::string& now = table.At(FoundationRef(0));
  const std::vector<int> selected = SelectionOrder(family, now);
  // The selection holds copies of the cards: their places are where the
  // piles painted them. Every card that was or is selected is painted
  // afresh (marking twice would turn a card back), then the selected ones
  // are marked.
  QRegion marks;
  for (const std::string* list : {static_cast<const std::string*>(&selectionShown_), &now})
    for (const int card : SelectionOrder(family, *list))
      if (const auto place = placeOf_.find(card); place != placeOf_.end()) marks += CardRect(place->second.at);
  selectionShown_ = now;
  if (marks.isEmpty()) return;
  RepaintRegion(marks);
  for (const int card : selected) {
    const auto place = placeOf_.find(card);
    if (place == placeOf_.end()) continue;
    const QRect rect = CardRect(place->second.at);
    MarkSelectedCard(table_, rect, CornersForPile(place->second.pile.group, 0, false), Corners());
    Changed(rect);
  }
}

bool TableSurface::SelectionWithin(QRect area) const {
  for (const int card : SelectionOrder(engine_.game.params[P::Family], selectionShown_))
    if (const auto place = placeOf_.find(card); place != placeOf_.end() && CardRect(place->second.at).intersects(area))
      return true;
  return false;
}

void TableSurface::ShowJokerValue() {
  const int rule = engine_.game.params[P::FoundationRule];
  if ((rule != 72 && rule != 75) || table_.isNull()) return;
  const int foundations = engine_.game.table.InPlay(PileGroup::Foundation);
  const JokerMarker marker = FindJokerMarker(engine_.game.table.piles(), foundations);
  if (marker.key == jokerShown_) return;
  const TableGeometry& g = engine_.geometry;
  const bool standardDpi = engine_.host.Screen().dotsPerInch == kStandardDotsPerInch;
  const auto box = [&](int j) {
    const auto i = static_cast<size_t>(j);
    return JokerMarkerBox(g.foundationRecords[i].x, g.foundationRecords[0].scrolledY, g.cardWidth, standardDpi)
        .translated(0, Scroll());
  };
  const auto erase = [&](int j) {
    const QRect area = box(j);
    QPainter painter(&table_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(area), background_, SourceRect(background_, area));
    Changed(area);
  };
  for (int j = 0; j < foundations; ++j)
    if (j != marker.foundation) erase(j);
  if (!marker.found) return;
  if (marker.value == 14) jokerShown_ = -1;
  if (marker.value < 1 || marker.value > 13) {
    erase(marker.foundation);
    return;
  }
  jokerShown_ = marker.key;
  static constexpr std::array<const char*, 4> kSuits{"SUIT_HEARTS", "SUIT_DIAMONDS", "SUIT_CLUBS", "SUIT_SPADES"};
  const QImage suit = marker.suit >= 0 && marker.suit < 4
                          ? pictures_.sources().ModulePicture(kSuits[static_cast<size_t>(marker.suit)]).image
                          : QImage();
  const QRect area = box(marker.foundation);
  DrawJokerMarker(table_, area, JokerMarkerText(marker.value, standardDpi), suit);
  Changed(area);
}

}  // namespace orv
