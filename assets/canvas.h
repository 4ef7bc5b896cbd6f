#pragma once

// A small drawing surface for the tour's pictures: cairo draws the shapes
// without antialiasing and FreeType blits bitmap-font text, so that every
// pixel is one of the sixteen classic colours and maps to a palette index.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace pictures {

// The classic sixteen colours in their usual palette order; a drawing names
// colours by these indices, whatever palette its file carries.
enum Colour : std::uint8_t {
  Black,
  DarkRed,
  DarkGreen,
  Olive,
  Navy,
  Purple,
  Teal,
  LightGrey,
  MidGrey,
  Red,
  Green,
  Yellow,
  Blue,
  Magenta,
  Cyan,
  White,
  // Only for the review sheets, which are true-colour: never in a picture.
  PaleYellow,
};

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

using Palette = std::array<Rgb, 16>;

extern const Palette kStandardPalette;
// Black and navy shown as mid grey: window text and title bars come out grey.
extern const Palette kMutedPalette;
// The muted palette with light red for red and mid grey for blue as well.
extern const Palette kMutedCalendarPalette;

Rgb ColourRgb(Colour c);

class Font {
 public:
  Font(FT_Library library, const std::string& path, long faceIndex, bool bold);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int Height() const { return height_; }
  int Ascent() const { return ascent_; }
  int Width(std::string_view text) const;
  bool Bold() const { return bold_; }
  FT_Face Face() const { return face_; }

 private:
  FT_Face face_ = nullptr;
  bool bold_ = false;
  int height_ = 0;
  int ascent_ = 0;
};

// Every font comes from a file of its own by path, never from a font
// lookup, so the pictures come out the same on every machine with the
// same packages.
class Fonts {
 public:
  explicit Fonts(const std::string& directory);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // MS Sans Serif 8 and 10 point at 96 dots per inch, and Small Fonts.
  const Font& Sans() const { return *sans_; }
  const Font& SansBold() const { return *sansBold_; }
  const Font& Large() const { return *large_; }
  const Font& LargeBold() const { return *largeBold_; }
  const Font& Huge() const { return *huge_; }
  const Font& HugeBold() const { return *hugeBold_; }
  const Font& Small() const { return *small_; }

 private:
  FT_Library library_ = nullptr;
  std::unique_ptr<Font> sans_, sansBold_, large_, largeBold_, huge_, hugeBold_, small_;
};

struct Pt {
  double x = 0;
  double y = 0;
};

// One pixel of a glyph: where it is, whether it was drawn at all (inside
// the clip and the canvas) and whether it still shows, nothing having been
// painted over it since.
struct Ink {
  int x = 0, y = 0;
  bool drawn = false;
  bool shows = false;
};

// A word of a text and every pixel of its glyphs.
struct DrawnWord {
  std::string text;
  std::vector<Ink> ink;
};

// A text as far as it shows: its cell (the advance by the font's height)
// within the clip that was in force, and its words' pixels.
struct DrawnText {
  std::string text;
  int x = 0, y = 0, w = 0, h = 0;
  std::vector<DrawnWord> words;
};

class Canvas {
 public:
  Canvas(int width, int height, Colour ground);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }

  void Fill(int x, int y, int w, int h, Colour c);
  void Pixel(int x, int y, Colour c) { Fill(x, y, 1, 1, c); }
  void HLine(int x1, int x2, int y, Colour c);
  void VLine(int x, int y1, int y2, Colour c);
  // A one-pixel line between two pixel centres, ends included.
  void Line(int x1, int y1, int x2, int y2, Colour c);
  // A one-pixel outline on the rectangle's own pixels.
  void Frame(int x, int y, int w, int h, Colour c);
  void Polygon(const std::vector<Pt>& points, Colour c);
  // Filled, then outlined pixel by pixel through its corners.
  void Polygon(const std::vector<Pt>& points, Colour fill, Colour outline);
  void Ellipse(double cx, double cy, double rx, double ry, Colour c);
  // A pattern of characters, one per pixel; '.' is left alone.
  void Pattern(int x, int y, const std::vector<std::string_view>& rows,
               const std::vector<std::pair<char, Colour>>& key);
  void Dither(int x, int y, int w, int h, Colour a, Colour b);

  // Text with its cell's top-left corner at x, y; returns the advance.
  int Text(const Font& font, int x, int y, std::string_view text, Colour c);
  // Text with one letter underlined, as a menu's or a dialog's access key.
  int TextAccel(const Font& font, int x, int y, std::string_view text, int accel, Colour c);
  void TextRight(const Font& font, int right, int y, std::string_view text, Colour c);
  void TextCentred(const Font& font, int x, int w, int y, std::string_view text, Colour c);

  void Clip(int x, int y, int w, int h);
  void Unclip();

  // Every text drawn and not since painted over, so that the places of the
  // tour's boxes can be checked against what a picture says where, and no
  // text is left half covered.
  std::vector<DrawnText> Texts() const;

  // The classic palette index of every pixel, top row first.
  std::vector<std::uint8_t> Indices() const;
  // Another canvas copied in at x, y (for review sheets and the icon).
  void Paste(const Canvas& other, int x, int y);
  void Paste(const Canvas& other, int x, int y, const Palette& shownWith);
  std::vector<std::uint8_t> Png() const;

 private:
  void Colour(Colour c);
  void Flush();
  void MarkDirty();
  void FillPath();
  void PaintOver(int left, int top, int right, int bottom);
  // The pixels that a cairo drawing changed within the box no longer show
  // any text.
  void PaintedOverWhereChanged(int left, int top, int right, int bottom, const std::vector<std::uint32_t>& before);
  std::vector<std::uint32_t> Pixels(int left, int top, int right, int bottom) const;
  std::uint32_t* Row(int y) const;
  int& Owner(int x, int y) { return owners_[std::size_t(y) * std::size_t(width_) + std::size_t(x)]; }

  int width_ = 0;
  int height_ = 0;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  int clipX_ = 0, clipY_ = 0, clipW_ = 0, clipH_ = 0;
  // Each text with a number of its own, and the number of the text that
  // each pixel shows (-1: none).
  std::vector<std::pair<int, DrawnText>> texts_;
  std::vector<int> owners_;
  int nextTextId_ = 0;
};

// Uncompressed Windows bitmap of 4 bits (or 8 bits) per pixel, bottom row first.
std::vector<std::uint8_t> EncodeBitmap(const Canvas& canvas, const Palette& palette, int bitsPerPixel);
// An icon file holding one 4-bit image per canvas, with an opaque mask.
std::vector<std::uint8_t> EncodeIcon(const std::vector<const Canvas*>& images);

}  // namespace pictures
