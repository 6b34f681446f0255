// The table as the player sees it, painted off the screen: the table
// picture (background and every pile), the clean background it is erased
// from, and the picture of the cards in motion with the table beneath them.
// What the window shows is the table picture with that small picture over
// it: the window's paint copies the two and computes nothing. Moving cards
// join the table picture only when they land.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QSize>

#include "cards/card_table.h"
#include "platform/view.h"
#include "play/engine.h"
#include "view/card_drawing.h"
#include "view/card_pictures.h"
#include "view/device_pixels.h"
#include "records/score_panels.h"

namespace orv {

class TableSurface : public View {
 public:
  // The pictures reach this far past the screen's size each way.
  static constexpr int kBufferMargin = 30;

  TableSurface(Engine& engine, CardPictures& pictures) : engine_(engine), pictures_(pictures) {}

  // Called with a window rectangle whose picture changed: `changed` may
  // repaint it later, `refresh` must repaint it before returning (the
  // animations show each step that way).
  void SetChangedHandler(std::function<void(QRect)> changed) { changed_ = std::move(changed); }
  void SetRefreshHandler(std::function<void(QRect)> refresh) { refresh_ = std::move(refresh); }
  // Called after every full repaint of the table: the window shows the
  // panels of its own that belong to the game's family.
  void SetTableDrawnHandler(std::function<void()> drawn) { tableDrawn_ = std::move(drawn); }
  // Called when a game is about to be dealt, once the card size follows it:
  // the window lays the table out for its own size. Without it the size and
  // the layout stay as the surface's owner set them.
  void SetLayoutHandler(std::function<void()> layOut) { layOut_ = std::move(layOut); }
  // Animations run only while a window shows the table; a picture rendered
  // off the screen is drawn at once.
  void SetAnimationsShown(bool shown) { animationsShown_ = shown; }
  // True while a deal, a flight or a nudge is under way: input must wait.
  bool Animating() const { return animating_ > 0; }

  // Makes both pictures the screen size plus the margin each way and paints
  // the background the session record names into them. Sizes and places
  // stay in logical pixels; a screen of `devicePixelRatio` above 1 gets
  // pictures of that many device pixels per logical one, and the card
  // pictures follow.
  void Resize(QSize screen, qreal devicePixelRatio = 1.0);
  qreal DevicePixelRatio() const { return devicePixelRatio_; }

  const QImage& TableBuffer() const { return table_; }
  const QImage& BackgroundBuffer() const { return background_; }
  // What the window shows at present, over the screen's size (for checks
  // and tools; the window's own paint copies only what it repaints).
  QImage WindowPicture() const;

  // The background alone over the whole target.
  void ClearToBackground(QImage& target) const;
  // Every pile of the game in play, on a clean background; `animate` deals
  // the cards one by one from the deal origin.
  void DrawTable(bool animate = false);
  // The stock, the waste and the second waste; `backsOnly` shows the
  // stock's top card face down whatever its flag.
  void DrawStockGroup(bool backsOnly = false);
  // The top of one named pile (stock group, foundation, reserve, tableau).
  void DrawPile(std::string_view name);
  // Every card of a tableau or reserve pile from the bottom up.
  void DrawPileCards(std::string_view name);
  // Erases what a pile showed when it last was drawn and paints it as it
  // stands now, with the piles that overlapped the erased area.
  void RedrawPileChange(std::string_view name);
  // The window shows the table picture (from the scroll position) anew
  // under `area` (window coordinates), or all of it.
  void PresentTable(QRect area);
  void PresentTable() { PresentTable(ScreenRect()); }
  // The window's paint: the table picture under `exposed`, and the cards in
  // motion where they show.
  void PaintWindow(QPainter& painter, QRect exposed) const;

