/*
 * Draws pictures on an RGB24 cairo image surface. Cairo fills rectangles and paths without
 * antialiasing, while FreeType glyph bitmaps are written straight into the surface's memory.
 * Beside the pixels it keeps an owner map naming the text whose ink each pixel shows, and a list
 * of each text's cell. Fills, lines, paths and pastes clear the ownership of pixels they paint,
 * and a later text takes it over, so Texts can tell which letters still show. Direct memory access
 * sits between Flush and MarkDirty, and the stored clip mirrors cairo's so both routes honour it.
 * Finished canvases map back to palette indices for BMP and ICO output.
 */
#include "canvas.h"

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pictures {

// The entries follow the Colour enum's order, so a Colour value indexes this array directly;
// Indices and Dib rely on that order to turn pixels back into indices.
const Palette kStandardPalette = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

namespace {

// Starts from the standard palette and replaces entries by Colour index, so a picture drawn with
// standard indices shows recoloured when its file carries the result.
Palette Muted(bool calendar) {
  Palette p = kStandardPalette;
  p[Black] = {128, 128, 128};
  p[Navy] = {128, 128, 128};
  if (calendar) {
    p[Red] = {255, 128, 128};
    p[Blue] = {128, 128, 128};
  }
  return p;
}

// Packs a colour as a 32-bit xRGB word with the top byte set, the layout of a cairo RGB24 pixel:
// {128, 0, 0} gives 0xff800000.
std::uint32_t Pack(Rgb c) { return 0xff000000u | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b; }

}  // namespace

const Palette kMutedPalette = Muted(false);
const Palette kMutedCalendarPalette = Muted(true);

// PaleYellow lies past the sixteen palette entries, so it is answered before the array lookup,
// which would otherwise throw out_of_range.
Rgb ColourRgb(Colour c) {
  if (c == PaleYellow) return {255, 255, 192};
  return kStandardPalette.at(c);
}

Font::Font(FT_Library library, const std::string& path, long faceIndex, bool bold) : bold_(bold) {
  if (FT_New_Face(library, path.c_str(), faceIndex, &face_) != 0) throw std::runtime_error("cannot load font " + path);
  // A bitmap font has no scalable outline, so its first fixed strike must be selected before any
  // metrics or glyphs exist.
  if (face_->num_fixed_sizes > 0) {
    FT_Select_Size(face_, 0);
  }
  // A Windows bitmap font carries one charmap of no named encoding whose
  // codes are the font's own (Windows ANSI) bytes; FreeType does not pick it.
  if (face_->charmap == nullptr && face_->num_charmaps > 0) FT_Set_Charmap(face_, face_->charmaps[0]);
  // FreeType metrics are 26.6 fixed point, so shifting right by six keeps whole pixels: 832
  // becomes 13.
  height_ = int(face_->size->metrics.height >> 6);
  ascent_ = int(face_->size->metrics.ascender >> 6);
}

Font::~Font() { FT_Done_Face(face_); }

// Sums each byte's advance, adding one pixel per character for bold to match the pen movement in
// Canvas::Text, so right-aligned and centred text lands where Text draws it. A byte whose glyph
// fails to load adds nothing.
int Font::Width(std::string_view text) const {
  int w = 0;
  for (unsigned char ch : text) {
    if (FT_Load_Char(face_, ch, FT_LOAD_DEFAULT) != 0) continue;
    w += int(face_->glyph->advance.x >> 6) + (bold_ ? 1 : 0);
  }
  return w;
}

Fonts::Fonts(const std::string& directory) {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
  // The bitmap strikes of MS Sans Serif: 13 pixels high for 8 point, 16 for
  // 10 point, 20 for 12 point. Bold is drawn twice a pixel apart, as
  // Windows emboldens a bitmap font that has no bold strike.
  const std::string sans = directory + "/sserife.fon";
  // The three sizes share one file and differ only by face index; each bold variant loads the same
  // face again with the bold flag set.
  sans_ = std::make_unique<Font>(library_, sans, 0, false);
  sansBold_ = std::make_unique<Font>(library_, sans, 0, true);
  large_ = std::make_unique<Font>(library_, sans, 1, false);
  largeBold_ = std::make_unique<Font>(library_, sans, 1, true);
  huge_ = std::make_unique<Font>(library_, sans, 2, false);
  hugeBold_ = std::make_unique<Font>(library_, sans, 2, true);
  small_ = std::make_unique<Font>(library_, directory + "/smalle.fon", 0, false);
}

// Every face is released before the library, because FT_Done_FreeType frees faces still open and a
// later FT_Done_Face would then touch freed memory.
Fonts::~Fonts() {
  sans_.reset();
  sansBold_.reset();
  large_.reset();
  largeBold_.reset();
  huge_.reset();
  hugeBold_.reset();
  small_.reset();
  FT_Done_FreeType(library_);
}

Canvas::Canvas(int width, int height, pictures::Colour ground) : width_(width), height_(height) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cr_ = cairo_create(surface_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  // The clip must cover the whole canvas before the ground is filled, since Fill clamps its
  // paint-over box to the clip and would clamp to nothing while the clip is zero-sized.
  clipW_ = width;
  clipH_ = height;
  // One owner per pixel, row-major, -1 meaning no text; a canvas always starts with no text.
  owners_.assign(std::size_t(width) * std::size_t(height), -1);
  Fill(0, 0, width, height, ground);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::Colour(pictures::Colour c) {
  const Rgb rgb = ColourRgb(c);
  cairo_set_source_rgb(cr_, rgb.r / 255.0, rgb.g / 255.0, rgb.b / 255.0);
}

// A box of zero or negative size paints nothing and leaves every text's record untouched.
void Canvas::Fill(int x, int y, int w, int h, pictures::Colour c) {
  if (w <= 0 || h <= 0) return;
  Colour(c);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_fill(cr_);
  // The paint-over box is the rectangle cut to the clip and the canvas, so Owner never indexes
  // outside the map: Fill(-5, 10, 20, 3) unclipped clears x 0 to 15, y 10 to 13.
  PaintOver(std::max({x, clipX_, 0}), std::max({y, clipY_, 0}), std::min({x + w, clipX_ + clipW_, width_}),
            std::min({y + h, clipY_ + clipH_, height_}));
}

void Canvas::PaintOver(int left, int top, int right, int bottom) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) Owner(x, y) = -1;
  }
  // A text that a menu or a window is drawn over shows only the part that
  // sticks out beside it, and nothing once it is wholly covered.
  for (auto& [id, t] : texts_) {
    // A cell shrinks only at an end the box covers across its full height, or width for the
    // vertical case: a cell from x 10 to 35 under paint from 20 to 60 keeps 10 to 20, and paint
    // across its middle alone leaves it as it was.
    int l = t.x, tp = t.y, r = t.x + t.w, b = t.y + t.h;
    if (top <= tp && bottom >= b) {
      if (left <= l && right > l) l = std::min(right, r);
      if (left < r && right >= r) r = std::max(left, l);
    }
    if (left <= l && right >= r) {
      if (top <= tp && bottom > tp) tp = std::min(bottom, b);
      if (top < b && bottom >= b) b = std::max(top, tp);
    }
    t.x = l;
    t.y = tp;
    t.w = r - l;
    t.h = b - tp;
  }
  // A cell covered wholly collapses to zero width or height and the text is dropped from the
  // record.
  std::erase_if(texts_, [](const auto& entry) { return entry.second.w <= 0 || entry.second.h <= 0; });
}

