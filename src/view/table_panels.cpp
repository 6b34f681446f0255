// The special scoring panels on the table picture: the poker panel, the
// partial score of the three-pile game, the row sums, the column totals and
// the arrow of the arranging games.
#include <algorithm>
#include <string>
#include <vector>

#include "cards/card.h"
#include "games/families.h"
#include "platform/host.h"
#include "view/score_panel_drawing.h"
#include "view/table_marks.h"
#include "view/table_surface.h"

namespace orv {

namespace {

// DrawPokerPanel fetches this module picture; if it comes back null, no panel is drawn and
// pokerPanel_ stays empty.
constexpr std::string_view kPokerPanelPicture = "Panel_pk";
// How long each newly scored hand stays marked before its piles are repainted.
constexpr int kPokerHandShownMs = 500;
// The poker grid's middle row starts with this pile (0-based).
constexpr int kPokerMiddleRowPile = 10;
// DrawPokerPanel takes this pile's right edge as the right edge of the poker grid.
constexpr int kPokerRowEndPile = 4;

// The box sits this far above the top of pile 1, plus one text line.
constexpr int kPartialScoreGap = 15;  // between the boxes and pile 1
// Added to the measured text width so the text does not touch the box edges.
constexpr int kPartialWidthExtra = 5;
constexpr int kHintWidthExtra = 10;

constexpr int kRowLength = 4;  // the row sums: four rows of four piles
constexpr int kRows = 4;
constexpr int kSumBoxWidth = 58, kSumBoxHeight = 18, kSumBoxGap = 20;
constexpr int kPlusBoxWidth = 14;
constexpr int kRowBarHeight = 2;

// Each total box is centred under its column and hangs this gap below the bottom of pile
// kLastColumnRow.
constexpr int kColumnBoxWidth = 28, kColumnBoxHeight = 18, kColumnBoxGap = 20;
// Columns are cardWidth plus this step apart: with a card 71 wide, column i starts at TableauX(0)
// + 73 * i.
constexpr int kColumnStep = 2;  // between the places of a row of the columns of thirty
constexpr int kLastColumnRow = 3;

constexpr int kArrowPile = 5;  // the arrow points away from pile 6
constexpr int kArrowGap = 5, kArrowLength = 20;

}  // namespace

// Compares the screen's dots per inch with the standard value; text sizes and marker texts depend
// on it.
bool TableSurface::StandardDpi() const { return engine_.host.Screen().dotsPerInch == kStandardDotsPerInch; }

// Source composition replaces the pixels with the background instead of blending over them. An
// empty area, such as partialShown_ before any box was drawn, does nothing.
void TableSurface::EraseToBackground(QRect area) {
  if (area.isEmpty()) return;
  QPainter painter(&table_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QRectF(area), background_, SourceRect(background_, area));
  Changed(area);
}

// Draws every annotation of the game, so that a full repaint of the table shows them all again.
void TableSurface::DrawAnnotations() {
  switch (AnnotationFor(engine_.game.params)) {
    case TableAnnotation::PokerPanel:
      DrawPokerPanel();
      UpdatePokerScore();
      break;
    case TableAnnotation::RowSums: DrawRowSums(); break;
    case TableAnnotation::PlayArrow: DrawPlayArrow(); break;
    case TableAnnotation::None: break;
  }
  // The column totals follow the score, which counts once the whole deal
  // lies on the table, as it does after a full repaint.
  if (FamilyOf(engine_.game.params).panel == FamilyPanel::ColumnTotals) DrawColumnTotals();
}

// After a pile repaint, the poker panel is redrawn only where the painted area overlaps it, but
// the poker score is updated every time with the card just placed.
void TableSurface::RestoreAnnotations(PileRef changed, QRect painted, int placed) {
  const GameParameters& params = engine_.game.params;
  switch (AnnotationFor(params)) {
    case TableAnnotation::PokerPanel:
      if (pokerPanel_.intersects(painted)) DrawPokerPanel();
      UpdatePokerScore(placed);
      break;
    case TableAnnotation::RowSums: DrawRowSums(); break;
    case TableAnnotation::PlayArrow: DrawPlayArrow(); break;
    case TableAnnotation::None: break;
  }
  switch (FamilyOf(params).panel) {
    case FamilyPanel::ColumnTotals: DrawColumnTotals(); break;
    case FamilyPanel::PartialScore: {
      // A click on the stock deals to the three piles, one on the second
      // waste takes their cards away; both show the partial score anew.
      if (changed == kStockPile) {
        const CardTable& table = engine_.game.table;
        ShowPartialScore(table.Tableau(0) + table.Tableau(1) + table.Tableau(2));
      } else if (changed == PileRef{PileGroup::Stock, 2}) {
        ShowPartialScore("");
      }
      break;
    }
    default: break;
  }
}

// The rectangle is cleared first, so WritePokerPanel only stores the lines while the panel cannot
// be shown.
void TableSurface::DrawPokerPanel() {
  pokerPanel_ = QRect();
  if (table_.isNull()) return;
  const TableGeometry& g = engine_.geometry;
  if (IsHiddenX(g.TableauX(kPokerRowEndPile)) || IsHiddenX(g.TableauX(kPokerMiddleRowPile))) return;
  const QImage picture = pictures_.sources().ModulePicture(kPokerPanelPicture).image;
  if (picture.isNull()) return;
  // Centred between the grid's right edge and the screen's, on the middle row.
  const int gridRight = g.TableauX(kPokerRowEndPile) + g.cardWidth;
  // Example: with the grid ending at 400 on a screen 800 wide, the centre is 400 + 200 = 600.
  const int centreX = gridRight + HalfRounded(screen_.width() - gridRight);
  const int centreY = g.TableauY(kPokerMiddleRowPile) + Scroll() + HalfRounded(g.cardHeight);
  const QSize size = picture.deviceIndependentSize().toSize();
  pokerPanel_ = QRect(QPoint(centreX - HalfRounded(size.width()), centreY - HalfRounded(size.height())), size);
  QPainter(&table_).drawImage(pokerPanel_, picture);
  // The stored lines are drawn again, so the text survives a repaint of the panel picture.
  DrawPokerPanelLines(table_, pokerPanel_, pokerLines_);
  Changed(pokerPanel_);
}

// The lines are kept even with no panel, and the next DrawPokerPanel shows them.
void TableSurface::WritePokerPanel(const PokerPanelLines& lines) {
  pokerLines_ = lines;
  if (pokerPanel_.isNull()) return;
  DrawPokerPanelLines(table_, pokerPanel_, lines);
  Changed(pokerPanel_);
}

// Hands scoring nothing are skipped. Hands without the placed card are summed first; each hand
// containing it is then shown with the running total. Example: hands worth 10 and 5, with the card
// in the second one, show 15. With placed 0, only the total is written.
void TableSurface::UpdatePokerScore(int placed) {
  const std::vector<PokerLine> lines = CompletePokerLines(engine_.game);
  int total = 0;
  std::vector<PokerLine> shown;  // the new hands, with the card just placed
  for (const PokerLine& line : lines) {
    if (line.hand.points <= 0) continue;
    if (placed > 0 && std::find(line.cards.begin(), line.cards.end(), placed) != line.cards.end())
      shown.push_back(line);
    else
      total += line.hand.points;
  }
  for (const PokerLine& line : shown) {
    total += line.hand.points;
    WritePokerPanel(PokerPanelText(line.hand.name, line.hand.points, total));
    std::vector<QRect> marked;
    for (const int card : line.cards) {
      const auto place = placeOf_.find(card);
      if (place == placeOf_.end()) continue;
      marked.push_back(CardRect(place->second.at));
      MarkSelectedCard(table_, marked.back(), kLoneCardCorners, Corners());
      Changed(marked.back());
    }
    // Card rectangles are in table coordinates, which include the scroll; Refresh takes window
    // coordinates.
    for (const QRect& card : marked) Refresh(card.translated(0, -Scroll()));
    Refresh(pokerPanel_.translated(0, -Scroll()));
    engine_.events.Sound("Pairing", sr::SoundsPairing);
    // Blocks for kPokerHandShownMs so that the player sees the hand before it is unmarked.
    engine_.host.Delay(kPokerHandShownMs);
    // Repainting the hand's piles removes the inversion that MarkSelectedCard painted.
    for (const int pile : line.piles) DrawOne(TableauRef(pile));
  }
  WritePokerPanel(PokerPanelText(total));
}

void TableSurface::ShowPartialScore(std::string_view codes) {
  if (table_.isNull()) return;
  const TableGeometry& g = engine_.geometry;
  if (IsHiddenX(g.TableauX(0)) || IsHiddenX(g.TableauX(2))) return;
  // The previous box is erased first, because the new text may be narrower.
  EraseToBackground(partialShown_);
  const int line = TextLineHeight(StandardDpi());
  const int pileTop = g.TableauY(0) + Scroll();
  const std::string text = PartialScoreText(codes);
  const int width = TextWidth(text) + kPartialWidthExtra;
  // The box is centred over piles 1 to 3: with x0 = 10, x2 = 170, a card 71 wide and width 101,
  // the span is 231 and left = 10 + 65 = 75.
  const int left = g.TableauX(0) + HalfRounded(g.TableauX(2) + g.cardWidth - g.TableauX(0) - width);
  partialShown_ = QRect(left, pileTop - kPartialScoreGap - line, width, line);
  DrawScoreBox(table_, partialShown_, text, false);
  Changed(partialShown_);

  // All hint boxes share the width of the second hint line without its first character, and they
  // are stacked one text line apart below pile 1.
  const int hintWidth = TextWidth(kTransferHintLines[1].substr(1)) + kHintWidthExtra;
  QRect hint(g.TableauX(0), pileTop + g.cardHeight + kPartialScoreGap, hintWidth, line);
  for (std::string_view hintLine : kTransferHintLines) {
    DrawScoreBox(table_, hint, hintLine, false);
    Changed(hint);
    hint.translate(0, line);
  }
}

void TableSurface::DrawRowSums() {
  if (table_.isNull()) return;
  const TableGeometry& g = engine_.geometry;
  // One hidden pile of the sixteen stops all drawing, so that no row is left half annotated.
  for (int pile = 0; pile < kRows * kRowLength; ++pile)
    if (IsHiddenX(g.TableauX(pile))) return;
  const int line = TextLineHeight(StandardDpi());
  const int w = g.cardWidth, h = g.cardHeight;
  const int top0 = Scroll();
  const int sumLeft = g.TableauX(kRowLength - 1) + w + kSumBoxGap;
  // The spacing between the first two piles is used for the plus boxes of every row.
  const int gap = g.TableauX(1) - (g.TableauX(0) + w);
  for (int row = 0; row < kRows; ++row) {
    const int first = row * kRowLength;
    const int rowTop = g.TableauY(first) + top0;
    // The sum box is centred vertically on its row, to the right of the row's fourth pile.
    const QRect sum(sumLeft, rowTop + HalfRounded(h - kSumBoxHeight), kSumBoxWidth, kSumBoxHeight);
    DrawScoreBox(table_, sum, RowSumText(engine_.game, row));
    Changed(sum);
    // Three plus boxes per row, each centred in the gap after piles 1 to 3 of that row.
    for (int k = first; k < first + kRowLength - 1; ++k) {
      const QRect plus(g.TableauX(k) + w + HalfRounded(gap - kPlusBoxWidth),
                       g.TableauY(k) + top0 + HalfRounded(h - line), kPlusBoxWidth, line);
      DrawScoreBox(table_, plus, "+");
      Changed(plus);
    }
    if (row == 0) continue;
    const int above = g.TableauY(first - kRowLength) + top0 + h;
    // The bar lies midway between the bottom of the row above and the top of this row: with 200
    // and 220 it starts at 210.
    const QRect bar(g.TableauX(0), rowTop - HalfRounded(rowTop - above), g.TableauX(kRowLength - 1) + w - g.TableauX(0),
                    kRowBarHeight);
    DrawScoreBox(table_, bar, "");
    Changed(bar);
  }
}

void TableSurface::DrawColumnTotals() {
  if (table_.isNull()) return;
  const TableGeometry& g = engine_.geometry;
  if (IsHiddenX(g.TableauX(0)) || IsHiddenX(g.TableauX(kLastColumnRow))) return;
  const std::array<bool, 13> shown = ColumnTotalsShown(engine_.game);
  const int top = g.TableauY(kLastColumnRow) + Scroll() + g.cardHeight + kColumnBoxGap;
  for (size_t i = 0; i < shown.size(); ++i) {
    const int x = g.TableauX(0) + (g.cardWidth + kColumnStep) * static_cast<int>(i);
    const QRect box(x + HalfRounded(g.cardWidth - kColumnBoxWidth), top, kColumnBoxWidth, kColumnBoxHeight);
    // Totals that are not shown are erased, so a total that stops showing leaves no box behind.
    if (shown[i]) {
      DrawScoreBox(table_, box, kColumnTotalText);
      Changed(box);
    } else {
      EraseToBackground(box);
    }
  }
}

void TableSurface::DrawPlayArrow() {
  if (table_.isNull()) return;
  const TableGeometry& g = engine_.geometry;
  // Needs at least six tableau piles in play, with pile 6 visible.
  if (kArrowPile >= engine_.game.table.InPlay(PileGroup::Tableau) || IsHiddenX(g.TableauX(kArrowPile))) return;
  const int x = g.TableauX(kArrowPile) + g.cardWidth + kArrowGap;
  const int middle = g.TableauY(kArrowPile) + Scroll() + g.cardHeight / 2;
  orv::DrawPlayArrow(table_, x, middle, x + kArrowLength);
  Changed(QRect(x - 2, middle - 8, kArrowLength + 4, 16));
}

}  // namespace orv
