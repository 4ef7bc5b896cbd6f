/*
 * Draws the parts of a Windows-style screen onto the Canvas held in c, with text in the fonts held
 * in f. Each call paints at once, so a later call paints over an earlier one. Most pieces fill a
 * box and then lay one-pixel edge lines in fixed colours, and the order of those lines decides
 * which colour owns the corners. Larger pieces such as Window, Combo, ScrollV and ToolButton are
 * built from Raised, Sunken, TitleBar and ArrowGlyph. Labels pass through Accel, which strips the
 * '&' marker and hands its position to the canvas's TextAccel, while Field and Header clip the
 * canvas around their text and unclip afterwards.
 */
#include "widgets.h"

#include <algorithm>

#include "ui/text.h"

namespace pictures {

namespace {

// Splits "&File" into "File" and the access key's position.
std::pair<std::string, int> Accel(std::string_view text) {
  // Walks the text once, copying every character but a marking '&', and accel records where in the
  // output the next character lands, so "Save &As" gives "Save As" and 5. It stays -1 when there
  // is no marker, a '&' in the last place is kept as text, and with several markers the last one's
  // position is kept.
  std::string out;
  int accel = -1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      accel = int(out.size());
      continue;
    }
    out.push_back(text[i]);
  }
  return {out, accel};
}

}  // namespace

// The breaks depend on the font given, since each candidate line is measured with font.Width, and
// the lambda holds the font by reference only for the length of the call.
std::vector<std::string> WrapWords(const Font& font, std::string_view text, int width) {
  // As the program's labels break their lines, so that the review sheets
  // show the boxes' texts as the tour does.
  return ui::WrapWords(text, width, [&font](std::string_view line) { return font.Width(line); });
}

// Lines go down from b.y at lineHeight apart, and a zero lineHeight means the font's own height.
// b.h is not read, so text can run below the box, and the returned count tells how tall it came
// out: three lines at 13 pixels take 39.
int Ui::Wrapped(const Font& font, Box b, std::string_view text, Colour colour, int lineHeight) {
  if (lineHeight == 0) lineHeight = font.Height();
  const auto lines = WrapWords(font, text, b.w);
  int y = b.y;
  for (const auto& l : lines) {
    c.Text(font, b.x, y, l, colour);
    y += lineHeight;
  }
  return int(lines.size());
}

// Line ends are inclusive, and the black right column and bottom row are drawn after the white
// ones, so black owns the far corners. For {0,0,10,10} the top row is white from x 0 to 8, column
// 9 is black from row 0 to 9, and column 8 is grey from row 1 to 8.
void Ui::Raised(Box b, Colour face) {
  c.Fill(b.x, b.y, b.w, b.h, face);
  c.HLine(b.x, b.Right() - 2, b.y, White);
  c.VLine(b.x, b.y, b.Bottom() - 2, White);
  c.HLine(b.x, b.Right() - 1, b.Bottom() - 1, Black);
  c.VLine(b.Right() - 1, b.y, b.Bottom() - 1, Black);
  c.HLine(b.x + 1, b.Right() - 2, b.Bottom() - 2, MidGrey);
  c.VLine(b.Right() - 2, b.y + 1, b.Bottom() - 2, MidGrey);
}

// Two lines a side: grey with black inside it along the top and left, white with light grey inside
// it along the bottom and right. The white lines come after the grey ones, so the top-right and
// bottom-left corner pixels end white.
void Ui::Sunken(Box b, Colour face) {
  c.Fill(b.x, b.y, b.w, b.h, face);
  c.HLine(b.x, b.Right() - 1, b.y, MidGrey);
  c.VLine(b.x, b.y, b.Bottom() - 1, MidGrey);
  c.HLine(b.x + 1, b.Right() - 2, b.y + 1, Black);
  c.VLine(b.x + 1, b.y + 1, b.Bottom() - 2, Black);
  c.HLine(b.x, b.Right() - 1, b.Bottom() - 1, White);
  c.VLine(b.Right() - 1, b.y, b.Bottom() - 1, White);
  c.HLine(b.x + 1, b.Right() - 2, b.Bottom() - 2, LightGrey);
  c.VLine(b.Right() - 2, b.y + 1, b.Bottom() - 2, LightGrey);
}