// Flushing first brings cairo's pending drawing into memory; rows are concatenated top to bottom,
// each right minus left pixels long.
std::vector<std::uint32_t> Canvas::Pixels(int left, int top, int right, int bottom) const {
  cairo_surface_flush(surface_);
  std::vector<std::uint32_t> out;
  for (int y = top; y < bottom; ++y) out.insert(out.end(), Row(y) + left, Row(y) + right);
  return out;
}

void Canvas::PaintedOverWhereChanged(int left, int top, int right, int bottom,
                                     const std::vector<std::uint32_t>& before) {
  const std::vector<std::uint32_t> after = Pixels(left, top, right, bottom);
  const int w = right - left;
  for (std::size_t i = 0; i < after.size(); ++i) {
    // The flat index maps back to a pixel by the box width: with width 4, index 6 is two right and
    // one down from the box's corner. Unchanged pixels keep their owner, and text cells are not
    // trimmed here.
    if (after[i] != before[i]) Owner(left + int(i) % w, top + int(i) / w) = -1;
  }
}

// A pixel shows only if it was drawn and no later paint or later text has since taken its owner
// slot. The check on drawn comes first so that ink outside the canvas never indexes the owner map.
std::vector<DrawnText> Canvas::Texts() const {
  std::vector<DrawnText> out;
  for (const auto& [id, t] : texts_) {
    DrawnText shown = t;
    for (DrawnWord& word : shown.words) {
      for (Ink& ink : word.ink) {
        ink.shows = ink.drawn && owners_[std::size_t(ink.y) * std::size_t(width_) + std::size_t(ink.x)] == id;
      }
    }
    out.push_back(std::move(shown));
  }
  return out;
}

