#pragma once

#include <windows.h>

#include "ui/controls.h"
#include "ui/geometry.h"
#include "win32/gdi_cache.h"

namespace win32 {

// Draws what a container holds besides its windows: labels, shapes and
// pictures. Reads the model, never changes it.
class Painter {
 public:
  Painter(HDC dc, GdiCache& gdi, ui::Units units) : dc_(dc), gdi_(gdi), units_(units) {}

  void Fill(const RECT& area, ui::Color color);
  // A picture at its own size with its top-left corner at x, y; false when the
  // program carries no such picture.
  bool DrawPicture(const std::string& name, int x, int y);
  // The windowless controls of a container, back to front: the layout lists
  // the front one first, so the list is walked from its end.
  void DrawControls(const ui::Container& container);

 private:
  void Draw(const ui::Control& control);
  void DrawLabel(const ui::Label& label);
  void DrawShape(const ui::Shape& shape);
  void DrawImage(const ui::Image& image);
  RECT PixelRect(const ui::Rect& twips) const;

  HDC dc_;
  GdiCache& gdi_;
  ui::Units units_;
};

}  // namespace win32
