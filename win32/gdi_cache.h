#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/controls.h"
#include "win32/gdi.h"

namespace win32 {

inline COLORREF ColorRef(ui::Color c) { return RGB(c.r, c.g, c.b); }

// A picture from the program's resources, as it is stored there: a header,
// a colour table and pixels of 4 or 8 bits. The program's image holds it as
// long as the program runs, so it is drawn from there and never copied: a
// copy in the display's format would take eight times the memory, for every
// picture ever shown.
struct Picture {
  const BITMAPINFO* info = nullptr;
  const void* pixels = nullptr;
  SIZE size{0, 0};
};

// Every font, brush, pen and picture the windows use, each made or found the
// first time it is asked for and shared from then on; painting creates
// nothing.
class GdiCache {
 public:
  GdiCache(HINSTANCE instance, int dpi);
  GdiCache(const GdiCache&) = delete;
  GdiCache& operator=(const GdiCache&) = delete;

  HFONT FontFor(const ui::Font& font);
  HBRUSH BrushFor(ui::Color color);
  // A solid pen `width` pixels wide; wide pens are centred on the outline.
  HPEN PenFor(ui::Color color, int width);
  // No pixels when the program carries no picture of that name.
  const Picture& PictureFor(const std::string& name);

 private:
  HINSTANCE instance_;
  int dpi_;
  std::vector<std::pair<ui::Font, FontHandle>> fonts_;
  std::unordered_map<COLORREF, BrushHandle> brushes_;
  std::unordered_map<std::uint64_t, PenHandle> pens_;
  std::unordered_map<std::string, Picture> pictures_;
};

}  // namespace win32
