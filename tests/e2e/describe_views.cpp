// Tells the end-to-end tests what every view of every topic screen shows,
// and where, as the model has it: the places a real run must draw things at
// and the points whose clicks must do what the model's hit testing says.
// All places are pixels of the window's client area, as the host rounds
// twips. One line an item:
//
//   ROW VIEW picture NAME X Y W H   the picture's own pixels (inside a border)
//   ROW VIEW clear X Y W H          a part of it that nothing lies over,
//                                   in the picture's own pixels
//   ROW VIEW border X Y W H         a bordered picture's whole control
//   ROW VIEW box LABEL LX LY LW LH FX FY FW FH   a shown box: label, frame
//   ROW VIEW absent LABEL X Y W H   a band along the frame of a box that is
//                                   not shown, where no shown box lies
//   ROW VIEW open X Y DETAIL        a point that opens a detail view
//   ROW VIEW back X Y WHAT          a point that goes back to the overview
//   0 text N LEFT RIGHT TOP BOTTOM TEXT
//                                   a status text as the status line draws
//                                   it: its N red pixels and how far they
//                                   reach, from the label's corner
//
// VIEW is "overview" or a detail value. The one argument is the folder of
// the bitmap fonts that Wine draws the tour's texts with.

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "canvas.h"
#include "pictures.h"
#include "screens/views.h"

