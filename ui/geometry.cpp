/*
 * Converts twips to pixels at the display's dots per inch and prints the geometry types in a
 * readable form.
 */
#include "geometry.h"

#include <cmath>

namespace ui {

int Units::ToPixels(double twips) const { return int(std::lround(twips / double(TwipsPerPixel()))); }

Rect Units::ToPixels(const Rect& twips) const {
  // Round the edges, not the size, so that touching rectangles stay touching.
  const int left = ToPixels(twips.left);
  const int top = ToPixels(twips.top);
  // At 15 twips per pixel, a rectangle at 7 with width 7 has edges 0.47 and 0.93 pixels, which
  // round to 0 and 1, so its width is 1 pixel.
  return {left, top, ToPixels(twips.Right()) - left, ToPixels(twips.Bottom()) - top};
}

std::ostream& operator<<(std::ostream& os, const Point& p) { return os << "(" << p.x << ", " << p.y << ")"; }
std::ostream& operator<<(std::ostream& os, const Size& s) { return os << s.width << " x " << s.height; }
std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "{" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << "}";
}
std::ostream& operator<<(std::ostream& os, const Color& c) {
  return os << "rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
}
std::ostream& operator<<(std::ostream& os, const FrameExtents& f) {
  return os << "frame{" << f.left << ", " << f.top << ", " << f.right << ", " << f.bottom << "}";
}

}  // namespace ui