// One line a side, with raised swapping the two colours; the bottom and right lines are drawn
// last, so they own the top-right and bottom-left corners.
void Ui::Thin(Box b, bool raised, Colour face) {
  c.Fill(b.x, b.y, b.w, b.h, face);
  const Colour tl = raised ? White : MidGrey, br = raised ? MidGrey : White;
  c.HLine(b.x, b.Right() - 1, b.y, tl);
  c.VLine(b.x, b.y, b.Bottom() - 1, tl);
  c.HLine(b.x, b.Right() - 1, b.Bottom() - 1, br);
  c.VLine(b.Right() - 1, b.y, b.Bottom() - 1, br);
}

// Two frames one pixel apart, grey then white, make the groove; the lines after them paint over
// parts of both again, so the colour each edge pixel ends with is set by this order.
void Ui::Etched(Box b) {
  c.Frame(b.x, b.y, b.w - 1, b.h - 1, MidGrey);
  c.Frame(b.x + 1, b.y + 1, b.w - 1, b.h - 1, White);
  c.HLine(b.x + 1, b.Right() - 3, b.y + 1, White);
  c.VLine(b.x + 1, b.y + 1, b.Bottom() - 3, White);
  c.HLine(b.x, b.Right() - 2, b.y, MidGrey);
  c.VLine(b.x, b.y, b.Bottom() - 2, MidGrey);
  c.HLine(b.x + 1, b.Right() - 3, b.Bottom() - 2, MidGrey);
  c.VLine(b.Right() - 2, b.y + 1, b.Bottom() - 2, MidGrey);
}

// The pattern is 13 by 11 and is placed one pixel in from x, y; TitleBar calls it one pixel in
// from the bar's corner and starts the caption 19 pixels in, past it.
void Ui::SmallIcon(int x, int y) {
  // The card-file emblem of the program, at title-bar size. Its tab runs
  // into the card, so that where black shows as the title bar's grey (the
  // muted pictures) the card and its tab still read as one shape.
  c.Pattern(x + 1, y + 1,
            {
                "..KKKKKK.....",
                "..KYYYYK.....",
                "KKKYYYYKKKKKK",
                "KWWWWWWWWWWWK",
                "KWNNNNNNNNWWK",
                "KWWWWWWWWWWWK",
                "KWNNNNNNWWWWK",
                "KWWWWWWWWWWWK",
                "KKKKKKKKKKKKK",
                "....KGGGK....",
                "....KKKKK....",
            },
            {{'K', Black}, {'Y', Yellow}, {'W', White}, {'N', Navy}, {'G', MidGrey}});
}

// Both patterns are 9 rows tall, the open one 15 wide and the closed one 14, and they share one
// colour key; the open case returns early, so only one is drawn.
void Ui::FolderIcon(int x, int y, bool open) {
  const std::vector<std::pair<char, Colour>> key = {{'K', Black}, {'Y', Yellow}, {'W', White}, {'O', Olive}};
  if (open) {
    // The front flap tipped forward, the back of the folder behind it.
    c.Pattern(x, y,
              {
                  ".KKKK..........",
                  "KWYYYK.........",
                  "KYYYYYKKKKKKK..",
                  "KYWWWWWWWWWWK..",
                  "KYWKKKKKKKKKKKK",
                  "KYKWYYYYYYYYYOK",
                  "KKWYYYYYYYYYOK.",
                  "KWYYYYYYYYYOK..",
                  "KKKKKKKKKKKKK..",
              },
              key);
    return;
  }
  c.Pattern(x, y,
            {
                ".KKKK.........",
                "KWYYYK........",
                "KYYYYYKKKKKKK.",
                "KYWWWWWWWWWWYK",
                "KYWYYYYYYYYYOK",
                "KYWYYYYYYYYYOK",
                "KYWYYYYYYYYYOK",
                "KYOOOOOOOOOOOK",
                "KKKKKKKKKKKKKK",
            },
            key);
}