namespace {

using ui::Rect;

const ui::Units Units(96);

Rect Intersection(const Rect& a, const Rect& b) {
  const int left = std::max(a.left, b.left), top = std::max(a.top, b.top);
  const int right = std::min(a.Right(), b.Right()), bottom = std::min(a.Bottom(), b.Bottom());
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// "X Y W H", for the scripts' read.
std::string Words(const Rect& r) {
  return std::to_string(r.left) + ' ' + std::to_string(r.top) + ' ' + std::to_string(r.width) + ' ' +
         std::to_string(r.height);
}

class Describer {
 public:
  Describer(const screens::TopicScreen& screen, const screens::DetailView* detail)
      : screen_(screen),
        prefix_(std::to_string(screens::Row(screen.GetTopic())) + " " + (detail ? detail->value : "overview")),
        panel_(Units.ToPixels(screen.PicturePanel.Place())),
        clientWidth_(Units.ToPixels(screen.ClientSize().width)) {}

  void Describe() {
    std::vector<Rect> shown;  // every shown box, frame and shadow together
    for (const screens::Box& box : screen_.Description().boxes) {
      if (screen_.Named(box.label).Visible()) shown.push_back(Outer(box));
    }
    for (const screens::Box& box : screen_.Description().boxes) {
      const Rect label = Px(screen_.Named(box.label));
      const Rect frame = Px(screen_.Named(box.frame));
      if (screen_.Named(box.label).Visible()) {
        Line() << "box " << box.label << ' ' << Words(label) << ' ' << Words(frame) << '\n';
      } else if (const auto band = FreeEdge(frame, shown)) {
        Line() << "absent " << box.label << ' ' << Words(*band) << '\n';
      }
    }
    const auto* picture = TopPicture();
    if (!picture) throw std::logic_error(prefix_ + ": no picture shown");
    DescribePicture(*picture, shown);
    for (const screens::DetailView& detail : screen_.Description().details) {
      const ui::Control& box = screen_.Named(detail.box);
      if (box.Visible()) ClickPoint("open", Centre(Px(box)), detail.value, detail.box);
    }
  }

 private:
  std::ostream& Line() { return std::cout << prefix_ << ' '; }

  Rect Px(const ui::Control& control) const {
    const Rect r = Units.ToPixels(control.Place());
    return {panel_.left + r.left, panel_.top + r.top, r.width, r.height};
  }

  // Label, frame and shadow with their borders, in the client area.
  Rect Outer(const screens::Box& box) const {
    const Rect r = pictures::BoxPlace(screen_, box);
    return {panel_.left + r.left, panel_.top + r.top, r.width, r.height};
  }

  // A band three pixels wide along one edge of a frame that is not shown,
  // less its corners, where no shown box could put red of its own.
  static std::optional<Rect> FreeEdge(const Rect& f, const std::vector<Rect>& shown) {
    const Rect edges[] = {
        {f.left - 1, f.top + 3, 3, f.height - 6},
        {f.Right() - 2, f.top + 3, 3, f.height - 6},
        {f.left + 3, f.top - 1, f.width - 6, 3},
        {f.left + 3, f.Bottom() - 2, f.width - 6, 3},
    };
    for (const Rect& edge : edges) {
      if (std::none_of(shown.begin(), shown.end(), [&](const Rect& s) { return edge.Overlaps(s); })) return edge;
    }
    return std::nullopt;
  }

  const ui::Image* TopPicture() const {
    for (const auto& child : screen_.PicturePanel.Children()) {
      if (child->Visible() && child->GetKind() == ui::Control::Kind::Image) {
        return static_cast<const ui::Image*>(child.get());
      }
    }
    return nullptr;
  }

  void DescribePicture(const ui::Image& image, const std::vector<Rect>& shown) {
    const Rect control = Px(image);
    const bool bordered = image.GetBorder() == ui::Image::Border::FlatLine;
    const Rect own =
        bordered ? Rect{control.left + 1, control.top + 1, control.width - 2, control.height - 2} : control;
    // What the window shows of it: the window clips the panel.
    Rect seen = Intersection(own, {0, 0, clientWidth_, panel_.Bottom()});
    // The band above the highest box: nothing lies over it.
    for (const Rect& box : shown) {
      if (seen.Overlaps(box)) seen.height = std::max(0, std::min(seen.height, box.top - seen.top));
    }
    if (seen.height < 4) throw std::logic_error(prefix_ + ": no part of " + image.Name() + " is clear of the boxes");
    Line() << "picture " << image.Name() << ' ' << Words(own) << '\n';
    Line() << "clear " << Words({seen.left - own.left, seen.top - own.top, seen.width, seen.height}) << '\n';
    if (IsOverview()) return;
    ClickPoint("back", Centre(seen), "picture", "");
    if (bordered) {
      Line() << "border " << Words(control) << '\n';
      ClickPoint("back", {control.left, control.top + control.height / 2}, "border", "");
    }
    BelowThePicture(control);
  }

  // The part of a shown box that reaches below the picture lies on the bare
  // panel; where the panel goes back, a click there does too.
  void BelowThePicture(const Rect& picture) {
    const auto& backs = screen_.Description().backClicks;
    const std::string& panel = screen_.PicturePanel.Name();
    if (std::find(backs.begin(), backs.end(), panel) == backs.end()) return;
    for (const screens::Box& box : screen_.Description().boxes) {
      if (!screen_.Named(box.label).Visible()) continue;
      const Rect frame = Px(screen_.Named(box.frame));
      const Rect label = Px(screen_.Named(box.label));
      // On the frame's bottom edge, below the label and the picture.
      const ui::Point p{frame.left + frame.width / 2, frame.Bottom() - 1};
      if (p.y >= label.Bottom() && p.y >= picture.Bottom()) ClickPoint("back", p, "below", panel);
    }
  }

  bool IsOverview() const { return prefix_.ends_with(" overview"); }

  static ui::Point Centre(const Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

  // A click point, checked against the model: the host hands a pixel's
  // centre to the hit test, and what it finds must be what was meant.
  void ClickPoint(const char* kind, ui::Point px, const std::string& what, const std::string& expected) {
    const ui::Point twips{int(float(px.x) * Units.TwipsPerPixel() + Units.TwipsPerPixel() / 2),
                          int(float(px.y) * Units.TwipsPerPixel() + Units.TwipsPerPixel() / 2)};
    const ui::Control* hit = screen_.HitTest(twips);
    const std::string hitName = hit ? hit->Name() : "(window)";
    const auto& backs = screen_.Description().backClicks;
    const bool ok = std::string(kind) == "open" ? hitName == expected
                                                : std::find(backs.begin(), backs.end(), hitName) != backs.end() &&
                                                      (expected.empty() || hitName == expected);
    if (!ok) throw std::logic_error(prefix_ + ": the " + kind + " point for " + what + " lands on " + hitName);
    Line() << kind << ' ' << px.x << ' ' << px.y << ' ' << what << '\n';
  }

  const screens::TopicScreen& screen_;
  std::string prefix_;
  Rect panel_;
  int clientWidth_;
};

// The status line's text in its bitmap font, as GDI draws it: from the
// label's top-left corner, on one line.
void DescribeStatusTexts(const std::string& fontsDirectory) {
  const pictures::Fonts fonts(fontsDirectory);
  const Rect label = Units.ToPixels(ui::Rect{135, 150, 4605, 285});
  for (const char* text : {screens::status::AsLaidOut, screens::status::Overview, screens::status::ContactsOverview,
                           screens::status::Detail}) {
    pictures::Canvas canvas(label.width, label.height, pictures::White);
    canvas.Text(fonts.LargeBold(), 0, 0, text, pictures::Red);
    const std::vector<std::uint8_t> pixels = canvas.Indices();
    int n = 0, left = -1, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < label.height; ++y) {
      for (int x = 0; x < label.width; ++x) {
        if (pixels[std::size_t(y * label.width + x)] != pictures::Red) continue;
        ++n;
        left = left < 0 ? x : std::min(left, x);
        right = std::max(right, x);
        top = top < 0 ? y : top;
        bottom = y;
      }
    }
    std::cout << "0 text " << n << ' ' << left << ' ' << right << ' ' << top << ' ' << bottom << ' ' << text << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: describe_views FONTS_DIRECTORY\n";
    return 2;
  }
  try {
    DescribeStatusTexts(argv[1]);
    for (const screens::TopicInfo& topic : screens::Topics) {
      screens::VisitViews(topic.topic, [](const screens::TopicScreen& screen, const screens::DetailView* detail) {
        Describer(screen, detail).Describe();
      });
    }
  } catch (const std::exception& e) {
    std::cerr << "describe_views: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
