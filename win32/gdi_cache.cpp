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

// The picture as the resource compiler stored it, a bitmap file without its
// file header; nothing when there is none of that name or it is not a
// bitmap of whole, uncompressed rows.
Picture FindPicture(HINSTANCE instance, const std::string& name) {
  const HRSRC found = FindResourceW(instance, ResourceName(name).c_str(), RT_BITMAP);
  const HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
  const auto* stored = static_cast<const BYTE*>(loaded ? LockResource(loaded) : nullptr);
  const size_t storedSize = found ? SizeofResource(instance, found) : 0;
  if (!stored || storedSize < sizeof(BITMAPINFOHEADER)) return {};
  const auto* info = reinterpret_cast<const BITMAPINFO*>(stored);
  const BITMAPINFOHEADER& header = info->bmiHeader;
  const bool uncompressed = header.biCompression == BI_RGB || header.biCompression == BI_BITFIELDS;
  if (header.biSize < sizeof header || !uncompressed || header.biBitCount == 0 || header.biWidth <= 0 ||
      header.biHeight == 0) {
    return {};
  }
  size_t colours = header.biClrUsed;
  if (colours == 0 && header.biBitCount <= 8) colours = size_t(1) << header.biBitCount;
  // The three colour masks follow the smallest header, and are part of any larger one.
  if (header.biCompression == BI_BITFIELDS && header.biSize == sizeof header) colours += 3;
  const LONG height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  const size_t rowBytes = (size_t(header.biWidth) * header.biBitCount + 31) / 32 * 4;
  const size_t pixelsAt = header.biSize + colours * sizeof(RGBQUAD);
  if (pixelsAt + rowBytes * size_t(height) > storedSize) return {};
  return {info, stored + pixelsAt, {header.biWidth, height}};
}

}  // namespace

GdiCache::GdiCache(HINSTANCE instance, int dpi) : instance_(instance), dpi_(dpi) {}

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
  if (it == pictures_.end()) it = pictures_.emplace(name, FindPicture(instance_, name)).first;
  return it->second;
}

}  // namespace win32