void Ui::TitleBar(Box b, std::string_view caption, bool active, bool dialog) {
  // The bar is navy when active and mid grey otherwise, with the caption white or light grey to
  // match.
  c.Fill(b.x, b.y, b.w, b.h, active ? Navy : MidGrey);
  int textX = b.x + 3;
  // Dialogs get no icon and start their caption 3 pixels in; other windows start it at 19, past
  // the icon.
  if (!dialog) {
    SmallIcon(b.x + 1, b.y + 1);
    textX = b.x + 19;
  }
  c.Text(f.SansBold(), textX, b.y + 2, caption, active ? White : LightGrey);
  // Caption buttons, 16 x 14, the close button set apart.
  const int by = b.y + 2;
  // Buttons are placed from the right, the close button at Right()-18 with a 2-pixel margin. For a
  // Right() of 200, close sits at 182, maximize at 164 and minimize at 148, and the last two touch
  // since that step is 16.
  int bx = b.Right() - 18;
  Raised({bx, by, 16, 14});
  // Two pairs of lines one pixel apart draw the close cross two pixels thick.
  c.Line(bx + 4, by + 3, bx + 10, by + 9, Black);
  c.Line(bx + 5, by + 3, bx + 11, by + 9, Black);
  c.Line(bx + 10, by + 3, bx + 4, by + 9, Black);
  c.Line(bx + 11, by + 3, bx + 5, by + 9, Black);
  // A dialog gets a help button 18 pixels left of close instead, and returns before the window
  // buttons.
  if (dialog) {
    bx -= 18;
    Raised({bx, by, 16, 14});
    c.Text(f.SansBold(), bx + 5, by + 1, "?", Black);
    return;
  }
  bx -= 18;
  Raised({bx, by, 16, 14});
  // The frame plus the line at by+3 gives the maximize glyph a two-pixel top.
  c.Frame(bx + 3, by + 2, 9, 8, Black);
  c.HLine(bx + 3, bx + 11, by + 3, Black);
  bx -= 16;
  Raised({bx, by, 16, 14});
  // A 6 by 2 bar near the bottom is the minimize glyph.
  c.Fill(bx + 4, by + 9, 6, 2, Black);
}

Box Ui::Window(Box b, std::string_view caption, bool active, bool dialog) {
  c.Fill(b.x, b.y, b.w, b.h, LightGrey);
  // Like Raised, but with a light grey line outside the white on the top and left.
  c.HLine(b.x, b.Right() - 2, b.y, LightGrey);
  c.VLine(b.x, b.y, b.Bottom() - 2, LightGrey);
  c.HLine(b.x + 1, b.Right() - 3, b.y + 1, White);
  c.VLine(b.x + 1, b.y + 1, b.Bottom() - 3, White);
  c.HLine(b.x, b.Right() - 1, b.Bottom() - 1, Black);
  c.VLine(b.Right() - 1, b.y, b.Bottom() - 1, Black);
  c.HLine(b.x + 1, b.Right() - 2, b.Bottom() - 2, MidGrey);
  c.VLine(b.Right() - 2, b.y + 1, b.Bottom() - 2, MidGrey);
  // Dialogs have a 3-pixel border, other windows 4.
  const int border = dialog ? 3 : 4;
  TitleBar({b.x + border, b.y + border, b.w - 2 * border, 18}, caption, active, dialog);
  // The client area starts one row below the 18-pixel title bar: for {0,0,300,200} as a window,
  // the bar is {4,4,292,18} and the client {4,23,292,173}.
  return {b.x + border, b.y + border + 19, b.w - 2 * border, b.h - 2 * border - 19};
}