  // Marks the complete foundations, one (by index) or all (-1), as the
  // player's mark settings say.
  void HighlightFoundations(int foundation = -1);
  // Shows above the foundations the card a joker on one stands for.
  void ShowJokerValue();
  // In the games that select cards, the selected cards (kept on the first
  // foundation) show inverted; those no longer selected show as they are.
  void ShowSelection();

  // The special scoring panels, painted over the table picture last, so
  // that the repaints that would cover them paint them again.
  // The poker panel's picture right of the grid, centred on its middle row.
  void DrawPokerPanel();
  // The poker total on the panel. The complete hands that hold `placed`
  // (-1: none) are shown first one by one, their cards marked for a moment.
  void UpdatePokerScore(int placed = -1);
  // The partial score of `codes` above the three piles and the hint below.
  void ShowPartialScore(std::string_view codes);
  void DrawRowSums();
  // A "30" under every column that adds up; the others lose their box.
  void DrawColumnTotals();
  void DrawPlayArrow();
  // Where the poker panel lies on the table picture; null when none shows.
  QRect PokerPanelArea() const { return pokerPanel_; }

  // The picture that moves: one card (a back for -1) or a run whose cards
  // lie at the given places.
  void PrepareDragImage(int card);
  void PrepareDragImage(const std::vector<std::pair<int, QPoint>>& run);
  // Moves the moving picture on the window to `at`; `drop` lays it into the
  // table picture as well and ends the move; `round` rounds its corners
  // against the table below.
  void MoveDragImage(QPoint at, bool drop = false, bool round = false);
  struct MoveOptions {
    bool lift = false;        // rise 9 pixels and settle at the end
    bool smallSteps = false;  // the deal's shorter, quicker steps
    bool land = true;         // lay the picture into the table picture at the end
    bool round = true;        // round its corners there
  };
  // Flies the prepared picture from `from` to `to` (window coordinates) and
  // lays it into the table picture there; without `land` it only leaves the
  // window, for a caller that paints the pile it joined.
  void AnimateCardMove(QPoint from, QPoint to, MoveOptions options);
  // The top card of a pile hops up-left and back: it cannot go anywhere.
  void NudgeCard(std::string_view pileName);
  // Flies `card` (with the cards above it in `to`) from `from` to its place
  // in `to`; nothing flies while card moves are not animated.
  void FlyCard(int card, QPoint from, std::string_view to);

  void PileChanged(std::string_view pileName) override { RedrawPileChange(pileName); }
  void TableChanged() override { DrawTable(); }
  void TableDealt() override;
  void GameChanged() override;
  void CardFlown(int card, std::string_view from, std::string_view to) override;
  void PickUp(int card, std::string_view pile, int left, int top, bool shadowed) override;
  void MoveCarried(int left, int top) override;
  void ReturnCarried(std::string_view pile, bool fly) override;
  void ShowPeek(int card, int left, int top) override;
  void HidePeek() override { HideMovingPicture(); }

 private:
  struct Drawn {
    std::string content;  // the pile string as painted
    QRect area;           // what its cards, symbol and edge covered
  };

