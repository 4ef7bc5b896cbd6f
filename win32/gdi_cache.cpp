#include "win32/gdi_cache.h"

#include <cmath>

#include "win32/text.h"

namespace win32 {

namespace {

// Resource names are stored in upper case by the resource compiler.
std::wstring ResourceName(const std::string& picture) {
  std::string upper = picture;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  }
  return Widen(upper);
}

}  // namespace

GdiCache::GdiCache(HINSTANCE instance, int dpi) : instance_(instance), dpi_(dpi), pictureDc_(nullptr) {}

HFONT GdiCache::FontFor(const ui::Font& font) {
  for (const auto& [key, handle] : fonts_) {
    if (key == font) return handle.Get();
  }
  // Point sizes such as 8.25 are whole hundredths; the cell height in pixels
  // is rounded the way the platform's own dialogs round it.
  const int height = -MulDiv(int(std::lround(font.points * 100.0f)), dpi_, 7200);
  HFONT handle = CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                             Widen(font.name).c_str());
  fonts_.emplace_back(font, FontHandle(handle));
  return handle;
}

HBRUSH GdiCache::BrushFor(ui::Color color) {
  const COLORREF key = ColorRef(color);
  auto it = brushes_.find(key);
  if (it == brushes_.end()) it = brushes_.emplace(key, BrushHandle(CreateSolidBrush(key))).first;
  return it->second.Get();
}

HPEN GdiCache::PenFor(ui::Color color, int width) {
  const COLORREF ref = ColorRef(color);
  const std::uint64_t key = (std::uint64_t(std::uint32_t(width)) << 32) | ref;
  auto it = pens_.find(key);
  if (it == pens_.end()) it = pens_.emplace(key, PenHandle(CreatePen(PS_SOLID, width, ref))).first;
  return it->second.Get();
}

const Picture& GdiCache::PictureFor(const std::string& name) {
  auto it = pictures_.find(name);
  if (it != pictures_.end()) return it->second.first;
  // Without LR_CREATEDIBSECTION the 16-colour resource becomes a bitmap in the
  // display's own format, converted once here instead of at every paint.
  BitmapHandle bitmap(
      static_cast<HBITMAP>(LoadImageW(instance_, ResourceName(name).c_str(), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR)));
  Picture picture;
  if (bitmap) {
    BITMAP info{};
    GetObjectW(bitmap.Get(), sizeof info, &info);
    picture = {bitmap.Get(), {info.bmWidth, info.bmHeight}};
  }
  return pictures_.emplace(name, std::make_pair(picture, std::move(bitmap))).first->second.first;
}

}  // namespace win32
