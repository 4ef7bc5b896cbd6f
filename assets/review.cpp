// Review sheets: each view of a picture panel as the tour shows it, the
// pictures at their places with the information boxes over them, so that a
// person can check that every box sits beside what it explains.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "pictures.h"
#include "screens/views.h"
#include "widgets.h"

namespace pictures {

namespace {

// Every twips-to-pixels conversion here goes through this one object, so panel places, painted
// places and picture corners agree. The panel's 6135 twips come to kPanelW = 409 pixels, at 15
// twips a pixel.
const ui::Units Units(96);

Box Pixels(const ui::Rect& twips) {
  const ui::Rect r = Units.ToPixels(twips);
  return {r.left, r.top, r.width, r.height};
}

// Looks for an exact RGB match among the 16 indexed colours. Any other colour becomes PaleYellow
// if it equals ui::colors::PaleYellow, and Black otherwise.
Colour ColourOf(ui::Color c) {
  for (int i = 0; i < 16; ++i) {
    const Rgb rgb = ColourRgb(Colour(i));
    if (rgb.r == c.r && rgb.g == c.g && rgb.b == c.b) return Colour(i);
  }
  return c == ui::colors::PaleYellow ? PaleYellow : Black;
}

// Of a border centred on the outline, the pixels that lie outside it.
int OutsideOutline(int borderWidth) { return borderWidth / 2; }

// A shape's border of width w, centred on the rectangle's outline.
void ShapeBorder(Canvas& c, Box r, int w, Colour colour) {
  // For w = 3, out = 1, so frames are drawn at d = -1, 0 and 1: one ring outside the outline, one
  // on it and one inside. For w = 0 nothing is drawn.
  const int out = OutsideOutline(w);
  for (int k = 0; k < w; ++k) {
    const int d = k - out;
    c.Frame(r.x + d, r.y + d, r.w - 2 * d, r.h - 2 * d, colour);
  }
}

// The visible part of a picture panel: 6135 x 5925 twips of its 6585 x 6060.
constexpr int kPanelW = 409, kPanelH = 395;

// What the panel shows, back to front, as the program draws it.
void DrawPanel(Canvas& sheet, const Fonts& f, int ox, int oy, const screens::TopicScreen& screen,
               const std::map<std::string, const Picture*>& byName) {
  // The white fill starts one pixel up and left, and the yellow fill covers all of it but the top
  // row and left column. That leaves a one-pixel white edge on those two sides only.
  sheet.Fill(ox - 1, oy - 1, kPanelW + 1, kPanelH + 1, White);
  sheet.Fill(ox, oy, kPanelW, kPanelH, PaleYellow);
  sheet.Clip(ox, oy, kPanelW, kPanelH);
  Ui ui(sheet, f);
  const auto& children = screen.PicturePanel.Children();
  // Children are walked from last to first, so earlier children are painted later and end up on
  // top.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const ui::Control& control = **it;
    if (!control.Visible()) continue;
    Box b = Pixels(control.Place());
    b.x += ox;
    b.y += oy;
    switch (control.GetKind()) {
      case ui::Control::Kind::Image: {
        const auto& image = static_cast<const ui::Image&>(control);
        // at() throws if an image names a picture that was not drawn.
        const Picture& p = *byName.at(image.Picture());
        // The frame takes the control's outer pixel; PictureCorner moves the picture one pixel in
        // so that it sits inside the frame.
        if (image.GetBorder() == ui::Image::Border::FlatLine) sheet.Frame(b.x, b.y, b.w, b.h, Black);
        const ui::Point corner = PictureCorner(image);
        sheet.Paste(*p.canvas, ox + corner.x, oy + corner.y, *p.palette);
        break;
      }
      case ui::Control::Kind::Shape: {
        const auto& style = static_cast<const ui::Shape&>(control).GetStyle();
        if (style.filled) sheet.Fill(b.x, b.y, b.w, b.h, ColourOf(style.fillColor));
        ShapeBorder(sheet, b, style.borderWidth, ColourOf(style.borderColor));
        break;
      }
      case ui::Control::Kind::Label: {
        const auto& label = static_cast<const ui::Label&>(control);
        const auto& style = label.GetStyle();
        // Above 9 points the large fonts are used; otherwise the sans fonts, each in bold or
        // regular.
        const Font& font = style.font.points > 9 ? (style.font.bold ? f.LargeBold() : f.Large())
                                                 : (style.font.bold ? f.SansBold() : f.Sans());
        if (style.opaque) sheet.Fill(b.x, b.y, b.w, b.h, ColourOf(style.backColor));
        if (style.alignment == ui::Alignment::Center) {
          sheet.TextCentred(font, b.x, b.w, b.y, label.Caption(), ColourOf(style.foreColor));
        } else {
          // The clip is set back to the panel, not removed, so later controls stay cut at the
          // panel's edge.
          sheet.Clip(b.x, b.y, b.w, b.h);
          ui.Wrapped(font, b, label.Caption(), ColourOf(style.foreColor));
          sheet.Clip(ox, oy, kPanelW, kPanelH);
        }
        break;
      }
      case ui::Control::Kind::Button:
      case ui::Control::Kind::Panel: break;
    }
  }
  // Clipping is removed so that the caption drawn under the panel is not cut off.
  sheet.Unclip();
}

}  // namespace

