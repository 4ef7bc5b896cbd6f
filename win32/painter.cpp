#include "win32/painter.h"

#include <string>
#include <vector>

#include "ui/text.h"
#include "win32/text.h"

namespace win32 {

RECT Painter::PixelRect(const ui::Rect& twips) const {
  const ui::Rect px = units_.ToPixels(twips);
  return {px.left, px.top, px.Right(), px.Bottom()};
}

void Painter::Fill(const RECT& area, ui::Color color) { FillRect(dc_, &area, gdi_.BrushFor(color)); }

bool Painter::DrawPicture(const std::string& name, int x, int y) {
  const Picture& picture = gdi_.PictureFor(name);
  if (!picture.pixels) return false;
  // Each pixel is looked up in the picture's colour table on the way: as
  // fast as a copy from a bitmap of the picture's own depth would be.
  SetDIBitsToDevice(dc_, x, y, DWORD(picture.size.cx), DWORD(picture.size.cy), 0, 0, 0, UINT(picture.size.cy),
                    picture.pixels, picture.info, DIB_RGB_COLORS);
  return true;
}

void Painter::DrawControls(const ui::Container& container) {
  const auto& children = container.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const ui::Control& control = **it;
    if (control.Visible() && !control.Windowed()) Draw(control);
  }
}

void Painter::Draw(const ui::Control& control) {
  switch (control.GetKind()) {
    case ui::Control::Kind::Label: return DrawLabel(static_cast<const ui::Label&>(control));
    case ui::Control::Kind::Shape: return DrawShape(static_cast<const ui::Shape&>(control));
    case ui::Control::Kind::Image: return DrawImage(static_cast<const ui::Image&>(control));
    case ui::Control::Kind::Button:
    case ui::Control::Kind::Panel: return;
  }
}

void Painter::DrawLabel(const ui::Label& label) {
  const ui::Label::Style& style = label.GetStyle();
  RECT area = PixelRect(label.Place());
  if (style.opaque) Fill(area, style.backColor);
  // The background, when there is one, is already down; the text itself never
  // paints a background of its own.
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, ColorRef(style.foreColor));
  const ScopedSelect font(dc_, gdi_.FontFor(style.font));
  const UINT format = DT_SINGLELINE | DT_NOPREFIX | (style.alignment == ui::Alignment::Center ? DT_CENTER : DT_LEFT);
  const auto measure = [this](std::string_view line) {
    const std::wstring wide = Widen(std::string(line));
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc_, wide.c_str(), int(wide.size()), &size);
    return int(size.cx);
  };
  const std::vector<std::string> lines = style.wordWrap
                                             ? ui::WrapWords(label.Caption(), area.right - area.left, measure)
                                             : std::vector<std::string>{label.Caption()};
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc_, &metrics);
  // Each line down to the label's foot, the last one cut off there.
  RECT line = area;
  for (const std::string& text : lines) {
    if (line.top >= area.bottom) break;
    const std::wstring wide = Widen(text);
    DrawTextW(dc_, wide.c_str(), int(wide.size()), &line, format);
    line.top += metrics.tmHeight;
  }
}

void Painter::DrawShape(const ui::Shape& shape) {
  const ui::Shape::Style& style = shape.GetStyle();
  const RECT area = PixelRect(shape.Place());
  // A geometric solid pen is centred on the outline, so a border wider than a
  // pixel reaches as far outside the rectangle as inside it.
  const ScopedSelect pen(dc_, gdi_.PenFor(style.borderColor, style.borderWidth));
  const ScopedSelect brush(dc_, style.filled ? gdi_.BrushFor(style.fillColor) : GetStockObject(NULL_BRUSH));
  Rectangle(dc_, area.left, area.top, area.right, area.bottom);
}

void Painter::DrawImage(const ui::Image& image) {
  const RECT area = PixelRect(image.Place());
  if (image.GetBorder() == ui::Image::Border::None) {
    DrawPicture(image.Picture(), area.left, area.top);
    return;
  }
  FrameRect(dc_, &area, gdi_.BrushFor(ui::colors::Black));
  DrawPicture(image.Picture(), area.left + 1, area.top + 1);
}

}  // namespace win32