std::vector<Ui::MenuTitle> Ui::MenuBar(Box b, const std::vector<std::string>& titles, int open) {
  c.Fill(b.x, b.y, b.w, b.h, LightGrey);
  std::vector<MenuTitle> out;
  int x = b.x + 2;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    // A title with no '&' gets access key 0, so its first letter is marked.
    auto [text, accel] = Accel(titles[i]);
    if (accel < 0) accel = 0;
    // Titles are laid left to right from b.x+2, each its text width plus 14 wide with the text 7
    // in, so a 20-pixel title spans 34 and the next starts 34 further right.
    const int w = f.Sans().Width(text) + 14;
    const bool isOpen = int(i) == open;
    // The open title is filled navy one pixel in from the bar's top and bottom and drawn in white.
    if (isOpen) c.Fill(x, b.y + 1, w, b.h - 2, Navy);
    c.TextAccel(f.Sans(), x + 7, b.y + 3, text, accel, isOpen ? White : Black);
    // The returned text has its '&' stripped, and x and w are where the title was drawn.
    out.push_back({text, x, w});
    x += w;
  }
  return out;
}

Box Ui::Menu(int x, int y, const std::vector<MenuItem>& items, int selected, int minWidth, std::vector<int>* rows) {
  // The first pass sizes the menu: 6 pixels of edge plus 17 per item and 9 per separator, along
  // with the widest text and shortcut. Three items and a separator give 6+51+9 = 66.
  int textW = 0, keyW = 0, h = 6;
  for (const auto& it : items) {
    if (it.text.empty()) {
      h += kMenuSeparatorHeight;
      continue;
    }
    h += kMenuItemHeight;
    textW = std::max(textW, f.Sans().Width(Accel(it.text).first));
    keyW = std::max(keyW, f.Sans().Width(it.shortcut));
  }
  // Text starts at x+20 (3+17) and shortcuts 22 past the widest text, with the gap left out when
  // no item has a shortcut. With text 60 and shortcuts 30 wide the menu is 3+17+60+22+30+20+3 =
  // 155, unless minWidth is larger.
  const int w = std::max(minWidth, 3 + 17 + textW + (keyW > 0 ? 22 + keyW : 0) + 20 + 3);
  // A menu's edge: light grey and white above and left, grey and black below.
  c.Fill(x, y, w, h, LightGrey);
  c.HLine(x, x + w - 2, y, LightGrey);
  c.VLine(x, y, y + h - 2, LightGrey);
  c.HLine(x + 1, x + w - 3, y + 1, White);
  c.VLine(x + 1, y + 1, y + h - 3, White);
  c.HLine(x, x + w - 1, y + h - 1, Black);
  c.VLine(x + w - 1, y, y + h - 1, Black);
  c.HLine(x + 1, x + w - 2, y + h - 2, MidGrey);
  c.VLine(x + w - 2, y + 1, y + h - 2, MidGrey);
  int iy = y + 3;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& it = items[i];
    // Separators get a row too, so rows[i] is the top of items[i].
    if (rows) rows->push_back(iy);
    if (it.text.empty()) {
      // A separator is a grey line over a white one, 4 and 5 pixels below its row's top.
      c.HLine(x + 3, x + w - 4, iy + 4, MidGrey);
      c.HLine(x + 3, x + w - 4, iy + 5, White);
      iy += kMenuSeparatorHeight;
      continue;
    }
    const bool sel = int(i) == selected;
    if (sel) c.Fill(x + 3, iy, w - 6, kMenuItemHeight, Navy);
    auto [text, accel] = Accel(it.text);
    // The selected item gets a navy fill and white ink even when greyed. A greyed item that is not
    // selected is first drawn white one pixel right and down, then grey over it.
    const Colour ink = sel ? White : (it.greyed ? MidGrey : Black);
    if (it.greyed && !sel) c.TextAccel(f.Sans(), x + 21, iy + 3, text, accel, White);
    c.TextAccel(f.Sans(), x + 20, iy + 2, text, accel, ink);
    // Shortcuts all start in one column after the widest text.
    if (!it.shortcut.empty()) c.Text(f.Sans(), x + 20 + textW + 22, iy + 2, it.shortcut, ink);
    if (it.submenu) {
      const int ax = x + w - 12, ay = iy + 8;
      // Four vertical lines of 7, 5, 3 and 1 pixels make a right-pointing triangle 12 in from the
      // right edge.
      for (int k = 0; k < 4; ++k) c.VLine(ax + k, ay - 3 + k, ay + 3 - k, ink);
    }
    if (it.checked) {
      // The tick is drawn in the item's ink, so it turns white when the item is selected.
      c.Pattern(x + 7, iy + 5, {"......X", ".....XX", "X...XXX", "XX.XXX.", "XXXXX..", ".XXX...", "..X...."},
                {{'X', ink}});
    }
    iy += kMenuItemHeight;
  }
  return {x, y, w, h};
}

