#pragma once

// The pieces of a mid-1990s Windows screen, drawn the way that system drew
// them: 3-D edges, title bars, menus, buttons, fields, tabs and lists.

#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"

namespace pictures {

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
};

class Ui {
 public:
  Ui(Canvas& canvas, const Fonts& fonts) : c(canvas), f(fonts) {}

  Canvas& c;
  const Fonts& f;

  void Raised(Box b, Colour face = LightGrey);  // a button's edge
  void Sunken(Box b, Colour face = White);      // a field's edge
  void Thin(Box b, bool raised, Colour face);   // a one-pixel edge
  void Etched(Box b);                           // a group box's groove

  // Window frame and title bar; returns the client rectangle.
  Box Window(Box b, std::string_view caption, bool active = true, bool dialog = false);
  void TitleBar(Box b, std::string_view caption, bool active, bool dialog);
  void SmallIcon(int x, int y);
  // A folder 15 x 9 pixels, as tree views and toolbars show it.
  void FolderIcon(int x, int y, bool open);

  // Menu bar: each item's access key is its first letter unless marked with '&'.
  struct MenuTitle {
    std::string text;
    int x = 0;
    int w = 0;
  };
  std::vector<MenuTitle> MenuBar(Box b, const std::vector<std::string>& titles, int open = -1);

  struct MenuItem {
    std::string text;      // '&' marks the access key; empty for a separator
    std::string shortcut;  // right-aligned
    bool submenu = false;
    bool greyed = false;
    bool checked = false;
  };
  // Drawn at x, y with at least minWidth; returns its rectangle. The rows of
  // items are returned in rows (top of each item).
  Box Menu(int x, int y, const std::vector<MenuItem>& items, int selected, int minWidth = 0,
           std::vector<int>* rows = nullptr);
  static constexpr int kMenuItemHeight = 17;
  static constexpr int kMenuSeparatorHeight = 9;

  void Button(Box b, std::string_view text, bool isDefault = false, bool pressed = false);
  void Field(Box b, std::string_view text, Colour face = White);
  void Combo(Box b, std::string_view text);
  void Check(int x, int y, std::string_view text, bool checked);
  void Radio(int x, int y, std::string_view text, bool chosen);
  void GroupBox(Box b, std::string_view caption);
  void ScrollV(Box b, double thumbAt = 0.0, double thumbSize = 0.3);
  void ArrowGlyph(int cx, int cy, int dir, Colour c);  // 0 up, 1 down, 2 left, 3 right
  // Tabs along a line at y; returns the rectangle of the front tab's page.
  void Tabs(int x, int y, const std::vector<std::string>& names, int front, int pageRight);
  void Header(Box b, const std::vector<std::pair<std::string, int>>& columns);
  enum class Glyph { Folder, Printer, Letter, Envelope, Help };
  void ToolButton(Box b, Glyph glyph);
  void Pointer(int x, int y);  // the arrow, tip at x, y
  static constexpr int kPointerHeight = 21;
  void Caret(int x, int y, int h);
  // A dialog's static text, its access key marked with '&'.
  void Label(int x, int y, std::string_view text, Colour colour = Black);

  // Word-wrapped text within width; returns the lines' count.
  int Wrapped(const Font& font, Box b, std::string_view text, Colour colour, int lineHeight = 0);
};

std::vector<std::string> WrapWords(const Font& font, std::string_view text, int width);

}  // namespace pictures