// Ends may come in either order and both are included: HLine(5, 2, y) paints x 2 to 5, four
// pixels.
void Canvas::HLine(int x1, int x2, int y, pictures::Colour c) {
  if (x2 < x1) std::swap(x1, x2);
  Fill(x1, y, x2 - x1 + 1, 1, c);
}

void Canvas::VLine(int x, int y1, int y2, pictures::Colour c) {
  if (y2 < y1) std::swap(y1, y2);
  Fill(x, y1, 1, y2 - y1 + 1, c);
}

void Canvas::Line(int x1, int y1, int x2, int y2, pictures::Colour c) {
  // Bresenham by hand: a stroked cairo line without antialiasing may drop or
  // double an end pixel, and these lines must meet their neighbours exactly.
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // Each step moves along x, y or both by comparing twice the error with the deltas: from (0, 0)
  // to (3, 1) it paints (0, 0), (1, 0), (2, 1), (3, 1). Each pixel goes through Fill, so it clears
  // text ownership too.
  int err = dx + dy;
  for (;;) {
    Pixel(x1, y1, c);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

// The four lines run along the outermost pixels, so a frame of width w covers x to x + w - 1, and
// the corners are painted twice.
void Canvas::Frame(int x, int y, int w, int h, pictures::Colour c) {
  HLine(x, x + w - 1, y, c);
  HLine(x, x + w - 1, y + h - 1, c);
  VLine(x, y, y + h - 1, c);
  VLine(x + w - 1, y, y + h - 1, c);
}

// An empty point list draws nothing; otherwise the path is closed back to the first point before
// filling.
void Canvas::Polygon(const std::vector<Pt>& points, pictures::Colour c) {
  if (points.empty()) return;
  Colour(c);
  cairo_move_to(cr_, points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, points[i].y);
  cairo_close_path(cr_);
  FillPath();
}

// Extents are rounded outward and cut to the canvas, giving the box that holds every pixel the
// fill can change.
void Canvas::FillPath() {
  // Which pixels a path covers is cairo's to say: compare them before and after.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_fill_extents(cr_, &x1, &y1, &x2, &y2);
  const int left = std::max(0, int(std::floor(x1))), top = std::max(0, int(std::floor(y1)));
  const int right = std::min(width_, int(std::ceil(x2))), bottom = std::min(height_, int(std::ceil(y2)));
  // Without a fill the path would stay current and join the next drawing, so it is discarded
  // explicitly.
  if (right <= left || bottom <= top) {
    cairo_new_path(cr_);
    return;
  }
  const std::vector<std::uint32_t> before = Pixels(left, top, right, bottom);
  cairo_fill(cr_);
  PaintedOverWhereChanged(left, top, right, bottom, before);
}

// Corners are truncated toward zero for the outline, and the modulo joins the last corner back to
// the first.
void Canvas::Polygon(const std::vector<Pt>& points, pictures::Colour fill, pictures::Colour outline) {
  Polygon(points, fill);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Pt& a = points[i];
    const Pt& b = points[(i + 1) % points.size()];
    Line(int(a.x), int(a.y), int(b.x), int(b.y), outline);
  }
}

// The arc is a unit circle in a scaled space, which turns it into an ellipse with radii rx and ry
// around cx, cy.
void Canvas::Ellipse(double cx, double cy, double rx, double ry, pictures::Colour c) {
  Colour(c);
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  cairo_scale(cr_, rx, ry);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  // The path keeps its device coordinates across restore, so the fill is done afterwards under the
  // unscaled matrix.
  cairo_restore(cr_);
  FillPath();
}

// Each character is checked against every key entry; a character found in no entry leaves its
// pixel as it was, and one listed twice is painted by each, the last winning.
void Canvas::Pattern(int x, int y, const std::vector<std::string_view>& rows,
                     const std::vector<std::pair<char, pictures::Colour>>& key) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t i = 0; i < rows[r].size(); ++i) {
      for (const auto& [ch, colour] : key) {
        if (rows[r][i] == ch) Pixel(x + int(i), y + int(r), colour);
      }
    }
  }
}