void Ui::Button(Box b, std::string_view text, bool isDefault, bool pressed) {
  Box inner = b;
  // A default button gets a black frame, and its face shrinks by one pixel each side.
  if (isDefault) {
    c.Frame(b.x, b.y, b.w, b.h, Black);
    inner = {b.x + 1, b.y + 1, b.w - 2, b.h - 2};
  }
  // A pressed button is flat light grey with a grey frame, and its text moves one pixel right and
  // down.
  if (pressed) {
    c.Fill(inner.x, inner.y, inner.w, inner.h, LightGrey);
    c.Frame(inner.x, inner.y, inner.w, inner.h, MidGrey);
  } else {
    Raised(inner);
  }
  auto [t, accel] = Accel(text);
  const int tx = inner.x + (inner.w - f.Sans().Width(t)) / 2 + (pressed ? 1 : 0);
  // Text is centred in the face, taking 13 as the text's height, as Field and Header also do.
  const int ty = inner.y + (inner.h - 13) / 2 + (pressed ? 1 : 0);
  c.TextAccel(f.Sans(), tx, ty, t, accel, Black);
}

void Ui::Field(Box b, std::string_view text, Colour face) {
  Sunken(b, face);
  // The clip keeps long text inside the 2-pixel edge, and is lifted right after so nothing drawn
  // later is cut.
  c.Clip(b.x + 2, b.y + 2, b.w - 4, b.h - 4);
  c.Text(f.Sans(), b.x + 4, b.y + (b.h - 13) / 2, text, Black);
  c.Unclip();
}

void Ui::Combo(Box b, std::string_view text) {
  Field(b, text);
  // The button sits inside the field's 2-pixel edge on the right and is drawn after the text, so
  // it covers any text reaching under it.
  const Box btn{b.Right() - 18, b.y + 2, 16, b.h - 4};
  Raised(btn);
  ArrowGlyph(btn.x + 7, btn.y + btn.h / 2, 1, Black);
}

void Ui::ArrowGlyph(int cx, int cy, int dir, Colour col) {
  // Each direction draws four lines that grow or shrink by one pixel each side. Up gives widths 1,
  // 3, 5, 7 and down 7, 5, 3, 1 over rows cy-1 to cy+2; 2 and 3 do the same in columns, and any
  // other value draws right.
  for (int k = 0; k < 4; ++k) {
    switch (dir) {
      case 0: c.HLine(cx - k, cx + k, cy - 1 + k, col); break;
      case 1: c.HLine(cx - 3 + k, cx + 3 - k, cy - 1 + k, col); break;
      case 2: c.VLine(cx - 1 + k, cy - k, cy + k, col); break;
      default: c.VLine(cx - 1 + k, cy - 3 + k, cy + 3 - k, col); break;
    }
  }
}

void Ui::Check(int x, int y, std::string_view text, bool checked) {
  // A 13-pixel white box with the 7 by 7 tick 3 pixels in; the text goes 18 to the right, level
  // with the box's top.
  Sunken({x, y, 13, 13});
  if (checked) {
    c.Pattern(x + 3, y + 3, {"......X", ".....XX", "X...XXX", "XX.XXX.", "XXXXX..", ".XXX...", "..X...."},
              {{'X', Black}});
  }
  auto [t, accel] = Accel(text);
  c.TextAccel(f.Sans(), x + 18, y, t, accel, Black);
}

