// The miniature of a game's opening table in the game selection dialog: the
// 99 small pictures it is composed from, the green gradient it stands on,
// and the drawing of one game's line of the preview file.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>

#include "platform/resource_module.h"

namespace orv {

// A picture of the image module with its transparent colour made
// transparent: `key`, or the colour of its top-left pixel when `key` is 0.
// Null when the module lacks the picture or it does not decode.
QImage ModulePicture(const ResourceModule* module, std::string_view name, QRgb key = 0);

// The preview's background: 256 bands from black at the bottom to green at
// the top.
QImage PreviewBackground();

class PreviewPainter {
 public:
  // Cuts the cards from the smallest card sheets and loads the other
  // pictures; a picture the module lacks stays null and is not drawn.
  explicit PreviewPainter(const ResourceModule* module);

  // The picture of a code 1-99 (null for other codes and missing pictures).
  const QImage& Picture(int code) const;
  const QImage& background() const { return background_; }

  // Paints game `game`'s miniature from the preview file's lines onto
  // `preview` (kPreviewWidth x kPreviewHeight). Without a miniature in the
  // file the picture "GAME" + the 4-digit number is drawn on the background
  // instead; lacking that too, the background alone shows. `fewColours` is a screen of 256 colours or
  // fewer: plain green replaces the gradient. True when the miniature was
  // drawn.
  bool Draw(QImage& preview, const std::vector<std::string>& fileLines, int game, bool fewColours = false) const;

 private:
  const ResourceModule* module_;
  std::array<QImage, 100> pictures_;  // by code; 0 unused
  QImage background_;
};

}  // namespace orv
