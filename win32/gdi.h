#pragma once

#include <windows.h>

#include <optional>
#include <utility>

namespace win32 {

// Owns one GDI object (font, brush, pen, bitmap) and deletes it once; it can be
// moved but never copied, so no handle is deleted twice or left behind.
template <class Handle>
class GdiObject {
 public:
  GdiObject() = default;
  explicit GdiObject(Handle handle) : handle_(handle) {}
  ~GdiObject() { Reset(); }
  GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  GdiObject& operator=(GdiObject&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.handle_, nullptr));
    return *this;
  }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  void Reset(Handle handle = nullptr) {
    if (handle_) DeleteObject(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_ = nullptr;
};

using FontHandle = GdiObject<HFONT>;
using BrushHandle = GdiObject<HBRUSH>;
using PenHandle = GdiObject<HPEN>;
using BitmapHandle = GdiObject<HBITMAP>;

// A memory device context; DeleteDC, not DeleteObject, ends it.
class MemoryDc {
 public:
  MemoryDc() = default;
  explicit MemoryDc(HDC reference) : dc_(CreateCompatibleDC(reference)) {}
  ~MemoryDc() {
    if (dc_) DeleteDC(dc_);
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_ = nullptr;
};

// The screen's device context for the length of a scope.
class ScreenDc {
 public:
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ~ScreenDc() {
    if (dc_) ReleaseDC(nullptr, dc_);
  }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// Selects an object into a device context and puts the previous one back when
// the scope ends: a DC must never be left holding an object that is about to
// be deleted.
class ScopedSelect {
 public:
  ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~ScopedSelect() {
    if (previous_ && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
  }
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// The off-screen bitmap a window paints into before one copy to the screen.
// It is kept from paint to paint and made again only when the size changes.
class BackBuffer {
 public:
  // The device context to paint into, width x height pixels; null when the
  // size is empty or GDI refused.
  HDC Prepare(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    if (Fits(width, height)) return dc_->Get();
    // Order matters: the bitmap leaves the DC before either is deleted.
    selection_.reset();
    bitmap_.Reset();
    dc_.reset();
    // In the screen's format, whatever DC asks first: WM_PRINTCLIENT may hand
    // over a memory DC that holds a monochrome bitmap.
    const ScreenDc screen;
    dc_.emplace(screen.Get());
    bitmap_.Reset(CreateCompatibleBitmap(screen.Get(), width, height));
    if (!dc_->Get() || !bitmap_) {
      bitmap_.Reset();
      dc_.reset();
      return nullptr;
    }
    selection_.emplace(dc_->Get(), bitmap_.Get());
    width_ = width;
    height_ = height;
    return dc_->Get();
  }

  // Holds a bitmap of that size.
  bool Fits(int width, int height) const { return dc_ && width == width_ && height == height_; }

 private:
  // Declared so that destruction runs selection, bitmap, DC: the same safe order.
  std::optional<MemoryDc> dc_;
  BitmapHandle bitmap_;
  std::optional<ScopedSelect> selection_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace win32