void Ui::Radio(int x, int y, std::string_view text, bool chosen) {
  // The 12 by 12 circle, shading included, is one pattern; the dot is 4 by 4, placed 4 pixels in.
  c.Pattern(x, y,
            {"....GGGG....", "..GGKKKKGG..", ".GKKWWWWKKL.", ".GKWWWWWWLW.", "GKWWWWWWWWLW", "GKWWWWWWWWLW",
             "GKWWWWWWWWLW", "GKWWWWWWWWLW", ".GKWWWWWWLW.", ".GLLWWWWLLW.", "..WWLLLLWW..", "....WWWW...."},
            {{'G', MidGrey}, {'K', Black}, {'W', White}, {'L', LightGrey}});
  if (chosen) c.Pattern(x + 4, y + 4, {".XX.", "XXXX", "XXXX", ".XX."}, {{'X', Black}});
  auto [t, accel] = Accel(text);
  c.TextAccel(f.Sans(), x + 17, y, t, accel, Black);
}

void Ui::GroupBox(Box b, std::string_view caption) {
  // The groove starts 6 pixels down so its top line runs through the caption, and a light grey
  // strip 2 pixels wider than the text on each side erases it there. The caption is drawn as
  // given, with no '&' handling.
  Etched({b.x, b.y + 6, b.w, b.h - 6});
  const int tw = f.Sans().Width(caption);
  c.Fill(b.x + 6, b.y, tw + 4, 13, LightGrey);
  c.Text(f.Sans(), b.x + 8, b.y, caption, Black);
}

void Ui::ScrollV(Box b, double thumbAt, double thumbSize) {
  c.Dither(b.x, b.y, b.w, b.h, LightGrey, White);
  Raised({b.x, b.y, b.w, 16});
  ArrowGlyph(b.x + b.w / 2 - 1, b.y + 6, 0, Black);
  Raised({b.x, b.Bottom() - 16, b.w, 16});
  ArrowGlyph(b.x + b.w / 2 - 1, b.Bottom() - 10, 1, Black);
  // The arrow buttons take 16 pixels at each end, and the thumb is at least 8 tall. thumbAt from 0
  // to 1 moves it from the top to the bottom of the track: for h 200 the track is 168, size 0.3
  // gives 50, and thumbAt 0.5 puts the thumb at y+16+59.
  const int track = b.h - 32;
  const int th = std::max(8, int(track * thumbSize));
  Raised({b.x, b.y + 16 + int((track - th) * thumbAt), b.w, th});
}

void Ui::Tabs(int x, int y, const std::vector<std::string>& names, int front, int pageRight) {
  // y is the top of the page's upper edge; tabs stand on it.
  int tx = x;
  // The first pass lays tabs left to right, each its text width plus 12, before anything is drawn.
  int frontX = 0, frontW = 0;
  std::vector<std::pair<int, int>> placed;
  for (const auto& n : names) {
    const int w = f.Sans().Width(Accel(n).first) + 12;
    placed.push_back({tx, w});
    tx += w;
  }
  // The page's white top edge runs under every tab.
  c.HLine(x, pageRight - 1, y, White);
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto [px, w] = placed[i];
    const bool isFront = int(i) == front;
    // The front tab rises 2 pixels higher, reaches 2 further each side and fills down onto y,
    // while its text stays at px+6. Tabs are drawn in order, so the tab after the front one paints
    // over its right widening.
    const int top = isFront ? y - 19 : y - 17;
    const int left = isFront ? px - 2 : px;
    const int width = isFront ? w + 4 : w;
    c.Fill(left, top, width, y - top + (isFront ? 1 : 0), LightGrey);
    c.VLine(left, top + 2, y - (isFront ? 0 : 1), White);
    c.Pixel(left + 1, top + 1, White);
    c.HLine(left + 2, left + width - 3, top, White);
    c.Pixel(left + width - 2, top + 1, Black);
    c.VLine(left + width - 1, top + 2, y - 1, Black);
    c.VLine(left + width - 2, top + 2, y - 1, MidGrey);
    auto [t, accel] = Accel(names[i]);
    c.TextAccel(f.Sans(), px + 6, top + 3, t, accel, Black);
    if (isFront) {
      frontX = left;
      frontW = width;
    }
  }
  // Drawn after all tabs, this break in the white edge under the front tab joins it to the page.
  c.HLine(frontX + 1, frontX + frontW - 2, y, LightGrey);
}

