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

// A picture from the program's resources, converted once to the display's
// format so that each paint is a plain copy.
struct Picture {
  HBITMAP bitmap = nullptr;
  SIZE size{0, 0};
};

// Every font, brush, pen and picture the windows use, each made the first time
// it is asked for and shared from then on; painting creates nothing.
class GdiCache {
 public:
  GdiCache(HINSTANCE instance, int dpi);
  GdiCache(const GdiCache&) = delete;
  GdiCache& operator=(const GdiCache&) = delete;

  HFONT FontFor(const ui::Font& font);
  HBRUSH BrushFor(ui::Color color);
  // A solid pen `width` pixels wide; wide pens are centred on the outline.
  HPEN PenFor(ui::Color color, int width);
  // Null bitmap when the program carries no picture of that name.
  const Picture& PictureFor(const std::string& name);
  // A memory DC to copy pictures from, shared by every window.
  HDC PictureDc() const { return pictureDc_.Get(); }

 private:
  HINSTANCE instance_;
  int dpi_;
  std::vector<std::pair<ui::Font, FontHandle>> fonts_;
  std::unordered_map<COLORREF, BrushHandle> brushes_;
  std::unordered_map<std::uint64_t, PenHandle> pens_;
  std::unordered_map<std::string, std::pair<Picture, BitmapHandle>> pictures_;
  MemoryDc pictureDc_;
};

}  // namespace win32