// Only shapes grow, by the part of their border outside the outline. For example, border 3 gives
// out = 1, so each side grows by 1 and width and height by 2.
ui::Rect PaintedPlace(const ui::Control& control) {
  const ui::Rect r = Units.ToPixels(control.Place());
  if (control.GetKind() != ui::Control::Kind::Shape) return r;
  const int out = OutsideOutline(static_cast<const ui::Shape&>(control).GetStyle().borderWidth);
  return {r.left - out, r.top - out, r.width + 2 * out, r.height + 2 * out};
}

// An unfilled shape paints only its border ring. For w = 3, in = 2, so the hole starts two pixels
// inside the outline, past the rings at d = 0 and 1. For w = 0 the hole is the whole rectangle, so
// nothing counts as painted.
bool Paints(const ui::Control& control, ui::Point pixel) {
  if (!PaintedPlace(control).Contains(pixel)) return false;
  if (control.GetKind() != ui::Control::Kind::Shape) return true;
  const auto& style = static_cast<const ui::Shape&>(control).GetStyle();
  if (style.filled) return true;
  const ui::Rect r = Units.ToPixels(control.Place());
  const int in = style.borderWidth - OutsideOutline(style.borderWidth);
  return !ui::Rect{r.left + in, r.top + in, r.width - 2 * in, r.height - 2 * in}.Contains(pixel);
}

// A box's place covers everything its label, frame and shadow paint.
ui::Rect BoxPlace(const screens::TopicScreen& screen, const screens::Box& box) {
  return PaintedPlace(screen.Named(box.label))
      .Union(PaintedPlace(screen.Named(box.frame)))
      .Union(PaintedPlace(screen.Named(box.shadow)));
}

ui::Point PictureCorner(const ui::Image& image) {
  const ui::Rect r = Units.ToPixels(image.Place());
  const int in = image.GetBorder() == ui::Image::Border::FlatLine ? 1 : 0;
  return {r.left + in, r.top + in};
}

std::vector<OutputFile> DrawReviewSheets(const Fonts& f, const std::vector<Picture>& pictures,
                                         const std::vector<std::unique_ptr<Canvas>>& icon) {
  std::map<std::string, const Picture*> byName;
  // Pointers point into pictures, which must outlive byName. If two pictures share a name, the
  // later one wins.
  for (const auto& p : pictures) byName[p.name] = &p;
  std::vector<OutputFile> out;
  for (const screens::TopicInfo& topic : screens::Topics) {
    // One view for the overview plus one per detail. For example, 3 views give a sheet 10 + 3 *
    // 419 = 1267 pixels wide.
    const int views = 1 + int(screens::DescriptionOf(topic.topic).details.size());
    // Panels start at y 8 and their captions at 8 + 395 + 4, inside the extra 30 pixels.
    Canvas sheet(10 + views * (kPanelW + 10), kPanelH + 30, LightGrey);
    int x = 10;
    screens::VisitViews(topic.topic, [&](const screens::TopicScreen& screen, const screens::DetailView* detail) {
      DrawPanel(sheet, f, x, 8, screen, byName);
      sheet.Text(f.Sans(), x, 8 + kPanelH + 4, detail ? detail->value : "overview", Black);
      // Each view gets the next panel-wide slot, with 10 pixels between slots.
      x += kPanelW + 10;
    });
    out.push_back({std::string(topic.screen) + ".png", sheet.Png()});
  }
  {
    // The welcome screen's left part with its illustration, and the icon
    // at its size and enlarged.
    Canvas sheet(420, 300, LightGrey);
    sheet.Paste(*byName.at("WelcomeIllustration")->canvas, 8, 12);
    sheet.Fill(155, 0, 265, 300, PaleYellow);
    sheet.Text(f.LargeBold(), 172, 30, "Welcome to Orvel 3.0 for Windows", Black);
    // Icons stand 110 pixels apart, each with an enlarged copy 40 pixels below it.
    for (std::size_t i = 0; i < icon.size(); ++i) {
      const Canvas& ic = *icon[i];
      const int x = 170 + int(i) * 110, y = 80;
      sheet.Paste(ic, x, y);
      const auto idx = ic.Indices();
      for (int yy = 0; yy < ic.Height(); ++yy) {
        for (int xx = 0; xx < ic.Width(); ++xx) {
          // The scale enlarges any icon to 96 pixels: 3 for a 32-pixel icon, 6 for a 16-pixel one.
          // An icon wider than 96 gives 0, and no enlarged copy is drawn.
          const int scale = 96 / ic.Width();
          sheet.Fill(x + xx * scale, y + 40 + yy * scale, scale, scale, Colour(idx[std::size_t(yy * ic.Width() + xx)]));
        }
      }
    }
    out.push_back({"welcome.png", sheet.Png()});
  }
  return out;
}

}  // namespace pictures