// Parity is taken from absolute canvas coordinates so neighbouring dithers line up: (3, 4) sums to
// 7, odd, and gets b.
void Canvas::Dither(int x, int y, int w, int h, pictures::Colour a, pictures::Colour b) {
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) Pixel(x + i, y + j, ((x + i + y + j) & 1) ? b : a);
  }
}

// Flush must precede any read or direct write of the surface memory, and MarkDirty must follow a
// direct write so cairo does not work from stale data.
void Canvas::Flush() { cairo_surface_flush(surface_); }
void Canvas::MarkDirty() { cairo_surface_mark_dirty(surface_); }

// Rows are addressed by cairo's stride, which may exceed four bytes per pixel of width.
std::uint32_t* Canvas::Row(int y) const {
  unsigned char* data = cairo_image_surface_get_data(surface_);
  return reinterpret_cast<std::uint32_t*>(data +
                                          std::size_t(y) * std::size_t(cairo_image_surface_get_stride(surface_)));
}

int Canvas::Text(const Font& font, int x, int y, std::string_view text, pictures::Colour c) {
  Flush();
  const std::uint32_t pixel = Pack(ColourRgb(c));
  // Each call takes a fresh id even when nothing of the text ends up recorded.
  const int id = nextTextId_++;
  DrawnText drawn;
  drawn.text = std::string(text);
  FT_Face face = font.Face();
  const int baseline = y + font.Ascent();
  int pen = x;
  bool inWord = false;
  for (unsigned char ch : text) {
    const bool blank = ch == ' ';
    // A run of non-space bytes forms one word; spaces start no word but are still rendered and
    // advance the pen.
    if (!blank && !inWord) drawn.words.push_back({});
    inWord = !blank;
    if (!blank) drawn.words.back().text.push_back(char(ch));
    // A byte whose glyph fails to load adds no ink and moves the pen not at all.
    if (FT_Load_Char(face, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
    const FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& bm = g->bitmap;
    for (int pass = 0; pass < (font.Bold() ? 2 : 1); ++pass) {
      for (unsigned row = 0; row < bm.rows; ++row) {
        const int py = baseline - g->bitmap_top + int(row);
        const unsigned char* src = bm.buffer + std::ptrdiff_t(row) * bm.pitch;
        auto on = [&](unsigned col) {
          if (col >= bm.width) return false;
          // Mono bitmaps pack eight pixels per byte, most significant bit first: column 10 is bit
          // 0x20 of byte 1. Grey bitmaps count a pixel as on from 128.
          return bm.pixel_mode == FT_PIXEL_MODE_MONO ? (src[col >> 3] & (0x80 >> (col & 7))) != 0 : src[col] >= 128;
        };
        for (unsigned col = 0; col < bm.width; ++col) {
          // Emboldening draws the glyph again a pixel to the right: where
          // that lands on the glyph itself, it is no new pixel of the word.
          if (!on(col) || (pass == 1 && on(col + 1))) continue;
          const int px = pen + g->bitmap_left + int(col) + pass;
          const bool inside = px >= clipX_ && px < clipX_ + clipW_ && px >= 0 && px < width_ && py >= clipY_ &&
                              py < clipY_ + clipH_ && py >= 0 && py < height_;
          // Ink outside the clip or canvas is still listed, marked undrawn, so the text can be
          // known as partly hidden.
          drawn.words.back().ink.push_back({px, py, inside, inside});
          if (!inside) continue;
          Row(py)[px] = pixel;
          // Writing the id takes over the pixel from any earlier text; that text's cell is left as
          // it was, only its ink stops showing there.
          Owner(px, py) = id;
        }
      }
    }
    pen += int(g->advance.x >> 6) + (font.Bold() ? 1 : 0);
  }
  MarkDirty();
  // The cell spans the advance by the font height, cut to the clip and the canvas; a text wholly
  // outside them is not recorded.
  const int left = std::max({x, clipX_, 0}), top = std::max({y, clipY_, 0});
  const int right = std::min({pen, clipX_ + clipW_, width_});
  const int bottom = std::min({y + font.Height(), clipY_ + clipH_, height_});
  if (right > left && bottom > top) {
    drawn.x = left;
    drawn.y = top;
    drawn.w = right - left;
    drawn.h = bottom - top;
    texts_.push_back({id, std::move(drawn)});
  }
  // The advance is returned uncut, whatever the clip hid.
  return pen - x;
}

int Canvas::TextAccel(const Font& font, int x, int y, std::string_view text, int accel, pictures::Colour c) {
  // The underline first: it belongs to the text and must not count as paint
  // over its descenders.
  if (accel >= 0 && accel < int(text.size())) {
    const int from = x + font.Width(text.substr(0, accel));
    const int w = font.Width(text.substr(accel, 1));
    // The underline spans the accelerated character's width less one pixel, one row below the
    // baseline: a 6-pixel glyph at x 40 gets x 40 to 44. An index outside the text draws none.
    HLine(from, from + w - 2, y + font.Ascent() + 1, c);
  }
  return Text(font, x, y, text, c);
}

void Canvas::TextRight(const Font& font, int right, int y, std::string_view text, pictures::Colour c) {
  Text(font, right - font.Width(text), y, text, c);
}

void Canvas::TextCentred(const Font& font, int x, int w, int y, std::string_view text, pictures::Colour c) {
  // Integer division centres rounding toward zero: a 31-pixel text in a 100-pixel span starts 34
  // pixels in.
  Text(font, x + (w - font.Width(text)) / 2, y, text, c);
}

// Resetting first makes the new rectangle replace the old clip rather than intersect it. The
// stored copy matters because Text and Paste write memory directly, where cairo's clip does not
// apply.
void Canvas::Clip(int x, int y, int w, int h) {
  cairo_reset_clip(cr_);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_clip(cr_);
  clipX_ = x;
  clipY_ = y;
  clipW_ = w;
  clipH_ = h;
}

void Canvas::Unclip() {
  cairo_reset_clip(cr_);
  clipX_ = clipY_ = 0;
  clipW_ = width_;
  clipH_ = height_;
}

// Each pixel is matched against the standard palette only, so a colour outside the sixteen, such
// as PaleYellow, makes this throw.
std::vector<std::uint8_t> Canvas::Indices() const {
  cairo_surface_flush(surface_);
  std::vector<std::uint8_t> out;
  out.reserve(std::size_t(width_) * std::size_t(height_));
  for (int y = 0; y < height_; ++y) {
    const std::uint32_t* row = Row(y);
    for (int x = 0; x < width_; ++x) {
      // The top byte of an RGB24 pixel is unused by cairo, so it is forced to 0xff before
      // comparing with Pack's output.
      const std::uint32_t v = row[x] | 0xff000000u;
      int found = -1;
      for (int i = 0; i < 16 && found < 0; ++i) {
        if (Pack(kStandardPalette[std::size_t(i)]) == v) found = i;
      }
      if (found < 0) throw std::runtime_error("a pixel outside the sixteen colours");
      out.push_back(std::uint8_t(found));
    }
  }
  return out;
}

void Canvas::Paste(const Canvas& other, int x, int y) { Paste(other, x, y, kStandardPalette); }

// The source goes through its palette indices, so it must hold only the sixteen colours, and
// shownWith recolours it, as a muted palette greys black and navy. Pasted pixels are cut to this
// canvas's clip and lose any text ownership.
void Canvas::Paste(const Canvas& other, int x, int y, const Palette& shownWith) {
  const std::vector<std::uint8_t> indices = other.Indices();
  Flush();
  for (int j = 0; j < other.height_; ++j) {
    const int py = y + j;
    if (py < clipY_ || py >= clipY_ + clipH_ || py < 0 || py >= height_) continue;
    for (int i = 0; i < other.width_; ++i) {
      const int px = x + i;
      if (px < clipX_ || px >= clipX_ + clipW_ || px < 0 || px >= width_) continue;
      Row(py)[px] = Pack(shownWith[indices[std::size_t(j) * std::size_t(other.width_) + std::size_t(i)]]);
      Owner(px, py) = -1;
    }
  }
  MarkDirty();
}

std::vector<std::uint8_t> Canvas::Png() const {
  std::vector<std::uint8_t> out;
  // The capture-less lambda converts to cairo's write callback, and each chunk is appended to the
  // vector passed as its closure.
  cairo_surface_write_to_png_stream(
      surface_,
      [](void* closure, const unsigned char* data, unsigned int length) {
        auto* v = static_cast<std::vector<std::uint8_t>*>(closure);
        v->insert(v->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
      },
      &out);
  return out;
}

namespace {

// Little-endian, as the bitmap and icon headers require; Put32(0x12345678) writes 78 56 34 12.
void Put16(std::vector<std::uint8_t>& v, unsigned x) {
  v.push_back(std::uint8_t(x));
  v.push_back(std::uint8_t(x >> 8));
}

void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  Put16(v, x & 0xffff);
  Put16(v, x >> 16);
}

// Rows are padded to a multiple of four bytes: 145 pixels at 4 bits give 76 bytes, 147 at 8 bits
// give 148.
int RowBytes(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

// BITMAPINFOHEADER, the palette and the pixels, bottom row first; an icon
// image doubles the height and appends its mask.
std::vector<std::uint8_t> Dib(const Canvas& canvas, const Palette& palette, int bits, bool iconMask) {
  const int w = canvas.Width(), h = canvas.Height();
  const int rowBytes = RowBytes(w, bits);
  const int maskBytes = RowBytes(w, 1);
  const std::uint32_t imageSize = std::uint32_t(rowBytes * h + (iconMask ? maskBytes * h : 0));
  std::vector<std::uint8_t> v;
  Put32(v, 40);
  Put32(v, std::uint32_t(w));
  // An icon's height counts the image and its mask together, hence twice the canvas height.
  Put32(v, std::uint32_t(iconMask ? 2 * h : h));
  Put16(v, 1);
  Put16(v, unsigned(bits));
  Put32(v, 0);  // BI_RGB
  Put32(v, iconMask ? 0 : std::uint32_t(rowBytes * h));
  Put32(v, iconMask ? 0 : 3780);  // 96 dots per inch
  Put32(v, iconMask ? 0 : 3780);
  Put32(v, iconMask ? 0 : 16);
  Put32(v, 0);
  // Entries are stored blue, green, red and a zero byte; all sixteen are written even for an 8-bit
  // image, matching the sixteen colours declared above.
  for (const Rgb& c : palette) {
    v.push_back(c.b);
    v.push_back(c.g);
    v.push_back(c.r);
    v.push_back(0);
  }
  const std::vector<std::uint8_t> indices = canvas.Indices();
  // Rows are written bottom first, which the positive height in the header announces.
  for (int y = h - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(std::size_t(rowBytes), 0);
    for (int x = 0; x < w; ++x) {
      const std::uint8_t i = indices[std::size_t(y) * std::size_t(w) + std::size_t(x)];
      if (bits == 8) {
        row[std::size_t(x)] = i;
      } else {
        // At 4 bits the even pixel takes the high nibble: indices 7 then 9 give the byte 0x79.
        row[std::size_t(x / 2)] |= std::uint8_t((x % 2 == 0) ? (i << 4) : i);
      }
    }
    v.insert(v.end(), row.begin(), row.end());
  }
  if (iconMask) v.insert(v.end(), std::size_t(maskBytes * h), 0);  // opaque everywhere
  (void)imageSize;
  return v;
}

}  // namespace

std::vector<std::uint8_t> EncodeBitmap(const Canvas& canvas, const Palette& palette, int bitsPerPixel) {
  if (bitsPerPixel != 4 && bitsPerPixel != 8) throw std::invalid_argument("4 or 8 bits per pixel");
  const std::vector<std::uint8_t> dib = Dib(canvas, palette, bitsPerPixel, false);
  std::vector<std::uint8_t> v;
  v.push_back('B');
  v.push_back('M');
  Put32(v, std::uint32_t(14 + dib.size()));
  Put32(v, 0);
  // The pixels start after the 14-byte file header, the 40-byte info header and sixteen 4-byte
  // palette entries, at 118.
  Put32(v, 14 + 40 + 16 * 4);
  v.insert(v.end(), dib.begin(), dib.end());
  return v;
}

std::vector<std::uint8_t> EncodeIcon(const std::vector<const Canvas*>& images) {
  std::vector<std::vector<std::uint8_t>> dibs;
  for (const Canvas* c : images) dibs.push_back(Dib(*c, kStandardPalette, 4, true));
  std::vector<std::uint8_t> v;
  Put16(v, 0);
  Put16(v, 1);
  Put16(v, unsigned(images.size()));
  // Image data starts after the 6-byte directory header and one 16-byte entry per image, so two
  // images begin at 38, each following the previous in order.
  std::uint32_t offset = std::uint32_t(6 + 16 * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    v.push_back(std::uint8_t(images[i]->Width()));
    v.push_back(std::uint8_t(images[i]->Height()));
    v.push_back(16);  // colours
    v.push_back(0);
    Put16(v, 1);  // planes
    Put16(v, 4);  // bits per pixel
    Put32(v, std::uint32_t(dibs[i].size()));
    Put32(v, offset);
    offset += std::uint32_t(dibs[i].size());
  }
  for (const auto& d : dibs) v.insert(v.end(), d.begin(), d.end());
  return v;
}

}  // namespace pictures