void Ui::Header(Box b, const std::vector<std::pair<std::string, int>>& columns) {
  int x = b.x;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // The last column takes whatever is left up to b.Right(), so widths 100 and 80 in a 300-wide
    // header leave 120 for a third. A column with no room ends the loop.
    const int w = (i + 1 == columns.size()) ? b.Right() - x : columns[i].second;
    if (w <= 0) break;
    Raised({x, b.y, w, b.h});
    // The clip is never narrower than one pixel.
    c.Clip(x + 2, b.y, std::max(1, w - 4), b.h);
    c.Text(f.Sans(), x + 5, b.y + (b.h - 13) / 2, columns[i].first, Black);
    c.Unclip();
    x += w;
  }
}

void Ui::ToolButton(Box b, Glyph glyph) {
  Raised(b);
  // Each glyph is laid out in a 16 by 16 square centred on the button.
  const int x = b.x + (b.w - 16) / 2, y = b.y + (b.h - 16) / 2;
  switch (glyph) {
    // The open folder, 15 by 9, goes 1 in and 2 down.
    case Glyph::Folder: FolderIcon(x + 1, y + 2, true); break;
    case Glyph::Printer:
      c.Fill(x + 4, y + 1, 8, 6, White);
      c.Frame(x + 4, y + 1, 8, 6, Black);
      c.Fill(x + 1, y + 7, 14, 6, LightGrey);
      c.Frame(x + 1, y + 7, 14, 6, Black);
      c.HLine(x + 3, x + 5, y + 9, Green);
      break;
    case Glyph::Letter:
      c.Fill(x + 3, y + 1, 10, 14, White);
      c.Frame(x + 3, y + 1, 10, 14, Black);
      for (int k = 0; k < 4; ++k) c.HLine(x + 5, x + 10, y + 4 + 3 * k, Black);
      break;
    case Glyph::Envelope:
      c.Fill(x + 1, y + 4, 14, 9, White);
      c.Frame(x + 1, y + 4, 14, 9, Black);
      c.Line(x + 1, y + 4, x + 8, y + 9, Black);
      c.Line(x + 14, y + 4, x + 8, y + 9, Black);
      break;
    case Glyph::Help:  // a question mark
      c.Text(f.SansBold(), x + 4, y + 1, "?", Navy);
      break;
  }
}

void Ui::Pointer(int x, int y) {
  // The pattern is 12 wide and 21 rows tall, matching kPointerHeight, with the tip at its top-left
  // pixel.
  c.Pattern(x, y, {"K...........", "KK..........", "KWK.........", "KWWK........", "KWWWK.......", "KWWWWK......",
                   "KWWWWWK.....", "KWWWWWWK....", "KWWWWWWWK...", "KWWWWWWWWK..", "KWWWWWWWWWK.", "KWWWWWWKKKKK",
                   "KWWWKWWK....", "KWWKKWWK....", "KWK..KWWK...", "KK...KWWK...", "K.....KWWK..", "......KWWK..",
                   ".......KWWK.", ".......KWWK.", "........KK.."},
            {{'K', Black}, {'W', White}});
}

// The caret covers h pixels, from y to y+h-1.
void Ui::Caret(int x, int y, int h) { c.VLine(x, y, y + h - 1, Black); }

void Ui::Label(int x, int y, std::string_view text, Colour colour) {
  // Unlike MenuBar, a text with no '&' passes -1 on to TextAccel rather than 0.
  auto [t, accel] = Accel(text);
  c.TextAccel(f.Sans(), x, y, t, accel, colour);
}

}  // namespace pictures
