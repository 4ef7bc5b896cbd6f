#pragma once

#include <cstdint>
#include <ostream>

namespace ui {

// Layouts are whole twips; window places are single-precision twips because
// centring divides by two and the fraction is kept until the host rounds it.
struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  // Half-open, like every window rectangle: the right and bottom edges belong
  // to the neighbour.
  bool Contains(Point p) const { return p.x >= left && p.x < Right() && p.y >= top && p.y < Bottom(); }
  bool Overlaps(const Rect& o) const {
    return left < o.Right() && o.left < Right() && top < o.Bottom() && o.top < Bottom();
  }
  // The least rectangle that holds both.
  Rect Union(const Rect& o) const {
    const int l = left < o.left ? left : o.left, t = top < o.top ? top : o.top;
    return {l, t, (Right() > o.Right() ? Right() : o.Right()) - l, (Bottom() > o.Bottom() ? Bottom() : o.Bottom()) - t};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color LightGrey{192, 192, 192};
inline constexpr Color MidGrey{128, 128, 128};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color PaleYellow{255, 255, 192};
}  // namespace colors

// Extents of a window's frame around its client area, in pixels.
struct FrameExtents {
  int left = 0;
  int top = 0;  // title bar included
  int right = 0;
  int bottom = 0;
  friend bool operator==(const FrameExtents&, const FrameExtents&) = default;
};

inline constexpr int TwipsPerInch = 1440;

// One conversion between twips and pixels, at the display's dots per inch.
class Units {
 public:
  explicit Units(int dpi = 96) : dpi_(dpi) {}
  float TwipsPerPixel() const { return float(TwipsPerInch) / float(dpi_); }
  // Nearest pixel; halves go away from zero so that -7.5 and 7.5 mirror.
  int ToPixels(double twips) const;
  float ToTwips(int pixels) const { return float(pixels) * TwipsPerPixel(); }
  Rect ToPixels(const Rect& twips) const;

 private:
  int dpi_;
};

std::ostream& operator<<(std::ostream& os, const Point& p);
std::ostream& operator<<(std::ostream& os, const Size& s);
std::ostream& operator<<(std::ostream& os, const Rect& r);
std::ostream& operator<<(std::ostream& os, const Color& c);
std::ostream& operator<<(std::ostream& os, const FrameExtents& f);

}  // namespace ui
