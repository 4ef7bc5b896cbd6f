#pragma once

// The tour's pictures, its window background strip and its icon, drawn from
// code so that they can be drawn again, byte for byte, at any time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "canvas.h"
#include "ui/geometry.h"

namespace ui {
class Control;
class Image;
}  // namespace ui

namespace screens {
class TopicScreen;
struct Box;
}  // namespace screens

namespace pictures {

struct Picture {
  std::string name;  // the picture control's name, and the file's base name
  const Palette* palette = &kStandardPalette;
  int bitsPerPixel = 4;
  std::unique_ptr<Canvas> canvas;
};

struct OutputFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

std::vector<Picture> DrawPictures(const Fonts& fonts);

// The icon at 32 x 32 and at 16 x 16.
std::vector<std::unique_ptr<Canvas>> DrawIconImages();

// Every committed file of assets/: the bitmaps and wandrel.ico.
std::vector<OutputFile> EncodeAssets(const std::vector<Picture>& pictures,
                                     const std::vector<std::unique_ptr<Canvas>>& icon);

// The pixels of a picture panel that one of its controls paints: a shape's
// border is centred on its outline, so part of it lies outside the place.
ui::Rect PaintedPlace(const ui::Control& control);
// Whether a control, shown, paints this pixel of its picture panel: a
// shadow paints its border only, and the picture under it shows inside.
bool Paints(const ui::Control& control, ui::Point pixel);
// The pixels of a picture panel that a box paints when shown: its label, its
// frame and its shadow, borders included.
ui::Rect BoxPlace(const screens::TopicScreen& screen, const screens::Box& box);
// Where on the panel a picture's top-left pixel lies: one pixel in where its
// control draws a border around it.
ui::Point PictureCorner(const ui::Image& image);

// One PNG per topic screen (and one for the welcome screen and the icon) that
// shows each view of its picture panel with the information boxes over it.
std::vector<OutputFile> DrawReviewSheets(const Fonts& fonts, const std::vector<Picture>& pictures,
                                         const std::vector<std::unique_ptr<Canvas>>& icon);

}  // namespace pictures