  void DrawStockSlot(int slot, bool backsOnly);
  // Paints the pile afresh where it was and where it now lies; the area painted.
  QRect RepaintChangedPile(PileRef ref);
  // Paints the table afresh within `region` (grown by the places of the
  // piles that changed and reach into it), leaving the rest as it is; the
  // area painted.
  QRect RepaintRegion(QRegion region);
  // A pile's area with the margin its corners and untidy offsets may reach.
  static QRect Widened(QRect area);
  // What a pile covers when it is painted as it now stands.
  QRect PileArea(PileRef ref) const;
  // Whether a card shown selected lies in `area`.
  bool SelectionWithin(QRect area) const;
  static std::vector<PileRef> PilesInPlay(const CardTable& table);
  // The marks that follow a full repaint.
  void FinishTable();
  // The family's panels over the table: all of them after a full repaint,
  // after a pile's repaint those it may have covered or that follow it.
  void DrawAnnotations();
  void RestoreAnnotations(PileRef changed, QRect painted, int placed);
  void WritePokerPanel(const PokerPanelLines& lines);
  void EraseToBackground(QRect area);
  bool StandardDpi() const;
  // Every tableau pile, or those `only` lists.
  void DrawTableau(const std::vector<PileRef>* only = nullptr);
  // Every tableau card (pile, place from the bottom) in the order the table
  // is painted and dealt.
  std::vector<std::pair<PileRef, int>> TableauPaintOrder() const;
  // Where a tableau or reserve pile in play starts on the table picture.
  std::optional<QPoint> PileOrigin(PileRef ref) const;
  // Card `k` (0 the bottom) of a tableau or reserve pile; its rectangle.
  QRect DrawPileCard(PileRef ref, int k);
  void DrawFoundation(int index);
  void DrawCardOrBack(int card, PileRef pile, QPoint at, CardCorners corners);
  void DrawSymbol(PileRef ref, QPoint at);
  void DrawOne(PileRef ref);
  QRect CardRect(QPoint at) const;
  QRect EdgedArea(QPoint layout) const;
  void Remember(PileRef ref, QRect area);
  void Changed(QRect bufferArea);
  void Refresh(QRect windowArea);
  // Where the deal starts: a pile's place, or a point off the window's edge.
  QPoint DealOrigin(PileRef& originPile) const;
  void DealCard(PileRef ref, int k, QPoint origin, bool originEmptied);
  // The card's place in a pile as the pile now stands.
  std::optional<QPoint> PlaceInPile(PileRef ref, int card) const;
  bool FlightsShown() const;
  QRect DragArea(QRect block) const;
  // The window shows the table without the moving picture.
  void HideMovingPicture();
  // The screen the pictures are made for, in window coordinates.
  QRect ScreenRect() const { return {QPoint(0, 0), screen_}; }
  // Marks an animation as running for as long as it lasts, however it ends.
  struct AnimationScope {
    explicit AnimationScope(TableSurface& s) : surface(s) { ++surface.animating_; }
    ~AnimationScope() { --surface.animating_; }
    AnimationScope(const AnimationScope&) = delete;
    AnimationScope& operator=(const AnimationScope&) = delete;
    TableSurface& surface;
  };
  CornerPictures Corners() const { return {&background_, nullptr}; }
  int Scroll() const { return engine_.geometry.scrollY; }

  Engine& engine_;
  CardPictures& pictures_;
  qreal devicePixelRatio_ = 1.0;
  QSize screen_;
  QImage table_;
  QImage background_;
  std::map<std::string, Drawn> drawn_;  // by pile name
  struct Place {
    QPoint at;  // buffer coordinates
    PileRef pile;
  };
  std::unordered_map<int, Place> placeOf_;  // where each card was last painted
  int jokerShown_ = -1;                      // the joker marker's key, -1 when none shows
  std::string selectionShown_;               // the selection as last marked
  std::function<void(QRect)> changed_;
  std::function<void(QRect)> refresh_;
  std::function<void()> tableDrawn_;
  std::function<void()> layOut_;
  QRect pokerPanel_;            // null while no panel shows
  PokerPanelLines pokerLines_;  // what it says
  QRect partialShown_;          // the partial score's box as last drawn
  bool animationsShown_ = false;
  bool flightShadows_ = true;  // off while a card flies by itself
  int animating_ = 0;

  // The moving picture and where it shows on the window.
  QImage dragImage_;
  QRect dragShown_;  // the picture's rectangle; null when it does not show
  bool dragShadowed_ = false;
  // The moving picture with its shadow over the table beneath, as shown
  // at `overlayArea_` (window coordinates).
  QImage overlay_;
  QRect overlayArea_;
  // The card the player carries (0: none), and how its picture's corner
  // lies from the card's own.
  int carriedCard_ = 0;
  QPoint carriedOffset_;
  bool carriedShadowed_ = false;
};

}  // namespace orv
