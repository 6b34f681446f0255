// The table as the player sees it, painted off the screen: the table
// picture (background and every pile) and the clean background it is
// erased from. The window only ever copies the table picture; every change
// of the game is painted here first.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include "cards/card_table.h"
#include "platform/view.h"
#include "play/engine.h"
#include "view/card_drawing.h"
#include "view/card_pictures.h"

namespace orv {

class TableSurface : public View {
 public:
  // The pictures reach this far past the screen's size each way.
  static constexpr int kBufferMargin = 30;

  TableSurface(Engine& engine, CardPictures& pictures) : engine_(engine), pictures_(pictures) {}

  // Called with a window rectangle whose picture changed.
  void SetChangedHandler(std::function<void(QRect)> handler) { changed_ = std::move(handler); }

  // Makes both pictures the screen size plus the margin each way and paints
  // the background the session record names into them. Sizes and places
  // stay in logical pixels; a screen of `devicePixelRatio` above 1 gets
  // pictures of that many device pixels per logical one, and the card
  // pictures follow.
  void Resize(QSize screen, qreal devicePixelRatio = 1.0);
  qreal DevicePixelRatio() const { return devicePixelRatio_; }

  const QImage& TableBuffer() const { return table_; }
  const QImage& BackgroundBuffer() const { return background_; }

  // The background alone over the whole target.
  void ClearToBackground(QImage& target) const;
  // Every pile of the game in play, on a clean background.
  void DrawTable();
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
  // Copies the part of the table picture under `exposed` (window
  // coordinates) onto the window's painter.
  void PresentTable(QPainter& painter, QRect exposed) const;

  void PileChanged(std::string_view pileName) override { RedrawPileChange(pileName); }
  void TableChanged() override { DrawTable(); }

 private:
  struct Drawn {
    std::string content;  // the pile string as painted
    QRect area;           // what its cards, symbol and edge covered
  };

  void DrawStockSlot(int slot, bool backsOnly);
  void DrawTableau();
  // Where a tableau or reserve pile in play starts on the table picture.
  std::optional<QPoint> PileOrigin(PileRef ref) const;
  // Card `k` (0 the bottom) of a tableau or reserve pile; its rectangle.
  QRect DrawPileCard(PileRef ref, int k);
  void DrawFoundation(int index);
  void DrawCardOrBack(int card, QPoint at, CardCorners corners);
  void DrawSymbol(PileRef ref, QPoint at);
  void DrawOne(PileRef ref);
  QRect CardRect(QPoint at) const;
  QRect EdgedArea(QPoint layout) const;
  void Remember(PileRef ref, QRect area);
  void Changed(QRect bufferArea);
  CornerPictures Corners() const { return {&background_, nullptr}; }
  int Scroll() const { return engine_.geometry.scrollY; }

  Engine& engine_;
  CardPictures& pictures_;
  qreal devicePixelRatio_ = 1.0;
  QImage table_;
  QImage background_;
  std::map<std::string, Drawn> drawn_;  // by pile name
  std::function<void(QRect)> changed_;
};

}  // namespace orv
