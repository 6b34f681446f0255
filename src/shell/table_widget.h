// The card table in the main window. What it shows is already painted on
// the table surface; a paint event only copies the exposed part, and a
// resize lays the table out afresh and repaints it there. Moved to a screen
// of another device pixel ratio, it has the table painted again at that
// screen's pixels.
#pragma once

#include <QWidget>

namespace orv {

class Engine;
class TableSurface;

class TableWidget : public QWidget {
  Q_OBJECT
 public:
  TableWidget(Engine& engine, TableSurface& surface, QWidget* parent = nullptr);
  ~TableWidget() override;

  // Places every pile of the current game for the widget's present size.
  void LayOut();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void FollowPixelRatio();

  Engine& engine_;
  TableSurface& surface_;
};

}  // namespace orv
